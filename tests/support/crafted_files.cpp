// SPDX-License-Identifier: GPL-3.0-or-later
#include "crafted_files.h"
#include "png_chunks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace brimly::test {

namespace {

// Builds and alters small image and document files as byte vectors, and reads single facts back
// out of encoded ones. The PNG builders frame their data with pngChunk, which gets its checksum
// from crc32, while functions that need the chunks of an existing PNG split it with parsePng
// first. The JPEG walkers step from marker to marker by the length stored in each segment, and the
// TIFF editors follow directory offsets. Functions that alter a file work on a copy, so the
// caller's bytes stay as they were. Calls share no changing state, so they can come in any order.
constexpr std::array<std::uint8_t, 8> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Most significant byte first, the order PNG uses for its integers: 0x01020304 becomes 01 02 03
// 04.
void put32(Bytes& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v >> 24));
    out.push_back(std::uint8_t(v >> 16));
    out.push_back(std::uint8_t(v >> 8));
    out.push_back(std::uint8_t(v));
}

void put16(Bytes& out, std::uint16_t v) {
    out.push_back(std::uint8_t(v >> 8));
    out.push_back(std::uint8_t(v));
}

// Reads four bytes without a bounds check, so callers make sure that at + 4 lies within the data.
// Each byte is widened before its shift, which keeps a high byte of 0x80 or more out of the sign
// bit of an int.
std::uint32_t get32(const Bytes& b, std::size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 |
           std::uint32_t(b[at + 2]) << 8 | std::uint32_t(b[at + 3]);
}

struct Chunk {
    std::string type;
    Bytes data;
};

// Splits a PNG into chunk types and data, dropping the CRCs without comparing them. A wrong
// signature throws, but a truncated tail only ends the list, so callers must still look for the
// chunks they need.
std::vector<Chunk> parsePng(const Bytes& png) {
    if (png.size() < 8 || !std::equal(pngSignature.begin(), pngSignature.end(), png.begin()))
        throw std::runtime_error("not a PNG");
    std::vector<Chunk> chunks;
    std::size_t at = 8;
    // 12 bytes is the smallest chunk: length, type and CRC of 4 bytes each around empty data.
    while (at + 12 <= png.size()) {
        const std::uint32_t length = get32(png, at);
        if (at + 12 + length > png.size())
            break;
        Chunk c;
        c.type.assign(reinterpret_cast<const char*>(&png[at + 4]), 4);
        c.data.assign(png.begin() + std::ptrdiff_t(at + 8),
                      png.begin() + std::ptrdiff_t(at + 8 + length));
        chunks.push_back(std::move(c));
        at += 12 + length;
    }
    return chunks;
}

// The 26-byte fcTL payload for a frame that covers the whole canvas and shows for 1/10 s. fcTL and
// fdAT chunks draw `sequence` from one common count, so the caller numbers both kinds together.
Bytes frameControl(std::uint32_t sequence, std::uint32_t width, std::uint32_t height) {
    Bytes d;
    put32(d, sequence);
    put32(d, width);
    put32(d, height);
    put32(d, 0);    // x offset
    put32(d, 0);    // y offset
    put16(d, 1);    // delay numerator
    put16(d, 10);   // delay denominator
    d.push_back(0); // dispose: none
    d.push_back(0); // blend: source
    return d;
}

} // namespace

// Table-driven CRC that takes one byte per step, low bit first. The register starts as all ones
// and is inverted at the end, so empty input gives 0 and the text "123456789" gives 0xCBF43926.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    // Filled on the first call and kept. Entry n is what eight single-bit steps make of the byte
    // n, which lets the loop below replace eight steps with one lookup.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
        c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

Bytes pngChunk(std::string_view type, const Bytes& data) {
    Bytes out;
    // The length counts the data alone, while the CRC covers type and data but not the length. An
    // empty IEND thus has length 0, takes 12 bytes and still carries a CRC over its four type
    // letters.
    put32(out, std::uint32_t(data.size()));
    Bytes typed(type.begin(), type.end());
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    put32(out, crc32(typed.data(), typed.size()));
    return out;
}

