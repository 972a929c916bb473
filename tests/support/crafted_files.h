// SPDX-License-Identifier: GPL-3.0-or-later
// Byte-level test files made by hand: PNG headers without pixel data, animated PNGs,
// documents that are not images, and small readers for facts the tests check in encoded bytes.
// Nothing here uses the imaging library, so these files test the engine's own parsing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brimly::test {

using Bytes = std::vector<std::uint8_t>;

/// CRC-32 as used by PNG chunks.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size);

/// One PNG chunk: length, type, data and CRC.
Bytes pngChunk(std::string_view type, const Bytes& data);

/// A PNG that declares `width` × `height` (8-bit grey) but holds only a few bytes of
/// compressed pixel data: its header reads fine, decoding it fails.
Bytes headerOnlyPng(std::uint32_t width, std::uint32_t height);

/// `png` with an animation control chunk (acTL, `frames` frames) inserted after IHDR and
/// nothing else changed.
Bytes withAnimationControl(const Bytes& png, std::uint32_t frames);

/// A real two-frame animated PNG built from a still PNG: both frames show the same pixels.
Bytes twoFrameApng(const Bytes& png);

/// `jpeg` with the size in its frame header (SOF) replaced; the scan data stays as it was.
Bytes withJpegSize(const Bytes& jpeg, std::uint16_t width, std::uint16_t height);

/// One JPEG segment: 0xFF, `marker`, the length and `body`.
Bytes jpegSegment(std::uint8_t marker, const Bytes& body);

/// `jpeg` with `segments` inserted right after its start-of-image marker, in order.
Bytes withSegmentsAfterStart(const Bytes& jpeg, const std::vector<Bytes>& segments);

/// Where the `n`th scan header (from 0) of a JPEG starts; scans' data never holds 0xFF 0xDA.
std::size_t jpegScanHeaderAt(const Bytes& jpeg, int n);

/// `jpeg` with `segments` (or any bytes) inserted at `at`, in order.
Bytes withSegmentsAt(const Bytes& jpeg, std::size_t at, const std::vector<Bytes>& segments);

/// Where the entropy-coded data of a JPEG's first scan starts: just after its SOS segment.
std::size_t jpegScanData(const Bytes& jpeg);

/// A marker that ends a run of a JPEG's entropy-coded data: a restart marker or the marker after
/// a scan's data, at `offset`.
struct JpegDataEnd {
    std::size_t offset = 0;
    std::uint8_t code = 0;
    bool restart() const { return code >= 0xD0 && code <= 0xD7; }
};

/// Every such marker of `jpeg`, in order, found by walking its segments and its scans' data.
std::vector<JpegDataEnd> jpegDataEnds(const Bytes& jpeg);

/// `tiff` (one page, little- or big-endian) with the ImageWidth and ImageLength of its first
/// directory replaced.
Bytes withTiffSize(const Bytes& tiff, std::uint32_t width, std::uint32_t height);

/// `tiff` (little-endian, two directories or more) with the NewSubfileType of its second
/// directory set to `kind` (1: a reduced copy, 0: a page of its own), in a tag it already holds.
Bytes withSecondTiffPageKind(const Bytes& tiff, std::uint32_t kind);

/// An uncompressed grey TIFF of `width` × `height` 16-bit floating-point samples (IEEE halves)
/// running from 0 to 1 across.
Bytes halfFloatTiff(std::uint16_t width, std::uint16_t height);

/// A GIF with a two-colour table (black, white) whose logical screen is `screenWidth` ×
/// `screenHeight`, holding one frame of `width` × `height` at `left`, `top` whose LZW data
/// (minimum code size 2, in one sub-block) is `lzw`.
Bytes gifFrame(std::uint16_t screenWidth, std::uint16_t screenHeight, std::uint16_t left,
               std::uint16_t top, std::uint16_t width, std::uint16_t height, const Bytes& lzw);

/// LZW codes of 3 bits (minimum code size 2: clear 4, end 5), packed as GIF packs them.
Bytes gifCodes(const std::vector<int>& codes);

/// A one-page PDF document.
std::string minimalPdf();

/// A small SVG drawing.
std::string minimalSvg();

/// A 4 × 4 binary PPM.
Bytes smallPpm();

/// Facts from a PNG's IHDR.
struct PngHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bitDepth = 0;
    int colourType = 0; ///< 0 grey, 2 RGB, 3 palette, 4 grey+alpha, 6 RGBA
};
std::optional<PngHeader> readPngHeader(const Bytes& bytes);

/// Names of all chunks of a PNG, in file order.
std::vector<std::string> pngChunkTypes(const Bytes& bytes);

/// The libjpeg quality factor (1…100) whose standard luminance table the JPEG carries, or
/// nothing when the bytes hold no such table.
std::optional<int> jpegQualityOf(const Bytes& bytes);

/// Markers of all JPEG segments before the first scan (0xE0 for APP0, 0xE1 for APP1 …).
std::vector<int> jpegSegmentMarkers(const Bytes& bytes);

/// True when `needle` occurs anywhere in `bytes`.
bool containsText(const Bytes& bytes, std::string_view needle);

/// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isValidUtf8(std::string_view text);

} // namespace brimly::test
