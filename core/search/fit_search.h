// SPDX-License-Identifier: GPL-3.0-or-later
// The search of one fit: which encodings of which candidates are tried to find the largest
// size and the highest JPEG quality that fit the limit, and which of them run ahead of need on
// spare cores. Only whether an encoding fits decides the search's path, so the answer is the
// one of trying each size and quality one after another (SearchStrategy::Sequential); what
// runs ahead changes only how long it takes.
//
// Internal to the engine. A search runs on the thread of the fit that calls it; the threads it
// starts for encodings ahead are all given up and joined before it returns or throws.
#pragma once

#include <cstdint>
#include <stop_token>
#include <vector>

#include "codec.h"
#include "fit_types.h"

namespace brimly {

/// What every encoding of one search must be: PNG or JPEG, and at most `targetBytes` long,
/// stating `pixelsPerInch` when it is not 0. A JPEG whose first quality fits but stays under
/// `minBytes` has its quality raised above the first, towards 1.0, as far as it still fits.
struct SearchTarget {
    bool png = false;
    std::int64_t targetBytes = 0;
    std::int64_t minBytes = 0;
    int pixelsPerInch = 0;
};

/// The encoding a search settled on and the pixel size of the candidate it encodes.
struct SearchAnswer {
    std::vector<std::uint8_t> data;
    int width = 0;
    int height = 0;
};

/// Exact mode: the encodings of `frame` at its own size, which never changes. The PNG
/// encoding, or the highest JPEG quality found that fits. Throws
/// FitError(exactTargetUnreachable) when none fits, FitError(cannotEncode) when encoding fails,
/// or Cancelled at a cancellation point (the start, each bisection step).
SearchAnswer searchFrame(const codec::Image& frame, const SearchTarget& target,
                         const std::stop_token& stop);

/// Flexible mode: `base` at its own size, then smaller candidates drawn afresh from it (80 % of
/// each side per attempt) until one fits. Throws FitError(targetUnreachable) when the size
/// would drop below the smallest useful side, stops shrinking, or every attempt is used;
/// otherwise as searchFrame() (cancellation is also checked at each size attempt).
SearchAnswer searchShrinking(const codec::Image& base, const SearchTarget& target,
                             const std::stop_token& stop);

/// Marks one fit as running for as long as it lives, so that fits side by side share the cores
/// and leave none for encodings ahead. One per fit, on the fit's thread.
class FitInProgress {
  public:
    FitInProgress();
    ~FitInProgress();

    /// Shares the cores among the fits running now, for what this thread decodes or resizes next.
    static void shareCores();

    FitInProgress(const FitInProgress&) = delete;
    FitInProgress& operator=(const FitInProgress&) = delete;
};

// Shared by the fit's stages and the search.

[[noreturn]] inline void fail(FitError::Kind kind) {
    throw FitError(kind);
}

inline void checkCancelled(const std::stop_token& stop) {
    if (stop.stop_requested())
        throw Cancelled();
}

/// Runs `f`; a codec failure while drawing or encoding is always reported as cannotEncode.
template <typename F> auto drawing(F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (const codec::CodecError&) {
        fail(FitError::Kind::cannotEncode);
    }
}

} // namespace brimly
