// SPDX-License-Identifier: GPL-3.0-or-later
// The compare view's decodes: a copy from its bytes, its source drawn as the copy was, and the
// tile where the two differ most.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "image_fitter.h"
#include "tile_difference.h"

namespace brimly {
namespace {

using namespace brimly::test;

FitSettings lossless(std::int64_t maxEdge, std::int64_t exactWidth = 0,
                     std::int64_t exactHeight = 0) {
    FitSettings settings{25'000'000, maxEdge, OutputFormat::Png, exactWidth, exactHeight};
    settings.reencode = true;
    return settings;
}

LumaPlane plane(int width, int height, std::uint8_t value = 128) {
    return {width, height, std::vector<std::uint8_t>(std::size_t(width) * height, value)};
}

// A lossless copy is its source drawn as the fit drew it, so the original drawn for the compare
// view must be the same pixels: scaled down (flexible) and scaled and cut (exact, off centre).
TEST(CompareDecode, OriginalIsDrawnAsTheCopyWas) {
    TempDir dir;
    writePhoto(dir / "photo.png", 900, 600);
    struct Case {
        FitSettings settings;
        CropPosition crop;
    };
    const Case cases[] = {
        {lossless(450), CropPosition::center},
        {lossless(0, 300, 300), CropPosition(0.2, 0.5)},
        {lossless(0, 500, 200), CropPosition(0.5, 1.0)},
    };
    for (const Case& c : cases) {
        const FitResult copy = ImageFitter::fit(dir / "photo.png", c.settings, c.crop);
        const PreviewImage decoded = ImageFitter::decodeCopy(copy.data);
        const OriginalPicture original =
            ImageFitter::originalAsCopy(dir / "photo.png", c.settings, c.crop, copy);
        EXPECT_EQ(decoded.width, copy.width);
        EXPECT_EQ(decoded.height, copy.height);
        EXPECT_EQ(original.picture.width, copy.width);
        EXPECT_EQ(original.picture.height, copy.height);
        EXPECT_EQ(original.sourceWidth, 900);
        EXPECT_EQ(original.sourceHeight, 600);
        EXPECT_TRUE(original.picture.pixels == decoded.pixels)
            << copy.width << " × " << copy.height;
        // A first look, drawn smaller: both sides at the same reduced size (a flexible copy;
        // PNGs are not shrunk while decoding, so they are resampled to the size asked).
        const PreviewImage small = ImageFitter::decodeCopy(copy.data, {150, {}});
        const OriginalPicture smallOriginal =
            ImageFitter::originalAsCopy(dir / "photo.png", c.settings, c.crop, copy, {150, {}});
        if (!c.settings.isExact()) {
            EXPECT_EQ(std::max(small.width, small.height), 150);
            EXPECT_EQ(smallOriginal.picture.width, small.width);
            EXPECT_EQ(smallOriginal.picture.height, small.height);
        }
    }
}

// The part of `whole` at (x, y) of `width` × `height`, in the same layout.
std::vector<std::uint8_t> partOf(const PreviewImage& whole, const PixelRect& r) {
    std::vector<std::uint8_t> part;
    const std::size_t rowBytes = std::size_t(whole.width) * whole.channels;
    for (std::int64_t y = r.y; y < r.y + r.height; ++y) {
        const auto row = whole.pixels.begin() + std::ptrdiff_t(std::size_t(y) * rowBytes +
                                                               std::size_t(r.x) * whole.channels);
        part.insert(part.end(), row, row + std::ptrdiff_t(r.width * whole.channels));
    }
    return part;
}

// `whole` averaged down to `width` × `height` over the pixels each covers.
PreviewImage averagedTo(const PreviewImage& whole, int width, int height) {
    PreviewImage small{width, height, whole.channels, {}};
    small.pixels.resize(std::size_t(width) * height * whole.channels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int band = 0; band < whole.channels; ++band) {
                const int x0 = x * whole.width / width, x1 = (x + 1) * whole.width / width;
                const int y0 = y * whole.height / height, y1 = (y + 1) * whole.height / height;
                long sum = 0;
                for (int v = y0; v < y1; ++v)
                    for (int u = x0; u < x1; ++u)
                        sum +=
                            whole
                                .pixels[(std::size_t(v) * whole.width + u) * whole.channels + band];
                small.pixels[(std::size_t(y) * width + x) * whole.channels + band] =
                    std::uint8_t((sum + (x1 - x0) * (y1 - y0) / 2) / ((x1 - x0) * (y1 - y0)));
            }
    return small;
}

// What the compare view decodes first stands for the whole: the part in view is the whole's own
// pixels there, for a JPEG source in every orientation and for the copy's bytes; a first look
// is shrunk while decoding, at least as large as asked and close to the whole scaled down.
TEST(CompareDecode, FirstLookAndPartInViewStandForTheWhole) {
    TempDir dir;
    FitSettings settings = FitSettings::defaults();
    settings.maxEdge = 1000;
    const PixelRect parts[] = {
        {0, 0, 1, 1}, {310, 95, 200, 150}, {0, 400, 1000, 266}, {999, 665, 1, 1}};
    for (int orientation = 1; orientation <= 8; ++orientation) {
        PhotoOptions options;
        options.orientation = orientation;
        options.seed = unsigned(orientation);
        const auto photo = dir / ("photo-" + std::to_string(orientation) + ".jpg");
        // Stored turned where the orientation turns it, so that it stands 1600 × 1066 upright.
        if (orientation >= 5)
            writePhoto(photo, 1066, 1600, options);
        else
            writePhoto(photo, 1600, 1066, options);
        // The copy's bytes once; the originals need only its size and format.
        FitResult copy;
        copy.width = 1000;
        copy.height = 666;
        copy.fileExtension = "jpg";
        if (orientation == 1) {
            copy = ImageFitter::fit(photo, settings, CropPosition::center);
            ASSERT_EQ(copy.width, 1000);
            ASSERT_EQ(copy.height, 666);
        }
        const OriginalPicture whole =
            ImageFitter::originalAsCopy(photo, settings, CropPosition::center, copy);
        const PreviewImage wholeCopy =
            orientation == 1 ? ImageFitter::decodeCopy(copy.data) : PreviewImage();
        for (const PixelRect& part : parts) {
            const OriginalPicture original =
                ImageFitter::originalAsCopy(photo, settings, CropPosition::center, copy, {0, part});
            ASSERT_EQ(original.picture.width, part.width);
            ASSERT_EQ(original.picture.height, part.height);
            EXPECT_TRUE(original.picture.pixels == partOf(whole.picture, part))
                << "orientation " << orientation << " at " << part.x << ", " << part.y;
            if (orientation == 1) {
                const PreviewImage decoded = ImageFitter::decodeCopy(copy.data, {0, part});
                EXPECT_TRUE(decoded.pixels == partOf(wholeCopy, part)) << part.x << ", " << part.y;
            }
        }
        if (orientation != 1)
            continue;
        // A first look at 240 pixels: a quarter of the source (400 × 267) and of the copy
        // (250 × 167), each close to the whole averaged down to it.
        struct Look {
            PreviewImage picture, whole;
            int width, height;
        };
        const Look looks[] = {
            {ImageFitter::originalAsCopy(photo, settings, CropPosition::center, copy, {240, {}})
                 .picture,
             whole.picture, 400, 267},
            {ImageFitter::decodeCopy(copy.data, {240, {}}), wholeCopy, 250, 167},
        };
        for (const Look& look : looks) {
            ASSERT_EQ(look.picture.width, look.width) << orientation;
            ASSERT_EQ(look.picture.height, look.height) << orientation;
            const PreviewImage expected = averagedTo(look.whole, look.width, look.height);
            double total = 0;
            for (std::size_t i = 0; i < expected.pixels.size(); ++i)
                total += std::abs(int(look.picture.pixels[i]) - int(expected.pixels[i]));
            // About 3.5 levels on this noisy photo; a picture turned or cut otherwise is off by
            // tens.
            EXPECT_LT(total / double(expected.pixels.size()), 6.0) << orientation;
        }
    }
    // A PNG, read by libvips' own loader, gives the whole's pixels too.
    writePhoto(dir / "photo.png", 1600, 1066);
    FitResult png;
    png.width = 1000;
    png.height = 666;
    png.fileExtension = "png";
    const OriginalPicture whole =
        ImageFitter::originalAsCopy(dir / "photo.png", settings, CropPosition::center, png);
    const PixelRect part{310, 400, 200, 150};
    const OriginalPicture inView = ImageFitter::originalAsCopy(
        dir / "photo.png", settings, CropPosition::center, png, {0, part});
    EXPECT_TRUE(inView.picture.pixels == partOf(whole.picture, part));

    // A part outside the picture is refused, not cut.
    const FitResult copy = ImageFitter::fit(dir / "photo-1.jpg", settings, CropPosition::center);
    EXPECT_THROW(ImageFitter::decodeCopy(copy.data, {0, {900, 0, 101, 10}}), FitError);
    EXPECT_THROW(ImageFitter::originalAsCopy(dir / "photo-1.jpg", settings, CropPosition::center,
                                             copy, {0, {-1, 0, 10, 10}}),
                 FitError);
}

TEST(CompareDecode, RefusesBytesThatAreNoImage) {
    EXPECT_THROW(ImageFitter::decodeCopy({}), FitError);
    EXPECT_THROW(ImageFitter::decodeCopy({'I', 'M', 'G', 0, 1, 2}), FitError);
}

// However large the source, the view never decodes it above the copy's size, or above the
// largest copy (8192 px) at its own size.
TEST(CompareDecode, A100MegapixelSourceIsDecodedAtABoundedSize) {
    TempDir dir;
    PhotoOptions smooth;
    smooth.detailed = false;
    writePhoto(dir / "huge.png", 12'500, 8'000, smooth);
    FitResult copy;
    copy.width = 2560;
    copy.height = 1638;
    copy.fileExtension = "jpg";
    const OriginalPicture drawn = ImageFitter::originalAsCopy(
        dir / "huge.png", FitSettings::defaults(), CropPosition::center, copy);
    EXPECT_EQ(drawn.picture.width, 2560);
    EXPECT_EQ(drawn.picture.height, 1638);
    EXPECT_EQ(drawn.sourceWidth, 12'500);
    const OriginalPicture own = ImageFitter::originalAtOwnSize(dir / "huge.png", 1'000'000);
    EXPECT_EQ(own.picture.width, 8192);
    EXPECT_EQ(own.picture.height, 5243);
}

TEST(TileDifference, FindsTheOneTileThatDiffers) {
    LumaPlane reference = plane(300, 200);
    for (std::size_t i = 0; i < reference.samples.size(); ++i)
        reference.samples[i] = std::uint8_t((i * 7919) % 251);
    LumaPlane copy = reference;
    // Blur one tile of 64 (column 2, row 1) as a heavy compression would.
    for (int y = 64; y < 128; ++y)
        for (int x = 128; x < 192; ++x)
            copy.samples[std::size_t(y) * 300 + x] = 128;
    const TileDifferences found = tileDifferences(reference, copy, 64);
    ASSERT_EQ(found.columns, 5); // the last column and row are partial tiles
    ASSERT_EQ(found.rows, 4);
    EXPECT_EQ(found.worst(), 1 * 5 + 2);
    for (int i = 0; i < int(found.values.size()); ++i) {
        if (i != found.worst()) {
            EXPECT_NEAR(found.values[std::size_t(i)], 0.0f, 1e-6f) << i;
        }
    }
    EXPECT_GT(found.largest(), 0.5f);
    const TileDifferences alike = tileDifferences(reference, reference, 64);
    EXPECT_NEAR(alike.largest(), 0.0f, 1e-6f);
}

TEST(TileDifference, PlanesOfDifferentSizesGiveNothing) {
    EXPECT_TRUE(tileDifferences(plane(64, 64), plane(64, 65)).empty());
    EXPECT_TRUE(tileDifferences(plane(0, 0), plane(0, 0)).empty());
    EXPECT_EQ(tileDifferences(plane(10, 10), plane(10, 10)).worst(), 0);
}

} // namespace
} // namespace brimly
