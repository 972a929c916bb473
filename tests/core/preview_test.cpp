// SPDX-License-Identifier: GPL-3.0-or-later
// preview() and thumbnail(): small upright images for display, bounded to 1…1600 px on the
// longest side, and the thumbnail a fit draws beside its copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stop_token>
#include <utility>
#include <vector>

#include "engine_checks.h"
#include "fixtures.h"
#include "image_fitter.h"
#include "reference_codec.h"

namespace brimly {
namespace {

namespace fs = std::filesystem;
using namespace brimly::test;

// Writes photos into a temporary folder, has ImageFitter draw them small, and checks size,
// orientation, colours, transparency and cancelling. Results go through expectWellFormed before a
// test indexes into their pixels, because the offsets there are worked out from width, height and
// channels. blockDifference then compares a thumbnail with a preview, or one thumbnail with
// another, where an exact match of pixels cannot be expected. The expected values follow from the
// sizes and colours that the tests themselves write, so a change to a written photo means new
// figures in the checks.
void expectWellFormed(const PreviewImage& p) {
    EXPECT_GE(p.width, 1);
    EXPECT_GE(p.height, 1);
    EXPECT_TRUE(p.channels == 3 || p.channels == 4) << p.channels;
    EXPECT_EQ(p.pixels.size(),
              std::size_t(p.width) * std::size_t(p.height) * std::size_t(p.channels));
}

TEST(Preview, LongestSideIsClampedToOneThrough1600) {
    TempDir dir;
    PhotoOptions smooth;
    smooth.detailed = false;
    writePhoto(dir / "wide.jpg", 2000, 1000, smooth);
    writePhoto(dir / "small.png", 300, 200, smooth);
    struct Case {
        const char* file;
        std::int64_t maxEdge;
        int longest;
    };
    // Zero and negative edges are raised to 1, and 1601 and 5000 are lowered to 1600. A limit
    // above the photo's own size does not enlarge it: the 300 px wide small.png stays 300 at 400
    // and 5000, and shrinks first at 299.
    const Case cases[] = {
        {"wide.jpg", 0, 1},       {"wide.jpg", -5, 1},      {"wide.jpg", 1, 1},
        {"wide.jpg", 400, 400},   {"wide.jpg", 1600, 1600}, {"wide.jpg", 1601, 1600},
        {"wide.jpg", 5000, 1600}, {"small.png", 400, 300},  {"small.png", 5000, 300},
        {"small.png", 300, 300},  {"small.png", 299, 299},  {"small.png", -5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.maxEdge));
        PreviewImage p;
        ASSERT_NO_THROW(p = ImageFitter::preview(dir / c.file, c.maxEdge));
        expectWellFormed(p);
        // Both photos are wider than high, so the width is the longest side.
        EXPECT_EQ(p.width, c.longest);
        const double aspect = std::string(c.file) == "wide.jpg" ? 2.0 : 1.5;
        // At 400 the wide photo gives 400 / 2 = 200 rows. At 1 it would give 0.5, which is raised
        // to one row. The tolerance of 1 allows rounding either way, as for 299 / 1.5 = 199.33.
        EXPECT_NEAR(p.height, std::max(1.0, c.longest / aspect), 1.0);
    }
}

// The largest difference of one sample between two pictures of the same size, averaged over
// blocks of 8 × 8 pixels: a shrink while decoding moves edges by a pixel, not blocks' colours.
int blockDifference(const PreviewImage& a, const PreviewImage& b) {
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.channels, b.channels);
    // The function returns a value, so a fatal ASSERT cannot be used here. Leaving with 255 keeps
    // the loops from reading past the smaller picture and exceeds the limit of 4 that the callers
    // allow.
    if (a.width != b.width || a.height != b.height || a.channels != b.channels)
        return 255;
    int largest = 0;
    // Only whole blocks count: in a picture of 400 × 250 the last 2 rows are left out, since 31 ×
    // 8 = 248. A picture under 8 px on a side has no block and gives 0.
    for (int by = 0; by + 8 <= a.height; by += 8) {
        for (int bx = 0; bx + 8 <= a.width; bx += 8) {
            for (int c = 0; c < a.channels; ++c) {
                int sum = 0;
                for (int y = by; y < by + 8; ++y)
                    for (int x = bx; x < bx + 8; ++x) {
                        const std::size_t at =
                            (std::size_t(y) * std::size_t(a.width) + std::size_t(x)) *
                                std::size_t(a.channels) +
                            std::size_t(c);
                        // The differences keep their sign, so +40 at one pixel and -40 at its
                        // neighbour cancel out. A lasting shift of colour adds up instead.
                        sum += int(a.pixels[at]) - int(b.pixels[at]);
                    }
                // The sign is dropped after adding, per block and band. The division cuts off the
                // fraction: a sum of 319 gives 4, so a mean just below 5 still passes a limit of
                // 4.
                largest = std::max(largest, std::abs(sum) / 64);
            }
        }
    }
    return largest;
}

