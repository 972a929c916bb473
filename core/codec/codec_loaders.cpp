// SPDX-License-Identifier: GPL-3.0-or-later
// The libvips loaders and what they are told: the loader for each accepted container, its
// failure reports, the pass-through that records them, and the source each loader reads.
#include "codec_private.h"
#include "codec_startup.h"
#include "containers.h"
#include "png_chunks.h"

#include <atomic>
#include <memory>

#include <unistd.h>

#include <vips/vips8>

namespace brimly::codec {

namespace {

using vips::VError;
using vips::VImage;
using vips::VSource;

vips::VOption* loadOptions(VipsAccess access, VipsFailOn failOn = VIPS_FAIL_ON_ERROR) {
    return VImage::option()->set("access", access)->set("fail_on", failOn);
}

void onInvalidate(VipsOperation*, FailureFlag* failed) {
    (*failed)->store(true);
}
void forgetFlag(gpointer flag, GClosure*) {
    delete static_cast<FailureFlag*>(flag);
}

// Runs one loader operation, listening for its failure report when `failed` is given.
VImage callLoader(const char* nickname, vips::VOption* options, const FailureFlag& failed) {
    VipsOperation* op = vips_operation_new(nickname);
    if (op == nullptr) {
        delete options;
        throw VError();
    }
    // Loaders announce a read error by invalidating their operation.
    if (failed)
        g_signal_connect_data(op, "invalidate", G_CALLBACK(&onInvalidate), new FailureFlag(failed),
                              &forgetFlag, GConnectFlags(0));
    VImage out;
    options->set("out", &out);
    options->set_operation(op);
    if (vips_cache_operation_buildp(&op) != 0) {
        vips_object_unref_outputs(VIPS_OBJECT(op));
        g_object_unref(op);
        delete options;
        throw VError();
    }
    options->get_operation(op);
    delete options;
    g_object_unref(op);
    return out;
}

// The generate function of a decoder's pass-through (see passThrough()): a failed read is
// recorded and its rows read as black, never reported to the thread pool.
int recordFailure(VipsRegion* out, void* seq, void*, void* state, gboolean*) {
    const FailureFlag& failed = *static_cast<FailureFlag*>(state);
    if (!failed->load() && passRegion(out, static_cast<VipsRegion*>(seq)) == 0)
        return 0;
    failed->store(true);
    vips_region_black(out);
    return 0;
}

gint64 readPngWithoutText(VipsSourceCustom*, void* out, gint64 length, PngWithoutText* png) {
    return png->read(static_cast<std::uint8_t*>(out), length);
}

void forgetPngWithoutText(gpointer png, GClosure*) {
    delete static_cast<PngWithoutText*>(png);
}

} // namespace

VImage failureRecorded(const VImage& in, const FailureFlag& failed) {
    return passThrough(in, &recordFailure, new FailureFlag(failed), &forgetFlag,
                       VIPS_DEMAND_STYLE_THINSTRIP);
}

VImage loadSource(const VSource& source, Container type, VipsAccess access, int jpegShrink,
                  const FailureFlag& failed, bool liftHeifLimits, VipsFailOn failOn) {
    vips::VOption* options = loadOptions(access, failOn)->set("source", source);
    switch (type) {
    case Container::Jpeg:
        return callLoader("jpegload_source", options->set("shrink", jpegShrink), failed);
    case Container::Png:
        // libpng's own limits stay on: they keep a chunk that claims gigabytes from being read.
        return callLoader("pngload_source", options, failed);
    case Container::Tiff:
        return callLoader("tiffload_source", options, failed);
    case Container::Gif:
        return callLoader("gifload_source", options, failed);
    case Container::Heif:
        needHeifLoaders();
        // The primary image, never its embedded thumbnail.
        return callLoader("heifload_source",
                          options->set("thumbnail", false)->set("unlimited", liftHeifLimits),
                          failed);
    case Container::Bmp:
    case Container::Unknown:
        break;
    }
    delete options;
    throw VError("no source loader");
}

VSource sourceAt(int fd, Container type) {
    if (type == Container::Png) {
        VipsSourceCustom* custom = vips_source_custom_new();
        g_signal_connect_data(custom, "read", G_CALLBACK(&readPngWithoutText),
                              new PngWithoutText(fd), &forgetPngWithoutText, GConnectFlags(0));
        return VSource(VIPS_SOURCE(custom));
    }
    ::lseek(fd, 0, SEEK_SET);
    return VSource::new_from_descriptor(fd);
}

} // namespace brimly::codec