// Every chunk has a correct length and CRC, so only the amount of pixel data is wrong. A grey row
// takes one filter byte plus `width` bytes, so height × (width + 1) must exceed 4 for the data to
// fall short: 100 × 100 needs 10100 bytes, but 1 × 2 needs just 4.
Bytes headerOnlyPng(std::uint32_t width, std::uint32_t height) {
    Bytes out(pngSignature.begin(), pngSignature.end());
    Bytes ihdr;
    put32(ihdr, width);
    put32(ihdr, height);
    ihdr.insert(ihdr.end(), {8, 0, 0, 0, 0}); // 8-bit grey, deflate, adaptive filter, no interlace
    const Bytes ihdrChunk = pngChunk("IHDR", ihdr);
    out.insert(out.end(), ihdrChunk.begin(), ihdrChunk.end());
    // A complete zlib stream of four zero bytes: far too little for the declared rows.
    const Bytes idat{0x78, 0x01, 0x01, 0x04, 0x00, 0xFB, 0xFF, 0, 0, 0, 0, 0x00, 0x04, 0x00, 0x01};
    const Bytes idatChunk = pngChunk("IDAT", idat);
    out.insert(out.end(), idatChunk.begin(), idatChunk.end());
    const Bytes iend = pngChunk("IEND", {});
    out.insert(out.end(), iend.begin(), iend.end());
    return out;
}

// parsePng serves only to check for IHDR and find where it ends. The original bytes are then
// spliced around the new chunk instead of being written again, which keeps them identical. No
// frame chunks are added to match `frames`.
Bytes withAnimationControl(const Bytes& png, std::uint32_t frames) {
    const auto chunks = parsePng(png);
    if (chunks.empty() || chunks[0].type != "IHDR")
        throw std::runtime_error("PNG without IHDR");
    // Signature (8) + IHDR chunk (12 + 13).
    const std::size_t afterIhdr = 8 + 12 + chunks[0].data.size();
    Bytes actl;
    put32(actl, frames);
    put32(actl, 0); // loop forever
    const Bytes chunk = pngChunk("acTL", actl);
    // With the usual 13-byte IHDR the cut falls at offset 33.
    Bytes out(png.begin(), png.begin() + std::ptrdiff_t(afterIhdr));
    out.insert(out.end(), chunk.begin(), chunk.end());
    out.insert(out.end(), png.begin() + std::ptrdiff_t(afterIhdr), png.end());
    return out;
}

// Rebuilds the file from its chunks. The image's compressed stream is used twice, once as IDAT and
// once as fdAT, so no pixel is decoded or compressed here.
Bytes twoFrameApng(const Bytes& png) {
    const auto chunks = parsePng(png);
    if (chunks.empty() || chunks[0].type != "IHDR")
        throw std::runtime_error("PNG without IHDR");
    const std::uint32_t width = get32(chunks[0].data, 0);
    const std::uint32_t height = get32(chunks[0].data, 4);
    Bytes pixels;
    std::vector<Chunk> beforeData;
    for (std::size_t i = 1; i < chunks.size(); ++i) {
        // A PNG may split one zlib stream over several IDAT chunks, so they are joined in order.
        // Chunks found before any pixel data, such as a palette, are kept because decoding may
        // depend on them; later ones are dropped.
        if (chunks[i].type == "IDAT")
            pixels.insert(pixels.end(), chunks[i].data.begin(), chunks[i].data.end());
        else if (pixels.empty() && chunks[i].type != "IEND")
            beforeData.push_back(chunks[i]);
    }
    auto append = [](Bytes& out, const Bytes& chunk) {
        out.insert(out.end(), chunk.begin(), chunk.end());
    };
    Bytes out(pngSignature.begin(), pngSignature.end());
    append(out, pngChunk("IHDR", chunks[0].data));
    Bytes actl;
    put32(actl, 2);
    put32(actl, 0);
    append(out, pngChunk("acTL", actl));
    for (const auto& c : beforeData)
        append(out, pngChunk(c.type, c.data));
    // An fcTL ahead of IDAT makes the still image the first frame of the animation. The sequence
    // numbers then run 0 (this fcTL), 1 (second fcTL), 2 (fdAT), and a gap or repeat would make
    // the animation invalid.
    append(out, pngChunk("fcTL", frameControl(0, width, height)));
    append(out, pngChunk("IDAT", pixels));
    append(out, pngChunk("fcTL", frameControl(1, width, height)));
    Bytes fdat;
    // fdAT data is an IDAT stream with a 4-byte sequence number in front.
    put32(fdat, 2);
    fdat.insert(fdat.end(), pixels.begin(), pixels.end());
    append(out, pngChunk("fdAT", fdat));
    append(out, pngChunk("IEND", {}));
    return out;
}

