// SPDX-License-Identifier: GPL-3.0-or-later
// Byte counts as people read them: decimal units (1 KB = 1,000 bytes).
#pragma once

#include <cstdint>
#include <string>

namespace brimly {

/// "500 KB", "1.5 MB", "2 MB", "999 bytes". KB are whole, MB keep one decimal and GB two,
/// with trailing zeros dropped; 0 is "Zero KB".
std::string formatByteCount(std::int64_t bytes);

} // namespace brimly
