// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference_codec.h"
#include "vips_modules.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include <vips/vips8>

#include <jpeglib.h>

namespace brimly::test {

namespace {

using vips::VImage;

// Writes test images with simple, predictable content and produces reference results straight from
// libvips and libjpeg. The writers build a libvips image, usually tag it through asSrgb, and hand
// it to a saver, in several cases one chosen by the file's extension. minimalProfile assembles ICC
// bytes by hand, in the form writeStripesWithProfile can embed. referenceJpeg encodes a source
// with fixed settings, and jpegComponentPlanes reads a JPEG's components at their stored
// resolution. Functions that use libvips call ensureVips first, which starts the library once per
// process; the other two need no such start.
void ensureVips() {
    static const bool ready = [] {
        if (VIPS_INIT("brimly-tests"))
            throw std::runtime_error("cannot start libvips");
        return true;
    }();
    (void)ready;
}

// libvips takes constants as doubles, one per band, so the result fits three-band images.
std::vector<double> colour(const Rgb& c) {
    return {double(c[0]), double(c[1]), double(c[2])};
}

// Clips to 8 bits and sets the tag only; no colour conversion takes place. It serves RGBA as well
// as RGB.
VImage asSrgb(VImage image) {
    return image.cast(VIPS_FORMAT_UCHAR)
        .copy(VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
}

void save(VImage image, const std::filesystem::path& path, int orientation) {
    image = image.copy();
    // Orientation 1 means upright, so no tag is written for it. Other values only add the tag: the
    // pixels are stored as they were drawn.
    if (orientation != 1)
        image.set("orientation", orientation);
    auto ext = path.extension().string();
    // The lambda takes unsigned char because tolower is undefined for negative char values.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    const auto file = path.string();
    // Stripping must stay off when there is an orientation to keep, as it would remove the tag.
    if (ext == ".jpg" || ext == ".jpeg")
        image.jpegsave(file.c_str(),
                       VImage::option()->set("Q", 95)->set("strip", orientation == 1));
    else if (ext == ".png")
        image.pngsave(file.c_str(), VImage::option()->set("compression", 6));
    else if (ext == ".tif" || ext == ".tiff")
        image.tiffsave(file.c_str(),
                       VImage::option()->set("compression", VIPS_FOREIGN_TIFF_COMPRESSION_DEFLATE));
    else
        throw std::runtime_error("no writer for " + ext);
}

} // namespace

void writeStripes(const std::filesystem::path& path, int width, int height,
                  const std::vector<Rgb>& colours, bool horizontal) {
    ensureVips();
    // The list must hold at least one colour, since the last one is used as the background.
    const int n = int(colours.size());
    VImage xy = VImage::xyz(width, height);
    // The stripe position is a fraction, not a whole number: with height 100 and three colours,
    // row 33 gives 0.99 and belongs to stripe 0, while row 34 gives 1.02 and belongs to stripe 1.
    VImage index = horizontal ? (xy[1] * n / height) : (xy[0] * n / width);
    VImage image =
        VImage::black(width, height, VImage::option()->set("bands", 3)) + colour(colours.back());
    // Painting runs from the last stripe but one down to the first, because each test also covers
    // all the stripes before it. In ascending order, later colours would overwrite earlier ones.
    // With a single colour the loop does not run and the background remains.
    for (int i = n - 2; i >= 0; --i)
        image = (index < i + 1).ifthenelse(colour(colours[std::size_t(i)]), image);
    save(asSrgb(image), path, 1);
}

void writeQuadrants(const std::filesystem::path& path, int width, int height,
                    const std::array<Rgb, 4>& colours, int orientation) {
    ensureVips();
    VImage xy = VImage::xyz(width, height);
    // Halves are rounded down, so an odd size gives the extra column or row to the right or
    // bottom: width 5 splits into 2 and 3.
    VImage left = xy[0] < width / 2;
    VImage top = xy[1] < height / 2;
    // The fourth colour fills the whole image and survives only at the bottom right, once the
    // three masks below have painted the rest. The order of colours is top left, top right, bottom
    // left, bottom right.
    VImage image =
        VImage::black(width, height, VImage::option()->set("bands", 3)) + colour(colours[3]);
    image = (top & left).ifthenelse(colour(colours[0]), image);
    image = (top & (left == 0)).ifthenelse(colour(colours[1]), image);
    image = ((top == 0) & left).ifthenelse(colour(colours[2]), image);
    save(asSrgb(image), path, orientation);
}

void writeNoiseRgba(const std::filesystem::path& path, int width, int height, unsigned seed) {
    ensureVips();
    // The offset gives each band its own random sequence; with one shared seed, the three colour
    // bands would be equal and the noise grey. Equal seeds repeat the same image, and seeds that
    // differ by 10 share some bands.
    auto noise = [&](double mean, double sigma, int offset) {
        return VImage::gaussnoise(width, height,
                                  VImage::option()
                                      ->set("mean", mean)
                                      ->set("sigma", sigma)
                                      ->set("seed", int(seed) + offset));
    };
    VImage image = noise(128, 70, 0)
                       .bandjoin(noise(128, 70, 10))
                       .bandjoin(noise(128, 70, 20))
                       .bandjoin(noise(200, 30, 30));
    image = image.cast(VIPS_FORMAT_UCHAR);
    // Alpha below 255 everywhere, so the image uses its transparency.
    VImage alpha = image[3];
    // Values from 251 to 255 become 250; lower ones are kept.
    alpha = (alpha > 250).ifthenelse(250, alpha).cast(VIPS_FORMAT_UCHAR);
    image = asSrgb(image.extract_band(0, VImage::option()->set("n", 3)).bandjoin(alpha));
    save(image, path, 1);
}

void writeSolidRgba(const std::filesystem::path& path, int width, int height, const Rgb& rgb,
                    std::uint8_t alpha) {
    ensureVips();
    // Black is zero in all four bands, so adding the vector sets each band to its constant. The
    // result is saved as PNG whatever the extension of the path.
    VImage image =
        VImage::black(width, height, VImage::option()->set("bands", 4)) +
        std::vector<double>{double(rgb[0]), double(rgb[1]), double(rgb[2]), double(alpha)};
    asSrgb(image).pngsave(path.string().c_str());
}

namespace {

// Saves `image` as its name says: a JPEG at quality 95, a PNG, or else a TIFF.
void saveByExtension(const VImage& image, const std::filesystem::path& path) {
    const auto file = path.string();
    // The extension is compared as it stands, without the lower-casing that save does.
    const auto ext = path.extension().string();
    if (ext == ".jpg")
        image.jpegsave(file.c_str(), VImage::option()->set("Q", 95));
    else if (ext == ".png")
        image.pngsave(file.c_str());
    else
        image.tiffsave(file.c_str());
}

} // namespace

void writeSolidInProfile(const std::filesystem::path& path, int width, int height, const Rgb& srgb,
                         const char* profile) {
    ensureVips();
    VImage image =
        asSrgb(VImage::black(width, height, VImage::option()->set("bands", 3)) + colour(srgb));
    // The samples are converted, not just relabelled, so the file shows the given sRGB colour
    // through different numbers. With embedded set to false, the named input profile is the one
    // used.
    image = image.icc_transform(
        profile, VImage::option()->set("input_profile", "srgb")->set("embedded", false));
    saveByExtension(image, path);
}

void writeStripesWithProfile(const std::filesystem::path& path, int bands,
                             const std::vector<std::uint8_t>& icc) {
    ensureVips();
    const std::vector<Rgb> colours = {{200, 40, 40}, {40, 180, 60}, {30, 60, 210}, {230, 220, 90}};
    const int width = 64, height = 64;
    // draw_rect changes pixels in place, so the image needs a memory buffer of its own.
    VImage image = VImage::black(width, height, VImage::option()->set("bands", 3)).copy_memory();
    // Four full-width stripes, 16 rows each, start at rows 0, 16, 32 and 48.
    for (std::size_t i = 0; i < colours.size(); ++i)
        image.draw_rect(colour(colours[i]), 0, int(i) * height / 4, width, height / 4,
                        VImage::option()->set("fill", true));
    image = asSrgb(image);
    // The reduction to grey comes before the profile is attached, so the profile describes the
    // samples finally stored and plays no part in the conversion.
    if (bands == 1)
        image = image.colourspace(VIPS_INTERPRETATION_B_W);
    image = image.copy();
    // An empty vector means a file without a profile. The bytes are copied into the image, so the
    // caller's vector need not outlive it.
    if (!icc.empty())
        vips_image_set_blob_copy(image.get_image(), VIPS_META_ICC_NAME, icc.data(), icc.size());
    saveByExtension(image, path);
}

namespace {

// Stores the highest byte first, as ICC files require: 0x00010000 becomes 00 01 00 00. The four
// bytes must already exist in the vector.
void putBe32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + std::size_t(i)] = std::uint8_t(v >> (24 - 8 * i));
}

} // namespace

