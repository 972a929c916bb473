// SPDX-License-Identifier: GPL-3.0-or-later
// The codec layer's images in memory: evaluation on this thread's workers, the pass-through
// images that decoders and encoders are read through, the resampler (under the lock that
// liborc's code memory needs), the drawing operations the engine calls (flattening, resizing,
// cropping, sampling rows) and the copy of the pixels a preview shows.
#include "codec.h"
#include "codec_private.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <malloc.h>

#include <vips/vips8>

namespace brimly::codec {

int Image::width() const {
    return impl_->image.width();
}
int Image::height() const {
    return impl_->image.height();
}
bool Image::hasAlpha() const {
    return impl_->image.bands() == 4;
}

namespace {

using vips::VError;
using vips::VImage;

// Runs `work`, turning a failure of the imaging library into a CodecError.
template <typename Work> auto orCodecError(Work&& work) -> decltype(work()) {
    try {
        return work();
    } catch (const VError& e) {
        forgetError();
        throw CodecError(e.what());
    }
}

thread_local int thisThreadWorkers = 0;

// liborc 0.4.33, the code generator behind libvips' vertical resampler, hands out and takes back
// its code memory without a lock of its own. Programs are compiled when a resize is built and
// freed when the last image of its pipeline goes, so two threads doing either at once can
// corrupt the heap (seen as crashes in orc_code_free about once in 100,000 fits side by side).
// Both happen under this lock: resizes are built, and resampled pipelines released, only here.
std::mutex jitMutex;

} // namespace

int threadWorkers() {
    return thisThreadWorkers;
}

VImage withWorkers(const VImage& image) {
    if (thisThreadWorkers <= 0 || !vips_image_ispartial(image.get_image()))
        return image;
    VImage own = image.copy();
    own.set(VIPS_META_CONCURRENCY, thisThreadWorkers);
    return own;
}

VImage materialise(const VImage& image) {
    return withWorkers(image).copy_memory().copy(
        VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
}

VImage passThrough(const VImage& in, VipsGenerateFn generate, void* state, GClosureNotify release,
                   VipsDemandStyle demand) {
    VipsImage* input = in.get_image();
    VipsImage* out = vips_image_new();
    g_signal_connect_data(out, "close", G_CALLBACK(+[](VipsImage*, gpointer) {}), state, release,
                          GConnectFlags(0));
    if (vips_image_pipelinev(out, demand, input, nullptr) != 0 ||
        vips_image_generate(out, vips_start_one, generate, vips_stop_one, input, state) != 0) {
        g_object_unref(out);
        throw VError();
    }
    // The input must outlive its pass-through.
    g_object_ref(input);
    vips_object_local(out, input);
    return VImage(out);
}

int passRegion(VipsRegion* out, VipsRegion* in) {
    const VipsRect* r = &out->valid;
    if (vips_region_prepare(in, r) != 0)
        return -1;
    return vips_region_region(out, in, r, r->left, r->top);
}

void Resampled::release() {
    if (image_.get_image() == nullptr)
        return;
    std::lock_guard lock(jitMutex);
    image_ = VImage();
}

Resampled resample(const VImage& in, int width, int height, bool boxShrink) {
    if (in.width() == width && in.height() == height)
        return Resampled(in);
    const bool alpha = in.bands() == 4;
    Resampled out(alpha ? in.premultiply() : in);
    {
        std::lock_guard lock(jitMutex);
        out.replace(out.image().resize(double(width) / in.width(),
                                       VImage::option()
                                           ->set("vscale", double(height) / in.height())
                                           ->set("kernel", VIPS_KERNEL_LANCZOS3)
                                           ->set("gap", boxShrink ? 2.0 : 0.0)));
    }
    if (alpha)
        out.replace(out.image().unpremultiply());
    out.replace(out.image().cast(VIPS_FORMAT_UCHAR));
    // The resizer rounds each side to the nearest pixel; settle any last-pixel difference.
    const VImage& image = out.image();
    if (image.width() != width || image.height() != height) {
        out.replace(image
                        .embed(0, 0, std::max(width, image.width()),
                               std::max(height, image.height()),
                               VImage::option()->set("extend", VIPS_EXTEND_COPY))
                        .extract_area(0, 0, width, height));
    }
    return out;
}

// ---- settings ---------------------------------------------------------------------------

void setThreadWorkers(int workers) {
    thisThreadWorkers = std::max(0, workers);
}

void releaseUnusedMemory() {
    // The operation cache is off (see codec_startup.cpp) and vips_cache_drop_all() would tear
    // the cache down under other threads, so only the allocator has memory to give back: the
    // free blocks vips' decoders, regions and encoders left in the arenas of every thread.
    ::malloc_trim(0);
}

// ---- drawing ----------------------------------------------------------------------------

bool containsTransparency(const Image& image) {
    if (!image.hasAlpha())
        return false;
    return orCodecError([&] { return image.impl().image.extract_band(3).min() < 255.0; });
}

Image flattenOnWhite(const Image& image) {
    if (!image.hasAlpha())
        return image;
    return orCodecError([&] {
        const VImage flat = image.impl().image.flatten(
            VImage::option()->set("background", std::vector<double>{255, 255, 255}));
        return Image(wrap(materialise(flat.cast(VIPS_FORMAT_UCHAR))));
    });
}

Image resized(const Image& image, int width, int height) {
    if (width < 1 || height < 1)
        throw CodecError("empty canvas");
    if (image.width() == width && image.height() == height)
        return image;
    return orCodecError([&] {
        return Image(wrap(materialise(resample(image.impl().image, width, height).image())));
    });
}

Image coverCrop(const Image& image, int width, int height, double x, double y) {
    if (width < 1 || height < 1 || image.width() < 1 || image.height() < 1)
        throw CodecError("empty canvas");
    const double k = std::max(double(width) / image.width(), double(height) / image.height());
    const int scaledWidth = std::max(width, int(std::lround(image.width() * k)));
    const int scaledHeight = std::max(height, int(std::lround(image.height() * k)));
    return orCodecError([&] {
        const Resampled resampled = resample(image.impl().image, scaledWidth, scaledHeight);
        const VImage& scaled = resampled.image();
        const int left = int(std::lround(std::clamp(x, 0.0, 1.0) * (scaledWidth - width)));
        const int top = int(std::lround(std::clamp(y, 0.0, 1.0) * (scaledHeight - height)));
        return Image(wrap(materialise(scaled.extract_area(left, top, width, height))));
    });
}

std::optional<RowSample> sampleRows(const Image& image) {
    // Bands of one 4:2:0 MCU row; every `step`th band is kept, at least twelve of them.
    constexpr int band = 16;
    constexpr int fewestBands = 12;
    const VImage& vi = image.impl().image;
    const int bands = vi.height() / band;
    const int step = std::min(16, bands / fewestBands);
    if (step < 4)
        return std::nullopt;
    return orCodecError([&] {
        std::vector<VImage> strips;
        for (int i = 0; i < bands; i += step)
            strips.push_back(vi.extract_area(0, i * band, vi.width(), band));
        const VImage joined = VImage::arrayjoin(strips, VImage::option()->set("across", 1));
        return RowSample{Image(wrap(materialise(joined))),
                         double(strips.size()) * band / vi.height()};
    });
}

// ---- previews ---------------------------------------------------------------------------

PreviewImage toPreview(const Image& image) {
    PreviewImage preview;
    const VImage& vi = image.impl().image;
    preview.width = vi.width();
    preview.height = vi.height();
    preview.channels = vi.bands();
    const std::size_t size = std::size_t(preview.width) * preview.height * preview.channels;
    preview.pixels.resize(size);
    orCodecError([&] {
        std::size_t written = 0;
        void* memory = vi.write_to_memory(&written);
        std::memcpy(preview.pixels.data(), memory, std::min(written, size));
        g_free(memory);
    });
    return preview;
}

} // namespace brimly::codec
