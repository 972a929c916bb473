// SPDX-License-Identifier: GPL-3.0-or-later
// Byte counts as people read them: decimal units (1 KB = 1,000 bytes).
#pragma once

#include <cstdint>
#include <string>

namespace brimly {

/// "500 KB", "1.5 MB", "2 MB", "999 bytes". KB are whole, MB keep one decimal and GB two,
/// with trailing zeros dropped; 0 is "Zero KB".
std::string formatByteCount(std::int64_t bytes);

/// `value` rounded to `decimals` places without trailing zeros ("1.50" → "1.5", "2.0" → "2"),
/// always with a decimal point, whatever the C locale says.
std::string trimmedDecimal(double value, int decimals);

} // namespace brimly
