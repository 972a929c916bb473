// SPDX-License-Identifier: GPL-3.0-or-later
// The codec layer's decoding: probing a file's or a buffer's header, the loaders and what they
// are told, the engine's own JPEG and BMP image sources, the formats' own checks run beside a
// decode (formats/), banded decoding of wide sources
// and the memory a decode holds, conversion of decoded pixels to 8-bit sRGB, the upright decode
// itself, a JPEG source's own data kept as it is, and the strict decode of an encoded JPEG
// compared with the image it was made from.
//
// Loaders are chosen by what the file's bytes say, never by its name, and only the loaders
// for the accepted containers are ever called; every other vips loader stays blocked.
#include "bmp_decoder.h"
#include "codec.h"
#include "codec_private.h"
#include "codec_startup.h"
#include "containers.h"
#include "gif_check.h"
#include "heif_check.h"
#include "icc_profile.h"
#include "jpeg_decoder.h"
#include "jpeg_keep.h"
#include "machine.h"
#include "memory_admission.h"
#include "png_check.h"
#include "tiff_check.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vips/vips8>

namespace brimly::codec {

namespace {

using vips::VError;
using vips::VImage;
using vips::VSource;

int intField(const VImage& image, const char* name, int fallback) {
    if (image.get_typeof(name) == 0)
        return fallback;
    try {
        return image.get_int(name);
    } catch (const VError&) {
        forgetError();
        return fallback;
    }
}

vips::VOption* loadOptions(VipsAccess access, VipsFailOn failOn = VIPS_FAIL_ON_ERROR) {
    return VImage::option()->set("access", access)->set("fail_on", failOn);
}

// Set when a loader reports that its pixels could not be read. libvips' box shrink can lose a
// loader's error on its way to the caller and hand back the unread rows as black, so the
// loader's own report is what counts.
using FailureFlag = std::shared_ptr<std::atomic<bool>>;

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

// The decoded pixels of `in`, with any read failure recorded in `failed` instead of stopping
// the evaluation. Once a read has failed the rest is black and the decoder is not asked again.
VImage failureRecorded(const VImage& in, const FailureFlag& failed) {
    return passThrough(in, &recordFailure, new FailureFlag(failed), &forgetFlag,
                       VIPS_DEMAND_STYLE_THINSTRIP);
}

// libheif refuses images above 16384 px a side unless its limits are lifted; those limits also
// keep it from allocating a canvas that a file's grid claims beyond its stated size. They are
// lifted only for an image whose stated size really is that large.
constexpr std::int64_t heifDefaultLimit = 16384;

// The most pixels one byte of GIF image data can describe (4096 pixels per 12-bit code).
constexpr double gifPixelsPerByte = 4096.0 * 8.0 / 12.0;

// Opens the primary image of a source with the loader for its container.
VImage loadSource(const VSource& source, Container type, VipsAccess access, int jpegShrink = 1,
                  const FailureFlag& failed = {}, bool liftHeifLimits = false,
                  VipsFailOn failOn = VIPS_FAIL_ON_ERROR) {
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

std::optional<Header> probe(const Bytes& bytes,
                            const std::function<VImage(bool liftHeifLimits)>& open) {
    Header header;
    header.type = sniff(bytes);
    switch (header.type) {
    case Container::Unknown:
        return std::nullopt;
    case Container::Bmp:
        return bmpHeader(bytes);
    default:
        break;
    }
    // libjpeg's reads of a JPEG's markers cost the square of their count (see
    // jpegSegmentLimit), with no way to stop them: a file of absurdly many is damaged, and
    // refused before libjpeg sees it.
    if (header.type == Container::Jpeg && jpegSegmentCount(bytes) > jpegSegmentLimit)
        return std::nullopt;
    std::optional<PngFacts> png;
    if (header.type == Container::Png) {
        png = pngFacts(bytes);
        if (!png)
            return std::nullopt;
        // A header that claims more pixels than could ever be processed is answered from IHDR
        // alone, so the decoder never sees it.
        if (png->width > maxSourceSide || png->height > maxSourceSide ||
            png->width * png->height > maxSourcePixels) {
            header.width = png->width;
            header.height = png->height;
            header.frames = png->frames;
            return header;
        }
    }
    try {
        VImage image;
        try {
            image = open(false);
        } catch (const VError&) {
            // A HEIF larger than libheif's default cap is read again with the cap lifted, and
            // accepted only if it really states such a size.
            if (header.type != Container::Heif)
                throw;
            forgetError();
            image = open(true);
            if (std::max(image.width(), image.height()) <= heifDefaultLimit)
                return std::nullopt;
        }
        header.width = image.width();
        header.height = image.height();
        header.frames = std::max(1, intField(image, VIPS_META_N_PAGES, 1));
        if (header.type == Container::Tiff && header.frames > 1)
            if (const std::int64_t pictures = tiffPictures(bytes); pictures > 0)
                header.frames = pictures;
        header.orientation = intField(image, VIPS_META_ORIENTATION, 1);
        header.pixelBytes = image.bands() * int(vips_format_sizeof(image.format()));
        if (header.type == Container::Heif) {
            const char* compression = nullptr;
            if (image.get_typeof("heif-compression") == 0 ||
                vips_image_get_string(image.get_image(), "heif-compression", &compression) != 0 ||
                std::string_view(compression) != "hevc")
                return std::nullopt;
        }
        if (png) {
            header.width = png->width;
            header.height = png->height;
            header.frames = png->frames;
        }
        // GIF decoders paint every frame on a canvas of the full size and read missing data as
        // empty. LZW codes at most 4096 pixels in 12 bits, so a file smaller than that allows
        // cannot hold its picture: it is cut short, and is refused before a canvas is made.
        if (header.type == Container::Gif && header.frames == 1 &&
            double(header.width) * double(header.height) >
                gifPixelsPerByte * double(bytes.size()) + 1'000'000.0)
            return std::nullopt;
    } catch (const VError&) {
        forgetError();
        return std::nullopt;
    }
    return header;
}

gint64 readPngWithoutText(VipsSourceCustom*, void* out, gint64 length, PngWithoutText* png) {
    return png->read(static_cast<std::uint8_t*>(out), length);
}

void forgetPngWithoutText(gpointer png, GClosure*) {
    delete static_cast<PngWithoutText*>(png);
}

// A fresh vips source reading the descriptor from its start. Sources made this way are used
// one after another, never at the same time, so the shared file offset is never contended.
// PNGs are read without their text chunks (see PngWithoutText), as a stream.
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

// libjpeg can shrink by 2, 4 or 8 while decoding. Block shrinking sharpens, so leave at
// least a factor of two for the Lanczos resize that follows; a thumbnail, which only needs its
// pixels, shrinks as far as still leaves the size asked for.
int jpegShrinkFor(double factor, bool thumbnail) {
    const double headroom = thumbnail ? 1 : 2;
    for (const int shrink : {8, 4, 2}) {
        if (factor >= shrink * headroom)
            return shrink;
    }
    return 1;
}

int colourBands(const VImage& image) {
    switch (image.interpretation()) {
    case VIPS_INTERPRETATION_CMYK:
        return 4;
    case VIPS_INTERPRETATION_B_W:
    case VIPS_INTERPRETATION_GREY16:
        return 1;
    default:
        return image.bands() >= 3 ? 3 : 1;
    }
}

// Alpha as 8 bits, rounded to the nearest level: 16-bit alpha 65300 is 254, not opaque
// (its top byte alone would read 255). Anything else is clipped.
VImage alphaToByte(const VImage& alpha) {
    if (alpha.format() == VIPS_FORMAT_UCHAR)
        return alpha;
    if (alpha.format() == VIPS_FORMAT_USHORT)
        return (alpha / 257.0).round(VIPS_OPERATION_ROUND_RINT).cast(VIPS_FORMAT_UCHAR);
    if (alpha.format() == VIPS_FORMAT_FLOAT || alpha.format() == VIPS_FORMAT_DOUBLE)
        return (alpha * 255.0).cast(VIPS_FORMAT_UCHAR);
    return alpha.cast(VIPS_FORMAT_UCHAR);
}

// True when the image carries a colour profile other than sRGB's own. An sRGB profile is read
// as no profile: converting with it would only round some samples by a level.
bool hasOwnProfile(const VImage& image) {
    if (image.get_typeof(VIPS_META_ICC_NAME) == 0)
        return false;
    std::size_t size = 0;
    const void* profile = image.get_blob(VIPS_META_ICC_NAME, &size);
    return !isSrgbProfile(static_cast<const std::uint8_t*>(profile), size);
}

// Whether the embedded colour profile describes pixels like these: a grey profile on RGB pixels
// (or an RGB one on grey, a CMYK one on either) would read one band as the picture, so it is
// ignored. Spaces not named here are left to the colour engine to accept or refuse.
bool profileFits(const VImage& colour) {
    const void* data = nullptr;
    std::size_t length = 0;
    if (vips_image_get_blob(colour.get_image(), VIPS_META_ICC_NAME, &data, &length) != 0 ||
        length < 20) {
        forgetError();
        return false;
    }
    const std::string_view space(static_cast<const char*>(data) + 16, 4);
    const bool cmyk = colour.interpretation() == VIPS_INTERPRETATION_CMYK;
    if (space == "GRAY")
        return colour.bands() == 1;
    if (space == "RGB ")
        return colour.bands() == 3 && !cmyk && colour.interpretation() != VIPS_INTERPRETATION_LAB;
    if (space == "CMYK")
        return cmyk;
    return true;
}

// The colour bands as 8-bit sRGB: an embedded profile that fits the pixels is honoured, CMYK
// without one uses a standard CMYK profile, grey, 16-bit and other spaces are converted.
// Floating-point samples of grey and RGB pixels run from 0 to 1.
VImage colourToSrgb(VImage colour) {
    const bool floating =
        colour.format() == VIPS_FORMAT_FLOAT || colour.format() == VIPS_FORMAT_DOUBLE;
    const VipsInterpretation space = colour.interpretation();
    if (floating && (space == VIPS_INTERPRETATION_B_W || space == VIPS_INTERPRETATION_sRGB ||
                     space == VIPS_INTERPRETATION_RGB || space == VIPS_INTERPRETATION_MULTIBAND))
        colour = (colour * 255.0).copy(VImage::option()->set("interpretation", space));
    const bool hasProfile = hasOwnProfile(colour) && profileFits(colour);
    const bool cmyk = colour.interpretation() == VIPS_INTERPRETATION_CMYK;
    if (hasProfile || cmyk) {
        try {
            auto options = VImage::option()
                               ->set("embedded", hasProfile)
                               ->set("depth", 8)
                               ->set("intent", VIPS_INTENT_RELATIVE);
            if (cmyk)
                options->set("input_profile", "cmyk");
            else
                options->set("input_profile", "srgb");
            colour = colour.icc_transform("srgb", options);
        } catch (const VError&) {
            // A broken profile: fall back to the plain conversion below.
            forgetError();
        }
    }
    if (colour.interpretation() != VIPS_INTERPRETATION_sRGB || colour.bands() != 3)
        colour = colour.colourspace(VIPS_INTERPRETATION_sRGB);
    if (colour.bands() > 3)
        colour = colour.extract_band(0, VImage::option()->set("n", 3));
    if (colour.format() != VIPS_FORMAT_UCHAR)
        colour = colour.cast(VIPS_FORMAT_UCHAR);
    return colour;
}

} // namespace

// ---- headers ----------------------------------------------------------------------------

const Header& Source::header() const {
    return impl_->header;
}

namespace {

// The source read through `impl->fd`, once its header is read.
std::optional<Source> openDescriptor(std::shared_ptr<Source::Impl> impl) {
    struct stat st {};
    if (::fstat(impl->fd, &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    const int fd = impl->fd;
    const Bytes bytes(fd);
    const auto header = probe(bytes, [&](bool lift) {
        return loadSource(sourceAt(fd, sniff(bytes)), sniff(bytes), VIPS_ACCESS_SEQUENTIAL, 1, {},
                          lift);
    });
    if (!header)
        return std::nullopt;
    impl->header = *header;
    return Source(std::move(impl));
}

} // namespace

std::optional<Source> openFile(const std::filesystem::path& path) {
    initialise();
    auto impl = std::make_shared<Source::Impl>();
    // Non-blocking, so that a name swapped for a FIFO cannot stall the open; only regular
    // files are read.
    impl->fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (impl->fd < 0)
        return std::nullopt;
    return openDescriptor(std::move(impl));
}

std::optional<Source> openBytes(const std::uint8_t* data, std::size_t size) {
    initialise();
    if (data == nullptr || size == 0)
        return std::nullopt;
    auto impl = std::make_shared<Source::Impl>();
    // An anonymous file of these bytes, sealed, so that what is decoded is what was handed in.
    impl->fd = ::memfd_create("brimly-bytes", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (impl->fd < 0)
        return std::nullopt;
    for (std::size_t written = 0; written < size;) {
        const ssize_t n = ::write(impl->fd, data + written, size - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return std::nullopt;
        written += std::size_t(n);
    }
    ::fcntl(impl->fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL);
    return openDescriptor(std::move(impl));
}

std::optional<Header> probeBuffer(const std::uint8_t* data, std::size_t size) {
    initialise();
    if (data == nullptr || size == 0)
        return std::nullopt;
    const Bytes bytes(data, size);
    return probe(bytes, [&](bool lift) {
        return loadSource(VSource::new_from_memory(data, size), sniff(bytes),
                          VIPS_ACCESS_SEQUENTIAL, 1, {}, lift);
    });
}

// ---- decoding ---------------------------------------------------------------------------

namespace {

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

// ---- JPEG -------------------------------------------------------------------------------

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

// The pixels of a JPEG decoded by libjpeg at 1/`shrink` of its size, read top to bottom, with
// its ICC profile; no image when its headers are damaged. A read that finds the data damaged
// sets `failed` (see JpegReader for what counts).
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

// ---- BMP --------------------------------------------------------------------------------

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

// The pixels of a BMP file as an 8-bit sRGB image (with alpha when the file has an alpha
// mask), or no image when the file cannot be decoded. Rows are decoded when asked for, by any
// number of workers at once; nothing is written anywhere but memory.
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

// How many source pixels pulledAcross() averages into one, across: as many as leave at least
// twice the stored width, for the resize that follows.
int acrossFactor(const Header& header, std::int64_t storedWidth) {
    return int(
        std::max<std::int64_t>(1, header.width / std::max<std::int64_t>(1, 2 * storedWidth)));
}

// The narrowed image pulledAcross() keeps: the whole height at 1/across of the width.
std::int64_t narrowedBytes(const Header& header, std::int64_t storedWidth) {
    return (header.width / acrossFactor(header, storedWidth) + 1) * header.height *
           (header.pixelBytes > 0 ? header.pixelBytes : 8);
}

// Read in bands only where the narrowed image is well under what the loader's cache would
// hold. A tall source kept near its width (a 100 MP PNG fitted at 8192 pixels) would otherwise
// be copied whole into memory: 300 MB at its peak, where streaming it peaks at about 200 MB.
bool readInBands(const Header& header, std::int64_t storedWidth) {
    const std::int64_t cached = loaderCacheRows(header) * sourceRowBytes(header);
    return streamingLoader(header.type) && cached > bandedAboveBytes &&
           narrowedBytes(header, storedWidth) < cached / 2;
}

// The memory a decode holds at its peak, roughly: what its decoder keeps of the source (a BMP
// file with its index plane, the whole frame of a GIF or HEIF decoder, the row cache of a
// streaming loader or, for a source read in bands, a few bands and the narrowed image), and
// the image at its stored size, decoded and then turned upright.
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

void freeData(VipsImage*, gpointer data) {
    g_free(data);
}

// `in` read from top to bottom on this thread, `pulledRows` rows at a time (until `failed` is
// set; the rest is then left undefined and the caller drops the image), with every
// `across` pixels of a row averaged into one, into memory. The loader's row cache is emptied
// after each band, so it never holds more than a band or two of the source's full rows;
// the bands never overlap, so a sequential loader is never asked for a row it has passed.
// Colour, alpha and the ICC profile are carried over; other metadata is not.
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
std::optional<Image> decodeStoredAs(const Source& source, std::int64_t storedWidth,
                                    std::int64_t storedHeight, VipsFailOn failOn,
                                    const std::stop_token& stop, bool thumbnail,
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
            in = jpegImage(fd, jpegShrinkFor(factor, thumbnail), failed);
            if (in.get_image() == nullptr)
                return std::nullopt;
        } else {
            const double factor = std::min(double(header.width) / double(storedWidth),
                                           double(header.height) / double(storedHeight));
            const int shrink =
                header.type == Container::Jpeg ? jpegShrinkFor(factor, thumbnail) : 1;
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

        image =
            withWorkers(
                resample(image, int(storedWidth), int(storedHeight), !wholeFrameDecoder).image())
                .copy_memory();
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
                                  bool thumbnail = false) {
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
                                    thumbnail, frame);
        if (!sound.get())
            return std::nullopt;
        return image;
    }
    return decodeStoredAs(source, storedWidth, storedHeight, VIPS_FAIL_ON_ERROR, stop, thumbnail);
}

// Image 0 with its longest side at most `maxSide` (see boundedSize()).
std::optional<Image> decodeBounded(const Source& source, std::int64_t maxSide,
                                   const std::stop_token& stop, bool thumbnail) {
    const Header& header = source.header();
    if (maxSide < 1 || header.width < 1 || header.height < 1)
        return std::nullopt;
    const auto [width, height] = boundedSize(header.width, header.height, maxSide);
    return decodeStored(source, width, height, stop, thumbnail);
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

std::optional<Image> decodeUpright(const Source& source, std::int64_t maxSide,
                                   std::stop_token stop) {
    return decodeBounded(source, maxSide, stop, false);
}

std::optional<Image> decodeThumbnail(const Source& source, std::int64_t maxSide,
                                     std::stop_token stop) {
    return decodeBounded(source, maxSide, stop, true);
}

std::optional<Image> decodeUprightTo(const Source& source, std::int64_t width, std::int64_t height,
                                     std::stop_token stop) {
    if (quarterTurn(source.header().orientation))
        return decodeStored(source, height, width, stop);
    return decodeStored(source, width, height, stop);
}

namespace {

FitError damagedError(const Bytes& bytes, Container type) {
    const char* format = "image";
    switch (type) {
    case Container::Jpeg:
        format = "JPEG";
        break;
    case Container::Png:
        format = "PNG";
        break;
    case Container::Heif:
        format = "HEIC";
        break;
    case Container::Tiff:
        format = "TIFF";
        break;
    case Container::Bmp:
        format = "BMP";
        break;
    case Container::Gif:
        format = "GIF";
        break;
    case Container::Unknown:
        break;
    }
    switch (cutShort(bytes, type)) {
    case CutShort::LowerPart:
        return FitError::damaged(format, "its lower part");
    case CutShort::End:
        return FitError::damaged(format, "its end");
    case CutShort::Unknown:
        break;
    }
    return FitError::damaged(format);
}

} // namespace

FitError damagedSourceError(const Source& source) {
    return damagedError(Bytes(source.impl().fd), source.header().type);
}

FitError unopenedFileError(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return FitError(FitError::Kind::unreadable);
    struct stat st {};
    std::optional<FitError> error;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        const Bytes bytes(fd);
        const Container type = sniff(bytes);
        if (type != Container::Unknown && cutShort(bytes, type) != CutShort::Unknown)
            error = damagedError(bytes, type);
    }
    ::close(fd);
    return error.value_or(FitError(FitError::Kind::unreadable));
}

// ---- copies made of a source's own data ------------------------------------------------

// Metadata a kept copy may leave behind before its image ends: phones' segments (EXIF with its
// thumbnail, XMP, profiles) come to a few megabytes at most. What follows the image (a second
// picture) is never read.
constexpr std::int64_t keptMetadataAllowance = 32'000'000;

std::optional<KeptJpeg> keptJpeg(const Source& source, int pixelsPerInch,
                                 std::int64_t targetBytes) {
    const Header& header = source.header();
    if (header.type != Container::Jpeg || targetBytes <= 0)
        return std::nullopt;
    const Bytes file(source.impl().fd);
    std::vector<std::uint8_t> bytes(
        std::min<std::uint64_t>(file.size(), std::uint64_t(targetBytes + keptMetadataAllowance)));
    if (bytes.empty() || file.read(0, bytes.data(), bytes.size()) != bytes.size())
        return std::nullopt;
    const bool turn = header.orientation >= 2 && header.orientation <= 8;
    auto essentials = jpegEssentials(bytes.data(), bytes.size(), turn ? 0 : pixelsPerInch);
    // Grey JPEGs are encoded as every other copy is, in colour: some upload checks refuse a
    // file with one channel.
    if (!essentials || essentials->components != 3)
        return std::nullopt;
    if (!essentials->profile.empty() &&
        !isSrgbProfile(essentials->profile.data(), essentials->profile.size()))
        return std::nullopt;
    if (!turn)
        return KeptJpeg{std::move(essentials->data), false};
    const auto turned =
        turnedUpright(essentials->data.data(), essentials->data.size(), header.orientation);
    if (!turned)
        return std::nullopt;
    // The transform writes headers of its own (JFIF, or Adobe for other colour codings);
    // the copy gets the same segments as one that is not turned.
    auto upright = jpegEssentials(turned->data(), turned->size(), pixelsPerInch);
    if (!upright)
        return std::nullopt;
    const int difference = largestTurnedPlaneDifference(
        essentials->data.data(), essentials->data.size(), upright->data.data(),
        upright->data.size(), header.orientation);
    return KeptJpeg{std::move(upright->data), true, difference};
}

bool carriesNoMetadata(const std::uint8_t* data, std::size_t size) {
    return jpegCarriesNoMetadata(data, size);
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
