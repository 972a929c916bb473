// SPDX-License-Identifier: GPL-3.0-or-later
// What the codec files share: the objects behind Image and Source, the clearing of libvips'
// error buffer, evaluation on this thread's workers, the pass-through images that decoders and
// encoders are read through, the resampler that decoding and drawing both use, and the steps of
// a decode that its files hand each other (loaders, the engine's own sources, banded reading,
// conversion to sRGB).
//
// Internal to the codec layer: included by the codec's own .cpp files only.
#pragma once

#include "codec.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

#include <unistd.h>

#include <vips/vips8>

namespace brimly::codec {

struct Image::Impl {
    vips::VImage image;
};

struct Source::Impl {
    int fd = -1;
    Header header;
    ~Impl() {
        if (fd >= 0)
            ::close(fd);
    }
};

// Clears vips' global error buffer after a failure so it does not grow without bound.
inline void forgetError() {
    vips_error_clear();
}

inline std::shared_ptr<const Image::Impl> wrap(vips::VImage image) {
    auto impl = std::make_shared<Image::Impl>();
    impl->image = std::move(image);
    return impl;
}

// The worker count set for this thread by setThreadWorkers(); 0 for the usual number.
int threadWorkers();

// The image to evaluate, carrying this thread's worker count when one is set. An image already
// in memory needs no evaluation, and a copy of it would be evaluated into a second one.
vips::VImage withWorkers(const vips::VImage& image);

// The image evaluated into memory, on this thread's workers, and marked sRGB.
vips::VImage materialise(const vips::VImage& image);

// ---- evaluations that never fail inside the thread pool ----------------------------------
//
// libvips 8.14's thread pool can abort the whole process when an evaluation stops early: a
// worker that has just checked that the pool is still running asserts it once more before it
// takes work, and the calling thread may mark the pool stopped in between (after a worker's
// read failed, after a kill, after a write failed). So nothing in the codec layer fails an
// evaluation that runs on several workers: a decoder's failure is recorded and its rows read as
// black, and an encoding, which may be stopped, runs on a single worker and is stopped from that
// worker.

// Makes `out` a pass-through of `in` computed by `generate`, which is handed `state`;
// `release` frees `state` when `out` is closed.
vips::VImage passThrough(const vips::VImage& in, VipsGenerateFn generate, void* state,
                         GClosureNotify release, VipsDemandStyle demand);

// Copies the region `out` asks for from `in`, as a pass-through's generate function does.
int passRegion(VipsRegion* out, VipsRegion* in);

// ---- resampling -------------------------------------------------------------------------

// A resampled pipeline. It is let go under the lock that guards liborc's code memory (see
// codec_draw.cpp); evaluate it with image() meanwhile.
class Resampled {
  public:
    explicit Resampled(vips::VImage image) : image_(std::move(image)) {}
    Resampled(Resampled&& other) noexcept : image_(std::exchange(other.image_, vips::VImage())) {}
    Resampled(const Resampled&) = delete;
    Resampled& operator=(const Resampled&) = delete;
    Resampled& operator=(Resampled&&) = delete;
    ~Resampled() { release(); }

    const vips::VImage& image() const { return image_; }
    void replace(vips::VImage image) { image_ = std::move(image); }

  private:
    void release();

