// SPDX-License-Identifier: GPL-3.0-or-later
// BMPs give exactly their pixels however large they are, however many are fitted side by side
// and whatever state the temporary folder is in: the copy of a BMP is the copy of a PNG with
// the same pixels. (ImageMagick's pixel cache, once it moved to a file, came out striped and
// different from run to run, garbage when its writes failed, and unreadable when two large
// BMPs were fitted at once.)
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "fixtures.h"
#include "hostile_files.h"
#include "outcome.h"

namespace brimly::test {
namespace {

std::vector<std::uint8_t> copyOf(const std::filesystem::path& path, const FitSettings& settings) {
    return ImageFitter::fit(path, settings, CropPosition::center).data;
}

TEST(BmpPixels, LargeAndSideBySideBmpsGiveTheCopiesOfTheSamePng) {
    TempDir dir;
    // 12.8 MP: above the size at which ImageMagick's cache went to a file.
    writePhoto(dir / "large.bmp", 4000, 3200);
    writePhoto(dir / "large.png", 4000, 3200);
    for (const FitSettings& settings : {FitSettings(25'000'000, 0, OutputFormat::Jpeg, 0, 0),
                                        FitSettings(1'000'000, 1000, OutputFormat::Jpeg, 0, 0)}) {
        SCOPED_TRACE(settings.maxEdge);
        EXPECT_EQ(copyOf(dir / "large.bmp", settings), copyOf(dir / "large.png", settings));
    }

    // Eight at once, which together passed ImageMagick's in-memory cache.
    writePhoto(dir / "photo.bmp", 2000, 1500);
    writePhoto(dir / "photo.png", 2000, 1500);
    const FitSettings settings(25'000'000, 0, OutputFormat::Jpeg, 0, 0);
    const std::vector<std::uint8_t> expected = copyOf(dir / "photo.png", settings);
    std::vector<std::vector<std::uint8_t>> copies(8);
    std::vector<std::thread> fits;
    for (auto& copy : copies)
        fits.emplace_back([&] { copy = copyOf(dir / "photo.bmp", settings); });
    for (auto& fit : fits)
        fit.join();
    for (const auto& copy : copies)
        EXPECT_TRUE(copy == expected);
}

// The outcome and the copy's digest of a fit in a helper process whose files cannot grow past
// 64 KiB, as when the temporary folder is full: every write beyond that fails (EFBIG).
std::pair<std::string, std::string> fitWithFullDisk(const std::filesystem::path& warmUp,
                                                    const std::filesystem::path& image) {
    const std::string command = "trap '' XFSZ; ulimit -f 64; '" +
                                std::string(BRIMLY_PEAK_RSS_HELPER) + "' fit '" + warmUp.string() +
                                "' '" + image.string() + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    char line[256] = {};
    if (!pipe || !std::fgets(line, sizeof line, pipe.get()))
        return {"helper died", ""};
    std::istringstream in(line);
    std::string outcome, rss, address, digest;
    in >> outcome >> rss >> address >> digest;
    return {outcome, digest};
}

TEST(BmpPixels, AFullTemporaryFolderChangesNoPixel) {
    TempDir dir;
    writePhoto(dir / "warm-up.png", 64, 48);
    writePhoto(dir / "large.bmp", 4000, 3200);
    writePhoto(dir / "large.png", 4000, 3200);
    const auto bmp = fitWithFullDisk(dir / "warm-up.png", dir / "large.bmp");
    const auto png = fitWithFullDisk(dir / "warm-up.png", dir / "large.png");
    EXPECT_EQ(png.first, "ok");
    EXPECT_EQ(bmp.first, "ok");
    EXPECT_EQ(bmp.second, png.second);
}

// Two 100 MP run-length BMPs at once both fit (they used to fail as unreadable together, one
// at a time they worked).
TEST(BmpPixels, TwoHundredMegapixelBmpsSideBySideBothFit) {
    TempDir dir;
    writeFile(dir / "a.bmp", hostile::bmpRleBomb(10'000, 10'000));
    writeFile(dir / "b.bmp", hostile::bmpRleBomb(10'000, 10'000));
    std::string outcomes[2];
    std::thread a([&] { outcomes[0] = fitOutcome(dir / "a.bmp"); });
    std::thread b([&] { outcomes[1] = fitOutcome(dir / "b.bmp"); });
    a.join();
    b.join();
    EXPECT_EQ(outcomes[0], "ok");
    EXPECT_EQ(outcomes[1], "ok");
}

} // namespace
} // namespace brimly::test
