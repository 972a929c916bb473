// SPDX-License-Identifier: GPL-3.0-or-later
// Unicode-aware text helpers for names typed by people (UTF-8 in, UTF-8 out).
// Every function is pure and may be called from any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brimly {

/// Number of user-perceived characters (extended grapheme clusters) in `text`.
/// Invalid UTF-8 sequences count as one character each.
std::size_t graphemeCount(std::string_view text);

/// The first `count` whole characters (grapheme clusters) of `text`.
std::string graphemePrefix(std::string_view text, std::size_t count);

/// `text` without leading and trailing white space and line breaks (every code point with the
/// Unicode White_Space property, such as spaces, tabs, no-break spaces and line separators).
std::string trimmedWhitespace(std::string_view text);

/// True when both texts are equal after Unicode case folding ("Passport" and "PASSPORT").
bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace brimly
