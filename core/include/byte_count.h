// SPDX-License-Identifier: GPL-3.0-or-later
// Byte counts as people read them: decimal units (1 KB = 1,000 bytes).
#pragma once

#include <cstdint>
#include <string>

namespace brimly {

/// The unit a byte count is written in.
enum class ByteUnit : std::uint8_t { zero, bytes, KB, MB, GB, TB, PB, EB };

/// A byte count as people read it, in parts: its sign, its number in `unit` as digits with a
/// decimal point ("1.5"; for bytes the whole count) and the unit. KB are whole, MB keep one
/// decimal and GB two, with trailing zeros dropped; 0 is unit zero.
struct ByteCount {
    bool negative = false;
    std::string number;
    ByteUnit unit = ByteUnit::zero;
    std::int64_t bytes = 0; ///< the count's magnitude, for the plural of unit bytes
};
ByteCount byteCount(std::int64_t bytes);

/// `value` rounded to `decimals` places without trailing zeros ("1.50" → "1.5", "2.0" → "2"),
/// always with a decimal point, whatever the C locale says.
std::string trimmedDecimal(double value, int decimals);

} // namespace brimly