std::vector<std::uint8_t> minimalProfile(const char* space) {
    // Header, then a tag table pointing at one white point and one identity curve per tone
    // reproduction tag the space needs.
    const std::string name(space);
    std::vector<std::string> curves;
    if (name == "GRAY")
        curves = {"kTRC"};
    else
        curves = {"rTRC", "gTRC", "bTRC"};
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> tags;
    // A type name and four reserved bytes come first, then three fixed-point numbers with 16
    // fraction bits: 0x00010000 is 1.0 and 0x0000F6D6 is about 0.9642.
    std::vector<std::uint8_t> white = {'X', 'Y', 'Z', ' ', 0, 0, 0, 0};
    for (std::uint32_t v : {0x0000F6D6u, 0x00010000u, 0x0000D32Du})
        for (int i = 0; i < 4; ++i)
            white.push_back(std::uint8_t(v >> (24 - 8 * i)));
    tags.push_back({"wtpt", white});
    // The last four bytes are the number of curve points; zero points means identity.
    const std::vector<std::uint8_t> identity = {'c', 'u', 'r', 'v', 0, 0, 0, 0, 0, 0, 0, 0};
    for (const auto& curve : curves)
        tags.push_back({curve, identity});
    if (name != "GRAY") {
        // Colorant columns of sRGB (D50), needed by RGB matrix/TRC profiles; CMYK ones carry
        // them too, which no colour engine reads as CMYK.
        const std::uint32_t columns[3][3] = {
            {0x6FA2, 0x38F5, 0x0390}, {0x6299, 0xB785, 0x18DA}, {0x24A0, 0x0F84, 0xB6CF}};
        const char* names[3] = {"rXYZ", "gXYZ", "bXYZ"};
        for (int c = 0; c < 3; ++c) {
            std::vector<std::uint8_t> xyz = {'X', 'Y', 'Z', ' ', 0, 0, 0, 0};
            for (std::uint32_t v : columns[c])
                for (int i = 0; i < 4; ++i)
                    xyz.push_back(std::uint8_t(v >> (24 - 8 * i)));
            tags.push_back({names[c], xyz});
        }
    }
    // Header, tag count and table are reserved up front, so tag data starts after them: at 156 for
    // GRAY with its 2 tags, at 216 for the other spaces with 7.
    std::vector<std::uint8_t> out(128 + 4 + 12 * tags.size(), 0);
    std::size_t at = out.size();
    putBe32(out, 128, std::uint32_t(tags.size()));
    for (std::size_t i = 0; i < tags.size(); ++i) {
        // Each table entry takes 12 bytes: name, offset, size. The first is at 132, the second at
        // 144. Positions are kept as indexes because the insert below may move the vector's
        // storage.
        const std::size_t entry = 132 + 12 * i;
        std::copy(tags[i].first.begin(), tags[i].first.end(), out.begin() + std::ptrdiff_t(entry));
        putBe32(out, entry + 4, std::uint32_t(at));
        putBe32(out, entry + 8, std::uint32_t(tags[i].second.size()));
        out.insert(out.end(), tags[i].second.begin(), tags[i].second.end());
        at = out.size();
        // Tag data must start on a multiple of four. The present tags are 12 or 20 bytes long and
        // need no padding, and the size recorded above would not include it.
        while (out.size() % 4)
            out.push_back(0);
        at = out.size();
    }
    // The total length is known only once all the tags are appended.
    putBe32(out, 0, std::uint32_t(out.size()));
    putBe32(out, 8, 0x02100000);
    std::copy_n("mntr", 4, out.begin() + 12);
    // Exactly four characters are copied, so a shorter name needs its blank, as in "RGB ".
    std::copy_n(space, 4, out.begin() + 16);
    std::copy_n("XYZ ", 4, out.begin() + 20);
    std::copy_n("acsp", 4, out.begin() + 36);
    // The connection space's illuminant, D50.
    putBe32(out, 68, 0x0000F6D6);
    putBe32(out, 72, 0x00010000);
    putBe32(out, 76, 0x0000D32D);
    return out;
}

