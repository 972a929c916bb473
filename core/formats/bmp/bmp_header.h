// SPDX-License-Identifier: GPL-3.0-or-later
// A BMP's file header and the size fields of its DIB header, read without decoding.
//
// Internal to the codec layer, and free of libvips. Pure functions over bytes; any thread.
#pragma once

#include "containers.h"
#include "format_types.h"

#include <cstdint>
#include <optional>

namespace brimly::codec {

// The size fields of a BMP's DIB header, read from the file's first 26 bytes: the header's
// own size, the sides, and whether the rows run top-down (stated as a negative height).
struct BmpSize {
    std::uint32_t dibSize = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool topDown = false;
};

// Nothing for a DIB header of a size no BMP writer uses, or for a height of -2^31, which has
// no positive side to turn into.
std::optional<BmpSize> bmpSize(const std::uint8_t* head);

// BMP: the file header and the size fields of the DIB header, so that the claimed size is
// checked before the file is read in full.
std::optional<Header> bmpHeader(const Bytes& bytes);

} // namespace brimly::codec
