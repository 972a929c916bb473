// SPDX-License-Identifier: GPL-3.0-or-later
// Banded decoding of wide sources, and the memory a decode holds: how many source rows the
// streaming loaders cache, when a source is read in bands instead, and the reading itself.
#include "codec_private.h"
#include "containers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#include <vips/vips8>

namespace brimly::codec {

namespace {

using vips::VError;
using vips::VImage;

// libvips' streaming loaders (PNG, TIFF, JPEG) hand rows on through a cache of whole source
// rows, sized for every worker thread to hold two buffers of up to 256 rows each: about 512
// rows per worker, whatever the image's width, and all of them are filled before the first is
// reused. For a very wide image that is hundreds of megabytes (99,999 × 1,000 16-bit RGBA:
// 400 MB on one thread, 700 MB on four).
std::int64_t loaderCacheRows(const Header& header) {
    const int set = threadWorkers();
    const int workers = set > 0 ? set : std::max(1, vips_concurrency_get());
    return std::min<std::int64_t>(header.height, 512 * std::int64_t(workers));
}

bool streamingLoader(Container type) {
    return type == Container::Png || type == Container::Tiff || type == Container::Jpeg;
}

std::int64_t sourceRowBytes(const Header& header) {
    // Unknown pixel sizes count as the largest accepted: four 16-bit samples.
    return header.width * (header.pixelBytes > 0 ? header.pixelBytes : 8);
}

// Sources whose loader cache would pass this are read in bands instead (see pulledAcross).
constexpr std::int64_t bandedAboveBytes = 64 << 20;

// Rows read at a time by pulledAcross(): two of the loader's strips.
constexpr int pulledRows = 16;

// The narrowed image pulledAcross() keeps: the whole height at 1/across of the width.
std::int64_t narrowedBytes(const Header& header, std::int64_t storedWidth) {
    return (header.width / acrossFactor(header, storedWidth) + 1) * header.height *
           (header.pixelBytes > 0 ? header.pixelBytes : 8);
}

void freeData(VipsImage*, gpointer data) {
    g_free(data);
}

} // namespace

int acrossFactor(const Header& header, std::int64_t storedWidth) {
    return int(
        std::max<std::int64_t>(1, header.width / std::max<std::int64_t>(1, 2 * storedWidth)));
}

bool readInBands(const Header& header, std::int64_t storedWidth) {
    const std::int64_t cached = loaderCacheRows(header) * sourceRowBytes(header);
    return streamingLoader(header.type) && cached > bandedAboveBytes &&
           narrowedBytes(header, storedWidth) < cached / 2;
}

std::int64_t decodeBytes(const Header& header, std::uint64_t fileBytes, std::int64_t storedWidth,
                         std::int64_t storedHeight) {
    const std::int64_t sourcePixels = header.width * header.height;
    std::int64_t source = 0;
    switch (header.type) {
    case Container::Bmp:
        source = std::int64_t(fileBytes) + sourcePixels;
        break;
    case Container::Gif:
    case Container::Heif:
        source = 4 * sourcePixels;
        break;
    default:
        if (readInBands(header, storedWidth)) {
            source =
                4 * pulledRows * sourceRowBytes(header) + 2 * narrowedBytes(header, storedWidth);
        } else {
            source = loaderCacheRows(header) * sourceRowBytes(header);
        }
        break;
    }
    return source + 2 * 4 * storedWidth * storedHeight;
}

VImage pulledAcross(const VImage& in, int across, const FailureFlag& failed) {
    const VImage shrunk = across > 1 ? in.shrinkh(across) : in;
    VipsImage* image = shrunk.get_image();
    const std::size_t line = VIPS_IMAGE_SIZEOF_LINE(image);
    const std::size_t total = line * std::size_t(shrunk.height());
    auto* data = static_cast<std::uint8_t*>(g_try_malloc(total));
    if (data == nullptr)
        throw std::bad_alloc();
    VipsRegion* region = vips_region_new(image);
    for (int top = 0; top < shrunk.height() && !failed->load(); top += pulledRows) {
        VipsRect rows{0, top, shrunk.width(), std::min(pulledRows, shrunk.height() - top)};
        if (region == nullptr || vips_region_prepare(region, &rows) != 0) {
            if (region != nullptr)
                g_object_unref(region);
            g_free(data);
            throw VError();
        }
        for (int y = top; y < VIPS_RECT_BOTTOM(&rows); ++y)
            std::memcpy(data + std::size_t(y) * line, VIPS_REGION_ADDR(region, 0, y), line);
        vips_image_minimise_all(image);
    }
    g_object_unref(region);
    VipsImage* out = vips_image_new_from_memory(data, total, shrunk.width(), shrunk.height(),
                                                shrunk.bands(), shrunk.format());
    if (out == nullptr) {
        g_free(data);
        throw VError();
    }
    g_signal_connect(out, "postclose", G_CALLBACK(&freeData), data);
    out->Type = in.interpretation();
    if (in.get_typeof(VIPS_META_ICC_NAME) != 0) {
        const void* profile = nullptr;
        std::size_t length = 0;
        if (vips_image_get_blob(in.get_image(), VIPS_META_ICC_NAME, &profile, &length) == 0)
            vips_image_set_blob_copy(out, VIPS_META_ICC_NAME, profile, length);
    }
    return VImage(out);
}

} // namespace brimly::codec
