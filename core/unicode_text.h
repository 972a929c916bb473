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

/// What keeps `text` from being one line a person can read, looked at code point by code point.
enum class TextFault {
    none,
    notUtf8,          ///< a byte sequence that is not UTF-8
    controlCharacter, ///< a control character (C0, DEL, C1) or a line or paragraph separator
    directionControl, ///< a bidirectional embedding, override or isolate (U+202A–202E,
                      ///< U+2066–2069); the marks LRM, RLM and ALM are allowed
    markPile,         ///< more than maxMarksInARow combining marks in a row, stacked on one
                      ///< character
    blank,            ///< nothing left once white space and invisible (default-ignorable)
                      ///< characters are left out
};
/// The most combining marks in a row that a line holds: the bound of Unicode's stream-safe text
/// format, which no language's writing needs to exceed.
inline constexpr int maxMarksInARow = 30;
TextFault lineFault(std::string_view text);

/// Whether two texts read as the same to a person: equal after compatibility normalisation and
/// case folding (NFKC_Casefold, which also drops invisible characters), white space runs made one
/// space and trimmed, and look-alike letters mapped to one (Unicode's confusable skeleton).
bool readsAlike(std::string_view a, std::string_view b);

} // namespace brimly
