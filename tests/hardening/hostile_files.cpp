// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostile_files.h"

#include <array>
#include <cstring>
#include <stdexcept>

#include <zlib.h>

namespace brimly::test::hostile {

namespace {

// Big-endian, the order PNG fields and the HEIF ispe box use. Shifting the value out makes the
// result independent of the host's byte order: 0x01020304 is appended as 01 02 03 04.
void putBe32(Bytes& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v >> 24));
    out.push_back(std::uint8_t(v >> 16));
    out.push_back(std::uint8_t(v >> 8));
    out.push_back(std::uint8_t(v));
}
// Keeps the low 16 bits and drops the rest without complaint, so 65537 would be written as 1.
void putLe16(Bytes& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}
void putLe32(Bytes& out, std::uint32_t v) {
    putLe16(out, v & 0xFFFF);
    putLe16(out, v >> 16);
}
// The terminating NUL is not copied; a format that wants one needs it pushed separately, as
// withTextBombs does after its keyword.
void putText(Bytes& out, const char* text) {
    out.insert(out.end(), text, text + std::strlen(text));
}

// The length field counts the data alone, while the CRC covers type and data, which is why `start`
// is taken after the length is written. The checksum is computed even for false contents, so a
// decoder gets as far as the claim instead of stopping at a CRC mismatch. `type` must be exactly
// four characters.
void pngChunk(Bytes& out, const char* type, const Bytes& data) {
    putBe32(out, std::uint32_t(data.size()));
    const std::size_t start = out.size();
    putText(out, type);
    out.insert(out.end(), data.begin(), data.end());
    const auto crc = crc32(0, out.data() + start, uInt(out.size() - start));
    putBe32(out, std::uint32_t(crc));
}

// Bit depth 8 and colour type 2 (RGB) unless told otherwise.
Bytes pngStart(std::uint32_t width, std::uint32_t height, std::uint8_t depth = 8,
               std::uint8_t colourType = 2) {
    Bytes out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Bytes ihdr;
    putBe32(ihdr, width);
    putBe32(ihdr, height);
    ihdr.insert(ihdr.end(),
                {depth, colourType, 0, 0, 0}); // deflate, adaptive filters, no interlace
    pngChunk(out, "IHDR", ihdr);
    return out;
}

Bytes zlibCompress(const Bytes& data) {
    // compressBound gives the worst case for the buffer; compress2 then overwrites `size` with the
    // length really used, and the resize below cuts off the unused tail.
    uLongf size = compressBound(uLong(data.size()));
    Bytes out(size);
    if (compress2(out.data(), &size, data.data(), uLong(data.size()), 9) != Z_OK)
        throw std::runtime_error("deflate failed");
    out.resize(size);
    return out;
}