// Walks the segments from just after the two-byte start marker to the first frame header and
// overwrites four bytes there, so nothing moves. Throws if the walk ends without finding one.
Bytes withJpegSize(const Bytes& jpeg, std::uint16_t width, std::uint16_t height) {
    Bytes out = jpeg;
    std::size_t at = 2;
    while (at + 9 < out.size() && out[at] == 0xFF) {
        const int marker = out[at + 1];
        const std::size_t length = std::size_t(out[at + 2]) << 8 | out[at + 3];
        // Frame headers use 0xC0 to 0xCF, except 0xC4 (Huffman tables), 0xC8 (reserved) and 0xCC
        // (arithmetic coding conditions). After marker and length comes one precision byte, then
        // the height before the width, hence offsets 5 to 8.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            out[at + 5] = std::uint8_t(height >> 8);
            out[at + 6] = std::uint8_t(height);
            out[at + 7] = std::uint8_t(width >> 8);
            out[at + 8] = std::uint8_t(width);
            return out;
        }
        // The stored length counts its own two bytes but not the marker. A segment at 2 with
        // length 16 is followed by one at 20.
        at += 2 + length;
    }
    throw std::runtime_error("JPEG without a frame header");
}

std::size_t jpegScanData(const Bytes& jpeg) {
    std::size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
        const std::size_t length = std::size_t(jpeg[at + 2]) << 8 | jpeg[at + 3];
        if (jpeg[at + 1] == 0xDA)
            return at + 2 + length;
        at += 2 + length;
    }
    throw std::runtime_error("JPEG without a scan");
}

// Alternates between two ways of reading: segments are skipped by their length, but scan data has
// no length and must be searched for its end. A progressive file goes through this once for each
// scan.
std::vector<JpegDataEnd> jpegDataEnds(const Bytes& jpeg) {
    std::vector<JpegDataEnd> ends;
    std::size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF && jpeg[at + 1] != 0xD9) {
        const std::size_t length = std::size_t(jpeg[at + 2]) << 8 | jpeg[at + 3];
        at += 2 + length;
        // `at` has already moved past the segment, so this looks back at the marker code of the
        // one just skipped.
        if (jpeg[at - 2 - length + 1] != 0xDA)
            continue;
        // The scan's data, up to a marker that is neither a stuffed zero, a fill byte nor a
        // restart marker.
        for (; at + 1 < jpeg.size(); ++at) {
            if (jpeg[at] != 0xFF || jpeg[at + 1] == 0 || jpeg[at + 1] == 0xFF)
                continue;
            ends.push_back({at, jpeg[at + 1]});
            // A restart marker is recorded and the search goes on within the same scan. Any other
            // marker ends it with `at` on its 0xFF, where the outer loop reads it as the next
            // segment or stops at 0xD9. Data broken by 0xD0 and 0xD1 before 0xD9 gives three
            // entries.
            if (!ends.back().restart())
                break;
        }
    }
    return ends;
}