using Decoder = PreviewImage (*)(const fs::path&, std::int64_t, std::stop_token);

TEST(Preview, IsUpright) {
    TempDir dir;
    const Rgb red{220, 30, 30}, green{30, 200, 40}, blue{30, 40, 220}, yellow{230, 220, 30};
    // Upright quadrant colours for orientations 2…8 of stored red/green/blue/yellow quadrants
    // (TL, TR, BL, BR).
    const std::array<std::array<Rgb, 4>, 9> upright{{
        {},
        {red, green, blue, yellow},
        {green, red, yellow, blue},
        {yellow, blue, green, red},
        {blue, yellow, red, green},
        {red, blue, green, yellow},
        {blue, red, yellow, green},
        {yellow, green, blue, red},
        {green, yellow, red, blue},
    }};
    // A thumbnail is scaled down by 8 while decoding, a preview by 4.
    for (int o = 1; o <= 8; ++o) {
        const auto path = dir / ("o" + std::to_string(o) + ".jpg");
        writeQuadrants(path, 1600, 960, {red, green, blue, yellow}, o);
        for (const Decoder decode : {Decoder(&ImageFitter::preview), &ImageFitter::thumbnail}) {
            SCOPED_TRACE("orientation " + std::to_string(o) +
                         (decode == &ImageFitter::preview ? ", preview" : ", thumbnail"));
            PreviewImage p;
            // A call through a function pointer has no default arguments, so the stop token must
            // be passed. An empty one never asks for a stop.
            ASSERT_NO_THROW(p = decode(path, 200, {}));
            expectWellFormed(p);
            // Orientations 5 to 8 swap the sides. The stored 1600 × 960 fits into 200 as 200 ×
            // 120, and turned as 120 × 200.
            const bool turned = o >= 5;
            ASSERT_EQ(p.width, turned ? 120 : 200);
            ASSERT_EQ(p.height, turned ? 200 : 120);
            // The centres of the quadrants, in the order of the colour table: top left, top right,
            // bottom left, bottom right. At 200 × 120 they are (50, 30), (150, 30), (50, 90) and
            // (150, 90), far from the borders where colours blend.
            const int xs[4] = {p.width / 4, p.width * 3 / 4, p.width / 4, p.width * 3 / 4};
            const int ys[4] = {p.height / 4, p.height / 4, p.height * 3 / 4, p.height * 3 / 4};
            for (int q = 0; q < 4; ++q) {
                const auto at = (std::size_t(ys[q]) * std::size_t(p.width) + std::size_t(xs[q])) *
                                std::size_t(p.channels);
                // Any two of the four colours differ by at least 180 in some band, so a tolerance
                // of 40 absorbs JPEG loss without taking one quadrant for another. A fourth band,
                // if there is one, is not compared.
                for (int b = 0; b < 3; ++b)
                    EXPECT_NEAR(p.pixels[at + std::size_t(b)],
                                upright[std::size_t(o)][std::size_t(q)][std::size_t(b)], 40)
                        << "quadrant " << q << " band " << b;
            }
        }
    }
}

