// SPDX-License-Identifier: GPL-3.0-or-later
// A JPEG's own compressed data as a copy: its segments walked and cut down to what decoding
// needs (the tables its scans decode with, in their defined lengths), turned upright without
// decoding where that is exact, and the test for an sRGB profile that decides whether dropping
// a profile leaves the colours as they were.
//
// Internal to the codec layer. Pure functions over bytes; any thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace brimly::codec {

/// A JFIF segment stating `pixelsPerInch` as dots per inch, to follow the start-of-image marker:
/// marker, length 16, "JFIF\0", version 1.1, unit 1, the two densities big-endian, no thumbnail.
std::array<std::uint8_t, 18> jfifSegment(int pixelsPerInch);

/// What the walk of a JPEG keeps.
struct JpegEssentials {
    /// Start of image; an Adobe segment of its 12 defined bytes only where the copy would
    /// otherwise be read in other colours; the frame header; each quantisation and Huffman table
    /// a scan decodes with, once, where the file defines it and in its defined length (a table
    /// segment holds only those); the restart interval where a scan runs with it; every scan
    /// with its data and restart markers; end of image. Nothing after the end marker.
    std::vector<std::uint8_t> data;
    /// The colour profile the file carried (its ICC chunks joined in order); empty for none.
    std::vector<std::uint8_t> profile;
    int components = 0; ///< 1 (grey) or 3
};

/// Walks the JPEG in `data` (JpegWalk) and keeps what decoding needs (see JpegEssentials);
/// every application segment (JFIF, EXIF, XMP, ICC, IPTC, MPF and the rest; Adobe's is written
/// afresh where it is needed), every comment, every table no scan decodes with, and all that
/// follows the end marker is left out. A JFIF segment stating `pixelsPerInch` is put first when
/// it is not 0. Nothing for a file that a copy cannot be made of this way: not 8-bit baseline
/// or progressive Huffman coding with one or three components, a height given only after the
/// first scan, a segment of a kind not known here or not of its defined length, tables that do
/// not fill their segment, a scan that names a table or component the file does not have, an
/// Adobe transform libjpeg warns about, RGB that only an Adobe segment could say beside the JFIF
/// one, bytes outside any segment, a cut-off segment or scan, or no end marker.
std::optional<JpegEssentials> jpegEssentials(const std::uint8_t* data, std::size_t size,
                                             int pixelsPerInch = 0);

/// True when the JPEG in `data` holds only what its decode needs, up to its end marker, and
/// nothing after it: no application segment but a JFIF header without a thumbnail and an
/// Adobe segment of its 12 bytes, no comment, no bytes outside a segment, and no table that no
/// scan decodes with.
bool jpegCarriesNoMetadata(const std::uint8_t* data, std::size_t size);

/// The JPEG turned upright for EXIF orientation 2–8 by rearranging its coefficients, without
/// decoding (libjpeg-turbo's lossless transform, progressive with optimised tables, no markers
/// copied). Nothing when the turn is not exact for the image's size (a partial block would have
/// to move or be cut) or fails.
std::optional<std::vector<std::uint8_t>> turnedUpright(const std::uint8_t* data, std::size_t size,
                                                       int orientation);

/// How far the JPEG `turned` is from the JPEG `source` turned for EXIF orientation 2–8, as the
/// decoder's inverse transform gives their component planes (before chroma is upsampled and
/// converted to RGB, which would spread the transform's rounding over several levels): the
/// largest difference of one sample. -1 when they cannot be decoded or do not match in size or
/// chroma subsampling.
int largestTurnedPlaneDifference(const std::uint8_t* source, std::size_t sourceSize,
                                 const std::uint8_t* turned, std::size_t turnedSize,
                                 int orientation);

/// True when `profile` is an RGB matrix profile with sRGB's primaries, white point and tone
/// curves, so that pixels read with it and pixels read as plain sRGB are the same. A profile
/// with lookup tables, or one that cannot be read, is not taken for sRGB.
bool isSrgbProfile(const std::uint8_t* profile, std::size_t size);

} // namespace brimly::codec
