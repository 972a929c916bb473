// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-made hostile image files: headers that lie about their size, decompression bombs,
// frame-count bombs and polyglots. Each builder returns the complete file as bytes. They are
// shared by the hardening tests and the fuzzing seed corpus.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fixtures.h"

namespace brimly::test::hostile {

using Bytes = std::vector<std::uint8_t>;

/// A photo drawn by the fixtures in the format named by `extension` ("jpg", "png", "gif",
/// "tif", "heic", "bmp", "webp"), as bytes.
Bytes drawn(const std::string& extension, int width, int height, const PhotoOptions& options = {});

/// A PNG whose IHDR claims `width` × `height` 8-bit RGB and whose IDAT holds `idat` as is
/// (an empty IDAT when none is given). Chunk CRCs are correct.
Bytes pngClaiming(std::uint32_t width, std::uint32_t height, const Bytes& idat = {});

/// A valid 8-bit RGB PNG of `width` × `height` black pixels, deflated at the highest level:
/// a few hundred kilobytes that decode to width × height × 3 bytes.
Bytes pngBomb(std::uint32_t width, std::uint32_t height);

/// A valid 16-bit RGBA PNG of `width` × `height` transparent black pixels, deflated at the
/// highest level: 8 bytes a pixel once decoded.
Bytes pngBombRgba16(std::uint32_t width, std::uint32_t height);

/// `png` with `chunks` compressed text chunks (zTXt) after IHDR, each inflating to
/// `inflatedBytes` zero bytes.
Bytes withTextBombs(const Bytes& png, int chunks, std::uint64_t inflatedBytes);

/// A small valid PNG with an acTL chunk claiming `frames` animation frames.
Bytes apngClaiming(std::uint32_t frames);

/// A drawn baseline JPEG whose frame header (SOF) is rewritten to claim `width` × `height`.
/// The scan data stays that of a 16 × 16 image, so decoding runs out of data at once.
Bytes jpegClaiming(std::uint16_t width, std::uint16_t height);

/// A GIF with a logical screen of `width` × `height` and `frames` frames of the same size
/// whose data codes one pixel only (about 15 bytes per frame).
Bytes gifFrames(std::uint32_t frames, std::uint16_t width = 1, std::uint16_t height = 1);

/// A one-frame GIF whose logical screen claims `width` × `height` around a 1 × 1 frame.
Bytes gifScreenClaiming(std::uint16_t width, std::uint16_t height);

/// A file that is both a one-frame GIF and a line of JavaScript ("GIF89a/*…*/=1;…").
Bytes gifScriptPolyglot();

/// What the strip of a hand-made TIFF page holds.
enum class Strip {
    oneByte,  ///< one byte, whatever the page claims
    raw,      ///< all pixels, uncompressed (all zero)
    deflated, ///< all pixels (all zero), deflated: a small file that decodes to a big strip
};

/// A little-endian TIFF of `pages` 8-bit pages of `samples` samples per pixel (1 grey,
/// 3 RGB) claiming `width` × `height` each, every page in a single strip.
Bytes tiffClaiming(std::uint32_t width, std::uint32_t height, int pages = 1,
                   Strip strip = Strip::oneByte, int samples = 1);

/// A one-page TIFF whose next-IFD offset points back at its own IFD.
Bytes tiffLoop();

/// A BMP (BITMAPINFOHEADER) claiming `width` × `height` at 24 bits per pixel with
/// `pixelBytes` bytes of pixel data (all zero).
Bytes bmpClaiming(std::int32_t width, std::int32_t height, std::uint32_t pixelBytes = 0);

/// A valid 8-bit run-length BMP of `width` × `height` black pixels: about 82 bytes per row
/// of 10,000 pixels, decoding to width × height pixels.
Bytes bmpRleBomb(std::int32_t width, std::int32_t height);

/// A drawn HEIC whose image spatial extents (ispe) are rewritten to `width` × `height`.
Bytes heifClaiming(std::uint32_t width, std::uint32_t height);

/// Appends `tail` to `bytes`.
Bytes appended(Bytes bytes, const std::string& tail);

} // namespace brimly::test::hostile
