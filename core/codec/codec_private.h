// SPDX-License-Identifier: GPL-3.0-or-later
// What the codec files share: the objects behind Image and Source, the clearing of libvips'
// error buffer, evaluation on this thread's workers, the pass-through images that decoders and
// encoders are read through, and the resampler that decoding and drawing both use.
//
// Internal to the codec layer: included by codec_decode.cpp, codec_encode.cpp and
// codec_draw.cpp only.
#pragma once

#include "codec.h"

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

} // namespace brimly::codec
