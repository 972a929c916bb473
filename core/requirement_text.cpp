/*
 * Parses typed sizes, counts, dimensions and physical lengths, and formats a length back to text.
 * The parsers are strict: the whole text must match, and anything else gives nullopt rather than a
 * partial value. Larger forms are built from smaller ones: parseDimensions() splits its text for
 * parseCount(), and parseLengths() does so for parseLength(). Integer overflow saturates instead
 * of failing, so callers may receive the largest int64.
 */
#include "requirement_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace brimly {

namespace {

constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();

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
    // Dividing first keeps the test itself from overflowing, which is undefined for signed
    // integers.
    if (b != 0 && a > (int64Max - c) / b)
        return int64Max;
    return a * b + c;
}

} // namespace

// A bare number counts as KB, so "50" gives 50,000 bytes. One space may precede the unit, and
// digits must stand on both sides of a point.
std::optional<std::int64_t> parseByteSize(std::string_view text) {
    std::size_t i = 0;
    std::int64_t whole = 0;
    const std::size_t wholeStart = i;
    while (i < text.size() && isDigit(text[i]))
        whole = saturatingMulAdd(whole, 10, text[i++] - '0');
    if (i == wholeStart)
        return std::nullopt;

    std::string_view fraction;
    if (i < text.size() && text[i] == '.') {
        const std::size_t start = ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        if (i == start)
            return std::nullopt;
        fraction = text.substr(start, i - start);
    }

    std::string_view unit = text.substr(i);
    if (!unit.empty() && unit.front() == ' ') {
        unit.remove_prefix(1);
        if (unit.empty())
            return std::nullopt; // a space must be followed by a unit
    }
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
    // Missing digits count as 0, so "1.5 MB" adds 500000. For "1.2345 KB" the loop gives 234, the
    // fourth digit rounds it to 235, and the result is 1235. Integer arithmetic avoids binary
    // rounding errors.
    for (int d = 0; d < unitDigits; ++d)
        fractionBytes =
            fractionBytes * 10 + (std::size_t(d) < fraction.size() ? fraction[d] - '0' : 0);
    // Rounding may reach a full unit: "1.9995 KB" has 1000 fraction bytes, which the sum below
    // carries to 2000.
    if (fraction.size() > std::size_t(unitDigits) && fraction[unitDigits] >= '5')
        ++fractionBytes;
    return saturatingMulAdd(whole, unitBytes, fractionBytes);
}

std::optional<std::int64_t> parseCount(std::string_view text) {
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

std::optional<std::pair<std::int64_t, std::int64_t>> parseDimensions(std::string_view text) {
    const auto separator = text.find_first_of("xX");
    if (separator == std::string_view::npos)
        return std::nullopt;
    const auto width = parseCount(text.substr(0, separator));
    // A second "x" lands in this part, where parseCount() refuses it.
    const auto height = parseCount(text.substr(separator + 1));
    if (!width || !height)
        return std::nullopt;
    return std::pair{*width, *height};
}

std::optional<double> parseLength(std::string_view text) {
    // from_chars alone would also take a minus sign, an exponent, "inf" or "nan", so only digits
    // and a single inner point get through to it.
    if (text.empty() || text.front() == '.' || text.back() == '.' ||
        std::count(text.begin(), text.end(), '.') > 1 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c) || c == '.'; }))
        return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for a double is refused here, whereas parseCount() saturates.
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<ExactLengths> parseLengths(std::string_view text) {
    if (text.size() < 2)
        return std::nullopt;
    const std::string_view unitText = text.substr(text.size() - 2);
    for (LengthUnit unit : allLengthUnits) {
        // Pixel lengths are skipped, so a text ending in that unit gives nullopt.
        if (unit == LengthUnit::Pixels || !equalsIgnoringCase(unitText, rawValue(unit)))
            continue;
        // Only the unit's two characters are cut off; a space before them stays in the height, and
        // parseLength() refuses it.
        const std::string_view sides = text.substr(0, text.size() - 2);
        const auto separator = sides.find_first_of("xX");
        if (separator == std::string_view::npos)
            return std::nullopt;
        const auto width = parseLength(sides.substr(0, separator));
        const auto height = parseLength(sides.substr(separator + 1));
        if (!width || !height)
            return std::nullopt;
        return ExactLengths{unit, *width, *height};
    }
    return std::nullopt;
}

std::string lengthText(double length) {
    // to_chars, unlike printf, never takes the decimal point from the C locale.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, length, std::chars_format::fixed, 3);
    std::string text(buffer, result.ptr);
    // 35.000 becomes "35" and 2.540 becomes "2.54". The loops stop at the point, so zeros of the
    // whole part stay: 100.000 gives "100".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

} // namespace brimly