TEST(Thumbnail, IsThePreviewsPictureAtItsSizeInEveryFormat) {
    TempDir dir;
    PhotoOptions options;
    options.detailed = false;
    PhotoOptions alpha = options;
    alpha.transparentHalf = true;
    struct Case {
        const char* file;
        int width, height;
        // Held by reference, so the options must outlive the table; both are locals declared
        // before it.
        const PhotoOptions& options;
    };
    const Case cases[] = {
        {"large.jpg", 3200, 2000, options}, // scaled down by 8 while decoding
        {"middle.jpg", 1000, 700, options}, // by 2, where a preview is not scaled
        {"small.jpg", 300, 200, options},   // kept at its own size
        {"photo.png", 900, 600, alpha},     {"photo.tif", 900, 600, options},
        {"photo.gif", 900, 600, options},   {"photo.bmp", 900, 600, options},
        {"photo.heic", 900, 600, options},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        writePhoto(dir / c.file, c.width, c.height, c.options);
        const PreviewImage preview = ImageFitter::preview(dir / c.file, 400);
        PreviewImage thumbnail;
        ASSERT_NO_THROW(thumbnail = ImageFitter::thumbnail(dir / c.file, 400));
        expectWellFormed(thumbnail);
        // The two may be decoded at different scales, so small differences are allowed. A wrong
        // size fails as well, through the 255 that blockDifference returns for it.
        EXPECT_LE(blockDifference(thumbnail, preview), 4);
    }
}

/// `jpeg` with an EXIF segment after its start marker whose thumbnail (IFD1) is `thumbnail`.
std::vector<std::uint8_t> withExifThumbnail(std::vector<std::uint8_t> jpeg,
                                            const std::vector<std::uint8_t>& thumbnail) {
    std::vector<std::uint8_t> tiff = {'I', 'I', 42, 0, 8, 0, 0, 0};
    // Low byte first, to match the "II" at the start of the TIFF header. The segment's own length
    // further down is written high byte first.
    const auto u16 = [&](unsigned v) {
        tiff.push_back(std::uint8_t(v & 255));
        tiff.push_back(std::uint8_t(v >> 8));
    };
    const auto u32 = [&](std::size_t v) {
        for (int i = 0; i < 4; ++i)
            tiff.push_back(std::uint8_t((v >> (8 * i)) & 255));
    };
    // IFD0 at 8 (orientation 1), IFD1 at 26 (a JPEG thumbnail), the thumbnail at 68.
    u16(1);
    // An entry takes 12 bytes: tag, type, count and a value field of 4. A 16-bit value is
    // therefore followed by a zero to fill its field.
    u16(0x0112), u16(3), u32(1), u16(1), u16(0);
    // The offset of IFD1, counted from the TIFF header: 8 + 2 for the entry count + 12 for one
    // entry + 4 for this link = 26.
    u32(26);
    u16(3);
    u16(0x0103), u16(3), u32(1), u16(6), u16(0);
    // The thumbnail's offset: 26 + 2 + 3 × 12 + 4 = 68. Adding an entry to either directory moves
    // it, and this figure must follow.
    u16(0x0201), u16(4), u32(1), u32(68);
    u16(0x0202), u16(4), u32(1), u32(thumbnail.size());
    u32(0);
    tiff.insert(tiff.end(), thumbnail.begin(), thumbnail.end());
    std::vector<std::uint8_t> segment = {0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0};
    segment.insert(segment.end(), tiff.begin(), tiff.end());
    // The length counts its own two bytes but not the two of the marker. It has 16 bits, so the
    // thumbnail must be small enough for the whole segment to stay within 65,535.
    segment[2] = std::uint8_t((segment.size() - 2) >> 8);
    segment[3] = std::uint8_t((segment.size() - 2) & 255);
    // Goes in behind the two bytes of the start marker, ahead of the segments the JPEG already
    // has.
    jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
    return jpeg;
}

TEST(Thumbnail, NeverShowsAnEmbeddedThumbnailOfAnotherPicture) {
    // An embedded thumbnail large enough to stand in, of another picture: one of another shape,
    // and a stale one of the same shape (the photo edited, its thumbnail left as it was).
    TempDir dir;
    const Rgb blue{30, 40, 220}, red{220, 30, 30};
    writeQuadrants(dir / "photo.jpg", 1600, 1000, {blue, blue, blue, blue});
    writeQuadrants(dir / "same-shape.jpg", 480, 300, {red, red, red, red});
    writeQuadrants(dir / "other-shape.jpg", 300, 480, {red, red, red, red});
    for (const char* embedded : {"same-shape.jpg", "other-shape.jpg"}) {
        SCOPED_TRACE(embedded);
        const auto path = dir / (std::string("with-") + embedded);
        writeFile(path, withExifThumbnail(readFile(dir / "photo.jpg"), readFile(dir / embedded)));
        const PreviewImage p = ImageFitter::thumbnail(path, 400);
        ASSERT_EQ(p.width, 400);
        ASSERT_EQ(p.height, 250);
        for (const auto& [x, y] : {std::pair{10, 10}, {200, 125}, {390, 240}}) {
            // The row length of 400 relies on the width asserted above.
            const std::size_t at =
                (std::size_t(y) * 400 + std::size_t(x)) * std::size_t(p.channels);
            // The embedded pictures are red, 190 away from this blue in the first band, so showing
            // either one fails by far.
            for (int b = 0; b < 3; ++b)
                EXPECT_NEAR(p.pixels[at + std::size_t(b)], blue[std::size_t(b)], 12);
        }
    }
}