// Changes the directory entries in place, so every offset in the file stays valid and the pixel
// data is untouched. An empty input throws from at(); a directory without the two tags comes back
// unchanged.
Bytes withTiffSize(const Bytes& tiff, std::uint32_t width, std::uint32_t height) {
    Bytes out = tiff;
    const bool little = out.at(0) == 'I';
    auto get16 = [&](std::size_t at) {
        return little ? std::uint32_t(out[at] | out[at + 1] << 8)
                      : std::uint32_t(out[at] << 8 | out[at + 1]);
    };
    // Follows the file's byte order despite its name: big-endian files go through get32.
    auto get32le = [&](std::size_t at) {
        return little ? std::uint32_t(out[at]) | std::uint32_t(out[at + 1]) << 8 |
                            std::uint32_t(out[at + 2]) << 16 | std::uint32_t(out[at + 3]) << 24
                      : get32(out, at);
    };
    auto set16 = [&](std::size_t at, std::uint32_t v) {
        out[at + (little ? 0 : 1)] = std::uint8_t(v);
        out[at + (little ? 1 : 0)] = std::uint8_t(v >> 8);
    };
    auto set32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out[at + std::size_t(little ? i : 3 - i)] = std::uint8_t(v >> (8 * i));
    };
    // Bytes 4 to 7 hold the offset of the first directory: a 2-byte count, then 12-byte entries
    // made of tag (2), type (2), count (4) and value (4).
    const std::size_t ifd = get32le(4);
    const std::uint32_t entries = get16(ifd);
    for (std::uint32_t e = 0; e < entries; ++e) {
        const std::size_t at = ifd + 2 + 12 * e;
        const std::uint32_t tag = get16(at);
        if (tag != 256 && tag != 257)
            continue;
        // The entry may have been a 16-bit SHORT. Making it one LONG lets the value field hold all
        // 32 bits, and the entry keeps its size.
        set16(at + 2, 4); // LONG
        set32(at + 4, 1);
        set32(at + 8, tag == 256 ? width : height);
    }
    return out;
}

// Overwrites only the value of an existing tag, since adding an entry would shift the data behind
// it. Reads go through at(), so an offset beyond the file throws instead of reading outside it.
Bytes withSecondTiffPageKind(const Bytes& tiff, std::uint32_t kind) {
    Bytes out = tiff;
    const auto le = [&](std::size_t at, int size) {
        std::uint32_t v = 0;
        for (int i = size - 1; i >= 0; --i)
            v = v << 8 | out.at(at + std::size_t(i));
        return v;
    };
    if (out.at(0) != 'I')
        throw std::runtime_error("not a little-endian TIFF");
    // The offset of the following directory comes right after the entries: with 10 entries it lies
    // at ifd + 122. A value of 0 means there is none, which skips the loop below and ends in the
    // throw.
    const auto next = [&](std::size_t ifd) { return le(ifd + 2 + 12 * le(ifd, 2), 4); };
    const std::size_t second = next(le(4, 4));
    for (std::uint32_t e = 0; second != 0 && e < le(second, 2); ++e) {
        const std::size_t at = second + 2 + 12 * e;
        if (le(at, 2) != 254)
            continue;
        for (int i = 0; i < 4; ++i)
            out[at + 8 + std::size_t(i)] = std::uint8_t(kind >> (8 * i));
        return out;
    }
    throw std::runtime_error("no NewSubfileType in the second directory");
}