void writeFloatTiff(const std::filesystem::path& path, int width, int height, int bands,
                    std::vector<std::uint8_t>& expected) {
    ensureVips();
    // Runs from 0 at the left to 1 at the right; the max avoids dividing by zero when the width is
    // 1.
    VImage ramp = VImage::xyz(width, height)[0] / double(std::max(1, width - 1));
    VImage image = ramp;
    if (bands == 3)
        image = ramp.bandjoin(ramp * 0.5).bandjoin(1.0 - ramp);
    image =
        image.cast(VIPS_FORMAT_FLOAT)
            .copy(VImage::option()->set("interpretation", bands == 1 ? VIPS_INTERPRETATION_B_W
                                                                     : VIPS_INTERPRETATION_sRGB));
    // Grey samples are grey levels; RGB ones are linear light (scRGB), as libvips reads them.
    VImage shown =
        bands == 1 ? (image * 255.0).round(VIPS_OPERATION_ROUND_RINT).cast(VIPS_FORMAT_UCHAR)
                   : image.copy(VImage::option()->set("interpretation", VIPS_INTERPRETATION_scRGB))
                         .colourspace(VIPS_INTERPRETATION_sRGB);
    // Expected pixels have three samples even for a grey file, so the grey level is repeated. At
    // width 3, the middle column is 0.5 * 255 = 127.5, rounded to 128.
    if (bands == 1)
        shown = shown.bandjoin(shown).bandjoin(shown);
    std::size_t size = 0;
    void* memory = shown.write_to_memory(&size);
    const auto* p = static_cast<const std::uint8_t*>(memory);
    expected.assign(p, p + size);
    g_free(memory);
    image.tiffsave(path.string().c_str());
}

