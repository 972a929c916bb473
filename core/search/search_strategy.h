// SPDX-License-Identifier: GPL-3.0-or-later
// How the fit search runs its encodings. The answer is the same either way; the sequential
// form exists so tests and benchmarks can compare against it.
#pragma once

namespace brimly {

enum class SearchStrategy {
    /// Every quality is encoded when the search reaches it, one after another.
    Sequential,
    /// Each effective quality is encoded once, and qualities the search may need next are
    /// encoded ahead on spare cores (the default).
    Speculative,
};

/// Sets the strategy for every fit that starts afterwards. Any thread.
void setSearchStrategy(SearchStrategy strategy);
SearchStrategy searchStrategy();

} // namespace brimly