    vips::VImage image_;
};

// Resamples to exactly width × height. Alpha is premultiplied while resampling so that
// transparent pixels do not bleed their colour into their neighbours.
//
// `boxShrink` lets libvips block-shrink large factors first, which is faster; decoders that
// produce a whole frame at once (GIF, HEIF) never report their errors through their operation,
// and libvips' box shrink can lose errors, so their pixels are resampled without it.
Resampled resample(const vips::VImage& in, int width, int height, bool boxShrink = true);

// ---- loaders (codec_loaders.cpp) --------------------------------------------------------

// Set when a loader reports that its pixels could not be read. libvips' box shrink can lose a
// loader's error on its way to the caller and hand back the unread rows as black, so the
// loader's own report is what counts.
using FailureFlag = std::shared_ptr<std::atomic<bool>>;

// libheif refuses images above 16384 px a side unless its limits are lifted; those limits also
// keep it from allocating a canvas that a file's grid claims beyond its stated size. They are
// lifted only for an image whose stated size really is that large.
constexpr std::int64_t heifDefaultLimit = 16384;

// Opens the primary image of a source with the loader for its container.
vips::VImage loadSource(const vips::VSource& source, Container type, VipsAccess access,
                        int jpegShrink = 1, const FailureFlag& failed = {},
                        bool liftHeifLimits = false, VipsFailOn failOn = VIPS_FAIL_ON_ERROR);

// The decoded pixels of `in`, with any read failure recorded in `failed` instead of stopping
// the evaluation. Once a read has failed the rest is black and the decoder is not asked again.
vips::VImage failureRecorded(const vips::VImage& in, const FailureFlag& failed);

// A fresh vips source reading the descriptor from its start. Sources made this way are used
// one after another, never at the same time, so the shared file offset is never contended.
// PNGs are read without their text chunks (see PngWithoutText), as a stream.
vips::VSource sourceAt(int fd, Container type);

// ---- the engine's own decoders (codec_sources.cpp) ------------------------------------

// The pixels of a JPEG decoded by libjpeg at 1/`shrink` of its size, read top to bottom, with
// its ICC profile; no image when its headers are damaged. A read that finds the data damaged
// sets `failed` (see JpegReader for what counts).
vips::VImage jpegImage(int fd, int shrink, const FailureFlag& failed);

// The pixels of a BMP file as an 8-bit sRGB image (with alpha when the file has an alpha
// mask), or no image when the file cannot be decoded. Rows are decoded when asked for, by any
// number of workers at once; nothing is written anywhere but memory.
vips::VImage bmpImage(int fd);

// ---- banded decoding and a decode's memory (codec_bands.cpp) ---------------------------

// How many source pixels pulledAcross() averages into one, across: as many as leave at least
// twice the stored width, for the resize that follows.
int acrossFactor(const Header& header, std::int64_t storedWidth);

// Whether the source is read in bands: only where the narrowed image is well under what the
// loader's cache would hold. A tall source kept near its width (a 100 MP PNG fitted at 8192
// pixels) would otherwise be copied whole into memory: 300 MB at its peak, where streaming it
// peaks at about 200 MB.
bool readInBands(const Header& header, std::int64_t storedWidth);

// The memory a decode holds at its peak, roughly: what its decoder keeps of the source (a BMP
// file with its index plane, the whole frame of a GIF or HEIF decoder, the row cache of a
// streaming loader or, for a source read in bands, a few bands and the narrowed image), and
// the image at its stored size, decoded and then turned upright.
std::int64_t decodeBytes(const Header& header, std::uint64_t fileBytes, std::int64_t storedWidth,
                         std::int64_t storedHeight);

// `in` read from top to bottom on this thread, a few rows at a time (until `failed` is set;
// the rest is then left undefined and the caller drops the image), with every `across` pixels
// of a row averaged into one, into memory. The loader's row cache is emptied after each band,
// so it never holds more than a band or two of the source's full rows; the bands never
// overlap, so a sequential loader is never asked for a row it has passed. Colour, alpha and the
// ICC profile are carried over; other metadata is not.
vips::VImage pulledAcross(const vips::VImage& in, int across, const FailureFlag& failed);

// ---- conversion to sRGB (codec_colour.cpp) -------------------------------------------

// How many of the image's bands hold colour (4 for CMYK, 1 for grey or fewer than three bands,
// else 3); any further band is alpha.
int colourBands(const vips::VImage& image);

// Alpha as 8 bits, rounded to the nearest level: 16-bit alpha 65300 is 254, not opaque
// (its top byte alone would read 255). Anything else is clipped.
vips::VImage alphaToByte(const vips::VImage& alpha);

// The colour bands as 8-bit sRGB: an embedded profile that fits the pixels is honoured, CMYK
// without one uses a standard CMYK profile, grey, 16-bit and other spaces are converted.
// Floating-point samples of grey and RGB pixels run from 0 to 1.
vips::VImage colourToSrgb(vips::VImage colour);

} // namespace brimly::codec