void writeBlankPng(const std::filesystem::path& path, int width, int height) {
    ensureVips();
    VImage image = VImage::black(width, height).cast(VIPS_FORMAT_UCHAR);
    // One bit a pixel at the strongest compression keeps even very large dimensions small on disk.
    image.pngsave(path.string().c_str(),
                  VImage::option()->set("bitdepth", 1)->set("compression", 9));
}

std::vector<std::uint8_t> referenceJpeg(const std::filesystem::path& source, int quality) {
    ensureVips();
    openVipsModules(); // the source may be any format the engine reads
    VImage image = VImage::new_from_file(source.string().c_str());
    // JPEG has no alpha, so transparent areas are blended onto white first.
    if (image.has_alpha())
        image =
            image.flatten(VImage::option()->set("background", std::vector<double>{255, 255, 255}));
    image = asSrgb(image);
    void* buffer = nullptr;
    std::size_t size = 0;
    // Subsampling is forced on because the automatic mode of libvips turns it off at high quality,
    // which would make the reference change layout with `quality`.
    image.write_to_buffer(".jpg", &buffer, &size,
                          VImage::option()
                              ->set("Q", quality)
                              ->set("optimize_coding", true)
                              ->set("interlace", true)
                              ->set("subsample_mode", VIPS_FOREIGN_SUBSAMPLE_ON)
                              ->set("strip", true));
    std::vector<std::uint8_t> bytes(static_cast<std::uint8_t*>(buffer),
                                    static_cast<std::uint8_t*>(buffer) + size);
    g_free(buffer);
    return bytes;
}

