// SPDX-License-Identifier: GPL-3.0-or-later
// The quality and size search of fit(): first quality 0.94, floor 0.45, nine bisection steps,
// then 80 % shrinking in flexible mode. The JPEG cases compare the engine with the same search
// run over the sizes of a reference encoder; an opaque 8-bit sRGB PNG at its own size is the
// one source whose first candidate is known pixel for pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "crafted_files.h"
#include "engine_checks.h"
#include "fixtures.h"
#include "image_fitter.h"
#include "quality_bisection.h"
#include "reference_codec.h"

namespace brimly {
namespace {

namespace fs = std::filesystem;
using namespace brimly::test;

int libjpegQuality(double q) {
    return std::clamp(int(std::lround(q * 100)), 1, 100);
}

/// Sizes of the reference encodings of one source, by libjpeg quality.
class ReferenceSizes {
  public:
    explicit ReferenceSizes(fs::path source) : source_(std::move(source)) {}
    std::int64_t at(int quality) {
        auto it = sizes_.find(quality);
        if (it == sizes_.end())
            it =
                sizes_.emplace(quality, std::int64_t(referenceJpeg(source_, quality).size())).first;
        return it->second;
    }

  private:
    fs::path source_;
    std::map<int, std::int64_t> sizes_;
};

/// The quality search of one size attempt over the reference sizes: the libjpeg quality of
/// the answer, or nothing when even the floor does not fit.
std::optional<int> searchedQuality(ReferenceSizes& sizes, std::int64_t limit) {
    if (sizes.at(libjpegQuality(0.94)) <= limit)
        return libjpegQuality(0.94);
    if (sizes.at(libjpegQuality(0.45)) > limit)
        return std::nullopt;
    const QualityRange left = bisectQuality(QualityRange{0.45, 0.94}, [&](QualityRange r, int) {
        return sizes.at(libjpegQuality(r.mid())) <= limit;
    });
    return libjpegQuality(left.low);
}

// The bisection rule itself: which qualities nine steps visit, and where they end, for a
// given answer at each step ('1' fits, '0' does not).
TEST(QualityBisection, VisitsAndEndsWhereTheAnswersLead) {
    const struct {
        QualityRange range;
        const char* answers;
        std::vector<int> visited;
        int answer;
    } cases[] = {
        {{0.45, 0.94}, "000000000", {70, 57, 51, 48, 47, 46, 45, 45, 45}, 45},
        {{0.45, 0.94}, "111111111", {70, 82, 88, 91, 92, 93, 94, 94, 94}, 94},
        {{0.45, 0.94}, "101010101", {70, 82, 76, 79, 77, 78, 78, 78, 78}, 78},
        {{0.45, 0.94}, "110000001", {70, 82, 88, 85, 83, 83, 82, 82, 82}, 82},
        {{0.45, 0.94}, "011111110", {70, 57, 63, 66, 68, 69, 69, 69, 69}, 69},
        // Above the first quality (a minimum not reached): only 95–100 are left.
        {{0.94, 1.0}, "111111111", {97, 99, 99, 100, 100, 100, 100, 100, 100}, 100},
        {{0.94, 1.0}, "000000000", {97, 96, 95, 94, 94, 94, 94, 94, 94}, 94},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers);
        std::vector<int> visited;
        std::vector<int> stepsLeft;
        const QualityRange left = bisectQuality(c.range, [&](QualityRange r, int left) {
            const std::size_t step = visited.size();
            visited.push_back(libjpegQuality(r.mid()));
            stepsLeft.push_back(left);
            return c.answers[step] == '1';
        });
        EXPECT_EQ(visited, c.visited);
        EXPECT_EQ(libjpegQuality(left.low), c.answer);
        EXPECT_EQ(stepsLeft, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1}));
        // What runs ahead guesses from the same rule: the first level of the next two steps.
        const auto ahead = midpoints(c.range, 2);
        ASSERT_EQ(ahead.size(), 3u);
        EXPECT_EQ(libjpegQuality(ahead[0]), c.visited[0]);
        EXPECT_EQ(libjpegQuality(ahead[c.answers[0] == '1' ? 2 : 1]), c.visited[1]);
    }
}

