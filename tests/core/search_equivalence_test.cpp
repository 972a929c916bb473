// The fit search encodes ahead on spare cores and skips repeated qualities; its answer must be
// byte for byte the one of trying every quality one after another.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "fixtures.h"
#include "image_fitter.h"
#include "search_strategy.h"

namespace brimly {
namespace {

using test::PhotoOptions;
using test::TempDir;
using test::writePhoto;

class StrategyGuard {
public:
    ~StrategyGuard() { setSearchStrategy(SearchStrategy::Speculative); }
};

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

TEST(SearchEquivalence, FitsRunningSideBySideGiveTheSameAnswer) {
    TempDir dir;
    writePhoto(dir / "a.jpg", 1500, 1000);
    const FitSettings settings(120'000, 2560, OutputFormat::Auto, 0, 0);
    const FitResult alone = ImageFitter::fit(dir / "a.jpg", settings, CropPosition::center);

    std::vector<FitResult> results(6);
    std::vector<std::thread> threads;
    for (auto& result : results)
        threads.emplace_back([&] { result = ImageFitter::fit(dir / "a.jpg", settings, CropPosition::center); });
    for (auto& t : threads)
        t.join();
    for (const auto& result : results)
        EXPECT_EQ(result.data, alone.data);
}

} // namespace
} // namespace brimly