// Writes header, directory and a single strip, in that order, so each offset is known before any
// pixel is written.
Bytes halfFloatTiff(std::uint16_t width, std::uint16_t height) {
    const auto le16 = [](Bytes& out, std::uint32_t v) {
        out.insert(out.end(), {std::uint8_t(v), std::uint8_t(v >> 8)});
    };
    const auto le32 = [&](Bytes& out, std::uint32_t v) {
        le16(out, v & 0xFFFF);
        le16(out, v >> 16);
    };
    // A half of v in [0, 1]: exponent and ten bits of fraction (0 for 0).
    const auto half = [](double v) -> std::uint16_t {
        if (v <= 0)
            return 0;
        int exponent = 0;
        // frexp gives a fraction from 0.5 up to 1, while a half stores a significand from 1 up to
        // 2 without its leading 1; hence the doubling, and the exponent lowered by one before the
        // bias of 15. For 0.75 the fraction is 0.75 and the exponent 0, giving 512 + (14 << 10) =
        // 0x3A00.
        const double fraction = std::frexp(v, &exponent); // v = fraction × 2^exponent
        const auto bits = std::uint16_t(std::lround((fraction * 2 - 1) * 1024));
        // Added, not or-ed: a fraction that rounds up to 1024 carries into the exponent, which is
        // the correct next value.
        return std::uint16_t(((exponent - 1 + 15) << 10) + bits);
    };
    const std::uint32_t bytes = 2u * width * height;
    constexpr std::uint16_t entries = 10;
    // Header 8, count 2, ten entries 120 and next-directory offset 4 put the pixels at 134.
    // `entries` must match the table below, or this offset is wrong.
    const std::uint32_t strip = 8 + 2 + 12 * entries + 4;
    Bytes out{'I', 'I', 42, 0};
    le32(out, 8);
    le16(out, entries);
    // Tag, type (3 SHORT, 4 LONG) and value, in the ascending tag order TIFF asks for. A SHORT can
    // be written as 32 bits below because in little-endian order its two bytes come first in the
    // value field.
    const std::uint32_t fields[entries][3] = {
        {256, 3, width}, {257, 3, height}, {258, 3, 16},     {259, 3, 1},     {262, 3, 1},
        {273, 4, strip}, {277, 3, 1},      {278, 3, height}, {279, 4, bytes}, {339, 3, 3},
    };
    for (const auto& f : fields) {
        le16(out, f[0]);
        le16(out, f[1]);
        le32(out, 1);
        le32(out, f[2]);
    }
    le32(out, 0);
    // Every row is the same ramp: width 5 gives 0, 0.25, 0.5, 0.75 and 1. The max() keeps a width
    // of 1 from dividing by zero.
    for (std::uint16_t y = 0; y < height; ++y)
        for (std::uint16_t x = 0; x < width; ++x)
            le16(out, half(double(x) / std::max(1, width - 1)));
    return out;
}

// Positions and sizes are written as given, without comparing the frame with the screen, so a test
// can describe a frame that reaches outside it.
Bytes gifFrame(std::uint16_t screenWidth, std::uint16_t screenHeight, std::uint16_t left,
               std::uint16_t top, std::uint16_t width, std::uint16_t height, const Bytes& lzw) {
    const auto le16 = [](Bytes& out, std::uint16_t v) {
        out.insert(out.end(), {std::uint8_t(v), std::uint8_t(v >> 8)});
    };
    Bytes out{'G', 'I', 'F', '8', '9', 'a'};
    le16(out, screenWidth);
    le16(out, screenHeight);
    out.insert(out.end(), {0x80, 0, 0});
    out.insert(out.end(), {0, 0, 0, 255, 255, 255}); // two-colour table
    out.push_back(0x2C);
    for (std::uint16_t v : {left, top, width, height})
        le16(out, v);
    // No local colour table or interlacing, minimum code size 2, then the sub-block's length. That
    // length is one byte, so `lzw` can hold at most 255 bytes.
    out.insert(out.end(), {0, 0x02, std::uint8_t(lzw.size())});
    out.insert(out.end(), lzw.begin(), lzw.end());
    out.insert(out.end(), {0x00, 0x3B}); // end of the data, trailer
    return out;
}

// Fills each byte from its low bit up. {4, 0, 5} makes 4 + (5 << 6) = 0x144, stored as 44 01.
// Codes must lie in 0 to 7, or they spill into their neighbours; a decoder widens its codes as its
// table grows, so longer lists need clear codes to stay at 3 bits.
Bytes gifCodes(const std::vector<int>& codes) {
    Bytes out;
    std::uint32_t bits = 0;
    int held = 0;
    for (int code : codes) {
        bits |= std::uint32_t(code) << held;
        held += 3;
        while (held >= 8) {
            out.push_back(std::uint8_t(bits));
            bits >>= 8;
            held -= 8;
        }
    }
    // The last bits go out in a byte padded with zeros.
    if (held > 0)
        out.push_back(std::uint8_t(bits));
    return out;
}

