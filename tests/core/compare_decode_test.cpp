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
        // A first look, drawn smaller: both sides at the same reduced size (a flexible copy).
        const PreviewImage small = ImageFitter::decodeCopy(copy.data, 150);
        const OriginalPicture smallOriginal =
            ImageFitter::originalAsCopy(dir / "photo.png", c.settings, c.crop, copy, 150);
        if (!c.settings.isExact()) {
            EXPECT_EQ(std::max(small.width, small.height), 150);
            EXPECT_EQ(smallOriginal.picture.width, small.width);
            EXPECT_EQ(smallOriginal.picture.height, small.height);
        }
    }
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
