// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"
#include "vips_modules.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>

namespace brimly::test {

// Makes throwaway folders, reads and writes small files, draws image fixtures, and decodes encoded
// images for checks. writePhoto gets its pixels from drawPhoto, adds pages and metadata, then
// picks a saver by extension; decode and decodeWithImageMagick go the other way and both fill
// their result through withPixelsOf. These three entry points call ensureVips first, because
// libvips must be started before its operations are used. Operation blocks in libvips are
// process-wide state, so an ImageMagick saver or loader unblocked here stays usable until
// something blocks it again.
TempDir::TempDir() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("brimly-test-" + std::to_string(rd()));
        // create_directory returns false when the name is already taken, so the loop draws another
        // number. Only a folder made by this object reaches path_, which matters because the
        // destructor deletes whatever path_ names.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

void usePrivateTemporaryFolder() {
    // The static is made on the first call and destroyed at process exit; later calls reuse the
    // same folder. It is built before TMPDIR changes, so it lies in the previous temporary
    // directory, while later TempDir objects land inside it.
    static const TempDir folder;
    ::setenv("TMPDIR", folder.path().c_str(), 1);
}

TempDir::~TempDir() {
    std::error_code ignored;
    // A folder left without owner rights could not be listed or emptied, so they are added back
    // first, on the top folder only. The error_code overloads report failure without throwing, as
    // a destructor must not throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    // A file that cannot be opened yields an empty vector, the same result as an empty file.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string readText(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = readFile(path);
    return std::string(bytes.begin(), bytes.end());
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

} // namespace brimly::test

#include <vips/vips8>

namespace brimly::test {

namespace {

void ensureVips() {
    // The initialiser runs once. If it throws, the static stays unset and the next call tries
    // again.
    static const bool ready = [] {
        if (VIPS_INIT("brimly-tests"))
            throw std::runtime_error("cannot start libvips");
        return true;
    }();
    (void)ready;
}

vips::VImage drawPhoto(int width, int height, const PhotoOptions& o) {
    using vips::VImage;
    // Smooth colour gradients with soft blobs, plus grain for realistic JPEG sizes.
    VImage xy = VImage::xyz(width, height);
    // Coordinates become fractions from 0 to 1: with width 101, column 50 gives 0.5 and a red of
    // 130. The max keeps a one-pixel side from dividing by zero.
    VImage x = xy[0] / std::max(1, width - 1);
    VImage y = xy[1] / std::max(1, height - 1);
    VImage r = x * 200 + 30;
    VImage g = y * 180 + 40;
    VImage b = ((x - 0.5) * (x - 0.5) + (y - 0.5) * (y - 0.5)) * 300 + 40;
    VImage rgb = r.bandjoin(g).bandjoin(b);
    if (o.detailed) {
        VImage noise = VImage::gaussnoise(
            width, height, VImage::option()->set("sigma", 28.0)->set("seed", int(o.seed)));
        VImage pattern = ((xy[0] * 0.07).sin() * (xy[1] * 0.05).cos()) * 25;
        VImage detail = noise + pattern;
        // The factor alternates between 0 and 1: with plainBands 16, rows 0 to 15 get 0 and stay
        // smooth, rows 16 to 31 get 1 and keep the detail.
        if (o.plainBands > 0)
            detail = detail * ((xy[1] / double(o.plainBands)).floor() % 2.0);
        rgb = rgb + detail;
    }
    // The cast clips sums outside 0 to 255. The sRGB tag tells the later colour conversions what
    // the samples mean.
    rgb = rgb.cast(VIPS_FORMAT_UCHAR)
              .copy(VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
    if (o.grey)
        rgb = rgb.colourspace(VIPS_INTERPRETATION_B_W);
    if (o.alpha || o.transparentPixels > 0 || o.transparentHalf) {
        VImage a = VImage::black(width, height) + 255;
        if (o.transparentHalf)
            a = (xy[0] < width / 2).ifthenelse(255, 0);
        // Applied after the half mask, so these pixels get 254 even where that mask made them 0.
        // Only row 0 is tested, so a count above the width marks just that row.
        if (o.transparentPixels > 0)
            a = ((xy[1] == 0) & (xy[0] < o.transparentPixels)).ifthenelse(254, a);
        rgb = rgb.bandjoin(a.cast(VIPS_FORMAT_UCHAR));
    }
    if (o.sixteenBit) {
        const auto interp = o.grey ? VIPS_INTERPRETATION_GREY16 : VIPS_INTERPRETATION_RGB16;
        // Multiplying by 257 maps the 8-bit range exactly onto 16 bits: 255 becomes 65535 and 254
        // becomes 65278. The product is not in 16-bit format, hence the second cast.
        rgb = (rgb.cast(VIPS_FORMAT_USHORT) * 257)
                  .cast(VIPS_FORMAT_USHORT)
                  .copy(VImage::option()->set("interpretation", interp));
        if (o.transparentPixels > 0 && o.transparentAlpha16 > 0) {
            // Alpha is the last band, so its index is also the number of colour bands: 3 for RGBA,
            // 1 for grey with alpha. Only the marked pixels change; the others keep their scaled
            // alpha.
            const int colour = rgb.bands() - 1;
            VImage a = ((xy[1] == 0) & (xy[0] < o.transparentPixels))
                           .ifthenelse(o.transparentAlpha16, rgb.extract_band(colour))
                           .cast(VIPS_FORMAT_USHORT);
            rgb = rgb.extract_band(0, VImage::option()->set("n", colour))
                      .bandjoin(a)
                      .copy(VImage::option()->set("interpretation", interp));
        }
    }
    if (o.lab) // stored by the TIFF writer as 8-bit CIELab
        rgb = rgb.colourspace(VIPS_INTERPRETATION_LAB).Lab2LabQ();
    if (o.cmyk)
        rgb = rgb.icc_transform("cmyk", VImage::option()->set("input_profile", "srgb"));
    if (o.profile)
        rgb = rgb.icc_transform(o.profile, VImage::option()->set("input_profile", "srgb"));
    return rgb;
}

} // namespace

void writePhoto(const std::filesystem::path& path, int width, int height, const PhotoOptions& o) {
    ensureVips();
    using vips::VImage;
    VImage image = drawPhoto(width, height, o);
    auto ext = path.extension().string();
    for (auto& c : ext)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (o.pages > 1) {
        std::vector<VImage> pages(std::size_t(o.pages), image);
        // The pages are identical and stacked in one column, and page-height tells the saver where
        // to cut: three pages of height 40 form an image 120 rows high.
        image = VImage::arrayjoin(pages, VImage::option()->set("across", 1));
        image.set("page-height", height);
    }
    // Metadata is set on a copy, since a libvips image may be shared.
    image = image.copy();
    if (o.orientation != 1)
        image.set("orientation", o.orientation);
    if (o.withExif) {
        image.set("exif-ifd0-Make", "TestCam (TestCam, ASCII, 8 components, 8 bytes)");
        image.set("exif-ifd0-ImageDescription",
                  "secret place (secret place, ASCII, 13 components, 13 bytes)");
    }
    const auto file = path.string();
    if (ext == ".heic" || ext == ".heif" || ext == ".avif" || ext == ".bmp")
        openVipsModules();
    // Stripping is turned off as soon as EXIF, an orientation or a profile is asked for, because
    // it would remove them from the file.
    if (ext == ".jpg" || ext == ".jpeg")
        image.jpegsave(file.c_str(),
                       VImage::option()
                           ->set("Q", o.quality)
                           ->set("interlace", o.progressive)
                           ->set("restart_interval", o.restartInterval)
                           ->set("strip", !(o.withExif || o.orientation != 1 || o.profile)));
    else if (ext == ".png")
        image.pngsave(file.c_str(), VImage::option()->set("compression", 1));
    else if (ext == ".tif" || ext == ".tiff") {
        // An unknown name gives a negative value, which must not reach the saver as a compression.
        const int compression = vips_enum_from_nick(
            "brimly-tests", VIPS_TYPE_FOREIGN_TIFF_COMPRESSION, o.tiffCompression.c_str());
        if (compression < 0)
            throw std::runtime_error("no TIFF compression " + o.tiffCompression);
        auto* options = VImage::option()->set("compression", compression);
        if (o.tiffTiled || o.tiffLevels != nullptr)
            options->set("tile", true)->set("tile_width", 64)->set("tile_height", 64);
        if (o.tiffLevels != nullptr)
            options->set("pyramid", true)
                ->set("subifd", std::string_view(o.tiffLevels) == "subifd");
        // This compression stores one bit a pixel, so the picture is thresholded first: grey 129
        // becomes white, 128 black.
        if (compression == VIPS_FOREIGN_TIFF_COMPRESSION_CCITTFAX4) {
            image = image.colourspace(VIPS_INTERPRETATION_B_W) > 128;
            options->set("bitdepth", 1);
        }
        image.tiffsave(file.c_str(), options);
    } else if (ext == ".heic" || ext == ".heif")
        image.heifsave(file.c_str(), VImage::option()->set("Q", 70)->set(
                                         "compression", VIPS_FOREIGN_HEIF_COMPRESSION_HEVC));
    else if (ext == ".avif")
        image.heifsave(file.c_str(), VImage::option()->set("Q", 50)->set(
                                         "compression", VIPS_FOREIGN_HEIF_COMPRESSION_AV1));
    else if (ext == ".gif")
        image.gifsave(file.c_str());
    else if (ext == ".bmp") {
        // The engine blocks ImageMagick's untrusted savers process-wide; fixtures may use it.
        vips_operation_block_set("VipsForeignSaveMagick", FALSE);
        image.magicksave(file.c_str(), VImage::option()->set("format", "bmp"));
    } else if (ext == ".webp")
        image.webpsave(file.c_str());
    else
        throw std::runtime_error("no fixture writer for " + ext);
}

namespace {

// The image's size and its pixels as 8-bit samples, interleaved.
void withPixelsOf(Decoded& d, vips::VImage image) {
    // The cast clips and does not rescale, so a 16-bit sample of 1000 becomes 255.
    image = image.cast(VIPS_FORMAT_UCHAR);
    d.width = image.width();
    d.height = image.height();
    d.bands = image.bands();
    std::size_t size = 0;
    // The caller owns this buffer, hence the g_free after copying. Rows have no padding, as
    // Decoded::pixel expects: in a 10 × 5 RGB image, pixel (2, 1) starts at (10 + 2) * 3 = 36.
    void* mem = image.write_to_memory(&size);
    d.pixels.assign(static_cast<std::uint8_t*>(mem), static_cast<std::uint8_t*>(mem) + size);
    g_free(mem);
}

} // namespace

Decoded decode(const std::vector<std::uint8_t>& bytes) {
    ensureVips();
    using vips::VImage;
    const char* loader = vips_foreign_find_load_buffer(bytes.data(), bytes.size());
    if (!loader)
        throw std::runtime_error("not an image");
    // The image refers to the caller's bytes without copying them, so the pixels must be read
    // before this function returns.
    VImage image = VImage::new_from_buffer(bytes.data(), bytes.size(), "");
    Decoded d;
    d.loader = loader;
    char** fields = vips_image_get_fields(image.get_image());
    for (char** f = fields; *f; ++f)
        d.metadata.emplace_back(*f);
    g_strfreev(fields);
    d.xres = image.xres();
    withPixelsOf(d, image);
    return d;
}

Decoded decodeWithImageMagick(const std::vector<std::uint8_t>& bytes) {
    ensureVips();
    openVipsModules();
    using vips::VImage;
    // The engine blocks every loader it does not call itself; this one is for the tests only.
    vips_operation_block_set("VipsForeignLoadMagickBuffer", FALSE);
    // The loader holds its own reference to the blob, so this one can be dropped right after the
    // call.
    VipsBlob* blob = vips_blob_copy(bytes.data(), bytes.size());
    VImage image = VImage::magickload_buffer(blob);
    vips_area_unref(VIPS_AREA(blob));
    Decoded d;
    d.loader = "magickload_buffer";
    // Grey or otherwise tagged results are converted, so that callers can compare sRGB samples.
    if (image.interpretation() != VIPS_INTERPRETATION_sRGB ||
        (image.bands() != 3 && image.bands() != 4))
        image = image.colourspace(VIPS_INTERPRETATION_sRGB);
    withPixelsOf(d, image);
    return d;
}

} // namespace brimly::test
