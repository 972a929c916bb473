// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's own decoders as libvips images: a JPEG read by JpegReader top to bottom, and a
// BMP read by bmp::Decoder from the file held in memory.
#include "bmp_decoder.h"
#include "codec_private.h"
#include "containers.h"
#include "jpeg_decoder.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include <sys/stat.h>

#include <vips/vips8>

namespace brimly::codec {

namespace {

using vips::VError;
using vips::VImage;

// The whole file as a blob that frees itself with its last reference.
VipsBlob* readAll(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size <= 0)
        return nullptr;
    const auto size = static_cast<std::size_t>(st.st_size);
    void* data = g_malloc(size);
    if (Bytes(fd).read(0, data, size) != size) {
        g_free(data);
        return nullptr;
    }
    return vips_blob_new(reinterpret_cast<VipsCallbackFn>(&vips_area_free_cb), data, size);
}

// A JPEG being decoded, owned by the image that streams its rows, with the next row it gives.
struct JpegRows {
    std::unique_ptr<JpegReader> reader;
    FailureFlag failed;
    int next = 0;
};

void forgetJpegRows(gpointer rows, GClosure*) {
    delete static_cast<JpegRows*>(rows);
}

// Rows arrive in order through vips_sequential, one strip at a time, on one worker at a time.
// A damaged file fails the strip, and the failure is recorded.
int generateJpegRows(VipsRegion* out, void*, void* state, void*, gboolean*) {
    auto& rows = *static_cast<JpegRows*>(state);
    const VipsRect* r = &out->valid;
    if (r->left != 0 || r->width != out->im->Xsize || r->top != rows.next) {
        rows.failed->store(true);
        return -1;
    }
    for (int y = r->top; y < VIPS_RECT_BOTTOM(r); ++y) {
        if (rows.failed->load() ||
            !rows.reader->readRow(reinterpret_cast<std::uint8_t*>(VIPS_REGION_ADDR(out, 0, y)))) {
            rows.failed->store(true);
            return -1;
        }
        rows.next = y + 1;
    }
    return 0;
}

// A BMP file in memory and its decoder, owned by the image that streams its rows.
struct BmpPixels {
    VipsBlob* blob = nullptr;
    std::optional<bmp::Decoder> decoder;
    ~BmpPixels() {
        if (blob != nullptr)
            vips_area_unref(VIPS_AREA(blob));
    }
};

void forgetBmpPixels(gpointer pixels, GClosure*) {
    delete static_cast<BmpPixels*>(pixels);
}

// Each worker decodes whole rows into a buffer of its own and copies the part asked for.
void* startBmpRows(VipsImage* out, void*, void*) {
    return g_malloc(std::size_t(out->Xsize) * std::size_t(out->Bands));
}

int stopBmpRows(void* row, void*, void*) {
    g_free(row);
    return 0;
}

int generateBmpRows(VipsRegion* out, void* row, void* state, void*, gboolean*) {
    const bmp::Decoder& decoder = *static_cast<const BmpPixels*>(state)->decoder;
    const VipsRect* r = &out->valid;
    const std::size_t bands = std::size_t(out->im->Bands);
    auto* buffer = static_cast<std::uint8_t*>(row);
    for (int y = r->top; y < VIPS_RECT_BOTTOM(r); ++y) {
        auto* target = reinterpret_cast<std::uint8_t*>(VIPS_REGION_ADDR(out, r->left, y));
        if (r->left == 0 && r->width == out->im->Xsize) {
            decoder.row(y, target);
        } else {
            decoder.row(y, buffer);
            std::memcpy(target, buffer + std::size_t(r->left) * bands,
                        std::size_t(r->width) * bands);
        }
    }
    return 0;
}

} // namespace

VImage jpegImage(int fd, int shrink, const FailureFlag& failed) {
    std::unique_ptr<JpegReader> reader = JpegReader::open(fd, shrink, failed.get());
    if (!reader)
        return VImage();
    const int bands = reader->bands();
    const VipsInterpretation interpretation = bands == 1   ? VIPS_INTERPRETATION_B_W
                                              : bands == 4 ? VIPS_INTERPRETATION_CMYK
                                                           : VIPS_INTERPRETATION_sRGB;
    VipsImage* out = vips_image_new();
    vips_image_init_fields(out, reader->width(), reader->height(), bands, VIPS_FORMAT_UCHAR,
                           VIPS_CODING_NONE, interpretation, 1.0, 1.0);
    if (!reader->profile().empty())
        vips_image_set_blob_copy(out, VIPS_META_ICC_NAME, reader->profile().data(),
                                 reader->profile().size());
    // As libvips' own loaders do: the operations after it (shrinks, resizes) then keep the rows
    // their windows need in caches of their own instead of asking again for rows passed.
    vips_image_set_int(out, VIPS_META_SEQUENTIAL, 1);
    auto* state = new JpegRows{std::move(reader), failed ? failed : FailureFlag(), 0};
    if (!state->failed)
        state->failed = std::make_shared<std::atomic<bool>>(false);
    g_signal_connect_data(out, "close", G_CALLBACK(+[](VipsImage*, gpointer) {}), state,
                          &forgetJpegRows, GConnectFlags(0));
    if (vips_image_pipelinev(out, VIPS_DEMAND_STYLE_FATSTRIP, nullptr) != 0 ||
        vips_image_generate(out, nullptr, &generateJpegRows, nullptr, state, nullptr) != 0) {
        g_object_unref(out);
        throw VError();
    }
    return VImage(out).sequential(VImage::option()->set("tile_height", 8));
}

VImage bmpImage(int fd) {
    auto pixels = std::make_unique<BmpPixels>();
    pixels->blob = readAll(fd);
    if (pixels->blob == nullptr)
        return VImage();
    std::size_t length = 0;
    const void* data = vips_blob_get(pixels->blob, &length);
    pixels->decoder = bmp::Decoder::open({static_cast<const std::uint8_t*>(data), length});
    if (!pixels->decoder || !pixels->decoder->prepare())
        return VImage();
    const bmp::Decoder& decoder = *pixels->decoder;
    VipsImage* out = vips_image_new();
    vips_image_init_fields(out, decoder.width(), decoder.height(), decoder.channels(),
                           VIPS_FORMAT_UCHAR, VIPS_CODING_NONE, VIPS_INTERPRETATION_sRGB, 1.0, 1.0);
    BmpPixels* state = pixels.release();
    g_signal_connect_data(out, "close", G_CALLBACK(+[](VipsImage*, gpointer) {}), state,
                          &forgetBmpPixels, GConnectFlags(0));
    if (vips_image_pipelinev(out, VIPS_DEMAND_STYLE_THINSTRIP, nullptr) != 0 ||
        vips_image_generate(out, &startBmpRows, &generateBmpRows, &stopBmpRows, state, nullptr) !=
            0) {
        g_object_unref(out);
        throw VError();
    }
    return VImage(out);
}

} // namespace brimly::codec
