// SPDX-License-Identifier: GPL-3.0-or-later
// What fit() hands back: format choice, transparency, pixel size, crop placement, upright
// orientation, clean sRGB copies without metadata, and the errors of exact mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <limits>
#include <stop_token>
#include <thread>

#include "crafted_files.h"
#include "engine_checks.h"
#include "fixtures.h"
#include "image_fitter.h"
#include "reference_codec.h"

namespace brimly {
namespace {

namespace fs = std::filesystem;
using namespace brimly::test;

constexpr Rgb red{220, 30, 30}, green{30, 200, 40}, blue{30, 40, 220}, yellow{230, 220, 30};

bool near(const Decoded& d, int x, int y, const Rgb& c, int tolerance = 40) {
    for (int b = 0; b < 3; ++b)
        if (std::abs(d.pixel(x, y, b) - int(c[std::size_t(b)])) > tolerance)
            return false;
    return true;
}

std::string rgbAt(const Decoded& d, int x, int y) {
    return "(" + std::to_string(d.pixel(x, y, 0)) + "," + std::to_string(d.pixel(x, y, 1)) + "," +
           std::to_string(d.pixel(x, y, 2)) + ")";
}

FitResult fitOk(const fs::path& path, const FitSettings& settings,
                const CropPosition& crop = CropPosition::center) {
    try {
        return ImageFitter::fit(path, settings, crop);
    } catch (const FitError& e) {
        ADD_FAILURE() << path.filename() << ": " << caseName(e.kind());
    } catch (const std::exception& e) {
        ADD_FAILURE() << path.filename() << ": " << e.what();
    }
    return {};
}

// ---- settings -------------------------------------------------------------------------------

TEST(FitSettingsCheck, InvalidSettingsOrCropAreRefusedFirst) {
    // The file does not exist: settings are checked before the source is opened.
    const fs::path missing = "/nonexistent/brimly/photo.jpg";
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<FitSettings, CropPosition> cases[] = {
        {flexible(9'999), CropPosition::center},
        {flexible(25'000'001), CropPosition::center},
        {flexible(0), CropPosition::center},
        {flexible(500'000, 63), CropPosition::center},
        {flexible(500'000, 8193), CropPosition::center},
        {flexible(500'000, -1), CropPosition::center},
        {FitSettings(500'000, 0, OutputFormat::Auto, 100, 0), CropPosition::center},
        {FitSettings(500'000, 0, OutputFormat::Auto, 0, 100), CropPosition::center},
        {exact(500'000, 63, 100), CropPosition::center},
        {exact(500'000, 100, 4097), CropPosition::center},
        {exact(500'000, 100, 100), CropPosition(nan, 0.5)},
        {exact(500'000, 100, 100), CropPosition(0.5, inf)},
        {exact(500'000, 100, 100), CropPosition(1.0000001, 0.5)},
        {exact(500'000, 100, 100), CropPosition(0.5, -0.0001)},
        // The crop is checked in flexible mode too.
        {flexible(500'000), CropPosition(nan, nan)},
    };
    for (const auto& [settings, crop] : cases) {
        EXPECT_EQ(outcomeOf([&] { ImageFitter::fit(missing, settings, crop); }), "invalidSettings")
            << settings.targetBytes << " " << settings.maxEdge << " " << settings.exactWidth << "x"
            << settings.exactHeight << " crop " << crop.x << "," << crop.y;
    }
    // Settings come before cancellation, and cancellation before the source.
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_EQ(outcomeOf([&] {
                  ImageFitter::fit(missing, flexible(1), CropPosition::center, stopped.get_token());
              }),
              "invalidSettings");
    EXPECT_EQ(outcomeOf([&] {
                  ImageFitter::fit(missing, flexible(500'000), CropPosition::center,
                                   stopped.get_token());
              }),
              "cancelled");
    EXPECT_EQ(
        outcomeOf([&] { ImageFitter::fit(missing, flexible(500'000), CropPosition::center); }),
        "unreadable");
}

// ---- format and transparency ----------------------------------------------------------------

TEST(FitFormat, AutomaticFollowsRealTransparency) {
    TempDir dir;
    PhotoOptions opaque;
    PhotoOptions opaqueAlpha;
    opaqueAlpha.alpha = true; // an alpha channel that is 255 everywhere
    PhotoOptions onePixel;
    onePixel.transparentPixels = 1; // the top-left pixel has alpha 254
    PhotoOptions half;
    half.transparentHalf = true;
    half.detailed = false;
    // 16-bit alpha rounds to 8 bits: 65300 is 254 (transparent), 65500 is 255 (opaque).
    PhotoOptions deep254;
    deep254.sixteenBit = true;
    deep254.transparentPixels = 1;
    deep254.transparentAlpha16 = 65300;
    PhotoOptions deep255 = deep254;
    deep255.transparentAlpha16 = 65500;
    writePhoto(dir / "alpha-65300.png", 160, 120, deep254);
    writePhoto(dir / "alpha-65500.png", 160, 120, deep255);
    writePhoto(dir / "opaque.png", 160, 120, opaque);
    writePhoto(dir / "opaque-alpha.png", 160, 120, opaqueAlpha);
    writePhoto(dir / "one-pixel.png", 160, 120, onePixel);
    writePhoto(dir / "half.png", 160, 120, half);
    writePhoto(dir / "opaque.jpg", 160, 120, opaque);
    writePhoto(dir / "half.gif", 160, 120, half);
    writePhoto(dir / "half.heic", 160, 120, half);
    writePhoto(dir / "half.tif", 160, 120, half);

    struct Case {
        const char* file;
        OutputFormat format;
        const char* extension;
        int bands;
    };
    const Case cases[] = {
        {"opaque.jpg", OutputFormat::Auto, "jpg", 3},
        {"opaque.png", OutputFormat::Auto, "jpg", 3},
        {"opaque-alpha.png", OutputFormat::Auto, "jpg", 3},
        {"one-pixel.png", OutputFormat::Auto, "png", 4},
        {"alpha-65300.png", OutputFormat::Auto, "png", 4},
        {"alpha-65500.png", OutputFormat::Auto, "jpg", 3},
        {"half.png", OutputFormat::Auto, "png", 4},
        {"one-pixel.png", OutputFormat::Jpeg, "jpg", 3},
        {"half.png", OutputFormat::Jpeg, "jpg", 3},
        {"opaque.jpg", OutputFormat::Png, "png", 3},
        {"opaque-alpha.png", OutputFormat::Png, "png", 3},
        {"half.png", OutputFormat::Png, "png", 4},
        {"half.gif", OutputFormat::Auto, "png", 4},
        {"half.gif", OutputFormat::Jpeg, "jpg", 3},
        {"half.heic", OutputFormat::Auto, "png", 4},
        {"half.tif", OutputFormat::Auto, "png", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " as " + std::string(rawValue(c.format)));
        const auto settings = flexible(2'000'000, 0, c.format);
        const auto result = fitOk(dir / c.file, settings);
        EXPECT_EQ(result.fileExtension, c.extension);
        EXPECT_EQ(result.width, 160);
        EXPECT_EQ(result.height, 120);
        const auto d = checkFittedCopy(result, settings);
        EXPECT_EQ(d.bands, c.bands);
    }
}

TEST(FitFormat, KeptTransparencyAndWhiteBackground) {
    TempDir dir;
    PhotoOptions onePixel;
    onePixel.transparentPixels = 1;
    onePixel.detailed = false;
    writePhoto(dir / "one-pixel.png", 100, 80, onePixel);
    PhotoOptions half;
    half.transparentHalf = true;
    half.detailed = false;
    writePhoto(dir / "half.png", 100, 80, half);

    // PNG keeps the one semi-transparent pixel exactly; everything else stays opaque.
    const auto kept = decode(fitOk(dir / "one-pixel.png", flexible(2'000'000)).data);
    ASSERT_EQ(kept.bands, 4);
    EXPECT_EQ(kept.pixel(0, 0, 3), 254);
    EXPECT_EQ(kept.pixel(1, 0, 3), 255);
    EXPECT_EQ(kept.pixel(50, 40, 3), 255);

    // Transparent areas become white in JPEG; opaque areas keep their colour.
    const auto source = decode(readFile(dir / "half.png"));
    const auto white =
        decode(fitOk(dir / "half.png", flexible(2'000'000, 0, OutputFormat::Jpeg)).data);
    ASSERT_EQ(white.bands, 3);
    for (int y : {5, 40, 75}) {
        EXPECT_TRUE(near(white, 90, y, {255, 255, 255}, 6)) << rgbAt(white, 90, y);
        EXPECT_TRUE(
            near(white, 20, y,
                 {std::uint8_t(source.pixel(20, y, 0)), std::uint8_t(source.pixel(20, y, 1)),
                  std::uint8_t(source.pixel(20, y, 2))},
                 12))
            << rgbAt(white, 20, y);
    }
    const auto png =
        decode(fitOk(dir / "half.png", flexible(2'000'000, 0, OutputFormat::Png)).data);
    ASSERT_EQ(png.bands, 4);
    EXPECT_EQ(png.pixel(90, 40, 3), 0);
    EXPECT_EQ(png.pixel(20, 40, 3), 255);
}

TEST(FitFormat, SemiTransparentPixelsOverWhite) {
    TempDir dir;
    writeSolidRgba(dir / "glass.png", 80, 60, {200, 0, 40}, 128);
    // JPEG: composed over white, c × a + 255 × (1 − a).
    const auto jpeg =
        decode(fitOk(dir / "glass.png", flexible(2'000'000, 0, OutputFormat::Jpeg)).data);
    ASSERT_EQ(jpeg.bands, 3);
    const double a = 128.0 / 255.0;
    const Rgb over{std::uint8_t(std::lround(200 * a + 255 * (1 - a))),
                   std::uint8_t(std::lround(255 * (1 - a))),
                   std::uint8_t(std::lround(40 * a + 255 * (1 - a)))};
    EXPECT_TRUE(near(jpeg, 40, 30, over, 4)) << rgbAt(jpeg, 40, 30);
    // PNG keeps colour and alpha as they are.
    const auto png = decode(fitOk(dir / "glass.png", flexible(2'000'000)).data);
    ASSERT_EQ(png.bands, 4);
    EXPECT_TRUE(near(png, 40, 30, {200, 0, 40}, 2)) << rgbAt(png, 40, 30);
    EXPECT_NEAR(png.pixel(40, 30, 3), 128, 1);
}

// A GIF's first frame may cover only part of its screen; the rest is transparent, as web
// browsers show it: kept in a PNG copy, white in a JPEG one.
TEST(FitFormat, GifScreenOutsideItsFrameIsTransparent) {
    TempDir dir;
    // An 8 × 4 screen with a 2 × 1 frame at (2, 1): one black pixel, one white.
    writeFile(dir / "frame.gif", gifFrame(8, 4, 2, 1, 2, 1, gifCodes({4, 0, 1, 5})));
    const PreviewImage preview = ImageFitter::preview(dir / "frame.gif", 400);
    ASSERT_EQ(preview.channels, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            SCOPED_TRACE("pixel " + std::to_string(x) + ", " + std::to_string(y));
            const std::uint8_t* p = &preview.pixels[(std::size_t(y) * 8 + std::size_t(x)) * 4];
            const bool inFrame = y == 1 && (x == 2 || x == 3);
            EXPECT_EQ(p[3], inFrame ? 255 : 0);
            if (inFrame) {
                EXPECT_EQ(p[0], x == 2 ? 0 : 255);
            }
        }
    const auto png =
        checkFittedCopy(fitOk(dir / "frame.gif", flexible(100'000, 0)), flexible(100'000, 0));
    EXPECT_EQ(png.bands, 4);
    const auto settings = flexible(100'000, 0, OutputFormat::Jpeg);
    const auto jpeg = checkFittedCopy(fitOk(dir / "frame.gif", settings), settings);
    EXPECT_TRUE(near(jpeg, 0, 0, {255, 255, 255}, 8)) << rgbAt(jpeg, 0, 0);
    EXPECT_TRUE(near(jpeg, 7, 3, {255, 255, 255}, 8)) << rgbAt(jpeg, 7, 3);
}

TEST(FitFormat, TransparencyIsJudgedOnTheWholePicture) {
    TempDir dir;
    PhotoOptions half;
    half.transparentHalf = true;
    half.detailed = false;
    writePhoto(dir / "half.png", 200, 100, half);
    const auto settings = exact(2'000'000, 100, 100);
    // The frame at the left shows only opaque pixels, yet the picture uses transparency:
    // automatic format keeps it as PNG.
    const auto left = fitOk(dir / "half.png", settings, CropPosition(0, 0.5));
    EXPECT_EQ(left.fileExtension, "png");
    const auto leftPixels = checkFittedCopy(left, settings);
    const auto right = fitOk(dir / "half.png", settings, CropPosition(1, 0.5));
    EXPECT_EQ(right.fileExtension, "png");
    const auto rightPixels = checkFittedCopy(right, settings);
    ASSERT_EQ(rightPixels.bands, 4);
    EXPECT_EQ(rightPixels.pixel(50, 50, 3), 0);
    if (leftPixels.bands == 4) {
        EXPECT_EQ(leftPixels.pixel(50, 50, 3), 255);
    }
}

// ---- colour and metadata --------------------------------------------------------------------

TEST(FitColour, EverySourceBecomesPlainEightBitSrgb) {
    TempDir dir;
    struct Case {
        const char* file;
        PhotoOptions options;
    };
    PhotoOptions sixteen;
    sixteen.sixteenBit = true;
    sixteen.detailed = false;
    PhotoOptions sixteenAlpha = sixteen;
    sixteenAlpha.transparentHalf = true;
    PhotoOptions grey;
    grey.grey = true;
    grey.detailed = false;
    PhotoOptions greyAlpha = grey;
    greyAlpha.transparentHalf = true;
    PhotoOptions grey16 = grey;
    grey16.sixteenBit = true;
    PhotoOptions cmyk;
    cmyk.cmyk = true;
    cmyk.detailed = false;
    PhotoOptions lab;
    lab.lab = true;
    lab.detailed = false;
    const Case cases[] = {
        {"sixteen.png", sixteen},
        {"sixteen.tif", sixteen},
        {"sixteen-alpha.png", sixteenAlpha},
        {"grey.jpg", grey},
        {"grey.png", grey},
        {"grey16.png", grey16},
        {"grey-alpha.png", greyAlpha},
        {"cmyk.jpg", cmyk},
        {"cmyk.tif", cmyk},
        {"lab.tif", lab},
    };
    PhotoOptions plain;
    plain.detailed = false;
    writePhoto(dir / "plain.png", 120, 90, plain);
    const auto reference = decode(readFile(dir / "plain.png"));

    for (const auto& c : cases) {
        writePhoto(dir / c.file, 120, 90, c.options);
        for (auto format : {OutputFormat::Jpeg, OutputFormat::Png}) {
            SCOPED_TRACE(std::string(c.file) + " as " + std::string(rawValue(format)));
            const auto settings = flexible(2'000'000, 0, format);
            const auto result = fitOk(dir / c.file, settings);
            const auto d = checkFittedCopy(result, settings);
            ASSERT_GE(d.bands, 3);
            if (c.options.transparentHalf && format == OutputFormat::Png)
                EXPECT_EQ(d.bands, 4);
            else
                EXPECT_EQ(d.bands, 3);
            // Colours survive the conversion: compare the middle of the left half, which is
            // opaque in every fixture.
            const int x = 30, y = 45;
            if (c.options.grey) {
                EXPECT_NEAR(d.pixel(x, y, 0), d.pixel(x, y, 1), 3);
                EXPECT_NEAR(d.pixel(x, y, 1), d.pixel(x, y, 2), 3);
            } else {
                for (int b = 0; b < 3; ++b)
                    EXPECT_NEAR(d.pixel(x, y, b), reference.pixel(x, y, b), c.options.cmyk ? 30 : 8)
                        << "band " << b << " " << rgbAt(d, x, y) << " vs "
                        << rgbAt(reference, x, y);
            }
        }
    }
}

TEST(FitColour, ColourProfilesAreConvertedToSrgb) {
    TempDir dir;
    // Stored in Display P3 this red reads about (202, 54, 44); shown right it is sRGB
    // (220, 30, 30) again.
    const Rgb srgb{220, 30, 30};
    for (const char* file : {"p3.jpg", "p3.png", "p3.tif"}) {
        writeSolidInProfile(dir / file, 64, 64, srgb, "p3");
        const auto stored = decode(readFile(dir / file));
        ASSERT_GT(std::abs(stored.pixel(32, 32, 0) - 220) + std::abs(stored.pixel(32, 32, 1) - 30),
                  20)
            << "fixture is not in a wider colour space";
        for (auto format : {OutputFormat::Jpeg, OutputFormat::Png}) {
            SCOPED_TRACE(std::string(file) + " as " + std::string(rawValue(format)));
            const auto settings = flexible(2'000'000, 0, format);
            const auto d = checkFittedCopy(fitOk(dir / file, settings), settings);
            if (d.pixels.empty())
                continue;
            EXPECT_TRUE(near(d, 32, 32, srgb, 6)) << rgbAt(d, 32, 32);
        }
        const auto preview = ImageFitter::preview(dir / file, 400);
        ASSERT_EQ(preview.width, 64);
        const auto at = (32u * 64u + 32u) * std::size_t(preview.channels);
        for (int b = 0; b < 3; ++b)
            EXPECT_NEAR(preview.pixels[at + std::size_t(b)], srgb[std::size_t(b)], 6)
                << file << " preview band " << b;
    }
}

// A profile for another colour space than the pixels' would read one band as the whole
// picture; it is ignored, so the copy is that of the same pixels without a profile.
TEST(FitColour, ProfilesOfAnotherColourSpaceAreIgnored) {
    TempDir dir;
    const struct {
        const char* file;
        int bands;
        const char* space;
    } cases[] = {
        {"rgb.jpg", 3, "GRAY"},  {"rgb.tif", 3, "GRAY"},  {"rgb.png", 3, "GRAY"},
        {"grey.jpg", 1, "RGB "}, {"grey.tif", 1, "RGB "}, {"rgb.tif", 3, "CMYK"},
    };
    const auto settings = flexible(2'000'000, 0, OutputFormat::Png);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " with a " + c.space + " profile");
        writeStripesWithProfile(dir / c.file, c.bands, {});
        const auto plain = fitOk(dir / c.file, settings);
        writeStripesWithProfile(dir / c.file, c.bands, minimalProfile(c.space));
        const auto profiled = fitOk(dir / c.file, settings);
        EXPECT_EQ(decode(profiled.data).pixels, decode(plain.data).pixels);
    }
    // The same minimal profile on pixels of its own space is honoured, so it is a real profile.
    writeStripesWithProfile(dir / "grey.tif", 1, minimalProfile("GRAY"));
    const auto grey = decode(fitOk(dir / "grey.tif", settings).data);
    EXPECT_EQ(grey.bands, 3);
}

// Floating-point TIFF samples run from 0 (black) to 1 (white): grey levels, or linear light
// for RGB.
TEST(FitColour, FloatTiffsAreReadFromZeroToOne) {
    TempDir dir;
    for (const int bands : {1, 3}) {
        SCOPED_TRACE(bands == 1 ? "grey" : "RGB");
        std::vector<std::uint8_t> expected;
        writeFloatTiff(dir / "float.tif", 64, 16, bands, expected);
        const auto settings = flexible(2'000'000, 0, OutputFormat::Png);
        const auto copy = decode(fitOk(dir / "float.tif", settings).data);
        ASSERT_EQ(copy.pixels.size(), expected.size());
        int worst = 0;
        for (std::size_t i = 0; i < expected.size(); ++i)
            worst = std::max(worst, std::abs(int(copy.pixels[i]) - int(expected[i])));
        EXPECT_LE(worst, 1);
    }
    // libvips reads no half floats: such a file is refused, never made a black copy.
    writeFile(dir / "half.tif", halfFloatTiff(64, 16));
    EXPECT_EQ(outcomeOf([&] {
                  ImageFitter::fit(dir / "half.tif", flexible(2'000'000, 0), CropPosition::center);
              }),
              "unreadable");
}

TEST(FitColour, NoMetadataReachesACopy) {
    TempDir dir;
    PhotoOptions exif;
    exif.withExif = true;
    exif.orientation = 3;
    writePhoto(dir / "camera.jpg", 160, 120, exif);
    PhotoOptions cmyk;
    cmyk.cmyk = true;
    cmyk.withExif = true;
    writePhoto(dir / "profiled.jpg", 160, 120, cmyk);
    ASSERT_TRUE(containsText(readFile(dir / "camera.jpg"), "secret place"))
        << "fixture lacks its EXIF";
    const auto profiled = decode(readFile(dir / "profiled.jpg")).metadata;
    ASSERT_NE(std::find(profiled.begin(), profiled.end(), "icc-profile-data"), profiled.end())
        << "fixture lacks its ICC profile";

    for (const char* file : {"camera.jpg", "profiled.jpg"}) {
        for (auto format : {OutputFormat::Jpeg, OutputFormat::Png}) {
            for (const auto& settings :
                 {flexible(2'000'000, 0, format), exact(2'000'000, 100, 100, format)}) {
                SCOPED_TRACE(std::string(file) + " as " + std::string(rawValue(format)) +
                             (settings.isExact() ? " exact" : ""));
                const auto result = fitOk(dir / file, settings);
                checkFittedCopy(result, settings);
                EXPECT_FALSE(containsText(result.data, "secret place"));
                EXPECT_FALSE(containsText(result.data, "TestCam"));
                EXPECT_FALSE(containsText(result.data, "Exif"));
                if (result.fileExtension == "png") {
                    // Not even a resolution (pHYs), nor a profile, text or time chunk.
                    for (const std::string& chunk : pngChunkTypes(result.data))
                        EXPECT_TRUE(chunk == "IHDR" || chunk == "IDAT" || chunk == "IEND") << chunk;
                }
            }
        }
    }
}

// ---- pixel size -----------------------------------------------------------------------------

TEST(FitSize, NeverEnlargedAndBoundedByMaximumEdge) {
    TempDir dir;
    writePhoto(dir / "small.jpg", 40, 30);
    writePhoto(dir / "photo.jpg", 300, 200);
    writePhoto(dir / "portrait.png", 150, 240);
    struct Case {
        const char* file;
        std::int64_t maxEdge;
        int width, height; // height or width within one pixel where the other side is bounded
    };
    const Case cases[] = {
        {"small.jpg", 0, 40, 30},      {"small.jpg", 64, 40, 30},      {"photo.jpg", 0, 300, 200},
        {"photo.jpg", 2000, 300, 200}, {"photo.jpg", 300, 300, 200},   {"photo.jpg", 100, 100, 67},
        {"photo.jpg", 64, 64, 43},     {"portrait.png", 120, 75, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " maxEdge " + std::to_string(c.maxEdge));
        const auto settings = flexible(2'000'000, c.maxEdge);
        const auto result = fitOk(dir / c.file, settings);
        checkFittedCopy(result, settings);
        EXPECT_EQ(std::max(result.width, result.height), std::max(c.width, c.height));
        EXPECT_NEAR(double(std::min(result.width, result.height)), std::min(c.width, c.height),
                    1.0);
    }
}

TEST(FitSize, NoMaximumEdgeStillCapsAt8192) {
    TempDir dir;
    PhotoOptions smooth;
    smooth.detailed = false;
    writePhoto(dir / "wide.png", 12'000, 800, smooth);
    const auto settings = flexible(25'000'000, 0, OutputFormat::Jpeg);
    const auto result = fitOk(dir / "wide.png", settings);
    EXPECT_EQ(result.width, 8192);
    EXPECT_NEAR(double(result.height), 800.0 * 8192 / 12'000, 1.0);
    checkFittedCopy(result, settings);
}

// ---- orientation ----------------------------------------------------------------------------

/// The colour of each upright quadrant (TL, TR, BL, BR) of a stored-quadrant image shown with
/// EXIF orientation `o`.
std::array<Rgb, 4> uprightQuadrants(const std::array<Rgb, 4>& stored, int o) {
    // Stored quadrant indices: 0 TL, 1 TR, 2 BL, 3 BR. For each upright quadrant, which stored
    // quadrant lands there.
    static const int map[9][4] = {
        {0, 1, 2, 3}, // unused
        {0, 1, 2, 3}, // 1 upright
        {1, 0, 3, 2}, // 2 mirrored left–right
        {3, 2, 1, 0}, // 3 turned 180°
        {2, 3, 0, 1}, // 4 mirrored top–bottom
        {0, 2, 1, 3}, // 5 transposed
        {2, 0, 3, 1}, // 6 turned 90° clockwise
        {3, 1, 2, 0}, // 7 transversed
        {1, 3, 0, 2}, // 8 turned 90° anticlockwise
    };
    std::array<Rgb, 4> upright{};
    for (int q = 0; q < 4; ++q)
        upright[std::size_t(q)] = stored[std::size_t(map[o][q])];
    return upright;
}

TEST(FitOrientation, CopiesAreUpright) {
    TempDir dir;
    const std::array<Rgb, 4> colours{red, green, blue, yellow};
    const std::pair<int, const char*> cases[] = {{1, ".jpg"}, {2, ".jpg"}, {3, ".jpg"}, {4, ".jpg"},
                                                 {5, ".jpg"}, {6, ".jpg"}, {7, ".jpg"}, {8, ".jpg"},
                                                 {3, ".tif"}, {6, ".tif"}, {8, ".tif"}};
    for (const auto& [o, ext] : cases) {
        SCOPED_TRACE("orientation " + std::to_string(o) + " " + ext);
        const auto path = dir / ("o" + std::to_string(o) + ext);
        writeQuadrants(path, 160, 100, colours, o);
        const bool turned = o >= 5;
        const auto settings = flexible(2'000'000);
        const auto result = fitOk(path, settings);
        EXPECT_EQ(result.width, turned ? 100 : 160);
        EXPECT_EQ(result.height, turned ? 160 : 100);
        const auto d = checkFittedCopy(result, settings);
        if (d.width != result.width || d.pixels.empty())
            continue;
        const auto expected = uprightQuadrants(colours, o);
        const int qx[4] = {d.width / 4, d.width * 3 / 4, d.width / 4, d.width * 3 / 4};
        const int qy[4] = {d.height / 4, d.height / 4, d.height * 3 / 4, d.height * 3 / 4};
        for (int q = 0; q < 4; ++q)
            EXPECT_TRUE(near(d, qx[q], qy[q], expected[std::size_t(q)]))
                << "quadrant " << q << " " << rgbAt(d, qx[q], qy[q]);
    }
}

TEST(FitOrientation, ExactModeMeasuresTheUprightSource) {
    TempDir dir;
    // Stored 403 × 302, shown upright as 302 × 403.
    writeQuadrants(dir / "portrait.jpg", 403, 302, {red, green, blue, yellow}, 6);
    EXPECT_EQ(outcomeOf([&] {
                  ImageFitter::fit(dir / "portrait.jpg", exact(2'000'000, 350, 300),
                                   CropPosition::center);
              }),
              "sourceTooSmall");
    const auto settings = exact(2'000'000, 300, 350);
    const auto result = fitOk(dir / "portrait.jpg", settings);
    EXPECT_EQ(result.width, 300);
    EXPECT_EQ(result.height, 350);
    checkFittedCopy(result, settings);

    // The crop is placed on the upright picture, whose quadrants are blue, red (top) and
    // yellow, green (bottom), split at row 201. A 300 × 300 frame at the top shows row 120
    // of the picture at its row 120; at the bottom it shows row 223.
    const auto square = exact(2'000'000, 300, 300, OutputFormat::Png);
    const auto top = decode(fitOk(dir / "portrait.jpg", square, CropPosition(0.5, 0)).data);
    const auto bottom = decode(fitOk(dir / "portrait.jpg", square, CropPosition(0.5, 1)).data);
    ASSERT_EQ(top.width, 300);
    ASSERT_EQ(bottom.width, 300);
    EXPECT_TRUE(near(top, 75, 120, blue)) << rgbAt(top, 75, 120);
    EXPECT_TRUE(near(top, 225, 120, red)) << rgbAt(top, 225, 120);
    EXPECT_TRUE(near(bottom, 75, 120, yellow)) << rgbAt(bottom, 75, 120);
    EXPECT_TRUE(near(bottom, 225, 120, green)) << rgbAt(bottom, 225, 120);
}

// ---- exact mode -----------------------------------------------------------------------------

TEST(FitExact, CropPositionPicksThePartOfTheSource) {
    TempDir dir;
    // Four vertical stripes of 100 px on a 400 × 300 source; exact 100 × 100 covers a
    // 300 × 300 square of the source.
    writeStripes(dir / "columns.png", 400, 300, {red, green, blue, yellow});
    // Four horizontal bands of 100 px on a 300 × 400 source.
    writeStripes(dir / "rows.png", 300, 400, {red, green, blue, yellow}, true);
    struct Case {
        const char* file;
        CropPosition crop;
        Rgb first, last; // colours at the first and last quarter of the frame along the cut axis
        bool alongX;
    };
    const Case cases[] = {
        {"columns.png", {0, 0.5}, red, blue, true},
        {"columns.png", {1, 0.5}, green, yellow, true},
        {"columns.png", {0.5, 0}, red, yellow, true},
        {"columns.png", {0.5, 1}, red, yellow, true},
        {"rows.png", {0.5, 0}, red, blue, false},
        {"rows.png", {0.5, 1}, green, yellow, false},
        {"rows.png", {1, 0.5}, red, yellow, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " crop " + std::to_string(c.crop.x) + "," +
                     std::to_string(c.crop.y));
        const auto settings = exact(2'000'000, 100, 100, OutputFormat::Png);
        const auto result = fitOk(dir / c.file, settings, c.crop);
        ASSERT_EQ(result.width, 100);
        ASSERT_EQ(result.height, 100);
        const auto d = checkFittedCopy(result, settings);
        // Frame position 5 % and 95 % along the cut axis show source 15 % and 85 % of a
        // 300-px square.
        const int a = 5, b = 94, m = 50;
        const auto& [x1, y1, x2, y2] =
            c.alongX ? std::array<int, 4>{a, m, b, m} : std::array<int, 4>{m, a, m, b};
        EXPECT_TRUE(near(d, x1, y1, c.first)) << rgbAt(d, x1, y1);
        EXPECT_TRUE(near(d, x2, y2, c.last)) << rgbAt(d, x2, y2);
    }
    // Centred, the frame shows source columns 50…350.
    const auto centred =
        decode(fitOk(dir / "columns.png", exact(2'000'000, 100, 100, OutputFormat::Png)).data);
    EXPECT_TRUE(near(centred, 5, 50, red)) << rgbAt(centred, 5, 50);
    EXPECT_TRUE(near(centred, 40, 50, green)) << rgbAt(centred, 40, 50);
    EXPECT_TRUE(near(centred, 60, 50, blue)) << rgbAt(centred, 60, 50);
}

TEST(FitExact, SourceTooSmallForTheFrame) {
    TempDir dir;
    writePhoto(dir / "photo.jpg", 300, 200);
    const std::pair<std::int64_t, std::int64_t> tooBig[] = {
        {301, 64}, {64, 201}, {400, 100}, {301, 201}};
    for (const auto& [w, h] : tooBig)
        EXPECT_EQ(outcomeOf([&] {
                      ImageFitter::fit(dir / "photo.jpg", exact(2'000'000, w, h),
                                       CropPosition::center);
                  }),
                  "sourceTooSmall")
            << w << "x" << h;
    // Exact mode ignores the maximum edge.
    const auto ignoresEdge = FitSettings(2'000'000, 64, OutputFormat::Auto, 300, 200);
    const auto full = fitOk(dir / "photo.jpg", ignoresEdge);
    EXPECT_EQ(full.width, 300);
    EXPECT_EQ(full.height, 200);
    checkFittedCopy(full, ignoresEdge);
    // The full source size fits exactly; one side of it too.
    for (const auto& [w, h] :
         {std::pair<std::int64_t, std::int64_t>{300, 200}, {300, 64}, {64, 200}}) {
        const auto settings = exact(2'000'000, w, h);
        const auto result = fitOk(dir / "photo.jpg", settings);
        EXPECT_EQ(result.width, w);
        EXPECT_EQ(result.height, h);
        checkFittedCopy(result, settings);
    }
}

TEST(FitExact, ProcessingLimitIsCheckedBeforeDecoding) {
    TempDir dir;
    // The files hold headers only: a request that passes the estimate fails at decoding
    // ("unreadable"), so the outcome shows on which side of the limit it fell.
    struct Case {
        std::uint32_t width, height;
        std::int64_t exactWidth, exactHeight;
        const char* expected;
    };
    const Case cases[] = {
        // Cover scale 4096/5000, working size 16,386: about 67.1 million decoded pixels.
        {20'000, 5'000, 64, 4096, "processingLimit"},
        // The same source cut small needs a working image of only 258 px.
        {20'000, 5'000, 64, 64, "unreadable"},
        // Scale 1, nothing saved by downscaling: exactly 64,000,000 pixels passes…
        {4'096, 15'625, 4096, 64, "unreadable"},
        // …and 4,097 × 15,625 at working size 15,624 is about 64,007,000.
        {4'097, 15'625, 4096, 64, "processingLimit"},
        // A tall frame from a long panorama keeps it all: 100 million pixels.
        {40'000, 2'500, 64, 2500, "processingLimit"},
        // Too small is decided before the estimate.
        {40'000, 2'500, 64, 2501, "sourceTooSmall"},
    };
    for (const auto& c : cases) {
        const auto path = dir / (std::to_string(c.width) + "x" + std::to_string(c.height) + ".png");
        writeFile(path, headerOnlyPng(c.width, c.height));
        EXPECT_EQ(outcomeOf([&] {
                      ImageFitter::fit(path, exact(2'000'000, c.exactWidth, c.exactHeight),
                                       CropPosition::center);
                  }),
                  c.expected)
            << c.width << "x" << c.height << " to " << c.exactWidth << "x" << c.exactHeight;
    }
}

TEST(FitExact, TooLargeExactPngIsNeverReplaced) {
    TempDir dir;
    writeNoiseRgba(dir / "noise.png", 400, 400);
    PhotoOptions photo;
    photo.transparentPixels = 1;
    writePhoto(dir / "photo.png", 400, 400, photo);

    // Noise with transparency: far beyond 10 KB as PNG at 300 × 300.
    for (auto format : {OutputFormat::Auto, OutputFormat::Png}) {
        EXPECT_EQ(outcomeOf([&] {
                      ImageFitter::fit(dir / "noise.png", exact(10'000, 300, 300, format),
                                       CropPosition::center);
                  }),
                  "exactTargetUnreachable");
    }
    // A photo whose JPEG would fit but whose kept-transparency PNG does not: automatic
    // format stays PNG and fails rather than handing back a JPEG.
    const auto jpegSettings = exact(60'000, 300, 300, OutputFormat::Jpeg);
    const auto jpeg = fitOk(dir / "photo.png", jpegSettings);
    checkFittedCopy(jpeg, jpegSettings);
    EXPECT_EQ(jpeg.fileExtension, "jpg");
    EXPECT_EQ(outcomeOf([&] {
                  ImageFitter::fit(dir / "photo.png", exact(60'000, 300, 300),
                                   CropPosition::center);
              }),
              "exactTargetUnreachable");
    // Exact JPEG that cannot fit even at the lowest quality does not shrink either.
    EXPECT_EQ(outcomeOf([&] {
                  ImageFitter::fit(dir / "photo.png", exact(10'000, 400, 400, OutputFormat::Jpeg),
                                   CropPosition::center);
              }),
              "exactTargetUnreachable");
}

// ---- concurrency and cancellation -----------------------------------------------------------

TEST(FitConcurrency, ParallelFitsMatchSequentialOnes) {
    TempDir dir;
    std::vector<fs::path> files;
    for (int i = 0; i < 6; ++i) {
        PhotoOptions o;
        o.seed = unsigned(i + 1);
        o.transparentPixels = i == 0 ? 1 : 0;
        files.push_back(dir / ("p" + std::to_string(i) + (i % 2 ? ".jpg" : ".png")));
        writePhoto(files.back(), 200 + 10 * i, 150, o);
    }
    const auto settings = flexible(40'000, 180);
    auto run = [&](const fs::path& f) {
        FitResult r;
        const auto outcome =
            outcomeOf([&] { r = ImageFitter::fit(f, settings, CropPosition::center); });
        return std::make_pair(outcome, r);
    };
    std::vector<std::pair<std::string, FitResult>> sequential;
    for (const auto& f : files)
        sequential.push_back(run(f));
    std::vector<std::future<std::pair<std::string, FitResult>>> parallel;
    for (const auto& f : files)
        parallel.push_back(std::async(std::launch::async, run, f));
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto [outcome, r] = parallel[i].get();
        EXPECT_EQ(sequential[i].first, "ok") << files[i].filename();
        EXPECT_EQ(outcome, sequential[i].first) << files[i].filename();
        EXPECT_EQ(r.data, sequential[i].second.data) << files[i].filename();
        EXPECT_EQ(r.width, sequential[i].second.width);
        EXPECT_EQ(r.fileExtension, sequential[i].second.fileExtension);
    }
}

TEST(FitCancellation, StopIsNotAFailure) {
    TempDir dir;
    writeNoiseRgba(dir / "noise.png", 1200, 900);
    // PNG noise against a 10 KB limit shrinks through many size attempts before giving up.
    const auto settings = flexible(10'000, 0, OutputFormat::Png);

    std::stop_source already;
    already.request_stop();
    EXPECT_EQ(outcomeOf([&] {
                  ImageFitter::fit(dir / "noise.png", settings, CropPosition::center,
                                   already.get_token());
              }),
              "cancelled");

    std::stop_source later;
    auto running = std::async(std::launch::async, [&] {
        return outcomeOf([&] {
            ImageFitter::fit(dir / "noise.png", settings, CropPosition::center, later.get_token());
        });
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    later.request_stop();
    EXPECT_EQ(running.get(), "cancelled");
}

} // namespace
} // namespace brimly
