// SPDX-License-Identifier: GPL-3.0-or-later
// Drawn fixtures with simple, checkable content, and a reference JPEG encoder that uses the
// imaging library directly with the engine's published encoder settings. The tests use the
// reference to predict the sizes the engine's search sees; they never call engine code here.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace brimly::test {

using Rgb = std::array<std::uint8_t, 3>;

/// Equal-width vertical stripes (or equal-height horizontal bands when `horizontal`), one per
/// colour, from left to right (top to bottom). Saved by extension: jpg, png or tif.
void writeStripes(const std::filesystem::path& path, int width, int height,
                  const std::vector<Rgb>& colours, bool horizontal = false);

/// Four solid quadrants — top-left, top-right, bottom-left, bottom-right — in stored pixel
/// order, with EXIF orientation `orientation` written (JPEG and TIFF).
void writeQuadrants(const std::filesystem::path& path, int width, int height,
                    const std::array<Rgb, 4>& colours, int orientation = 1);

/// Random colour and alpha (every pixel partly transparent) that compresses badly: a PNG of
/// it stays close to 4 bytes per pixel even after moderate downscaling.
void writeNoiseRgba(const std::filesystem::path& path, int width, int height, unsigned seed = 1);

/// One colour with one alpha value everywhere, saved as an RGBA PNG.
void writeSolidRgba(const std::filesystem::path& path, int width, int height, const Rgb& colour,
                    std::uint8_t alpha);

/// A solid sRGB colour converted into the named colour space ("p3", "cmyk", …) and saved
/// with that profile embedded (jpg, png or tif).
void writeSolidInProfile(const std::filesystem::path& path, int width, int height, const Rgb& srgb,
                         const char* profile);

/// Horizontal stripes in four colours (or four greys when `bands` is 1) with `icc` embedded as
/// their colour profile, whatever it describes, or no profile when it is empty. Saved by
/// extension: jpg, png or tif.
void writeStripesWithProfile(const std::filesystem::path& path, int bands,
                             const std::vector<std::uint8_t>& icc);

/// A minimal ICC profile (display class, XYZ connection space, identity tone curves) for the
/// colour space `space`: "GRAY", "RGB " or "CMYK".
std::vector<std::uint8_t> minimalProfile(const char* space);

/// A TIFF of `bands` (1 or 3) 32-bit floating-point samples running from 0 to 1 across: grey
/// levels, or red, green and blue ramps of linear light. `expected` gets the 8-bit sRGB pixels
/// it shows, interleaved.
void writeFloatTiff(const std::filesystem::path& path, int width, int height, int bands,
                    std::vector<std::uint8_t>& expected);

/// An all-black 1-bit grey PNG: huge pixel counts stay small on disk.
void writeBlankPng(const std::filesystem::path& path, int width, int height);

/// One component of a JPEG as libjpeg's inverse transform decodes it, before chroma upsampling
/// and colour conversion: the samples that stand for the picture, row by row.
struct ComponentPlane {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> samples;
    int at(int x, int y) const { return samples[std::size_t(y) * std::size_t(width) + x]; }
};
/// Every component plane of a JPEG, decoded as raw data by libjpeg itself.
std::vector<ComponentPlane> jpegComponentPlanes(const std::vector<std::uint8_t>& jpeg);

/// The source decoded at full size (composed over white when it has alpha) and encoded as a
/// progressive JPEG with optimised Huffman tables, 4:2:0 chroma and no metadata at libjpeg
/// quality `quality` — the encoding the engine makes of an unscaled, opaque 8-bit sRGB source.
std::vector<std::uint8_t> referenceJpeg(const std::filesystem::path& source, int quality);

} // namespace brimly::test
