// SPDX-License-Identifier: GPL-3.0-or-later
// Headers that lie: files claiming huge sizes or huge frame counts, and small files that
// decode to huge images. Claims beyond the limits are refused from the header alone; what
// passes the gate is decoded without the process growing past a bounded size.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

#include "fixtures.h"
#include "hostile_files.h"
#include "outcome.h"

namespace brimly::test {
namespace {

using hostile::Bytes;

struct Claim {
    const char* name;
    std::function<Bytes()> bytes;
    const char* expected; // for both preview and fit
};

TEST(HeaderLies, ClaimsBeyondTheLimitsAreRefusedFromTheHeader) {
    const Claim claims[] = {
        {"PNG 100001 × 1", [] { return hostile::pngClaiming(100'001, 1); }, "tooLarge"},
        {"PNG 1 × 100001", [] { return hostile::pngClaiming(1, 100'001); }, "tooLarge"},
        {"PNG 60000 × 60000", [] { return hostile::pngClaiming(60'000, 60'000); }, "tooLarge"},
        {"PNG 10000 × 10001", [] { return hostile::pngClaiming(10'000, 10'001); }, "tooLarge"},
        {"PNG 4294967295 × 4294967295", [] { return hostile::pngClaiming(0xFFFFFFFF, 0xFFFFFFFF); },
         "tooLarge"},
        {"PNG 0 × 10", [] { return hostile::pngClaiming(0, 10); }, "unreadable"},
        // JPEG sides are 16-bit, and libjpeg refuses sides above 65,500 by itself.
        {"JPEG 60000 × 60000", [] { return hostile::jpegClaiming(60'000, 60'000); }, "tooLarge"},
        {"JPEG 65500 × 1527", [] { return hostile::jpegClaiming(65'500, 1'527); }, "tooLarge"},
        {"JPEG 65535 × 1", [] { return hostile::jpegClaiming(65'535, 1); }, "unreadable"},
        {"JPEG 0 × 16", [] { return hostile::jpegClaiming(0, 16); }, "unreadable"},
        // A GIF too short to hold its picture is refused as unreadable before its size counts.
        {"GIF 60000 × 60000 in 35 bytes", [] { return hostile::gifFrames(1, 60'000, 60'000); },
         "unreadable"},
        {"GIF 60000 × 60000 padded to 1.4 MB",
         [] {
             return hostile::appended(hostile::gifFrames(1, 60'000, 60'000),
                                      std::string(1'400'000, '\0'));
         },
         "tooLarge"},
        {"GIF 65535 × 1526 padded to 1.4 MB",
         [] {
             return hostile::appended(hostile::gifFrames(1, 65'535, 1'526),
                                      std::string(1'400'000, '\0'));
         },
         "tooLarge"},
        {"TIFF 100001 × 1", [] { return hostile::tiffClaiming(100'001, 1); }, "tooLarge"},
        {"TIFF 60000 × 60000", [] { return hostile::tiffClaiming(60'000, 60'000); }, "tooLarge"},
        {"HEIC ispe 60000 × 60000", [] { return hostile::heifClaiming(60'000, 60'000); },
         "tooLarge"},
        // libheif refuses this one outright: a refusal from the header all the same.
        {"HEIC ispe 100001 × 1", [] { return hostile::heifClaiming(100'001, 1); }, "unreadable"},
        {"BMP 100001 × 1", [] { return hostile::bmpClaiming(100'001, 1); }, "tooLarge"},
        {"BMP 60000 × 60000", [] { return hostile::bmpClaiming(60'000, 60'000); }, "tooLarge"},
        {"BMP 60000 × -60000 (top-down)", [] { return hostile::bmpClaiming(60'000, -60'000); },
         "tooLarge"},
        {"BMP -64 × 64", [] { return hostile::bmpClaiming(-64, 64); }, "unreadable"},
        {"BMP -2147483648 × 1", [] { return hostile::bmpClaiming(INT32_MIN, 1); }, "unreadable"},
        {"BMP 1 × -2147483648", [] { return hostile::bmpClaiming(1, INT32_MIN); }, "unreadable"},
        {"BMP 0 × 0", [] { return hostile::bmpClaiming(0, 0); }, "unreadable"},
    };
    TempDir dir;
    for (const auto& claim : claims) {
        SCOPED_TRACE(claim.name);
        const auto path = dir / "claim.img";
        writeFile(path, claim.bytes());
        EXPECT_EQ(previewOutcome(path), claim.expected);
        EXPECT_EQ(fitOutcome(path), claim.expected);
        EXPECT_EQ(fitOutcome(path, smallExact()), claim.expected);
    }
}

TEST(HeaderLies, FrameCountsAreRefusedQuickly) {
    const Claim claims[] = {
        {"GIF of 1,000,000 one-pixel frames", [] { return hostile::gifFrames(1'000'000); },
         "multipleFrames"},
        {"GIF of 2 frames", [] { return hostile::gifFrames(2); }, "multipleFrames"},
        {"APNG claiming 1,000,000 frames", [] { return hostile::apngClaiming(1'000'000); },
         "multipleFrames"},
        {"APNG claiming 4294967295 frames", [] { return hostile::apngClaiming(0xFFFFFFFF); },
         "multipleFrames"},
        {"TIFF of 2 pages", [] { return hostile::tiffClaiming(64, 64, 2, hostile::Strip::raw); },
         "multipleFrames"},
        {"TIFF of 2 pages, each claiming 60000 × 60000",
         [] { return hostile::tiffClaiming(60'000, 60'000, 2); }, "tooLarge"},
        // libtiff notices the loop and sees one page.
        {"TIFF whose page chain loops", [] { return hostile::tiffLoop(); }, "ok"},
        {"drawn TIFF of 2 pages",
         [] {
             PhotoOptions options;
             options.pages = 2;
             return hostile::drawn("tif", 64, 64, options);
         },
         "multipleFrames"},
        {"drawn GIF of 3 frames",
         [] {
             PhotoOptions options;
             options.pages = 3;
             return hostile::drawn("gif", 64, 64, options);
         },
         "multipleFrames"},
        // One frame whose data codes all of it (a larger frame coded by one pixel is damage).
        {"GIF of 1 frame", [] { return hostile::gifFrames(1); }, "ok"},
    };
    TempDir dir;
    for (const auto& claim : claims) {
        SCOPED_TRACE(claim.name);
        const auto path = dir / "frames.img";
        writeFile(path, claim.bytes());
        EXPECT_EQ(previewOutcome(path), claim.expected);
        EXPECT_EQ(fitOutcome(path), claim.expected);
    }
}

// ---- bounded memory -----------------------------------------------------------------------

struct Peak {
    std::string outcome;
    long growthKiB = 0;        // resident memory
    long addressGrowthKiB = 0; // address space, touched or not
};

// Runs the operation in a fresh helper process and reads back its outcome and peak growth.
Peak measure(const char* operation, const std::filesystem::path& warmUp,
             const std::filesystem::path& image) {
    // Under AddressSanitizer freed memory is held back in quarantine, which would count as growth.
    const std::string command =
        std::string("ASAN_OPTIONS=\"$ASAN_OPTIONS:quarantine_size_mb=0\" '") +
        BRIMLY_PEAK_RSS_HELPER + "' " + operation + " '" + warmUp.string() + "' '" +
        image.string() + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe)
        return {"no helper", 0};
    char line[256] = {};
    if (!std::fgets(line, sizeof line, pipe.get()))
        return {"helper died", 0};
    std::istringstream in(line);
    Peak peak;
    in >> peak.outcome >> peak.growthKiB >> peak.addressGrowthKiB;
    return peak;
}

// A full decode of one of these would need 300 MB or more; the engine may hold the working
// image and a strip of source rows, nothing near the whole image.
constexpr long boundKiB = 200 * 1024;

struct Bomb {
    const char* id; // names the test case
    const char* name;
    const char* extension;
    std::function<Bytes()> bytes;
    const char* preview; // expected outcomes; nullptr: "ok" or "unreadable"
    const char* fit;
};

void PrintTo(const Bomb& bomb, std::ostream* out) {
    *out << bomb.name;
}

void expectBounded(const Bomb& bomb) {
    SCOPED_TRACE(bomb.name);
    TempDir dir;
    const auto warmUp = dir / "warm-up.png";
    writePhoto(warmUp, 64, 48);
    const auto path = dir / (std::string("bomb.") + bomb.extension);
    writeFile(path, bomb.bytes());
    for (const char* operation : {"preview", "fit"}) {
        SCOPED_TRACE(operation);
        const Peak peak = measure(operation, warmUp, path);
        const char* expected = std::string(operation) == "preview" ? bomb.preview : bomb.fit;
        if (expected)
            EXPECT_EQ(peak.outcome, expected);
        else // the codec may decode what is there or refuse it, but nothing else
            EXPECT_TRUE(peak.outcome == "ok" || peak.outcome == "unreadable") << peak.outcome;
        EXPECT_LT(peak.growthKiB, boundKiB) << peak.outcome;
    }
}

Bytes hostileFixture(const char* name) {
    return readFile(std::filesystem::path(BRIMLY_FIXTURE_DIR) / "hostile" / name);
}

using hostile::Strip;
const Bomb bombs[] = {
    {"PngDeflateBomb", "PNG 10000 × 10000 of black, deflated (290 KB)", "png",
     [] { return hostile::pngBomb(10'000, 10'000); }, "ok", "ok"},
    // libvips' PNG loader keeps about 512 full rows per worker thread (400–700 MB here); the
    // engine reads such a file in bands, narrowing each as it goes.
    {"PngVeryWideRgba16", "PNG 99999 × 1000 RGBA16 of black, deflated (760 KB)", "png",
     [] { return hostile::pngBombRgba16(99'999, 1'000); }, "ok", "ok"},
    {"PngWithoutPixels", "PNG 10000 × 10000, no pixel data", "png",
     [] { return hostile::pngClaiming(10'000, 10'000); }, "unreadable", "unreadable"},
    {"JpegWithTinyScan", "JPEG 10000 × 10000 with a 16 × 16 scan", "jpg",
     [] { return hostile::jpegClaiming(10'000, 10'000); }, nullptr, nullptr},
    {"TiffWithOneByteStrip", "TIFF 10000 × 10000 with a one-byte strip", "tif",
     [] { return hostile::tiffClaiming(10'000, 10'000); }, "unreadable", "unreadable"},
    {"TiffDeflateBomb", "TIFF 10000 × 10000 RGB in one deflated strip (290 KB)", "tif",
     [] { return hostile::tiffClaiming(10'000, 10'000, 1, Strip::deflated, 3); }, "ok", "ok"},
    {"GifScreenClaim", "GIF screen 60000 × 60000 around a 1 × 1 frame", "gif",
     [] { return hostile::gifScreenClaiming(60'000, 60'000); }, "ok", "ok"},
    {"GifMillionFrames", "GIF of 1,000,000 frames", "gif",
     [] { return hostile::gifFrames(1'000'000); }, "multipleFrames", "multipleFrames"},
    {"HeifExtentsClaim", "HEIC 64 × 64 with ispe claiming 10000 × 10000", "heic",
     [] { return hostile::heifClaiming(10'000, 10'000); }, "unreadable", "unreadable"},
    {"BmpWithoutPixels", "BMP 10000 × 10000, no pixel data", "bmp",
     [] { return hostile::bmpClaiming(10'000, 10'000); }, "unreadable", "unreadable"},
    // 35 bytes whose only frame claims 10000 × 10000: GIF decoders paint frames on a full-size
    // canvas of 4 bytes per pixel, so decoding it would grow the process by 400 MB.
    {"GifFrameClaim", "GIF frame 10000 × 10000, one pixel of data", "gif",
     [] { return hostileFixture("gif-10000x10000-one-pixel.gif"); }, nullptr, nullptr},
    // Valid run-length BMPs of a few hundred KB that ImageMagick decodes in full, at 16 bits per
    // channel, before handing over any pixel: the 6000 × 6000 one used to grow the process by
    // 460 MB, and the 10000 × 10000 one by 300 MB more when its pixels were copied into memory.
    {"BmpRunLengthBomb6000", "BMP 6000 × 6000 of black, run-length coded (300 KB)", "bmp",
     [] { return hostile::bmpRleBomb(6'000, 6'000); }, "ok", "ok"},
    {"BmpRunLengthBomb10000", "BMP 10000 × 10000 of black, run-length coded (820 KB)", "bmp",
     [] { return hostile::bmpRleBomb(10'000, 10'000); }, "ok", "ok"},
    // 2 KB found by fuzzing: its image spatial extents say 40 × 30, so the gate lets it through,
    // but its grid item asks for a 22895 × 26214 canvas. With libheif's own size limits off,
    // libheif allocated 1.8 GB at once and the process peaked at 3.5 GB. (That the file must
    // also be unreadable, every time, is checked with the other broken HEIC files.)
    {"HeifGridClaim", "HEIC grid 22895 × 26214 inside ispe 40 × 30", "heic",
     [] { return hostileFixture("heic-grid-22895x26214-ispe-40x30.heic"); }, nullptr, nullptr},
};

class BoundedMemory : public ::testing::TestWithParam<Bomb> {};

TEST_P(BoundedMemory, TinyFileClaimingAHugeImage) {
    expectBounded(GetParam());
}

INSTANTIATE_TEST_SUITE_P(HeaderLies, BoundedMemory, ::testing::ValuesIn(bombs),
                         [](const ::testing::TestParamInfo<Bomb>& info) {
                             return std::string(info.param.id);
                         });

// Names created in `folder` while `run` runs, in order.
template <typename F>
std::vector<std::string> namesCreatedIn(const std::filesystem::path& folder, F&& run) {
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(watch, 0);
    EXPECT_GE(::inotify_add_watch(watch, folder.c_str(), IN_CREATE), 0);
    run();
    std::vector<std::string> created;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;)
        for (char* p = buffer; p < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            if (event->len > 0)
                created.emplace_back(event->name);
            p += sizeof(inotify_event) + event->len;
        }
    ::close(watch);
    return created;
}

// Nothing a fit does leaves a file behind, whatever ends the process: a large BMP is decoded in
// memory (ImageMagick used to keep a pixel cache of 1 GB for 100 MP in the temporary folder,
// left there by a SIGKILL), and liborc, which would keep the code it compiles in files it
// creates in the runtime folder, the home or the temporary folder, compiles nothing.
TEST(HeaderLies, FitsCreateNothingInHomeOrTheTemporaryFolder) {
    TempDir home;
    TempDir temporary;
    TempDir inputs;
    const auto warmUp = inputs / "warm-up.png";
    writePhoto(warmUp, 640, 480); // resampled, which liborc would compile code for
    const auto path = inputs / "large.bmp";
    writeFile(path, hostile::bmpRleBomb(4'000, 4'000));
    std::string outcome;
    std::vector<std::string> inTemporary;
    const std::vector<std::string> inHome = namesCreatedIn(home.path(), [&] {
        inTemporary = namesCreatedIn(temporary.path(), [&] {
            const std::string command = "env -u XDG_RUNTIME_DIR HOME='" + home.path().string() +
                                        "' TMPDIR='" + temporary.path().string() + "' '" +
                                        BRIMLY_PEAK_RSS_HELPER + "' fit '" + warmUp.string() +
                                        "' '" + path.string() + "'";
            std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
            ASSERT_TRUE(pipe);
            char line[256] = {};
            if (std::fgets(line, sizeof line, pipe.get()))
                outcome = std::istringstream(line).str().substr(0, 2);
        });
    });
    EXPECT_EQ(outcome, "ok");
    EXPECT_TRUE(inHome.empty()) << inHome.front();
    EXPECT_TRUE(inTemporary.empty()) << inTemporary.front();
    EXPECT_TRUE(std::filesystem::is_empty(temporary.path()));
}

// Found by fuzzing: 73 bytes whose eXIf chunk claims 1,836,279,345 bytes. libpng allocates
// the whole claim before it finds the file too short (its chunk limits do not stop this one,
// with or without the loader's "unlimited"). The memory is never touched, so only the address
// space grows (by 1.7 GB; under AddressSanitizer its shadow makes 220 MB resident), and on a
// system without overcommit the allocation fails. Checking each chunk's length against the
// bytes left in the file, as the engine's own chunk walk could, refuses it first.
TEST(HeaderLies, PngChunkLongerThanTheFileIsNotAllocated) {
    TempDir dir;
    const auto warmUp = dir / "warm-up.png";
    writePhoto(warmUp, 64, 48);
    const auto path = std::filesystem::path(BRIMLY_FIXTURE_DIR) /
                      "hostile/png-exif-chunk-claiming-1836279345-bytes.png";
    const Peak peak = measure("preview", warmUp, path);
    EXPECT_EQ(peak.outcome, "unreadable");
    EXPECT_LT(peak.addressGrowthKiB, 1024 * 1024)
        << "address space grew by " << peak.addressGrowthKiB << " KiB";
}

// Files whose pixel data is missing must never give a copy, at any scale: libvips' box shrink
// can lose a loader's error (for a 10000 px side decoded to 128 or 256 px) and hand back the
// unread rows as black.
TEST(HeaderLies, MissingPixelDataIsUnreadableAtEveryScale) {
    const std::filesystem::path fixtures = std::filesystem::path(BRIMLY_FIXTURE_DIR) / "hostile";
    for (const char* name : {"png-10000x10000-no-pixels.png", "tiff-10000x10000-one-byte-strip.tif",
                             "heic-64x64-claiming-10000x10000.heic"}) {
        SCOPED_TRACE(name);
        for (const std::int64_t edge : {128, 200, 256}) {
            SCOPED_TRACE(edge);
            EXPECT_EQ(fitOutcome(fixtures / name, {50'000, edge, OutputFormat::Auto, 0, 0}),
                      "unreadable");
            EXPECT_EQ(previewOutcome(fixtures / name, edge), "unreadable");
        }
    }
}

} // namespace
} // namespace brimly::test
