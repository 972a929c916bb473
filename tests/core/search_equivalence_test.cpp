// SPDX-License-Identifier: GPL-3.0-or-later
// The fit search encodes ahead on spare cores and skips repeated qualities; its answer must be
// byte for byte the one of trying every quality one after another.
#include <gtest/gtest.h>

#include <string_view>
#include <thread>
#include <vector>

#include "codec.h"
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

TEST(SearchEquivalence, SpeculativeAnswerEqualsSequential) {
    TempDir dir;
    PhotoOptions noisy;
    PhotoOptions smooth;
    smooth.detailed = false;
    PhotoOptions transparent;
    transparent.transparentHalf = true;
    writePhoto(dir / "noisy.jpg", 1600, 1200, noisy);
    writePhoto(dir / "smooth.png", 1400, 900, smooth);
    writePhoto(dir / "alpha.png", 700, 500, transparent);

    struct Case {
        const char* file;
        FitSettings settings;
    };
    const Case cases[] = {
        // bisection lands inside the range
        {"noisy.jpg", {150'000, 2560, OutputFormat::Auto, 0, 0}},
        // 0.45 fails at the first size: shrinking plus bisection
        {"noisy.jpg", {40'000, 0, OutputFormat::Jpeg, 0, 0}},
        // 0.94 fits at once
        {"smooth.png", {900'000, 2560, OutputFormat::Auto, 0, 0}},
        {"smooth.png", {12'000, 1000, OutputFormat::Jpeg, 0, 0}},
        // exact crop and a PNG that has to shrink
        {"noisy.jpg", {60'000, 2560, OutputFormat::Jpeg, 640, 640}},
        {"alpha.png", {150'000, 0, OutputFormat::Auto, 0, 0}},
    };

    StrategyGuard guard;
    for (const auto& c : cases) {
        setSearchStrategy(SearchStrategy::Sequential);
        const FitResult sequential = ImageFitter::fit(dir / c.file, c.settings, {0.3, 0.6});
        setSearchStrategy(SearchStrategy::Speculative);
        const FitResult speculative = ImageFitter::fit(dir / c.file, c.settings, {0.3, 0.6});
        EXPECT_EQ(speculative.data, sequential.data) << c.file << " " << c.settings.targetBytes;
        EXPECT_EQ(speculative.width, sequential.width);
        EXPECT_EQ(speculative.height, sequential.height);
        EXPECT_EQ(speculative.fileExtension, sequential.fileExtension);
    }
}

// Large candidates have their encodings planned from a sample of their rows. The answer must not
// depend on the sample, also when it misleads: detail only in every other band of 16 rows can
// hide the detail from a sample of 16-row bands.
TEST(SearchEquivalence, PlannedLargeCandidatesGiveTheSequentialAnswer) {
    TempDir dir;
    PhotoOptions banded;
    banded.plainBands = 16;
    // Two sizes, as the largest candidates measure more of their sample at once, and one above
    // 24 MP, whose bisection encodes the quality the sample expects next on the search's own
    // thread beside the one guessed on a spare core.
    writePhoto(dir / "large.jpg", 3600, 2400);
    writePhoto(dir / "banded.jpg", 3072, 2048, banded);
    writePhoto(dir / "huge.jpg", 6144, 4096);

    StrategyGuard guard;
    for (const char* file : {"large.jpg", "banded.jpg", "huge.jpg"}) {
        // The size of the first quality at the original size, where every limit above fits it.
        setSearchStrategy(SearchStrategy::Sequential);
        const FitSettings roomy(25'000'000, 0, OutputFormat::Jpeg, 0, 0);
        const auto first = std::int64_t(ImageFitter::fit(dir / file, roomy, {}).data.size());
        // The first quality fits; the bisection lands inside the range; the floor fails. The
        // largest image is fitted in the range only, where its encodings are paired.
        const bool huge = std::string_view(file) == "huge.jpg";
        const std::vector<std::int64_t> limits =
            huge ? std::vector<std::int64_t>{first * 4 / 5}
                 : std::vector<std::int64_t>{first, first * 4 / 5, first / 8};
        for (const std::int64_t limit : limits) {
            const FitSettings settings(limit, 0, OutputFormat::Jpeg, 0, 0);
            setSearchStrategy(SearchStrategy::Sequential);
            const FitResult sequential = ImageFitter::fit(dir / file, settings, {});
            setSearchStrategy(SearchStrategy::Speculative);
            const FitResult speculative = ImageFitter::fit(dir / file, settings, {});
            EXPECT_EQ(speculative.data, sequential.data) << file << " " << limit;
            EXPECT_EQ(speculative.width, sequential.width) << file << " " << limit;
        }
    }
}

// The sample that plans a large search: whole 16-row bands, and an encoded size that scales to
// the image's own.
TEST(RowSample, BandsOfALargeImageEstimateItsEncodedSize) {
    TempDir dir;
    writePhoto(dir / "large.jpg", 3072, 2048);
    writePhoto(dir / "short.jpg", 3072, 700);
    const auto image = codec::decodeUpright(*codec::openFile(dir / "large.jpg"), 8192);
    ASSERT_TRUE(image);
    const auto sample = codec::sampleRows(*image);
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->image.width(), 3072);
    EXPECT_EQ(sample->image.height() % 16, 0);
    EXPECT_GE(sample->image.height() / 16, 12);
    EXPECT_DOUBLE_EQ(sample->fraction, sample->image.height() / 2048.0);
    for (const double quality : {0.45, 0.8, 0.94}) {
        const double whole = double(codec::encodeJpeg(*image, quality)->size());
        const double estimate =
            double(codec::encodeJpeg(sample->image, quality)->size()) / sample->fraction;
        EXPECT_NEAR(estimate / whole, 1.0, 0.05) << quality;
    }

    const auto shortImage = codec::decodeUpright(*codec::openFile(dir / "short.jpg"), 8192);
    ASSERT_TRUE(shortImage);
    EXPECT_FALSE(codec::sampleRows(*shortImage)) << "too few rows to stand for the image";
}

TEST(SearchEquivalence, FitsRunningSideBySideGiveTheSameAnswer) {
    TempDir dir;
    writePhoto(dir / "a.jpg", 1500, 1000);
    const FitSettings settings(120'000, 2560, OutputFormat::Auto, 0, 0);
    const FitResult alone = ImageFitter::fit(dir / "a.jpg", settings, CropPosition::center);

    std::vector<FitResult> results(6);
    std::vector<std::thread> threads;
    for (auto& result : results)
        threads.emplace_back(
            [&] { result = ImageFitter::fit(dir / "a.jpg", settings, CropPosition::center); });
    for (auto& t : threads)
        t.join();
    for (const auto& result : results)
        EXPECT_EQ(result.data, alone.data);
}

} // namespace
} // namespace brimly
