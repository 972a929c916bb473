// SPDX-License-Identifier: GPL-3.0-or-later
#include "bmp_header.h"

#include <climits>

namespace brimly::codec {

// The caller must supply at least 26 bytes, since the 32-bit height ends at offset 25 and no
// length is passed in. Zero or negative widths come back as read; Decoder::open rejects sides
// below 1 itself.
std::optional<BmpSize> bmpSize(const std::uint8_t* head) {
    BmpSize sides;
    sides.dibSize = le32(head + 14);
    if (sides.dibSize == 12) { // BITMAPCOREHEADER: unsigned 16-bit sides
        sides.width = le16(head + 18);
        sides.height = le16(head + 20);
    } else if (sides.dibSize >= 40 && sides.dibSize <= 256) { // BITMAPINFOHEADER and successors
        sides.width = static_cast<std::int32_t>(le32(head + 18));
        const auto height = static_cast<std::int32_t>(le32(head + 22));
        // This value has no positive counterpart in 32 bits, so negating it below would overflow.
        if (height == INT32_MIN)
            return std::nullopt;
        // The sign only gives the row order: -480 becomes topDown with height 480.
        sides.topDown = height < 0;
        sides.height = height < 0 ? -height : height;
    } else {
        return std::nullopt;
    }
    return sides;
}

std::optional<Header> bmpHeader(const Bytes& bytes) {
    std::uint8_t h[26] = {};
    // A short read stops here, so bmpSize gets all 26 bytes it needs.
    if (bytes.read(0, h, sizeof h) != sizeof h)
        return std::nullopt;
    const std::optional<BmpSize> sides = bmpSize(h);
    if (!sides)
        return std::nullopt;
    Header header;
    header.type = Container::Bmp;
    header.frames = 1;
    header.width = sides->width;
    header.height = sides->height;
    return header;
}

} // namespace brimly::codec