TEST(Thumbnail, AFitDrawsItFromItsOwnDecodeAndMakesTheSameCopy) {
    TempDir dir;
    const Rgb red{220, 30, 30}, green{30, 200, 40}, blue{30, 40, 220}, yellow{230, 220, 30};
    writeQuadrants(dir / "turned.jpg", 1600, 960, {red, green, blue, yellow}, 6);
    const PreviewImage expected = ImageFitter::thumbnail(dir / "turned.jpg", 400);
    // Orientation 6 turns the stored 1600 × 960 into 960 × 1600, which fits into 400 as 240 × 400.
    ASSERT_EQ(expected.width, 240);
    FitSettings exact = FitSettings::defaults();
    exact.exactWidth = 300;
    exact.exactHeight = 300;
    FitSettings small = FitSettings::defaults();
    small.maxEdge = 200;
    struct Case {
        const char* name;
        FitSettings settings;
        bool drawn; // the fit's own decode is at least the thumbnail's size
    };
    // An exact frame's thumbnail is the whole picture, not the frame cut from it.
    const Case cases[] = {{"flexible", FitSettings::defaults(), true},
                          {"exact 300 × 300", exact, true},
                          {"at most 200 px", small, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CropPosition crop{};
        const FitResult alone = ImageFitter::fit(dir / "turned.jpg", c.settings, crop);
        FitThumbnail thumbnail{400, {}};
        const FitResult beside =
            ImageFitter::fit(dir / "turned.jpg", c.settings, crop, {}, &thumbnail);
        // Asking for a thumbnail must not change a byte of the copy.
        EXPECT_EQ(beside.data, alone.data);
        if (!c.drawn) {
            // A width of 0 means that nothing was drawn: a decode for at most 200 px is too small
            // for a thumbnail of 400.
            EXPECT_EQ(thumbnail.picture.width, 0);
            continue;
        }
        expectWellFormed(thumbnail.picture);
        EXPECT_LE(blockDifference(thumbnail.picture, expected), 4);
    }
}

TEST(Preview, KeepsTransparency) {
    TempDir dir;
    PhotoOptions half;
    half.transparentHalf = true;
    half.detailed = false;
    writePhoto(dir / "half.png", 200, 100, half);
    const auto p = ImageFitter::preview(dir / "half.png", 100);
    expectWellFormed(p);
    ASSERT_EQ(p.channels, 4);
    ASSERT_EQ(p.width, 100);
    // The row length of 100 and the 4 samples per pixel rely on the two assertions above; alpha is
    // the last sample.
    const auto alphaAt = [&](int x, int y) {
        return p.pixels[(std::size_t(y) * 100 + std::size_t(x)) * 4 + 3];
    };
    // The points lie 40 px to either side of the middle, clear of the columns where scaling mixes
    // the opaque and the transparent half.
    EXPECT_EQ(alphaAt(10, 25), 255);
    EXPECT_EQ(alphaAt(90, 25), 0);
}

TEST(Preview, StopsWhenCancelled) {
    TempDir dir;
    writePhoto(dir / "photo.jpg", 120, 80);
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_EQ(outcomeOf([&] { ImageFitter::preview(dir / "photo.jpg", 400, stopped.get_token()); }),
              "cancelled");
    // The stop is noticed before the source is opened.
    EXPECT_EQ(
        outcomeOf([&] { ImageFitter::preview(dir / "missing.jpg", 400, stopped.get_token()); }),
        "cancelled");
    // The same photo without a token succeeds, so the first "cancelled" came from the stop and not
    // from the file.
    EXPECT_EQ(outcomeOf([&] { ImageFitter::preview(dir / "photo.jpg", 400); }), "ok");
}

} // namespace
} // namespace brimly
