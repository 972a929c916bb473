// SPDX-License-Identifier: GPL-3.0-or-later
// The codec layer's decoding: the upright decode of a source, which runs the formats' own checks
// (formats/) beside the loader or the engine's own decoder, reads wide sources in bands,
// converts the pixels to 8-bit sRGB and resamples them once (or, for the compare view, gives a
// first look shrunk while decoding or one part of the whole); and the strict decode of an
// encoded JPEG compared with the image it was made from.
#include "codec.h"
#include "codec_private.h"
#include "codec_startup.h"
#include "containers.h"
#include "gif_check.h"
#include "heif_check.h"
#include "memory_admission.h"
#include "png_check.h"
#include "tiff_check.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include <malloc.h>

#include <vips/vips8>

namespace brimly::codec {

namespace {

using vips::VError;
using vips::VImage;
using vips::VSource;

// libjpeg can shrink by 2, 4 or 8 while decoding. Block shrinking sharpens, so leave at
// least a factor of two for the Lanczos resize that follows.
int jpegShrinkFor(double factor) {
    if (factor >= 16)
        return 8;
    if (factor >= 8)
        return 4;
    if (factor >= 4)
        return 2;
    return 1;
}

// For a first look and a thumbnail, as far as the decoded image stays at least the size asked.
int firstLookShrinkFor(double factor) {
    return factor >= 8 ? 8 : factor >= 4 ? 4 : factor >= 2 ? 2 : 1;
}

bool firstRowDecodes(const VImage& image) {
    VipsRegion* region = vips_region_new(image.get_image());
    if (region == nullptr)
        return false;
    VipsRect row{0, 0, image.width(), 1};
    const bool ok = vips_region_prepare(region, &row) == 0;
    g_object_unref(region);
    if (!ok)
        forgetError();
    return ok;
}

// libnsgif paints the part of the screen that a first frame does not cover in the background
// colour, opaque; web browsers show it transparent, and so does the engine.
VImage outsideFrameTransparent(const VImage& in, const GifFrame& frame) {
    const int left = std::clamp(frame.left, 0, in.width());
    const int top = std::clamp(frame.top, 0, in.height());
    const int right = std::clamp(frame.left + frame.width, left, in.width());
    const int bottom = std::clamp(frame.top + frame.height, top, in.height());
    if (left == 0 && top == 0 && right == in.width() && bottom == in.height())
        return in;
    const VImage rgba = in.bands() == 4 ? in : in.bandjoin(255.0).cast(in.format());
    const VImage xy = VImage::xyz(in.width(), in.height());
    const VImage inside = (xy[0] >= left) & (xy[0] < right) & (xy[1] >= top) & (xy[1] < bottom);
    return inside.ifthenelse(rgba, std::vector<double>{0, 0, 0, 0})
        .cast(in.format())
        .copy(VImage::option()->set("interpretation", in.interpretation()));
}

// Decodes image 0 and resamples it once to `storedWidth` × `storedHeight`, the size before the
// orientation is applied; the result is then turned upright. `failOn` is how strict the
// libvips decoder is (the BMP and JPEG decoders have their own rules).
// `shape` is as decodeUprightTo() takes it, its region in stored pixels.
std::optional<Image> decodeStoredAs(const Source& source, std::int64_t storedWidth,
                                    std::int64_t storedHeight, VipsFailOn failOn,
                                    const std::stop_token& stop, const DecodeShape& shape,
                                    const std::optional<GifFrame>& gifFrame = std::nullopt) {
    initialise();
    const Header& header = source.header();
    const int fd = source.impl().fd;
    if (storedWidth < 1 || storedHeight < 1 || header.width < 1 || header.height < 1)
        return std::nullopt;
    // Side-by-side decodes take turns for memory rather than fail for want of it.
    const MemoryAdmission::Grant memory = MemoryAdmission::process().admit(
        decodeBytes(header, Bytes(fd).size(), storedWidth, storedHeight));
    if (stop.stop_requested())
        return std::nullopt;
    try {
        const auto failed = std::make_shared<std::atomic<bool>>(false);
        // A stop ends the decode as a failed read does: the decoder is not asked for further
        // rows, and what is left of the pipeline runs on black. Nothing is stopped inside
        // libvips' thread pool, which could abort the process.
        const std::stop_callback stopReading(stop, [failed] { failed->store(true); });
        const bool wholeFrameDecoder =
            header.type == Container::Gif || header.type == Container::Heif;
        // Declared before every image of the decode, so that it hears the whole decode.
        std::optional<TiffListener> tiffReports;
        VImage in;
        if (header.type == Container::Bmp) {
            in = bmpImage(fd);
            if (in.get_image() == nullptr)
                return std::nullopt;
        } else if (header.type == Container::Jpeg) {
            const double factor = std::min(double(header.width) / double(storedWidth),
                                           double(header.height) / double(storedHeight));
            in = jpegImage(fd,
                           shape.firstLook || shape.thumbnail ? firstLookShrinkFor(factor)
                                                              : jpegShrinkFor(factor),
                           failed);
            if (in.get_image() == nullptr)
                return std::nullopt;
            if (shape.firstLook) {
                storedWidth = in.width();
                storedHeight = in.height();
            }
        } else {
            // Only JPEG shrinks while decoding (above); the other loaders decode whole.
            const int shrink = 1;
            const bool liftHeifLimits = std::max(header.width, header.height) > heifDefaultLimit;
            const VSource from = sourceAt(fd, header.type);
            if (header.type == Container::Tiff)
                tiffReports.emplace(from.get_source(), failed);
            in = loadSource(from, header.type, VIPS_ACCESS_SEQUENTIAL, shrink, failed,
                            liftHeifLimits, failOn);
        }
        // The file may have changed since its header was read: never decode more than that
        // header promised.
        if (in.width() > header.width || in.height() > header.height)
            return std::nullopt;
        // GIF and HEIF decoders produce the whole frame at the first request for pixels, and
        // libvips' worker threads can lose the error of a frame that fails to decode. Asking
        // for the first row here, on this thread, surfaces that error before any thread runs.
        if (wholeFrameDecoder && !firstRowDecodes(in))
            return std::nullopt;
        if (gifFrame)
            in = outsideFrameTransparent(in, *gifFrame);
        in = failureRecorded(in, failed);
        // 8-bit CIELab TIFFs arrive packed (L, a and b coded together in four bytes), which no
        // band operation accepts: unpack them to plain Lab first.
        if (in.coding() == VIPS_CODING_LABQ)
            in = in.LabQ2Lab();
        else if (in.coding() != VIPS_CODING_NONE)
            return std::nullopt;
        if (readInBands(header, storedWidth)) {
            in = pulledAcross(in, acrossFactor(header, storedWidth), failed);
            if (failed->load()) {
                forgetError();
                return std::nullopt;
            }
        }

        // Split off alpha, bring colour to 8-bit sRGB, then join them again.
        const int bands = colourBands(in);
        const bool alpha = in.bands() > bands;
        VImage colour =
            in.bands() > bands ? in.extract_band(0, VImage::option()->set("n", bands)) : in;
        VImage image = colourToSrgb(colour);
        if (alpha)
            image = image.bandjoin(alphaToByte(in.extract_band(bands)));

        if (!shape.region.empty() && !shape.firstLook) {
            // Told that its input is read in order, the resampler draws every row above a part
            // further down as well; without it, the rows above are only decoded and passed
            // over (the decoder's own order is kept by the sequential read around it).
            image = image.copy();
            image.remove(VIPS_META_SEQUENTIAL);
        }
        {
            const Resampled drawn =
                resample(image, int(storedWidth), int(storedHeight), !wholeFrameDecoder);
            const PixelRect& part = shape.region;
            image = withWorkers(part.empty() || shape.firstLook
                                    ? drawn.image()
                                    : drawn.image().extract_area(int(part.x), int(part.y),
                                                                 int(part.width), int(part.height)))
                        .copy_memory();
        }
        if (failed->load()) {
            forgetError();
            return std::nullopt;
        }
        // A large source's decoder buffers were spread over vips' worker threads; hand them
        // back to the system now, before the search's encoders ask for memory of their own.
        in = VImage();
        colour = VImage();
        if (header.width * header.height >= largeImagePixels)
            ::malloc_trim(0);

        // Turning upright works on the small image in memory.
        if (header.orientation > 1 && header.orientation <= 8) {
            image.set(VIPS_META_ORIENTATION, header.orientation);
            image = image.autorot();
        }
        return Image(wrap(materialise(image)));
    } catch (const VError&) {
        forgetError();
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        // Allocations of libvips itself that fail arrive as errors above, or abort (GLib's).
        return std::nullopt;
    }
}

// libheif's HEVC decoder hides damaged slices behind made-up pixels and reports nothing at all,
// strict or not, so every HEIF is first read on its own through libde265's warnings. libpng only
// warns about a zlib stream that fails its check or holds too much, so a PNG's image data is
// inflated on its own as well (see png_check.h). libnsgif
// paints a GIF frame whose data ends early on a cleared canvas without a word, so a GIF's LZW
// codes are first run through on their own (see gif_check.h). JPEGs are decoded by JpegReader,
// which fails on damage itself.
std::optional<Image> decodeStored(const Source& source, std::int64_t storedWidth,
                                  std::int64_t storedHeight, const std::stop_token& stop,
                                  const DecodeShape& shape = {}) {
    if (source.header().type == Container::Heif) {
        // The check holds the file, the decoder's picture and a copy of it, in planes of one or
        // two bytes a sample.
        const Header& header = source.header();
        const std::int64_t sampleBytes = header.pixelBytes > 4 ? 2 : 1;
        const MemoryAdmission::Grant memory =
            MemoryAdmission::process().admit(std::int64_t(Bytes(source.impl().fd).size()) +
                                             2 * 3 * sampleBytes * header.width * header.height);
        // The same bound on a grid's canvas as the decode's own (see heifDefaultLimit).
        const std::int64_t side =
            std::max(heifDefaultLimit, std::max(header.width, header.height) + 1);
        if (!heifDataComplete(source.impl().fd, int(std::min<std::int64_t>(side, INT32_MAX)), stop))
            return std::nullopt;
    }
    const Container type = source.header().type;
    if (type == Container::Tiff || type == Container::Gif || type == Container::Png) {
        // The TIFF tiles', the GIF codes' and the PNG data's own reads run beside the decode, on
        // a thread of their own, so that they add no time to it.
        const int fd = source.impl().fd;
        const Bytes bytes(fd);
        const ReadAt read = [&](std::uint64_t offset, void* out, std::size_t size) {
            return bytes.read(offset, out, size);
        };
        std::optional<GifFrame> frame;
        if (type == Container::Gif && !(frame = gifFirstFrame(read, false)))
            return std::nullopt;
        // (Should no thread be had, the read runs after the decode instead.)
        std::future<bool> sound = std::async(std::launch::async | std::launch::deferred, [&] {
            switch (type) {
            case Container::Gif:
                return gifFirstFrame(read).has_value();
            case Container::Png:
                return pngDataComplete(bytes, stop);
            default:
                return tiffSound(fd, stop);
            }
        });
        auto image = decodeStoredAs(source, storedWidth, storedHeight, VIPS_FAIL_ON_ERROR, stop,
                                    shape, frame);
        if (!sound.get())
            return std::nullopt;
        return image;
    }
    return decodeStoredAs(source, storedWidth, storedHeight, VIPS_FAIL_ON_ERROR, stop, shape);
}

// Where `region` of an upright `width` × `height` image lies in the image as stored, before
// `orientation` turns it upright.
PixelRect storedRegion(const PixelRect& region, std::int64_t width, std::int64_t height,
                       int orientation) {
    const std::int64_t right = width - region.x - region.width;    // gap to the right edge
    const std::int64_t bottom = height - region.y - region.height; // gap to the bottom edge
    switch (orientation) {
    case 2: // mirrored across
        return {right, region.y, region.width, region.height};
    case 3: // turned half round
        return {right, bottom, region.width, region.height};
    case 4: // mirrored top to bottom
        return {region.x, bottom, region.width, region.height};
    case 5: // mirrored along the main diagonal
        return {region.y, region.x, region.height, region.width};
    case 6: // to be turned a quarter clockwise
        return {region.y, right, region.height, region.width};
    case 7: // mirrored along the other diagonal
        return {bottom, right, region.height, region.width};
    case 8: // to be turned a quarter anticlockwise
        return {bottom, region.x, region.height, region.width};
    default:
        return region;
    }
}

} // namespace

std::pair<std::int64_t, std::int64_t> boundedSize(std::int64_t width, std::int64_t height,
                                                  std::int64_t maxSide) {
    const std::int64_t longest = std::max(width, height);
    if (maxSide >= longest)
        return {width, height};
    // The longest side becomes exactly `maxSide`; the other rounds to the nearest pixel.
    const double scale = double(maxSide) / double(longest);
    const auto side = [&](std::int64_t stored) {
        return stored == longest ? maxSide
                                 : std::max<std::int64_t>(1, std::llround(double(stored) * scale));
    };
    return {side(width), side(height)};
}

namespace {

// Image 0 with its longest side at most `maxSide` (see boundedSize()).
std::optional<Image> decodeBounded(const Source& source, std::int64_t maxSide,
                                   const std::stop_token& stop, const DecodeShape& shape) {
    const Header& header = source.header();
    if (maxSide < 1 || header.width < 1 || header.height < 1)
        return std::nullopt;
    const auto [width, height] = boundedSize(header.width, header.height, maxSide);
    return decodeStored(source, width, height, stop, shape);
}

} // namespace

std::optional<Image> decodeUpright(const Source& source, std::int64_t maxSide,
                                   std::stop_token stop) {
    return decodeBounded(source, maxSide, stop, {});
}

std::optional<Image> decodeThumbnail(const Source& source, std::int64_t maxSide,
                                     std::stop_token stop) {
    DecodeShape shape;
    shape.thumbnail = true;
    return decodeBounded(source, maxSide, stop, shape);
}

std::optional<Image> decodeUprightTo(const Source& source, std::int64_t width, std::int64_t height,
                                     std::stop_token stop, const DecodeShape& shape) {
    const int orientation = source.header().orientation;
    const bool turned = quarterTurn(orientation);
    DecodeShape stored = shape;
    if (!shape.region.empty()) {
        const PixelRect& r = shape.region;
        if (r.x < 0 || r.y < 0 || r.x + r.width > width || r.y + r.height > height)
            return std::nullopt;
        stored.region = storedRegion(r, width, height, orientation);
    }
    return turned ? decodeStored(source, height, width, stop, stored)
                  : decodeStored(source, width, height, stop, stored);
}

int differenceFromJpeg(const std::uint8_t* data, std::size_t size, const Image& reference) {
    initialise();
    if (data == nullptr || size == 0 || sniff(Bytes(data, size)) != Container::Jpeg)
        return -1;
    const VImage& expected = reference.impl().image;
    try {
        // A decoder failure is recorded, never raised inside the thread pool (see codec_private.h).
        const auto failed = std::make_shared<std::atomic<bool>>(false);
        VImage in = loadSource(VSource::new_from_memory(data, size), Container::Jpeg,
                               VIPS_ACCESS_SEQUENTIAL, 1, failed, false, VIPS_FAIL_ON_WARNING);
        if (in.coding() != VIPS_CODING_NONE || in.width() != expected.width() ||
            in.height() != expected.height())
            return -1;
        in = failureRecorded(in, failed);
        const int bands = colourBands(in);
        const VImage colour = colourToSrgb(
            in.bands() > bands ? in.extract_band(0, VImage::option()->set("n", bands)) : in);
        if (colour.bands() != expected.bands())
            return -1;
        const double most = withWorkers((colour - expected).abs()).max();
        if (failed->load()) {
            forgetError();
            return -1;
        }
        return int(most);
    } catch (const VError&) {
        forgetError();
        return -1;
    }
}

} // namespace brimly::codec