std::vector<ComponentPlane> jpegComponentPlanes(const std::vector<std::uint8_t>& jpeg) {
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr error{};
    cinfo.err = jpeg_std_error(&error);
    // libjpeg's default handler ends the process; throwing lets the catch below release the
    // decoder and the test report the failure.
    error.error_exit = [](j_common_ptr) { throw std::runtime_error("libjpeg failed"); };
    jpeg_create_decompress(&cinfo);
    std::vector<ComponentPlane> planes;
    try {
        jpeg_mem_src(&cinfo, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
        jpeg_read_header(&cinfo, TRUE);
        // Raw output skips upsampling and colour conversion. It has to be set after the header is
        // read, which resets the parameters, and before decompression starts.
        cinfo.raw_data_out = TRUE;
        cinfo.dct_method = JDCT_ISLOW;
        jpeg_start_decompress(&cinfo);
        const int maxV = cinfo.max_v_samp_factor;
        const int maxH = cinfo.max_h_samp_factor;
        std::vector<std::vector<std::vector<JSAMPLE>>> rows(std::size_t(cinfo.num_components));
        for (int c = 0; c < cinfo.num_components; ++c) {
            const jpeg_component_info& comp = cinfo.comp_info[c];
            ComponentPlane plane;
            // Rounded up, so a partly covered sample counts: a 101-pixel width with chroma at half
            // resolution gives (101 + 2 - 1) / 2 = 51.
            plane.width = int((cinfo.image_width * comp.h_samp_factor + maxH - 1) / maxH);
            plane.height = int((cinfo.image_height * comp.v_samp_factor + maxV - 1) / maxV);
            planes.push_back(plane);
            // libjpeg writes whole blocks, so the rows are as wide as the padded blocks and may
            // exceed the plane. With chroma halved both ways, luma needs 16 rows per call and
            // chroma 8.
            rows[std::size_t(c)].assign(std::size_t(comp.v_samp_factor) * DCTSIZE,
                                        std::vector<JSAMPLE>(comp.width_in_blocks * DCTSIZE));
        }
        std::vector<std::vector<JSAMPROW>> pointers(rows.size());
        std::vector<JSAMPARRAY> arrays(rows.size());
        // libjpeg wants an array of row pointers per component. They point into `rows`, which must
        // not be resized while reading.
        for (std::size_t c = 0; c < rows.size(); ++c) {
            for (auto& row : rows[c])
                pointers[c].push_back(row.data());
            arrays[c] = pointers[c].data();
        }
        std::vector<int> done(rows.size(), 0);
        while (cinfo.output_scanline < cinfo.output_height) {
            // One call delivers one full row of MCUs for all components and moves output_scanline
            // on by that many lines.
            jpeg_read_raw_data(&cinfo, arrays.data(), JDIMENSION(maxV * DCTSIZE));
            for (std::size_t c = 0; c < rows.size(); ++c) {
                for (const auto& row : rows[c]) {
                    // The last group is padded to full blocks. At height 20 with 16-line groups,
                    // two calls give 32 luma rows, of which the last 12 are dropped.
                    if (done[c] >= planes[c].height)
                        break;
                    planes[c].samples.insert(planes[c].samples.end(), row.begin(),
                                             row.begin() + planes[c].width);
                    ++done[c];
                }
            }
        }
        jpeg_finish_decompress(&cinfo);
    } catch (...) {
        // The decoder owns memory that C++ does not release, so it is destroyed on this path too
        // before the error goes on to the caller.
        jpeg_destroy_decompress(&cinfo);
        throw;
    }
    jpeg_destroy_decompress(&cinfo);
    return planes;
}

} // namespace brimly::test