// `count` zero bytes, deflated at the highest level without holding them all in memory.
Bytes deflatedZeros(std::uint64_t count) {
    z_stream z{};
    if (deflateInit(&z, 9) != Z_OK)
        throw std::runtime_error("deflate failed");
    static const std::array<std::uint8_t, 1 << 16> zeros{};
    std::array<std::uint8_t, 1 << 16> buffer{};
    Bytes out;
    // Feeds the same block of zeros again and again. For 100,000 bytes the chunks are 65,536 and
    // 34,464, and the second goes in with Z_FINISH. A count of 0 still makes one pass, with empty
    // input and Z_FINISH, so the result is a complete stream.
    for (bool last = false; !last;) {
        const std::uint64_t chunk = std::min<std::uint64_t>(count, zeros.size());
        count -= chunk;
        last = count == 0;
        z.next_in = const_cast<Bytef*>(zeros.data());
        z.avail_in = uInt(chunk);
        // A completely filled output buffer may mean that more is pending, so deflate is called
        // again with fresh output space and the input where it left off. If nothing was pending,
        // that extra call writes nothing and the loop ends.
        do {
            z.next_out = buffer.data();
            z.avail_out = uInt(buffer.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return out;
}

} // namespace

// The extension comes without its dot and is all that tells writePhoto which format is wanted. The
// bytes are read back while `dir` is still alive, so callers get a copy they can patch in memory.
Bytes drawn(const std::string& extension, int width, int height, const PhotoOptions& options) {
    TempDir dir;
    const auto path = dir / ("drawn." + extension);
    writePhoto(path, width, height, options);
    return readFile(path);
}

// `idat` is stored as given and never compared with the claimed size; the header and the pixel
// data may disagree freely.
Bytes pngClaiming(std::uint32_t width, std::uint32_t height, const Bytes& idat) {
    Bytes out = pngStart(width, height);
    pngChunk(out, "IDAT", idat);
    pngChunk(out, "IEND", {});
    return out;
}

Bytes pngBomb(std::uint32_t width, std::uint32_t height) {
    // Each row is filter byte 0 and black pixels: the whole stream is zeros.
    return pngClaiming(width, height, deflatedZeros((std::uint64_t(width) * 3 + 1) * height));
}

// Four 16-bit channels make 8 bytes per pixel, plus a filter byte per row: 99,999 × 1,000 inflates
// to 799,993 × 1,000 = 799,993,000 bytes. Widening before the multiplication keeps such products
// out of 32-bit arithmetic.
Bytes pngBombRgba16(std::uint32_t width, std::uint32_t height) {
    Bytes out = pngStart(width, height, 16, 6);
    pngChunk(out, "IDAT", deflatedZeros((std::uint64_t(width) * 8 + 1) * height));
    pngChunk(out, "IEND", {});
    return out;
}

// `inflatedBytes` is the size of one chunk, so a reader that inflates them all produces `chunks`
// times as much. The deflating is done once and the finished chunk is copied. `png` must start
// with a signature and IHDR, 33 bytes at least, because the split point is fixed and not checked.
Bytes withTextBombs(const Bytes& png, int chunks, std::uint64_t inflatedBytes) {
    Bytes text;
    putText(text, "Comment");
    text.push_back(0); // end of the keyword
    text.push_back(0); // deflate
    const Bytes deflated = deflatedZeros(inflatedBytes);
    text.insert(text.end(), deflated.begin(), deflated.end());
    Bytes chunk;
    pngChunk(chunk, "zTXt", text);
    // After the signature (8 bytes) and IHDR (25 bytes).
    constexpr std::size_t afterIhdr = 8 + 25;
    Bytes out(png.begin(), png.begin() + afterIhdr);
    for (int i = 0; i < chunks; ++i)
        out.insert(out.end(), chunk.begin(), chunk.end());
    out.insert(out.end(), png.begin() + afterIhdr, png.end());
    return out;
}

Bytes apngClaiming(std::uint32_t frames) {
    Bytes out = pngStart(2, 2);
    Bytes actl;
    putBe32(actl, frames);
    putBe32(actl, 0); // loop forever
    pngChunk(out, "acTL", actl);
    // Two rows of a filter byte and two RGB pixels, 2 × (1 + 6) = 14 bytes. The still image is
    // complete, and no frame control chunks follow, so the count in acTL is a bare claim.
    const Bytes rows = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    pngChunk(out, "IDAT", zlibCompress(rows));
    pngChunk(out, "IEND", {});
    return out;
}

// Rewrites the size in a real 16 × 16 JPEG and leaves its tables and scan alone, so the coded data
// covers far less than a large claim.
Bytes jpegClaiming(std::uint16_t width, std::uint16_t height) {
    PhotoOptions options;
    options.detailed = false;
    Bytes jpeg = drawn("jpg", 16, 16, options);
    // Starts after the two-byte start-of-image marker and hops from segment to segment. The bound
    // in the loop keeps the furthest byte touched, at + 8, inside the file.
    std::size_t at = 2;
    while (at + 9 < jpeg.size() && jpeg[at] == 0xFF) {
        const std::uint8_t marker = jpeg[at + 1];
        const std::size_t length = (std::size_t(jpeg[at + 2]) << 8) | jpeg[at + 3];
        // The baseline, extended and progressive frame headers. After marker, length and a
        // precision byte comes the height, then the width, both big-endian.
        if (marker >= 0xC0 && marker <= 0xC2) {
            jpeg[at + 5] = std::uint8_t(height >> 8);
            jpeg[at + 6] = std::uint8_t(height);
            jpeg[at + 7] = std::uint8_t(width >> 8);
            jpeg[at + 8] = std::uint8_t(width);
            return jpeg;
        }
        // The stored length includes its own two bytes but not the two of the marker.
        at += 2 + length;
    }
    throw std::runtime_error("no frame header in the drawn JPEG");
}

namespace {

Bytes gifStart(std::uint16_t width, std::uint16_t height) {
    Bytes out;
    putText(out, "GIF89a");
    putLe16(out, width);
    putLe16(out, height);
    out.insert(out.end(), {0x80, 0, 0});             // global colour table of 2 entries
    out.insert(out.end(), {0, 0, 0, 255, 255, 255}); // black, white
    return out;
}

void gifPixelFrame(Bytes& out, std::uint16_t width, std::uint16_t height) {
    out.insert(out.end(), {0x2C, 0, 0, 0, 0}); // at the origin
    putLe16(out, width);
    putLe16(out, height);
    out.push_back(0);
    // Minimum code size 2, a block of two bytes, then the terminator. Codes are 3 bits wide,
    // packed from the low bit: clear 4, colour 0 and end 5 give 4 + (0 << 3) + (5 << 6) = 0x144,
    // stored as 44 01.
    out.insert(out.end(), {0x02, 0x02, 0x44, 0x01, 0x00}); // LZW: clear, 0, end
}

} // namespace

// Screen and frames claim the same size, yet each frame codes a single pixel. A frame takes 15
// bytes (10 of descriptor, 5 of data), so one frame makes 19 + 15 + 1 = 35 bytes.
Bytes gifFrames(std::uint32_t frames, std::uint16_t width, std::uint16_t height) {
    Bytes out = gifStart(width, height);
    out.reserve(out.size() + std::size_t(frames) * 15 + 1);
    for (std::uint32_t i = 0; i < frames; ++i)
        gifPixelFrame(out, width, height);
    out.push_back(0x3B);
    return out;
}

// Here the screen alone is large; the 1 × 1 frame is fully coded, unlike a large frame from
// gifFrames.
Bytes gifScreenClaiming(std::uint16_t width, std::uint16_t height) {
    Bytes out = gifStart(width, height);
    gifPixelFrame(out, 1, 1);
    out.push_back(0x3B);
    return out;
}

Bytes gifScriptPolyglot() {
    // The screen width bytes are "/*", so the binary part sits inside a script comment.
    Bytes out = gifStart(0x2A2F, 10);
    gifPixelFrame(out, 1, 1);
    out.push_back(0x3B);
    // Read as script, the signature is an identifier, the comment closes here and the rest
    // completes the assignment GIF89a=1. A GIF reader has already met the trailer.
    putText(out, "*/=1;console.log('hello from a picture');\n");
    return out;
}

Bytes tiffClaiming(std::uint32_t width, std::uint32_t height, int pages, Strip strip, int samples) {
    const std::uint64_t stripPixels = std::uint64_t(width) * height * samples;
    Bytes pixels;
    if (strip == Strip::oneByte)
        pixels.assign(1, 0);
    else if (strip == Strip::raw)
        pixels.assign(stripPixels, 0);
    else
        pixels = deflatedZeros(stripPixels);

    Bytes out = {'I', 'I', 42, 0};
    putLe32(out, 8);
    for (int page = 0; page < pages; ++page) {
        // Each page is laid out as IFD, 8 bytes for bit depths, then its own copy of the strip.
        // The first page has its IFD at 8, the depths at 8 + 126 = 134 and the strip at 142. These
        // offsets must match the order of the writes below.
        const std::uint32_t ifd = std::uint32_t(out.size());
        constexpr std::uint32_t entries = 10;
        const std::uint32_t ifdBytes = 2 + entries * 12 + 4;
        const std::uint32_t bitsAt = ifd + ifdBytes; // three SHORTs when RGB
        const std::uint32_t stripAt = bitsAt + 8;
        const std::uint32_t next = page + 1 < pages ? stripAt + std::uint32_t(pixels.size()) : 0;
        putLe16(out, entries);
        const auto entry = [&](std::uint16_t tag, std::uint16_t type, std::uint32_t count,
                               std::uint32_t value) {
            putLe16(out, tag);
            putLe16(out, type);
            putLe32(out, count);
            putLe32(out, value); // SHORT values sit in the low half, little-endian
        };
        constexpr std::uint16_t SHORT = 3, LONG = 4;
        entry(256, LONG, 1, width);
        entry(257, LONG, 1, height);
        // One SHORT fits in the entry's four-byte value field; three do not, so the entry then
        // holds their offset instead.
        if (samples == 1)
            entry(258, SHORT, 1, 8);
        else
            entry(258, SHORT, std::uint32_t(samples), bitsAt);
        entry(259, SHORT, 1, strip == Strip::deflated ? 8 : 1); // Adobe deflate or none
        entry(262, SHORT, 1, samples == 1 ? 1 : 2);             // black is zero, or RGB
        entry(273, LONG, 1, stripAt);
        entry(277, SHORT, 1, std::uint32_t(samples));
        entry(278, LONG, 1, height);
        // For a one-byte strip this still states the full size, capped at what 32 bits can hold. A
        // deflated strip states its true compressed length.
        entry(279, LONG, 1,
              strip == Strip::deflated
                  ? std::uint32_t(pixels.size())
                  : std::uint32_t(std::min<std::uint64_t>(stripPixels, 0xFFFFFFFFu)));
        entry(284, SHORT, 1, 1); // chunky
        putLe32(out, next);
        // Written for grey images too, where no entry refers to them, because stripAt counts on
        // these 8 bytes.
        for (int i = 0; i < 4; ++i)
            putLe16(out, 8);
        out.insert(out.end(), pixels.begin(), pixels.end());
    }
    return out;
}

Bytes tiffLoop() {
    Bytes out = tiffClaiming(2, 2, 1, Strip::raw);
    // The next-IFD offset follows the 10 entries of the IFD at offset 8.
    const std::size_t next = 8 + 2 + 10 * 12;
    // A single page ends with a next offset of 0, so setting its low byte is enough to make the
    // IFD at 8 point to itself.
    out[next] = 8;
    return out;
}

// `pixelBytes` sets both the stated and the real amount of pixel data, whatever the dimensions
// say. Negative sides are stored in two's complement; a negative height is BMP's sign for top-down
// rows.
Bytes bmpClaiming(std::int32_t width, std::int32_t height, std::uint32_t pixelBytes) {
    Bytes out = {'B', 'M'};
    putLe32(out, 54 + pixelBytes);
    putLe32(out, 0);
    putLe32(out, 54);
    putLe32(out, 40);
    putLe32(out, std::uint32_t(width));
    putLe32(out, std::uint32_t(height));
    putLe16(out, 1);  // planes
    putLe16(out, 24); // bits per pixel
    putLe32(out, 0);  // BI_RGB
    putLe32(out, pixelBytes);
    putLe32(out, 2835);
    putLe32(out, 2835);
    putLe32(out, 0);
    putLe32(out, 0);
    out.resize(out.size() + pixelBytes, 0);
    return out;
}

Bytes bmpRleBomb(std::int32_t width, std::int32_t height) {
    constexpr std::uint32_t palette = 256 * 4;
    constexpr std::uint32_t offset = 54 + palette;
    // Every row as runs of up to 255 pixels of colour 0, then end of line; end of bitmap.
    Bytes data;
    // A row 6,000 wide takes 23 runs of 255 and one of 135, so 24 × 2 + 2 = 50 bytes, and 6,000
    // rows take 300,000. The data is built before the header because two header fields need its
    // length.
    for (std::int32_t y = 0; y < std::abs(height); ++y) {
        for (std::int32_t x = 0; x < width; x += 255)
            data.insert(data.end(), {std::uint8_t(std::min(255, width - x)), 0});
        data.insert(data.end(), {0, 0});
    }
    data.insert(data.end(), {0, 1});
    Bytes out = {'B', 'M'};
    putLe32(out, offset + std::uint32_t(data.size()));
    putLe32(out, 0);
    putLe32(out, offset);
    putLe32(out, 40);
    putLe32(out, std::uint32_t(width));
    putLe32(out, std::uint32_t(height));
    putLe16(out, 1);
    putLe16(out, 8);
    putLe32(out, 1); // BI_RLE8
    putLe32(out, std::uint32_t(data.size()));
    putLe32(out, 2835);
    putLe32(out, 2835);
    putLe32(out, 256);
    putLe32(out, 0);
    // A grey ramp, so colour 0, used by all the runs, is black.
    for (int i = 0; i < 256; ++i)
        out.insert(out.end(), {std::uint8_t(i), std::uint8_t(i), std::uint8_t(i), 0});
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

Bytes heifClaiming(std::uint32_t width, std::uint32_t height) {
    PhotoOptions options;
    options.detailed = false;
    Bytes heif = drawn("heic", 64, 64, options);
    bool patched = false;
    // Searches for the bytes of the box type instead of parsing boxes, and goes on after a match
    // so that each one found gets the same claim. Width and height lie 8 bytes past the type,
    // after version and flags. The coded picture stays 64 × 64.
    for (std::size_t at = 4; at + 16 <= heif.size(); ++at) {
        if (std::memcmp(heif.data() + at, "ispe", 4) != 0)
            continue;
        Bytes size;
        putBe32(size, width);
        putBe32(size, height);
        std::memcpy(heif.data() + at + 8, size.data(), 8);
        patched = true;
    }
    if (!patched)
        throw std::runtime_error("no ispe box in the drawn HEIC");
    return heif;
}

// Takes the tail's length from the string, so a tail of zero bytes is added in full. Size fields
// inside `bytes` are not updated.
Bytes appended(Bytes bytes, const std::string& tail) {
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

} // namespace brimly::test::hostile
