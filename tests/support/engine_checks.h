// SPDX-License-Identifier: GPL-3.0-or-later
// Shorthands for engine tests: settings builders, the outcome of a call as one word, and the
// checks every fitted copy must pass.
#pragma once

#include <string>

#include "fit_types.h"
#include "fixtures.h"
#include "search_strategy.h"

namespace brimly::test {

/// Puts the speculative search back when a test that switches strategies ends, passed or not.
class StrategyGuard {
  public:
    ~StrategyGuard() { setSearchStrategy(SearchStrategy::Speculative); }
};

inline FitSettings flexible(std::int64_t targetBytes, std::int64_t maxEdge = 0,
                            OutputFormat format = OutputFormat::Auto) {
    return FitSettings(targetBytes, maxEdge, format, 0, 0);
}

inline FitSettings exact(std::int64_t targetBytes, std::int64_t width, std::int64_t height,
                         OutputFormat format = OutputFormat::Auto) {
    return FitSettings(targetBytes, 0, format, width, height);
}

/// "ok", "cancelled", the FitError case name (e.g. "tooLarge"), or "other: <what>".
template <class F> std::string outcomeOf(F&& call) {
    try {
        call();
        return "ok";
    } catch (const FitError& e) {
        return std::string(caseName(e.kind()));
    } catch (const Cancelled&) {
        return "cancelled";
    } catch (const std::exception& e) {
        return std::string("other: ") + e.what();
    } catch (...) {
        return "other: unknown exception";
    }
}

/// Checks what holds for every fitted copy: the bytes decode to the stated width and height
/// in the format the extension names, fit the limit, pass verification, and carry no metadata
/// (no EXIF, XMP, IPTC, ICC profile or text chunks). JPEG copies are 3-band sRGB; PNG copies are
/// 8-bit RGB or RGBA. Returns the
/// decoded copy for further checks; records failures with gtest.
Decoded checkFittedCopy(const FitResult& result, const FitSettings& settings);

} // namespace brimly::test
