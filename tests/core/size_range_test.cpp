// SPDX-License-Identifier: GPL-3.0-or-later
// A copy's smallest size and its stated print resolution: the quality raised above the first
// one when the first stays under the minimum, and the density written into JPEG and PNG.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec.h"
#include "core_text.h"
#include "engine_checks.h"
#include "fixtures.h"
#include "image_fitter.h"
#include "search_strategy.h"

namespace brimly {
namespace {

using test::PhotoOptions;
using test::StrategyGuard;
using test::TempDir;
using test::writePhoto;

FitSettings jpegAtOriginalSize(std::int64_t limit, std::int64_t minBytes) {
    FitSettings settings(limit, 0, OutputFormat::Jpeg, 0, 0);
    settings.minBytes = minBytes;
    settings.reencode = true; // the encodings of the search, never the source kept as it is
    return settings;
}

FitError::Kind failureOf(const std::filesystem::path& path, const FitSettings& settings) {
    try {
        ImageFitter::fit(path, settings, CropPosition::center);
    } catch (const FitError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "the fit succeeded";
    return FitError::Kind::invalidSettings;
}

// The plain reference: the candidate (the source at its own size) encoded at every quality
// from 100 down to 94, one after another; the first that fits the limit.
std::vector<std::uint8_t> highestQualityThatFits(const std::filesystem::path& path, int longest,
                                                 std::int64_t limit) {
    const auto candidate = codec::decodeUpright(*codec::openFile(path), longest);
    for (int q = 100; q >= 94; --q) {
        auto bytes = codec::encodeJpeg(*candidate, q / 100.0);
        if (std::int64_t(bytes->size()) <= limit)
            return *bytes;
    }
    return {};
}

// A small, flat image fits easily at the first quality; a minimum above that copy raises the
// quality as far as the limit allows, by either strategy, and gives the answer of trying each
// quality in turn. Where even that stays under the minimum, the image fails naming both sizes.
TEST(MinimumSize, RaisesTheQualityAboveTheFirstToTheHighestThatFits) {
    TempDir dir;
    PhotoOptions smooth;
    smooth.detailed = false;
    writePhoto(dir / "flat.jpg", 900, 700, smooth);
    const auto path = dir / "flat.jpg";
    const auto candidate = codec::decodeUpright(*codec::openFile(path), 900);
    const auto sizeAt = [&](int q) {
        return std::int64_t(codec::encodeJpeg(*candidate, q / 100.0)->size());
    };
    const std::int64_t at94 = sizeAt(94);
    const std::int64_t at97 = sizeAt(97);
    const std::int64_t at98 = sizeAt(98);
    const std::int64_t at100 = sizeAt(100);
    ASSERT_GE(at94, 10'000) << "the fixture must allow a limit just above its first copy";
    ASSERT_LT(at94, at97);
    ASSERT_LT(at97 + 1, at98);
    ASSERT_LT(at98, at100);

    // Without a minimum, or with one the first copy reaches, the search is unchanged.
    const FitResult plain = ImageFitter::fit(path, jpegAtOriginalSize(25'000'000, 0), {});
    ASSERT_EQ(std::int64_t(plain.data.size()), at94);
    EXPECT_EQ(ImageFitter::fit(path, jpegAtOriginalSize(25'000'000, at94), {}).data, plain.data);

    const std::int64_t minimum = at94 + 1;
    StrategyGuard guard;
    for (const std::int64_t limit : {at100 + 1000, (at97 + at98) / 2}) {
        const FitSettings settings = jpegAtOriginalSize(limit, minimum);
        const auto reference = highestQualityThatFits(path, 900, limit);
        setSearchStrategy(SearchStrategy::Sequential);
        const FitResult sequential = ImageFitter::fit(path, settings, {});
        setSearchStrategy(SearchStrategy::Speculative);
        const FitResult speculative = ImageFitter::fit(path, settings, {});
        EXPECT_EQ(sequential.data, reference) << limit;
        EXPECT_EQ(speculative.data, reference) << limit;
        EXPECT_EQ(speculative.width, 900) << "the pixel size is never changed to reach a minimum";
    }
    EXPECT_EQ(highestQualityThatFits(path, 900, at100 + 1000).size(), std::size_t(at100));
    EXPECT_EQ(highestQualityThatFits(path, 900, (at97 + at98) / 2).size(), std::size_t(at97));

    // Only the first quality fits the limit, or even the highest stays under the minimum.
    struct Unreachable {
        std::int64_t limit;
        std::int64_t minimum;
        std::int64_t best;
    };
    for (const Unreachable& c :
         {Unreachable{at94 + 2, at94 + 1, at94}, Unreachable{at100 * 3, at100 * 2, at100}}) {
        try {
            ImageFitter::fit(path, jpegAtOriginalSize(c.limit, c.minimum), {});
            ADD_FAILURE() << "a copy under the minimum was accepted";
        } catch (const FitError& error) {
            EXPECT_EQ(error.kind(), FitError::Kind::belowMinimum);
            EXPECT_EQ(std::string(errorDescription(error)), belowMinimumMessage(c.best, c.minimum));
        }
    }
}

TEST(MinimumSize, MessageNamesBothSizesDistinctly) {
    EXPECT_EQ(belowMinimumMessage(14'210, 20'000),
              "The best copy is 14 KB; the form asks for at least 20 KB.");
    // Sizes that read alike in KB are given in bytes.
    EXPECT_EQ(belowMinimumMessage(19'700, 20'000),
              "The best copy is 19,700 bytes; the form asks for at least 20,000 bytes.");
}

// A PNG is lossless: its one encoding reaches the minimum or the image fails.
TEST(MinimumSize, PngReachesItOrFails) {
    TempDir dir;
    writePhoto(dir / "photo.png", 300, 200);
    const auto path = dir / "photo.png";
    FitSettings settings(25'000'000, 0, OutputFormat::Png, 0, 0);
    const FitResult plain = ImageFitter::fit(path, settings, {});
    const auto size = std::int64_t(plain.data.size());

    settings.minBytes = size;
    EXPECT_EQ(ImageFitter::fit(path, settings, {}).data, plain.data);
    settings.minBytes = size + 1;
    EXPECT_EQ(failureOf(path, settings), FitError::Kind::belowMinimum);
}

TEST(MinimumSize, VerificationRefusesACopyUnderIt) {
    TempDir dir;
    writePhoto(dir / "a.jpg", 400, 300);
    FitSettings settings(25'000'000, 0, OutputFormat::Jpeg, 0, 0);
    const FitResult result = ImageFitter::fit(dir / "a.jpg", settings, {});
    settings.minBytes = std::int64_t(result.data.size()) + 1;
    EXPECT_THROW(ImageFitter::verify(result, settings), FitError);
    settings.minBytes = std::int64_t(result.data.size());
    EXPECT_NO_THROW(ImageFitter::verify(result, settings));
}

// The resolution stated is the one asked for, as the imaging library reads it back, in JPEG and
// PNG; without one neither states any. The pixels are the same either way.
TEST(PrintResolution, CopiesStateTheDpiAskedForAndNothingElse) {
    TempDir dir;
    writePhoto(dir / "a.jpg", 500, 400);
    for (const OutputFormat format : {OutputFormat::Jpeg, OutputFormat::Png}) {
        FitSettings settings(25'000'000, 0, format, 0, 0);
        const FitResult plain = ImageFitter::fit(dir / "a.jpg", settings, {});
        for (const int dpi : {72, 300, 1200}) {
            settings.dpi = dpi;
            const FitResult stated = ImageFitter::fit(dir / "a.jpg", settings, {});
            EXPECT_EQ(codec::statedPixelsPerInch(stated.data.data(), stated.data.size()), dpi);
            const test::Decoded decoded = test::decode(stated.data);
            EXPECT_NEAR(decoded.xres * 25.4, dpi, 0.05) << dpi;
            EXPECT_EQ(decoded.pixels, test::decode(plain.data).pixels);
            EXPECT_EQ(stated.data.size(),
                      plain.data.size() + (format == OutputFormat::Png ? 21 : 18));
        }
        EXPECT_EQ(codec::statedPixelsPerInch(plain.data.data(), plain.data.size()), std::nullopt);
    }
}

TEST(PrintResolution, OutOfRangeIsInvalid) {
    for (const std::int64_t dpi : {71, 1201, -1}) {
        FitSettings settings = FitSettings::defaults();
        settings.dpi = dpi;
        EXPECT_FALSE(settings.isValid()) << dpi;
    }
    FitSettings settings = FitSettings::defaults();
    settings.minBytes = settings.targetBytes;
    EXPECT_FALSE(settings.isValid()) << "a minimum must be below the limit";
}

} // namespace
} // namespace brimly
