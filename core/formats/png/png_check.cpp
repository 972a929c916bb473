// SPDX-License-Identifier: GPL-3.0-or-later
#include "png_check.h"
#include "png_chunks.h"

#include <algorithm>
#include <optional>

namespace brimly::codec {

namespace {

// The bytes of filtered rows that `width` × `height` pixels take: one filter byte a row and
// the row's samples packed to whole bytes.
std::uint64_t filteredBytes(std::uint64_t width, std::uint64_t height, std::uint64_t bitsPerPixel) {
    if (width == 0 || height == 0)
        return 0;
    return height * (1 + (width * bitsPerPixel + 7) / 8);
}

// What the image data inflates to, from IHDR's fields; nothing for fields no PNG has.
std::optional<std::uint64_t> inflatedBytes(const std::uint8_t* ihdr) {
    const std::uint64_t width = be32(ihdr), height = be32(ihdr + 4);
    const int depth = ihdr[8], colour = ihdr[9], interlace = ihdr[12];
    int channels = 0;
    switch (colour) {
    case 0:
    case 3:
        channels = 1;
        break;
    case 2:
        channels = 3;
        break;
    case 4:
        channels = 2;
        break;
    case 6:
        channels = 4;
        break;
    default:
        return std::nullopt;
    }
    if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16)
        return std::nullopt;
    const std::uint64_t bits = std::uint64_t(channels) * std::uint64_t(depth);
    if (interlace == 0)
        return filteredBytes(width, height, bits);
    if (interlace != 1)
        return std::nullopt;
    // Adam7's seven passes: where each starts and how far apart its pixels lie.
    static constexpr int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                         {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::uint64_t total = 0;
    for (const auto& [x, y, dx, dy] : passes) {
        const std::uint64_t w = width > std::uint64_t(x) ? (width - x + dx - 1) / dx : 0;
        const std::uint64_t h = height > std::uint64_t(y) ? (height - y + dy - 1) / dy : 0;
        total += filteredBytes(w, h, bits);
    }
    return total;
}

} // namespace

int inflateHeld(z_stream& stream, std::vector<std::uint8_t>& out, std::uint64_t& made,
                const std::stop_token& stop) {
    int state = Z_OK;
    do {
        if (stop.stop_requested())
            return Z_STREAM_ERROR;
        stream.next_out = out.data();
        stream.avail_out = uInt(out.size());
        state = inflate(&stream, Z_NO_FLUSH);
        made += out.size() - stream.avail_out;
        // No room was needed after all: the stream waits for more input.
        if (state == Z_BUF_ERROR)
            state = Z_OK;
    } while (state == Z_OK && (stream.avail_in > 0 || stream.avail_out == 0));
    return state;
}

bool pngDataComplete(const Bytes& bytes, const std::stop_token& stop) {
    std::uint8_t ihdr[13] = {};
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return false;
    std::vector<std::uint8_t> in(1 << 16), out(1 << 16);
    std::uint64_t inflated = 0;
    std::optional<std::uint64_t> expected;
    int state = Z_OK;
    bool inData = false, afterData = false, sound = true;
    walkPngChunks(bytes, [&](const PngChunk& chunk) {
        if (stop.stop_requested()) {
            sound = false;
            return false;
        }
        if (chunk.is("IHDR") && chunk.length == sizeof ihdr) {
            if (bytes.read(chunk.offset + 8, ihdr, sizeof ihdr) == sizeof ihdr)
                expected = inflatedBytes(ihdr);
            return true;
        }
        if (!chunk.is("IDAT")) {
            afterData = afterData || inData;
            return !chunk.is("IEND");
        }
        // Image data in two runs is refused by libpng itself; here it ends the read.
        inData = true;
        for (std::uint32_t done = 0; sound && done < chunk.length;) {
            const std::size_t n = std::min<std::size_t>(in.size(), chunk.length - done);
            // Bytes after the end of the stream are damage, and so is a second run of data.
            if (afterData || state != Z_OK ||
                bytes.read(chunk.offset + 8 + done, in.data(), n) != n) {
                sound = false;
                break;
            }
            zs.next_in = in.data();
            zs.avail_in = uInt(n);
            state = inflateHeld(zs, out, inflated, stop);
            // More than the image needs is damage too, and is not inflated to its end.
            sound = (state == Z_OK || state == Z_STREAM_END) && zs.avail_in == 0 && expected &&
                    inflated <= *expected;
            done += std::uint32_t(n);
        }
        return sound;
    });
    inflateEnd(&zs);
    return sound && state == Z_STREAM_END && expected && inflated == *expected;
}

} // namespace brimly::codec
