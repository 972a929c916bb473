// SPDX-License-Identifier: GPL-3.0-or-later
#include "containers.h"
#include "heif_brands.h"
#include "jpeg_segments.h"
#include "png_chunks.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

namespace brimly::codec {

namespace {

// Used in both directions: insertPhysChunk divides by it to get pixels per metre, and
// statedPixelsPerInch multiplies by it to get back.
constexpr double metresPerInch = 0.0254;

} // namespace

std::uint16_t be16(const std::uint8_t* p) {
    return std::uint16_t(p[0] << 8 | p[1]);
}
// Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or more
// would be shifted into the sign bit.
std::uint32_t be32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           std::uint32_t(p[3]);
}
std::uint32_t le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}
std::uint16_t le16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}

// Each signature is compared only once `n` shows that enough bytes were read, so a short or empty
// file falls through to Unknown instead of matching on the zero fill.
Container sniff(const Bytes& bytes) {
    std::uint8_t head[16] = {};
    const std::size_t n = bytes.read(0, head, sizeof head);
    if (n >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF)
        return Container::Jpeg;
    if (n >= 8 && std::memcmp(head, pngSignature, 8) == 0)
        return Container::Png;
    if (n >= 6 && (std::memcmp(head, "GIF87a", 6) == 0 || std::memcmp(head, "GIF89a", 6) == 0))
        return Container::Gif;
    // These signatures hold a NUL, hence memcmp over four bytes. "*" marks classic TIFF and "+"
    // BigTIFF, in either byte order.
    if (n >= 4 && (std::memcmp(head, "II*\0", 4) == 0 || std::memcmp(head, "MM\0*", 4) == 0 ||
                   std::memcmp(head, "II+\0", 4) == 0 || std::memcmp(head, "MM\0+", 4) == 0))
        return Container::Tiff;
    if (n >= 2 && head[0] == 'B' && head[1] == 'M')
        return Container::Bmp;
    if (n >= 12 && std::memcmp(head + 4, "ftyp", 4) == 0) {
        // Major brand, then the compatible brands up to the end of the ftyp box.
        const std::uint32_t boxSize = be32(head);
        if (isHeifBrand(std::string_view(reinterpret_cast<const char*>(head + 8), 4)))
            return Container::Heif;
        // The box size comes from the file, so the cap bounds the number of reads. Compatible
        // brands start at 16, after the major brand and the minor version: a box of 24 bytes has
        // two, at 16 and 20. With a size below 20 the loop does not run and the major brand alone
        // decides.
        const std::uint32_t end = std::min<std::uint32_t>(boxSize, 4096);
        for (std::uint32_t offset = 16; offset + 4 <= end; offset += 4) {
            char brand[4];
            if (bytes.read(offset, brand, 4) != 4)
                break;
            if (isHeifBrand(std::string_view(brand, 4)))
                return Container::Heif;
        }
    }
    return Container::Unknown;
}

CutShort cutShort(const Bytes& bytes, Container type) {
    switch (type) {
    case Container::Jpeg: {
        JpegWalk walk(bytes);
        bool sequential = false;
        for (int n = 0; n < jpegSegmentLimit; ++n) {
            const std::optional<JpegSegment> segment = walk.next();
            // The walk gave out before an end marker, so the answer rests on whether a sequential
            // frame header was passed on the way.
            if (!segment)
                return sequential ? CutShort::LowerPart : CutShort::End;
            if (segment->marker == 0xD9)
                return CutShort::Unknown;
            // Baseline, extended sequential (Huffman or arithmetic): one pass, top to bottom.
            if (segment->marker == 0xC0 || segment->marker == 0xC1 || segment->marker == 0xC9)
                sequential = true;
        }
        // The segment limit was reached with no verdict either way.
        return CutShort::Unknown;
    }
    case Container::Png: {
        bool ended = false;
        // Stays -1 when no IHDR could be read, which counts as interlaced below and gives the
        // weaker answer, End.
        int interlace = -1;
        walkPngChunks(bytes, [&](const PngChunk& chunk) {
            std::uint8_t method = 0;
            // The interlace method is the last of IHDR's 13 data bytes: 8 bytes of length and
            // type, then 12 bytes of data before it.
            if (chunk.is("IHDR") && chunk.length >= 13 &&
                bytes.read(chunk.offset + 8 + 12, &method, 1) == 1)
                interlace = method;
            ended = chunk.is("IEND");
            return !ended;
        });
        if (ended)
            return CutShort::Unknown;
        return interlace == 0 ? CutShort::LowerPart : CutShort::End;
    }
    case Container::Gif: {
        const std::uint64_t size = bytes.size();
        std::uint8_t last = 0;
        // The size test comes first because `size - 1` would wrap around for an empty file, which
        // is reported as End.
        if (size > 0 && bytes.read(size - 1, &last, 1) == 1 && last == 0x3B)
            return CutShort::Unknown;
        return CutShort::End;
    }
    default:
        return CutShort::Unknown;
    }
}

void putBe32(std::uint8_t* p, std::uint32_t value) {
    p[0] = std::uint8_t(value >> 24);
    p[1] = std::uint8_t(value >> 16);
    p[2] = std::uint8_t(value >> 8);
    p[3] = std::uint8_t(value);
}