std::string minimalPdf() {
    const char* objects[] = {
        "1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n",
        "2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n",
        "3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 144 96] /Contents 4 0 R >>\nendobj\n",
        "4 0 obj\n<< /Length 35 >>\nstream\n1 0 0 rg 10 10 100 50 re f\nendstream\nendobj\n",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (const char* o : objects) {
        // Offsets are taken while the text grows, so an object's text can change without breaking
        // the table. The first is 9, the length of the version line. A new object also needs the
        // fixed counts of 5 raised.
        offsets.push_back(pdf.size());
        pdf += o;
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 5\n0000000000 65535 f \n";
    for (auto off : offsets) {
        char line[32];
        // A cross-reference entry must be exactly 20 bytes, which is why a space stands before the
        // newline.
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", off);
        pdf += line;
    }
    pdf += "trailer\n<< /Size 5 /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

std::string minimalSvg() {
    return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" "
           "height=\"80\"><rect width=\"120\" height=\"80\" fill=\"#c33\"/></svg>\n";
}

Bytes smallPpm() {
    const std::string head = "P6\n4 4\n255\n";
    Bytes out(head.begin(), head.end());
    for (int i = 0; i < 16; ++i)
        out.insert(out.end(), {200, 80, 40});
    return out;
}

std::optional<PngHeader> readPngHeader(const Bytes& bytes) {
    // 33 bytes are the signature (8) and a whole IHDR chunk (25). Checking the size first keeps
    // the fixed offsets below in range; the CRC is not compared.
    if (bytes.size() < 33 || !std::equal(pngSignature.begin(), pngSignature.end(), bytes.begin()) ||
        std::memcmp(&bytes[12], "IHDR", 4) != 0)
        return std::nullopt;
    return PngHeader{get32(bytes, 16), get32(bytes, 20), bytes[24], bytes[25]};
}

// Throws for bytes without a PNG signature, unlike readPngHeader, which returns nothing.
std::vector<std::string> pngChunkTypes(const Bytes& bytes) {
    std::vector<std::string> types;
    for (const auto& c : parsePng(bytes))
        types.push_back(c.type);
    return types;
}

namespace {

// Walks the segments of a JPEG up to its first scan, calling f(marker, payload offset, payload
// size).
template <class F> bool walkJpeg(const Bytes& j, F&& f) {
    // False means the structure broke, but `f` has by then seen the segments before that point.
    if (j.size() < 4 || j[0] != 0xFF || j[1] != 0xD8)
        return false;
    std::size_t at = 2;
    while (at + 4 <= j.size()) {
        if (j[at] != 0xFF)
            return false;
        const int marker = j[at + 1];
        // Extra 0xFF bytes may pad the space before a marker, so step one byte and look again.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0xD9)
            break;
        const std::size_t length = std::size_t(j[at + 2]) << 8 | j[at + 3];
        // A length below 2 cannot even cover its own field and would make the payload size wrap
        // round.
        if (length < 2 || at + 2 + length > j.size())
            return false;
        // Called before the check for a scan, so the first scan header is reported too.
        f(marker, at + 4, length - 2);
        if (marker == 0xDA)
            break;
        at += 2 + length;
    }
    return true;
}

} // namespace

// Rebuilds the scaled standard table for each quality from 1 to 100 and returns the first that
// equals the file's in all 64 values. A custom table gives nothing.
std::optional<int> jpegQualityOf(const Bytes& bytes) {
    static const int base[64] = {16,  11,  10,  16,  24, 40, 51,  61,  12,  12,  14,  19,  26,
                                 58,  60,  55,  14,  13, 16, 24,  40,  57,  69,  56,  14,  17,
                                 22,  29,  51,  87,  80, 62, 18,  22,  37,  56,  68,  109, 103,
                                 77,  24,  35,  55,  64, 81, 104, 113, 92,  49,  64,  78,  87,
                                 103, 121, 120, 101, 72, 92, 95,  98,  112, 100, 103, 99};
    static const int zigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                   12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                   35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                   58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
    std::optional<std::array<int, 64>> luminance; // in file (zigzag) order
    walkJpeg(bytes, [&](int marker, std::size_t at, std::size_t size) {
        if (marker != 0xDB)
            return;
        std::size_t p = at;
        // One segment may carry several tables, each led by a byte with the precision in its high
        // half and the id in its low half. Id 0 is taken as luminance, and a later one replaces an
        // earlier one.
        while (p < at + size) {
            const int precision = bytes[p] >> 4;
            const int id = bytes[p] & 15;
            ++p;
            std::array<int, 64> table{};
            for (int k = 0; k < 64 && p < bytes.size(); ++k) {
                table[std::size_t(k)] = precision ? (bytes[p] << 8 | bytes[p + 1]) : bytes[p];
                p += precision ? 2 : 1;
            }
            if (id == 0)
                luminance = table;
        }
    });
    if (!luminance)
        return std::nullopt;
    for (int q = 1; q <= 100; ++q) {
        // libjpeg's scaling in percent: quality 50 gives 100, the base table itself; 75 gives 50,
        // turning 16 into (800 + 50) / 100 = 8.
        const long scale = q < 50 ? 5000 / q : 200 - q * 2;
        bool same = true;
        for (int k = 0; k < 64 && same; ++k) {
            long v = (base[zigzag[k]] * scale + 50) / 100;
            // Quality 100 scales everything to 0, which the lower limit lifts to 1; the upper
            // limit is the largest 8-bit entry.
            v = std::clamp(v, 1L, 255L);
            same = (*luminance)[std::size_t(k)] == v;
        }
        if (same)
            return q;
    }
    return std::nullopt;
}

// Includes the first scan's own 0xDA. A broken file gives the markers read up to the break, and
// one without a start marker gives an empty list.
std::vector<int> jpegSegmentMarkers(const Bytes& bytes) {
    std::vector<int> markers;
    walkJpeg(bytes, [&](int marker, std::size_t, std::size_t) { markers.push_back(marker); });
    return markers;
}

bool containsText(const Bytes& bytes, std::string_view needle) {
    // `char` may be signed, so without the cast a needle byte of 0x80 or more would never equal
    // its unsigned counterpart.
    return std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end(),
                       [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }) !=
           bytes.end();
}

// Takes the sequence length from the lead byte, collects the code point, then checks its range. C3
// A9 gives (3 << 6) | 0x29 = 0xE9. Empty text is valid.
bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra;
        std::uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is rejected before its missing bytes are read.
        if (i + std::size_t(extra) >= text.size())
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + std::size_t(k)]);
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = cp << 6 | (cc & 0x3F);
        }
        // Smallest code point that needs each number of extra bytes. C0 80 decodes to 0, below
        // 0x80, and is refused as overlong; lead bytes F5 to F7 pass the mask above but exceed
        // 0x10FFFF.
        static const std::uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += std::size_t(extra) + 1;
    }
    return true;
}

