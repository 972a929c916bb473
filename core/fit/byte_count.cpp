// SPDX-License-Identifier: GPL-3.0-or-later
#include "byte_count.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace brimly {

std::string trimmedDecimal(double value, int decimals) {
    // to_chars, unlike printf, never takes the decimal point from the C locale.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

ByteCount byteCount(std::int64_t bytes) {
    ByteCount count;
    if (bytes == 0)
        return count;
    count.negative = bytes < 0;
    const double magnitude = std::fabs(static_cast<double>(bytes));
    if (magnitude < 1000.0) {
        count.bytes = std::llabs(bytes);
        count.number = std::to_string(count.bytes);
        count.unit = ByteUnit::bytes;
        return count;
    }

    struct Unit {
        ByteUnit unit;
        double size;
        int decimals;
    };
    static constexpr Unit units[] = {
        {ByteUnit::KB, 1e3, 0},  {ByteUnit::MB, 1e6, 1},  {ByteUnit::GB, 1e9, 2},
        {ByteUnit::TB, 1e12, 2}, {ByteUnit::PB, 1e15, 2}, {ByteUnit::EB, 1e18, 2},
    };
    // Pick the largest unit whose rounded value is still at least 1, and step up when rounding
    // reaches 1000 of a unit ("999,999 bytes" is "1 MB", not "1000 KB").
    std::size_t i = 0;
    while (i + 1 < std::size(units) && magnitude >= units[i + 1].size)
        ++i;
    double scaled = magnitude / units[i].size;
    const double factor = std::pow(10.0, units[i].decimals);
    if (std::round(scaled * factor) / factor >= 1000.0 && i + 1 < std::size(units)) {
        ++i;
        scaled = magnitude / units[i].size;
    }
    count.bytes = std::llabs(bytes);
    count.number = trimmedDecimal(scaled, units[i].decimals);
    count.unit = units[i].unit;
    return count;
}

} // namespace brimly
