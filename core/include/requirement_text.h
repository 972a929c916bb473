// SPDX-License-Identifier: GPL-3.0-or-later
// Requirements written as text, as people type them on the command line and in recipe files:
// sizes such as "50 KB", pixel counts, "WxH" and lengths such as "35x45mm".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "fit_types.h"

namespace brimly {

/// Every text is read by one rule: spaces and tabs around it, around the x of a size and before
/// a unit are allowed; letters match in any case; "×" is an x; a decimal may start with its
/// point (".5MB").

/// `text` without the spaces and tabs at either end.
std::string_view trimmed(std::string_view text);

/// Strict size syntax: a non-negative decimal number, optionally followed (with or without
/// spaces) by the unit KB or MB in any letter case. A plain number is KB. 1 KB = 1,000 bytes,
/// 1 MB = 1,000,000 bytes; fractions are rounded half up to whole bytes. Gives no value for
/// anything else (signs, exponents, thousands separators, other units). Values too large to
/// represent saturate at INT64_MAX, which is never a valid limit.
std::optional<std::int64_t> parseByteSize(std::string_view text);

/// A whole number 0…INT64_MAX, digits only (saturating at INT64_MAX).
std::optional<std::int64_t> parseCount(std::string_view text);

/// "WxH" (x, X or ×) with two non-negative whole numbers.
std::optional<std::pair<std::int64_t, std::int64_t>> parseDimensions(std::string_view text);

/// A plain decimal: ASCII digits with at most one point, which may come first (".5") but not
/// last ("35", "3.5"); no sign, exponent, "nan" or "inf".
std::optional<double> parseDecimal(std::string_view text);

/// Exact sides given in a unit of length.
struct ExactLengths {
    LengthUnit unit = LengthUnit::Millimetres;
    double width = 0;  ///< in `unit`
    double height = 0; ///< in `unit`
};

/// "WxH" followed by the unit mm, cm or in (any letter case), W and H lengths as parseDecimal
/// reads them. Nothing for anything else, plain pixels included.
std::optional<ExactLengths> parseLengths(std::string_view text);

/// A length as it is written back: at most three decimals, without trailing zeros ("35",
/// "3.5", "1.375").
std::string lengthText(double length);

/// A whole number as texts show it: "8192", and from 10,000 on with a comma between thousands
/// ("25,000").
std::string countText(std::int64_t count);

} // namespace brimly
