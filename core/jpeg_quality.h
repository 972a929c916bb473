// SPDX-License-Identifier: GPL-3.0-or-later
// The quality an encoded JPEG was made at, read back from its tables.
#pragma once

#include <cstdint>
#include <vector>

namespace brimly {

/// The quality (1–100, as libjpeg scales its standard tables) whose luminance table is
/// nearest the first one in `jpeg`; 0 when the bytes hold no such table.
int jpegQuality(const std::vector<std::uint8_t>& jpeg);

} // namespace brimly
