// SPDX-License-Identifier: GPL-3.0-or-later
// preview(): small upright images for display, bounded to 1…1600 px on the longest side.
#include <gtest/gtest.h>

#include <stop_token>

#include "engine_checks.h"
#include "fixtures.h"
#include "image_fitter.h"
#include "reference_codec.h"

namespace brimly {
namespace {

namespace fs = std::filesystem;
using namespace brimly::test;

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
        EXPECT_EQ(p.width, c.longest);
        const double aspect = std::string(c.file) == "wide.jpg" ? 2.0 : 1.5;
        EXPECT_NEAR(p.height, std::max(1.0, c.longest / aspect), 1.0);
    }
}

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
    for (int o = 1; o <= 8; ++o) {
        SCOPED_TRACE("orientation " + std::to_string(o));
        const auto path = dir / ("o" + std::to_string(o) + ".jpg");
        writeQuadrants(path, 200, 120, {red, green, blue, yellow}, o);
        PreviewImage p;
        ASSERT_NO_THROW(p = ImageFitter::preview(path, 400));
        expectWellFormed(p);
        const bool turned = o >= 5;
        ASSERT_EQ(p.width, turned ? 120 : 200);
        ASSERT_EQ(p.height, turned ? 200 : 120);
        const int xs[4] = {p.width / 4, p.width * 3 / 4, p.width / 4, p.width * 3 / 4};
        const int ys[4] = {p.height / 4, p.height / 4, p.height * 3 / 4, p.height * 3 / 4};
        for (int q = 0; q < 4; ++q) {
            const auto at = (std::size_t(ys[q]) * std::size_t(p.width) + std::size_t(xs[q])) *
                            std::size_t(p.channels);
            for (int b = 0; b < 3; ++b)
                EXPECT_NEAR(p.pixels[at + std::size_t(b)],
                            upright[std::size_t(o)][std::size_t(q)][std::size_t(b)], 40)
                    << "quadrant " << q << " band " << b;
        }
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
    const auto alphaAt = [&](int x, int y) {
        return p.pixels[(std::size_t(y) * 100 + std::size_t(x)) * 4 + 3];
    };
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
    EXPECT_EQ(outcomeOf([&] { ImageFitter::preview(dir / "photo.jpg", 400); }), "ok");
}

} // namespace
} // namespace brimly