// Where the density unit lies in a JFIF segment at the start of a JPEG.
constexpr std::size_t jfifUnitOffset = 13;

// The density fields are 16 bits wide, so values above 65535 lose their upper bits. 300 is 0x012C
// and is stored as 0x01, 0x2C, once for each axis.
std::array<std::uint8_t, jfifSegmentSize> jfifSegment(int pixelsPerInch) {
    const auto high = std::uint8_t(pixelsPerInch >> 8);
    const auto low = std::uint8_t(pixelsPerInch & 0xFF);
    return {0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 1, high, low, high, low, 0, 0};
}

// The size test guards the reads after it, and also those statedPixelsPerInch makes up to the
// second density. Comparing five bytes takes in the NUL that ends the identifier.
bool hasJfifHeader(const std::uint8_t* data, std::size_t size) {
    return size >= 2 + jfifSegmentSize && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF &&
           data[3] == 0xE0 && std::memcmp(data + 6, "JFIF", 5) == 0;
}

void insertJfifHeader(std::vector<std::uint8_t>& jpeg, int pixelsPerInch) {
    if (jpeg.size() < 2 || hasJfifHeader(jpeg.data(), jpeg.size()))
        throw CodecError("unexpected JPEG header");
    const auto segment = jfifSegment(pixelsPerInch);
    jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
}

void dropPhysChunk(std::vector<std::uint8_t>& png) {
    // The chunk is kept by value and erased only after the walk, which reads the vector's own
    // memory. The walk stops at IDAT, since pHYs has to come before the image data.
    std::optional<PngChunk> phys;
    walkPngChunks(Bytes(png.data(), png.size()), [&](const PngChunk& chunk) {
        if (chunk.is("pHYs"))
            phys = chunk;
        return !chunk.is("pHYs") && !chunk.is("IDAT") && !chunk.is("IEND");
    });
    if (phys)
        png.erase(png.begin() + std::ptrdiff_t(phys->offset),
                  png.begin() + std::ptrdiff_t(phys->offset + phys->size()));
}

std::uint32_t pngCrc(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // `0u - (crc & 1u)` is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

void insertPhysChunk(std::vector<std::uint8_t>& png, int pixelsPerInch) {
    // The signature, then IHDR's 12 bytes of length, type and CRC and its 13 of data. Only the
    // length of the PNG is checked, and an existing pHYs is not looked for: dropPhysChunk has to
    // run first where there may be one, as a PNG may hold only one.
    const std::size_t ihdrEnd = sizeof pngSignature + 12 + 13;
    if (png.size() < ihdrEnd)
        throw CodecError("the encoder wrote no PNG header to state the resolution after");
    // 300 pixels per inch gives 11811.02, stored as 11811; reading it back gives 299.9994, which
    // rounds to 300 again.
    const auto perMetre = std::uint32_t(std::lround(pixelsPerInch / metresPerInch));
    std::uint8_t chunk[physChunkSize];
    putBe32(chunk, 9);
    std::memcpy(chunk + 4, "pHYs", 4);
    putBe32(chunk + 8, perMetre);
    putBe32(chunk + 12, perMetre);
    chunk[16] = 1; // the unit is the metre
    // The CRC covers the type and the data but not the length, so it is computed once those 13
    // bytes are filled in.
    putBe32(chunk + 17, pngCrc(chunk + 4, 4 + 9));
    png.insert(png.begin() + std::ptrdiff_t(ihdrEnd), chunk, chunk + physChunkSize);
}

// Declared in codec.h, for the engine: it reads the bytes of a finished copy.
std::optional<int> statedPixelsPerInch(const std::uint8_t* data, std::size_t size) {
    if (hasJfifHeader(data, size)) {
        const std::uint8_t* p = data + jfifUnitOffset;
        const int x = p[1] << 8 | p[2];
        const int y = p[3] << 8 | p[4];
        // Unit 0 means the densities state only an aspect ratio. Unequal densities have no single
        // value to return.
        if (x != y || x == 0 || p[0] == 0)
            return std::nullopt;
        // A unit other than 1 is taken as dots per centimetre: 118 becomes 299.72, returned as
        // 300.
        return p[0] == 1 ? x : int(std::lround(x * 2.54));
    }
    if (size < sizeof pngSignature || std::memcmp(data, pngSignature, sizeof pngSignature) != 0)
        return std::nullopt;
    std::optional<int> stated;
    walkPngChunks(Bytes(data, size), [&](const PngChunk& chunk) {
        // The exact size is required before the fixed offsets up to 16 are read straight from
        // `data`.
        if (chunk.is("pHYs") && chunk.size() == physChunkSize) {
            const std::uint8_t* p = data + chunk.offset;
            const std::uint32_t x = be32(p + 8);
            if (x == be32(p + 12) && p[16] == 1)
                stated = int(std::lround(x * metresPerInch));
            // The first pHYs of the right size settles it, even when its unit or unequal axes
            // leave nothing stated.
            return false;
        }
        return !chunk.is("IDAT") && !chunk.is("IEND");
    });
    return stated;
}

} // namespace brimly::codec
