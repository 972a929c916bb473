// SPDX-License-Identifier: GPL-3.0-or-later
// The codec layer's encoders: the engine's quality as libjpeg's, the target that holds an
// encoding to its budget and stops it when abandoned, and the JPEG and PNG encodings a copy is
// made of, with the resolution they state.
#include "codec.h"
#include "codec_private.h"
#include "containers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <vips/vips8>

namespace brimly::codec {

int jpegQuality(double quality) {
    // The small epsilon keeps halves such as 0.695 from rounding down through binary error.
    return int(std::clamp<long>(std::lround(quality * 100.0 + 1e-9), 1, 100));
}

namespace {

using vips::VError;
using vips::VImage;

// Collects encoded bytes in memory and refuses further writes once the output has grown past
// its budget or the encoding was abandoned; the encoder then stops with an error.
class BudgetTarget {
  public:
    explicit BudgetTarget(const EncodeLimits& limits) : limits_(limits) {
        VipsTargetCustom* custom = vips_target_custom_new();
        g_signal_connect(custom, "write", G_CALLBACK(&BudgetTarget::onWrite), this);
        target_ = vips::VTarget(VIPS_TARGET(custom));
    }

    const vips::VTarget& target() const { return target_; }
    bool stopped() const { return stopped_; }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

  private:
    static gint64 onWrite(VipsTargetCustom*, const void* data, gint64 length, BudgetTarget* self) {
        const auto& limits = self->limits_;
        const bool abandoned = limits.abandoned();
        const bool overBudget =
            limits.budget >= 0 && std::int64_t(self->bytes_.size()) + length > limits.budget;
        if (abandoned || overBudget) {
            self->stopped_ = true;
            return -1;
        }
        const auto* p = static_cast<const std::uint8_t*>(data);
        self->bytes_.insert(self->bytes_.end(), p, p + length);
        return length;
    }

    EncodeLimits limits_;
    vips::VTarget target_{nullptr};
    std::vector<std::uint8_t> bytes_;
    bool stopped_ = false;
};

int stopWhenAbandoned(VipsRegion* out, void* seq, void*, void* state, gboolean*) {
    if (static_cast<const EncodeLimits*>(state)->abandoned()) {
        vips_error("brimly", "encoding abandoned");
        return -1;
    }
    return passRegion(out, static_cast<VipsRegion*>(seq));
}

void forgetLimits(gpointer limits, GClosure*) {
    delete static_cast<EncodeLimits*>(limits);
}

template <typename Save>
std::optional<std::vector<std::uint8_t>> encodeWith(const Image& image, const EncodeLimits& limits,
                                                    Save&& save) {
    BudgetTarget sink(limits);
    try {
        // The encoder pulls pixels through a check, so an abandoned encoding stops at its next
        // rows, long before it would write its first byte (a progressive encoder writes only
        // when it has seen every row). The encoder itself is single-threaded and the pixels are
        // in memory, so one worker feeds it as fast as several, and a stop from that worker
        // is safe in the thread pool.
        VImage own = passThrough(image.impl().image, &stopWhenAbandoned, new EncodeLimits(limits),
                                 &forgetLimits, VIPS_DEMAND_STYLE_ANY);
        own.set(VIPS_META_CONCURRENCY, 1);
        save(own, sink.target());
    } catch (const VError& e) {
        forgetError();
        if (sink.stopped() || limits.abandoned())
            return std::nullopt;
        throw CodecError(e.what());
    }
    if (sink.stopped())
        return std::nullopt;
    return sink.take();
}

} // namespace

std::optional<std::vector<std::uint8_t>> encodeJpeg(const Image& image, double quality,
                                                    const EncodeLimits& limits, int pixelsPerInch) {
    if (image.hasAlpha())
        throw CodecError("JPEG has no alpha");
    // A stated resolution takes a segment of its own, which the encoding leaves room for.
    EncodeLimits withJfif = limits;
    if (pixelsPerInch != 0 && withJfif.budget >= 0)
        withJfif.budget =
            std::max<std::int64_t>(0, withJfif.budget - std::int64_t(jfifSegmentSize));
    auto jpeg = encodeWith(image, withJfif, [&](const VImage& own, const vips::VTarget& target) {
        // Chroma is always subsampled 4:2:0: libjpeg would otherwise switch to 4:4:4 at high
        // quality by itself and make sizes jump, which the quality search must not see.
        // Progressive scans with optimised tables make the same pixels about 5 % smaller.
        own.jpegsave_target(target, VImage::option()
                                        ->set("Q", jpegQuality(quality))
                                        ->set("optimize_coding", true)
                                        ->set("interlace", true)
                                        ->set("subsample_mode", VIPS_FOREIGN_SUBSAMPLE_ON)
                                        ->set("strip", true));
    });
    if (jpeg && pixelsPerInch != 0)
        insertJfifHeader(*jpeg, pixelsPerInch);
    return jpeg;
}

std::optional<std::vector<std::uint8_t>> encodePng(const Image& image, const EncodeLimits& limits,
                                                   int pixelsPerInch) {
    // A copy carries no metadata at all, so the pHYs chunk is taken out again; the encoding may
    // grow by that chunk's size before it counts as over budget.
    EncodeLimits withPhys = limits;
    if (withPhys.budget >= 0)
        withPhys.budget += std::int64_t(physChunkSize);
    auto png = encodeWith(image, withPhys, [&](const VImage& own, const vips::VTarget& target) {
        // zlib level 6 with adaptive row filters: close to the smallest lossless output at a
        // fraction of the time of level 9.
        own.pngsave_target(target, VImage::option()
                                       ->set("compression", 6)
                                       ->set("filter", VIPS_FOREIGN_PNG_FILTER_ALL)
                                       ->set("strip", true));
    });
    if (!png)
        return png;
    dropPhysChunk(*png);
    if (pixelsPerInch != 0)
        insertPhysChunk(*png, pixelsPerInch);
    if (limits.budget >= 0 && std::int64_t(png->size()) > limits.budget)
        return std::nullopt;
    return png;
}

} // namespace brimly::codec