// The length includes its own two bytes: a 3-byte body stores 5. It has 16 bits, so a body can be
// at most 65533 bytes.
Bytes jpegSegment(std::uint8_t marker, const Bytes& body) {
    const std::size_t length = body.size() + 2;
    Bytes segment{0xFF, marker, std::uint8_t(length >> 8), std::uint8_t(length & 0xFF)};
    segment.insert(segment.end(), body.begin(), body.end());
    return segment;
}

// Needs at least the two bytes of the start marker; `segments` go in without being checked.
Bytes withSegmentsAfterStart(const Bytes& jpeg, const std::vector<Bytes>& segments) {
    Bytes out(jpeg.begin(), jpeg.begin() + 2);
    for (const auto& segment : segments)
        out.insert(out.end(), segment.begin(), segment.end());
    out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
    return out;
}

std::size_t jpegScanHeaderAt(const Bytes& jpeg, int n) {
    const Bytes sos{0xFF, 0xDA};
    auto at = jpeg.begin();
    for (int i = 0; i <= n; ++i) {
        // Searches the raw bytes instead of walking segments. Each later search starts one byte
        // on, or it would find the same header again.
        at = std::search(i == 0 ? at : at + 1, jpeg.end(), sos.begin(), sos.end());
        if (at == jpeg.end())
            throw std::runtime_error("JPEG with fewer scans");
    }
    return std::size_t(at - jpeg.begin());
}

// `at` must not exceed the size of `jpeg`; equal to it, the segments are appended.
Bytes withSegmentsAt(const Bytes& jpeg, std::size_t at, const std::vector<Bytes>& segments) {
    Bytes out(jpeg.begin(), jpeg.begin() + std::ptrdiff_t(at));
    for (const auto& segment : segments)
        out.insert(out.end(), segment.begin(), segment.end());
    out.insert(out.end(), jpeg.begin() + std::ptrdiff_t(at), jpeg.end());
    return out;
}

} // namespace brimly::test
