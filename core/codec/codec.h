// SPDX-License-Identifier: GPL-3.0-or-later
// The codec layer: the only code that talks to the imaging library (libvips).
//
// It reads headers, decodes an upright image at a bounded size, draws candidates from it and
// encodes them, and hands the engine plain values. Everything here is reentrant and may be
// called from any thread; an Image is immutable once made and may be shared between threads.
//
// Headers are probed in codec_probe.cpp through the loaders of codec_loaders.cpp (and the
// engine's own JPEG and BMP decoders in codec_sources.cpp); the upright decode and the strict
// re-decode are in codec_decode.cpp, with banded reading in codec_bands.cpp and conversion to
// sRGB in codec_colour.cpp; copies kept from a JPEG's own data in codec_kept.cpp; images in memory
// and the drawing operations in codec_draw.cpp, the encoders in codec_encode.cpp. What they share
// is in codec_private.h, and libvips' start-up in codec_startup.cpp. The container types and
// header facts they share with the format rooms are in formats/format_types.h.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>
#include <vector>

#include "fit_types.h"
#include "format_types.h"

namespace brimly::codec {

/// An opened source file and its header. The file stays open for the life of the object, so
/// decoding reads the file that was checked, even if its name is replaced meanwhile.
class Source {
  public:
    const Header& header() const;

    struct Impl;
    explicit Source(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
    const Impl& impl() const { return *impl_; }

  private:
    std::shared_ptr<const Impl> impl_;
};

/// How many worker threads the decodes and resizes that this thread starts may use; 0, the
/// default, for the usual number (up to 4). Lowered by callers that fit several images side by
/// side, where more threads per image only add switching.
void setThreadWorkers(int workers);

/// Hands memory the process no longer uses back to the system: the free blocks that decodes,
/// resizes and encodings left in the allocator's arenas. Costs a few milliseconds; for the end
/// of a batch and after a large image, not after every small one. Safe beside running work.
void releaseUnusedMemory();

/// Images from this many pixels on are large: the memory their decode or their fit held goes
/// back to the system as soon as it ends. (After small ones that only makes every thread fault
/// its memory in again.)
constexpr std::int64_t largeImagePixels = 16'000'000;

/// Opens a file and reads its header without decoding pixels. Returns nothing when the file
/// cannot be read, is not one of the accepted containers (JPEG, PNG, HEVC-coded HEIF, TIFF,
/// BMP, GIF), or its header is broken.
std::optional<Source> openFile(const std::filesystem::path& path);

/// Bytes held in memory (an encoded copy), opened as openFile() opens a file: decoding reads
/// a sealed anonymous file of exactly these bytes.
std::optional<Source> openBytes(const std::uint8_t* data, std::size_t size);

/// The header of an encoded buffer, read as openFile() reads a file's.
std::optional<Header> probeBuffer(const std::uint8_t* data, std::size_t size);

/// True when the encoded JPEG in `data` carries nothing of a source beside what its decode
/// needs (see jpegCarriesNoMetadata in formats/jpeg/jpeg_keep.h).
bool carriesNoMetadata(const std::uint8_t* data, std::size_t size);

/// A decoded 8-bit sRGB image in memory: 3 bands, or 4 with alpha (straight, not premultiplied).
class Image {
  public:
    int width() const;
    int height() const;
    bool hasAlpha() const;

