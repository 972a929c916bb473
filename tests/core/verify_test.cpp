// SPDX-License-Identifier: GPL-3.0-or-later
// verify(): the header re-read that every copy passes before it counts as ready.
#include <gtest/gtest.h>

#include "crafted_files.h"
#include "engine_checks.h"
#include "fixtures.h"
#include "image_fitter.h"

namespace brimly {
namespace {

using namespace brimly::test;

// A FitResult is put together by hand from real image bytes and freely chosen claims about width,
// height and extension, and ImageFitter::verify() must notice when claims, bytes and settings do
// not agree. verifyOutcome() turns the call into a word: "ok", or "verificationFailed" for every
// refusal expected here. Because the word does not name the cause, a case proves something only if
// a single thing about it is wrong.
FitResult resultOf(const Bytes& data, std::int64_t width, std::int64_t height,
                   std::string extension) {
    FitResult r;
    r.data = data;
    r.width = width;
    r.height = height;
    r.fileExtension = std::move(extension);
    r.originalBytes = 1'000'000;
    return r;
}

std::string verifyOutcome(const FitResult& r, const FitSettings& s) {
    return outcomeOf([&] { ImageFitter::verify(r, s); });
}

TEST(Verify, ChecksSizePixelsAndFormat) {
    TempDir dir;
    PhotoOptions options;
    // High quality keeps the JPEG large enough for its own size to serve as a byte limit.
    options.quality = 97;
    writePhoto(dir / "photo.jpg", 160, 120, options);
    writePhoto(dir / "photo.png", 160, 120);
    const auto jpeg = readFile(dir / "photo.jpg");
    const auto png = readFile(dir / "photo.png");
    // Below this size, flexible(size) would be refused as an invalid setting, and the "exactly the
    // limit" case would fail for an unrelated reason.
    ASSERT_GE(jpeg.size(), 10'000u) << "the JPEG must be a valid limit by itself";
    const auto size = std::int64_t(jpeg.size());
    const auto roomy = std::int64_t(25'000'000);

    struct Case {
        const char* what;
        FitResult result;
        FitSettings settings;
        bool passes;
    };
    // An edge limit of 63, a byte limit of 0 and a single exact side are faults of the settings,
    // refused whatever the bytes hold. "jpeg" is accepted beside "jpg", but an empty extension is
    // not. With an exact size set, an edge limit of 64 does not stop a copy of 160 × 120.
    const Case cases[] = {
        {"exactly the limit", resultOf(jpeg, 160, 120, "jpg"), flexible(size), true},
        {"one byte over", resultOf(jpeg, 160, 120, "jpg"), flexible(size - 1), false},
        {"settings invalid", resultOf(jpeg, 160, 120, "jpg"), flexible(roomy, 63), false},
        {"limit 0", resultOf(jpeg, 160, 120, "jpg"), flexible(0), false},
        {"one exact side", resultOf(jpeg, 160, 120, "jpg"),
         FitSettings(roomy, 0, OutputFormat::Auto, 160, 0), false},
        {"empty bytes", resultOf({}, 160, 120, "jpg"), flexible(roomy), false},
        {"not an image", resultOf(Bytes(20'000, 'x'), 160, 120, "jpg"), flexible(roomy), false},
        {"wrong width", resultOf(jpeg, 161, 120, "jpg"), flexible(roomy), false},
        {"wrong height", resultOf(jpeg, 160, 119, "jpg"), flexible(roomy), false},
        {"swapped sides", resultOf(jpeg, 120, 160, "jpg"), flexible(roomy), false},
        {"JPEG named png", resultOf(jpeg, 160, 120, "png"), flexible(roomy), false},
        {"PNG named jpg", resultOf(png, 160, 120, "jpg"), flexible(roomy), false},
        {"PNG without extension", resultOf(png, 160, 120, ""), flexible(roomy), false},
        {"JPEG named jpeg", resultOf(jpeg, 160, 120, "jpeg"), flexible(roomy), true},
        {"JPEG for auto", resultOf(jpeg, 160, 120, "jpg"), flexible(roomy, 0, OutputFormat::Auto),
         true},
        {"JPEG for jpeg", resultOf(jpeg, 160, 120, "jpg"), flexible(roomy, 0, OutputFormat::Jpeg),
         true},
        {"JPEG for png", resultOf(jpeg, 160, 120, "jpg"), flexible(roomy, 0, OutputFormat::Png),
         false},
        {"PNG for auto", resultOf(png, 160, 120, "png"), flexible(roomy, 0, OutputFormat::Auto),
         true},
        {"PNG for png", resultOf(png, 160, 120, "png"), flexible(roomy, 0, OutputFormat::Png),
         true},
        {"PNG for jpeg", resultOf(png, 160, 120, "png"), flexible(roomy, 0, OutputFormat::Jpeg),
         false},
        {"edge at maxEdge", resultOf(jpeg, 160, 120, "jpg"), flexible(roomy, 160), true},
        {"edge over maxEdge", resultOf(jpeg, 160, 120, "jpg"), flexible(roomy, 159), false},
        {"exact size", resultOf(jpeg, 160, 120, "jpg"), exact(roomy, 160, 120), true},
        {"exact size turned", resultOf(jpeg, 160, 120, "jpg"), exact(roomy, 120, 160), false},
        {"exact height off", resultOf(jpeg, 160, 120, "jpg"), exact(roomy, 160, 121), false},
        {"exact ignores maxEdge", resultOf(jpeg, 160, 120, "jpg"),
         FitSettings(roomy, 64, OutputFormat::Jpeg, 160, 120), true},
        {"two-frame PNG", resultOf(twoFrameApng(png), 160, 120, "png"), flexible(roomy), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(verifyOutcome(c.result, c.settings), c.passes ? "ok" : "verificationFailed")
            << c.what;
}

TEST(Verify, UnlimitedEdgeMeans8192) {
    TempDir dir;
    PhotoOptions thin;
    thin.detailed = false;
    // With only 4 rows, a picture 8192 wide has just 32,768 pixels, so the edge is tested without
    // a large file.
    writePhoto(dir / "8192.jpg", 8192, 4, thin);
    writePhoto(dir / "8193.jpg", 8193, 4, thin);
    // Here the height is the long side, so checking the width alone would let it pass.
    writePhoto(dir / "tall.png", 3, 8193, thin);
    // No edge limit is given, and the generous byte limit leaves the edge as the only possible
    // cause of a refusal.
    const auto settings = flexible(25'000'000);
    EXPECT_EQ(verifyOutcome(resultOf(readFile(dir / "8192.jpg"), 8192, 4, "jpg"), settings), "ok");
    EXPECT_EQ(verifyOutcome(resultOf(readFile(dir / "8193.jpg"), 8193, 4, "jpg"), settings),
              "verificationFailed");
    EXPECT_EQ(verifyOutcome(resultOf(readFile(dir / "tall.png"), 3, 8193, "png"), settings),
              "verificationFailed");
    // Stating 8192 outright must accept the same copy as giving no limit.
    EXPECT_EQ(verifyOutcome(resultOf(readFile(dir / "8192.jpg"), 8192, 4, "jpg"),
                            flexible(25'000'000, 8192)),
              "ok");
}

} // namespace
} // namespace brimly
