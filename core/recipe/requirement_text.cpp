// SPDX-License-Identifier: GPL-3.0-or-later
#include "requirement_text.h"

#include "byte_count.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

namespace brimly {

namespace {

// Parses what a person types for a requirement, such as "50 KB", "600 x 800" or "35 x 45 mm", and
// formats lengths and counts for display. The parsers trim the outer blanks and return nullopt for
// text of the wrong shape. Integer parsers clamp numbers that are too large to this maximum, which
// leaves range checks to the caller. Sizes in pixels and in physical units share the split at the
// x and differ in how each side is read.
constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();

// Compares with ASCII directly, so the locale plays no part and bytes of multi-byte characters are
// simply not digits.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// a * b + c for non-negative values, saturating at int64Max.
std::int64_t saturatingMulAdd(std::int64_t a, std::int64_t b, std::int64_t c) {
    // Tests by division, before anything can overflow. With a = 922337203685477580 and b = 10, c =
    // 7 gives int64Max exactly, while c = 8 makes the quotient one smaller than a and so
    // saturates. A saturated value stays at the maximum as further digits come in. The test for
    // zero guards the division.
    if (b != 0 && a > (int64Max - c) / b)
        return int64Max;
    return a * b + c;
}

// The text with each "×" made an "x", so that sizes read alike however the x was typed.
std::string withPlainTimes(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // These are the two UTF-8 bytes of the sign. At the last byte substr yields a single byte,
        // which cannot match.
        if (text.substr(i, 2) == "\xC3\x97") {
            plain += 'x';
            ++i;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

// The two sides of "W x H" (x, X or × with spaces around), untrimmed; nothing without an x.
std::optional<std::pair<std::string, std::string>> sidesOf(std::string_view text) {
    const std::string plain = withPlainTimes(text);
    const auto separator = plain.find_first_of("xX");
    if (separator == std::string::npos)
        return std::nullopt;
    // Splits at the first x only. In "3x4x5" the second side is "4x5", which the number parsers
    // then refuse.
    return std::pair{plain.substr(0, separator), plain.substr(separator + 1)};
}

} // namespace

// Returns a view into the caller's text and copies nothing. Line breaks are not trimmed.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// For "20.5 KB" the whole part is 20 and the fraction "5" fills up to 500 bytes, which makes
// 20500. A KB is 1000 bytes, and a number without a unit counts as KB.
std::optional<std::int64_t> parseByteSize(std::string_view text) {
    text = trimmed(text);
    std::size_t i = 0;
    std::int64_t whole = 0;
    while (i < text.size() && isDigit(text[i]))
        whole = saturatingMulAdd(whole, 10, text[i++] - '0');
    const bool hasWhole = i > 0;

    std::string_view fraction;
    if (i < text.size() && text[i] == '.') {
        const std::size_t start = ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        // A point needs a digit after it, so "5." is refused, while ".5 MB" passes and gives
        // 500000.
        if (i == start)
            return std::nullopt;
        fraction = text.substr(start, i - start);
    } else if (!hasWhole) {
        return std::nullopt;
    }

    const std::string_view unit = trimmed(text.substr(i));
    int unitDigits = 3;
    if (unit.empty() || equalsIgnoringCase(unit, "kb"))
        unitDigits = 3;
    else if (equalsIgnoringCase(unit, "mb"))
        unitDigits = 6;
    else
        return std::nullopt;
    const std::int64_t unitBytes = unitDigits == 3 ? 1'000 : 1'000'000;

    // The fraction's first unitDigits digits are whole bytes; the next one rounds.
    std::int64_t fractionBytes = 0;
    // Missing digits count as zeros, so the fraction is worked out in integers with no
    // floating-point error.
    for (int d = 0; d < unitDigits; ++d)
        fractionBytes =
            fractionBytes * 10 + (std::size_t(d) < fraction.size() ? fraction[d] - '0' : 0);
    // Only the one digit after the kept ones decides: "1.2345 KB" becomes 1235 bytes. Rounding may
    // reach a full unit, as "0.9996 KB" gives 1000, and the addition below carries it over.
    if (fraction.size() > std::size_t(unitDigits) && fraction[unitDigits] >= '5')
        ++fractionBytes;
    return saturatingMulAdd(whole, unitBytes, fractionBytes);
}

// Digits only: a sign or a thousands comma gives nullopt, so what countText writes for 12345
// cannot be read back here.
std::optional<std::int64_t> parseCount(std::string_view text) {
    text = trimmed(text);
    if (text.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (!isDigit(c))
            return std::nullopt;
        value = saturatingMulAdd(value, 10, c - '0');
    }
    return value;
}

// Zero sides pass; callers check the range.
std::optional<std::pair<std::int64_t, std::int64_t>> parseDimensions(std::string_view text) {
    const auto sides = sidesOf(text);
    if (!sides)
        return std::nullopt;
    const auto width = parseCount(sides->first);
    const auto height = parseCount(sides->second);
    if (!width || !height)
        return std::nullopt;
    return std::pair{*width, *height};
}

std::optional<double> parseDecimal(std::string_view text) {
    text = trimmed(text);
    // The test for empty text must precede back(). Allowing only digits and one point keeps out
    // signs, exponents, "inf" and "nan", some of which from_chars would accept.
    if (text.empty() || text.back() == '.' || std::count(text.begin(), text.end(), '.') > 1 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c) || c == '.'; }))
        return std::nullopt;
    const std::string padded = text.front() == '.' ? "0" + std::string(text) : std::string(text);
    double value = 0;
    const auto [end, ec] = std::from_chars(padded.data(), padded.data() + padded.size(), value);
    // A number too large for a double sets ec and is refused, so no infinity gets out.
    if (ec != std::errc() || end != padded.data() + padded.size())
        return std::nullopt;
    return value;
}

std::optional<ExactLengths> parseLengths(std::string_view text) {
    text = trimmed(text);
    if (text.size() < 2)
        return std::nullopt;
    // The unit is taken to be the last two bytes, so a unit whose raw value has another length
    // would not match here.
    const std::string_view unitText = text.substr(text.size() - 2);
    for (LengthUnit unit : allLengthUnits) {
        // Pixels are left to parseDimensions.
        if (unit == LengthUnit::Pixels || !equalsIgnoringCase(unitText, rawValue(unit)))
            continue;
        const auto sides = sidesOf(text.substr(0, text.size() - 2));
        if (!sides)
            return std::nullopt;
        const auto width = parseDecimal(sides->first);
        const auto height = parseDecimal(sides->second);
        if (!width || !height)
            return std::nullopt;
        return ExactLengths{unit, *width, *height};
    }
    return std::nullopt;
}

std::string lengthText(double length) {
    return trimmedDecimal(length, 3);
}

std::string countText(std::int64_t count) {
    std::string digits = std::to_string(count < 0 ? -count : count);
    if (digits.size() > 4) {
        // Works from the right, so an insertion does not shift the places still to come: 1234567
        // becomes "1234,567" and then "1,234,567". The index is signed because it may drop below
        // zero, and stopping at zero avoids a leading comma. Four digits stay plain, as in "1920".
        for (auto at = std::ptrdiff_t(digits.size()) - 3; at > 0; at -= 3)
            digits.insert(std::size_t(at), 1, ',');
    }
    return count < 0 ? "-" + digits : digits;
}

} // namespace brimly