    struct Impl;
    explicit Image(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
    const Impl& impl() const { return *impl_; }

  private:
    std::shared_ptr<const Impl> impl_;
};

/// Decodes image 0 of `source`: the full image, never an embedded
/// preview, turned upright by its orientation, converted to sRGB and scaled with shrink-on-load
/// and Lanczos so that its longest side is at most `maxSide`, never enlarged. Returns nothing
/// when decoding fails, including truncated or corrupt data and a lack of memory, and when
/// `stop` is requested: the decoder then reads no further rows.
std::optional<Image> decodeUpright(const Source& source, std::int64_t maxSide,
                                   std::stop_token stop = {});

/// As decodeUpright(), for a thumbnail: a JPEG is scaled down while decoding by as much as still
/// leaves `maxSide` pixels on its longest side (by up to 8), where decodeUpright() leaves twice
/// that for its resize, which is sharper. Every other format decodes as there. The same checks
/// and memory admission as decodeUpright(), and the same size.
std::optional<Image> decodeThumbnail(const Source& source, std::int64_t maxSide,
                                     std::stop_token stop = {});

/// The size decodeUpright() gives an image of `width` × `height` for `maxSide`: the same when
/// it fits, else its longest side exactly `maxSide` and the other in proportion, rounded to
/// the nearest pixel (at least 1).
std::pair<std::int64_t, std::int64_t> boundedSize(std::int64_t width, std::int64_t height,
                                                  std::int64_t maxSide);

/// The engine's error for `source` once it opened cleanly but did not decode: the file is of a
/// supported format whose data are damaged, and where its end shows that it was cut short, that
/// "its lower part" (rows stored top to bottom: a sequential JPEG, a PNG without interlacing) or
/// "its end" is missing. Reads the file's markers or chunks, no pixels.
FitError damagedSourceError(const Source& source);

/// The engine's error for a file that openFile() refused: damaged, as damagedSourceError() says
/// it, when the file starts as one of the accepted containers and its end shows that it was cut
/// short; otherwise plain unreadable (no image, a format not accepted, a broken header).
FitError unopenedFileError(const std::filesystem::path& path);

/// What decodeUprightTo() gives of the image it draws.
struct DecodeShape {
    /// A first look: a JPEG is shrunk while decoding (by 2, 4 or 8) as far as it stays at least
    /// the size asked, and not resampled after, so that its sides may be up to twice those
    /// asked for; other formats are resampled to the size asked. Cheaper, and less exact.
    bool firstLook = false;
    /// A thumbnail: a JPEG is shrunk while decoding as for a first look, and then resampled to
    /// the size asked.
    bool thumbnail = false;
    /// When not empty (and not a first look), only this part of the upright image, which must
    /// lie within it: the same pixels as that part of the whole, decoding what they need.
    PixelRect region;
};

/// As decodeUpright(), but resampled once to exactly `width` × `height` upright pixels (at most
/// the source's own upright size, which is not checked here), or as `shape` says.
std::optional<Image> decodeUprightTo(const Source& source, std::int64_t width, std::int64_t height,
                                     std::stop_token stop = {}, const DecodeShape& shape = {});

/// A JPEG source's own compressed data as a copy: its decoding essentials with every metadata
/// segment left out (see jpeg_keep.h), turned upright without decoding when its orientation is
/// not 1, and stating `pixelsPerInch` in a JFIF header when that is not 0.
struct KeptJpeg {
    std::vector<std::uint8_t> data;
    bool turned = false; ///< the coefficients were rearranged to turn the picture upright
    /// For a turned copy: the largest difference of its decoded component planes from the
    /// source's, turned (see largestTurnedPlaneDifference()); -1 when they could not be compared.
    int turnedDifference = -1;
};

/// Nothing when the source is not a JPEG, its data cannot be carried over as they are (see
/// jpegEssentials()), it has a colour profile other than sRGB, or its turn is not exact for its
/// size. The source's pixels are not decoded here; whether they are intact is the decoder's
/// to say. At most `targetBytes` and 32 MB more of the file are read, for the metadata that
/// goes: a file whose image does not end within them gives nothing.
std::optional<KeptJpeg> keptJpeg(const Source& source, int pixelsPerInch, std::int64_t targetBytes);

/// Decodes the JPEG held in memory as decodeUpright() decodes a file at its own size, but
/// strictly (any warning of the decoder fails it) and without applying an orientation tag, and
/// compares it with `reference` as it goes, holding a few rows at a time: the largest difference
/// of one sample. -1 when it does not decode so or differs from `reference` in size or bands.
int differenceFromJpeg(const std::uint8_t* data, std::size_t size, const Image& reference);

/// True when the image has alpha and any pixel's alpha is below 255.
bool containsTransparency(const Image& image);

/// The image composed over opaque white, without alpha. An opaque image is returned as is.
Image flattenOnWhite(const Image& image);

/// The image stretched to exactly `width` × `height`, alpha premultiplied while resampling.
Image resized(const Image& image, int width, int height);

/// An exact `width` × `height` frame cut from the image scaled to cover it, placed by
/// (`x`, `y`) in 0…1: 0 shows the left/top edge, 1 the right/bottom edge.
Image coverCrop(const Image& image, int width, int height, double x, double y);

/// Rows of an image taken at even intervals, for estimating how large its encodings get.
struct RowSample {
    Image image;
    double fraction = 0; ///< the sample's rows / the image's rows
};

/// A quarter to a sixteenth of the image's rows, as evenly spread bands of 16 rows starting at
/// multiples of 16, so that every 8 × 8 block of the sample's 4:2:0 JPEG encoding is one of the
/// image's own. Such an encoding scales (÷ fraction) to the image's encoded size within a few
/// percent on large images. Nothing when the image has too few rows (under 768) for twelve
/// such bands to stand for it.
std::optional<RowSample> sampleRows(const Image& image);

/// Limits on one encoding. An encoding that would grow past `budget` bytes, or that is
/// abandoned through `abandon`, stops as soon as that is noticed and yields nothing: the
/// search only needs to know that it does not fit.
struct EncodeLimits {
    std::int64_t budget = -1;                      ///< largest useful size; -1 for none
    const std::atomic<bool>* abandon = nullptr;    ///< set by another thread to stop early
    const std::atomic<bool>* abandonAll = nullptr; ///< a second such flag, shared by a group

    bool abandoned() const {
        return (abandon && abandon->load(std::memory_order_relaxed)) ||
               (abandonAll && abandonAll->load(std::memory_order_relaxed));
    }
};

/// Progressive JPEG with optimised Huffman tables, 4:2:0 chroma and no metadata. `quality`
/// 0…1 maps to the encoder's Q as jpegQuality(). The image must be opaque. Returns nothing
/// when the limits stopped it; throws CodecError when encoding fails. `pixelsPerInch` other
/// than 0 is stated in a JFIF segment as dots per inch (18 bytes more, within the budget);
/// 0 writes no JFIF segment.
std::optional<std::vector<std::uint8_t>> encodeJpeg(const Image& image, double quality,
                                                    const EncodeLimits& limits = {},
                                                    int pixelsPerInch = 0);

/// Lossless PNG, no metadata, with or without alpha as the image has it. Limits as encodeJpeg().
/// `pixelsPerInch` other than 0 is stated in a pHYs chunk (pixels per metre, 21 bytes more);
/// 0 writes no pHYs chunk at all.
std::optional<std::vector<std::uint8_t>>
encodePng(const Image& image, const EncodeLimits& limits = {}, int pixelsPerInch = 0);

/// The pixels per inch a JPEG's JFIF header or a PNG's pHYs chunk states, rounded to whole
/// pixels; nothing when the buffer states none (or states an aspect ratio only).
std::optional<int> statedPixelsPerInch(const std::uint8_t* data, std::size_t size);

/// The libjpeg quality factor for an engine quality: round(quality × 100), clamped to 1…100.
int jpegQuality(double quality);

/// The pixels of the image, interleaved.
PreviewImage toPreview(const Image& image);

} // namespace brimly::codec