class FitSearch : public ::testing::Test {
  protected:
    void SetUp() override {
        writePhoto(source(), 400, 300);
        // The reference encoder must read back as the quality it was given, and the source must
        // be big enough that the floor needs more than the smallest valid limit.
        ASSERT_EQ(jpegQualityOf(referenceJpeg(source(), 94)), 94);
        ASSERT_EQ(jpegQualityOf(referenceJpeg(source(), 45)), 45);
        ASSERT_GT(sizes.at(45), 12'000);
        ASSERT_GT(sizes.at(94), sizes.at(45));
    }
    fs::path source() const { return dir / "photo.png"; }

    FitResult fitJpeg(std::int64_t limit) {
        return ImageFitter::fit(source(), flexible(limit, 0, OutputFormat::Jpeg),
                                CropPosition::center);
    }

    TempDir dir;
    ReferenceSizes sizes{dir / "photo.png"};
};

TEST_F(FitSearch, FirstQualityIsTakenWhenItFits) {
    for (auto format : {OutputFormat::Jpeg, OutputFormat::Auto}) {
        const auto settings = flexible(25'000'000, 0, format);
        const auto result = ImageFitter::fit(source(), settings, CropPosition::center);
        checkFittedCopy(result, settings);
        EXPECT_EQ(result.width, 400);
        EXPECT_EQ(result.height, 300);
        // Higher qualities would fit too; 0.94 is the answer.
        EXPECT_EQ(jpegQualityOf(result.data), 94);
        EXPECT_EQ(std::int64_t(result.data.size()), sizes.at(94))
            << "reference encoder differs from the engine";
    }
    // A limit of exactly that size still takes it.
    const auto atLimit = fitJpeg(sizes.at(94));
    EXPECT_EQ(jpegQualityOf(atLimit.data), 94);
    EXPECT_EQ(std::int64_t(atLimit.data.size()), sizes.at(94));
}

TEST_F(FitSearch, BisectionMatchesTheSearchOverReferenceSizes) {
    std::vector<std::int64_t> limits = {sizes.at(94) - 1, sizes.at(45), sizes.at(45) + 1};
    for (int q = 50; q <= 90; q += 5) {
        limits.push_back(sizes.at(q));
        limits.push_back(sizes.at(q) - 1);
        limits.push_back((sizes.at(q) + sizes.at(q + 1)) / 2);
    }
    for (auto limit : limits) {
        SCOPED_TRACE("limit " + std::to_string(limit));
        const auto expected = searchedQuality(sizes, limit);
        ASSERT_TRUE(expected.has_value());
        FitResult result;
        ASSERT_NO_THROW(result = fitJpeg(limit));
        EXPECT_EQ(result.width, 400) << "the floor fits, so the first size is kept";
        EXPECT_EQ(result.height, 300);
        EXPECT_EQ(jpegQualityOf(result.data), *expected);
        EXPECT_EQ(std::int64_t(result.data.size()), sizes.at(*expected));
        EXPECT_LE(std::int64_t(result.data.size()), limit);
        EXPECT_NO_THROW(ImageFitter::verify(result, flexible(limit, 0, OutputFormat::Jpeg)));
    }
}

TEST_F(FitSearch, BelowTheFloorTheCopyShrinksToEightyPercent) {
    const auto limit = sizes.at(45) - 1;
    const auto settings = flexible(limit, 0, OutputFormat::Jpeg);
    FitResult result;
    ASSERT_NO_THROW(result = fitJpeg(limit));
    EXPECT_EQ(result.width, 320);
    EXPECT_EQ(result.height, 240);
    checkFittedCopy(result, settings);
    const auto quality = jpegQualityOf(result.data);
    ASSERT_TRUE(quality.has_value());
    EXPECT_GE(*quality, 45);
    EXPECT_LE(*quality, 94);
}

TEST(FitShrink, SizeAttemptsTruncateEachSideAndStopBelow64) {
    TempDir dir;
    // Partly transparent noise: PNG in automatic format, about 4 bytes per pixel.
    writeNoiseRgba(dir / "noise.png", 100, 79);
    const auto first =
        ImageFitter::fit(dir / "noise.png", flexible(25'000'000), CropPosition::center);
    ASSERT_EQ(first.fileExtension, "png");
    ASSERT_EQ(first.width, 100);
    ASSERT_EQ(first.height, 79);

    // Each limit one byte below the previous copy forces the next size: 100 × 79 → 80 × 63 →
    // 64 × 50 → (51 × 40 is below 64 px) unreachable.
    const std::pair<std::int64_t, std::int64_t> sequence[] = {{80, 63}, {64, 50}};
    std::int64_t limit = std::int64_t(first.data.size()) - 1;
    for (const auto& [w, h] : sequence) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        ASSERT_GE(limit, 10'000) << "fixture compresses too well for this check";
        std::int64_t next = 0;
        for (auto format : {OutputFormat::Auto, OutputFormat::Png}) {
            const auto settings = flexible(limit, 0, format);
            FitResult r;
            ASSERT_NO_THROW(
                r = ImageFitter::fit(dir / "noise.png", settings, CropPosition::center));
            EXPECT_EQ(r.width, w);
            EXPECT_EQ(r.height, h);
            EXPECT_EQ(r.fileExtension, "png")
                << "a PNG that is too large is never turned into a JPEG";
            checkFittedCopy(r, settings);
            next = std::int64_t(r.data.size()) - 1;
        }
        limit = next;
    }
    ASSERT_GE(limit, 10'000) << "fixture compresses too well for this check";
    EXPECT_EQ(outcomeOf([&] {
                  ImageFitter::fit(dir / "noise.png", flexible(limit), CropPosition::center);
              }),
              "targetUnreachable");
}

TEST(FitShrink, SmallSourceThatDoesNotFitIsUnreachableAtOnce) {
    TempDir dir;
    // 63 × 63 noise is about 16 KB as PNG; the next size would be 50 × 50, below 64 px.
    writeNoiseRgba(dir / "noise.png", 63, 63);
    EXPECT_EQ(outcomeOf([&] {
                  ImageFitter::fit(dir / "noise.png", flexible(10'000), CropPosition::center);
              }),
              "targetUnreachable");
    // With room it comes back at its own size.
    const auto r = ImageFitter::fit(dir / "noise.png", flexible(100'000), CropPosition::center);
    EXPECT_EQ(r.width, 63);
    EXPECT_EQ(r.height, 63);
}

TEST(FitShrink, ExactModeNeverShrinks) {
    TempDir dir;
    writePhoto(dir / "photo.png", 400, 300);
    // At its own size the exact copy is the whole source: the reference sizes apply.
    ReferenceSizes sizes(dir / "photo.png");
    ASSERT_GT(sizes.at(45), 12'000);
    const auto below = exact(sizes.at(45) - 1, 400, 300, OutputFormat::Jpeg);
    EXPECT_EQ(outcomeOf([&] { ImageFitter::fit(dir / "photo.png", below, CropPosition::center); }),
              "exactTargetUnreachable");
    const auto limit = (sizes.at(70) + sizes.at(71)) / 2;
    const auto settings = exact(limit, 400, 300, OutputFormat::Jpeg);
    const auto r = ImageFitter::fit(dir / "photo.png", settings, CropPosition::center);
    EXPECT_EQ(r.width, 400);
    EXPECT_EQ(r.height, 300);
    EXPECT_EQ(jpegQualityOf(r.data), searchedQuality(sizes, limit));
    checkFittedCopy(r, settings);
}

} // namespace
} // namespace brimly
