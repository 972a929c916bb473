// SPDX-License-Identifier: GPL-3.0-or-later
// The source gate, seen through both operations that open sources: fit() and preview() must
// accept and refuse exactly the same files with the same errors.
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

#include "crafted_files.h"
#include "engine_checks.h"
#include "fixtures.h"
#include "image_fitter.h"
#include "reference_codec.h"

namespace brimly {
namespace {

namespace fs = std::filesystem;
using namespace brimly::test;

// Each test builds files in a temporary folder, some drawn as real pictures and some patched byte
// by byte, and hands them to ImageFitter::fit() and ImageFitter::preview(). outcomeOf() turns each
// call into a word, "ok" or the kind of error, so the two operations can be compared as plain
// strings. Refusals mostly go through expectGate(), which asks both. The expected words also fix
// an order: byte size and pixel limits are judged before the frame count, and header facts before
// pixels are decoded. A crafted file therefore often carries two faults, and the word shows which
// check came first.
const FitSettings roomy = flexible(2'000'000);

// The fitted copy is thrown away; only whether the call succeeded, or which error it gave, is
// compared.
std::string fitOutcome(const fs::path& path) {
    return outcomeOf([&] { ImageFitter::fit(path, roomy, CropPosition::center); });
}

// An edge of 64 is enough here, since the gate's answer must not depend on the preview size asked
// for.
std::string previewOutcome(const fs::path& path) {
    return outcomeOf([&] { ImageFitter::preview(path, 64); });
}

/// Both operations must give `expected` for `path`.
void expectGate(const fs::path& path, const std::string& expected, const std::string& what) {
    // EXPECT rather than ASSERT, so a failure in fit() still lets preview() run and the log shows
    // whether the two disagree.
    EXPECT_EQ(fitOutcome(path), expected) << "fit: " << what;
    EXPECT_EQ(previewOutcome(path), expected) << "preview: " << what;
}

TEST(SourceGate, AcceptsEverySupportedFormatByContent) {
    TempDir dir;
    struct Case {
        std::string name;
        std::string drawnAs; // the extension the content is drawn in
    };
    // Several names lie about their content: "png-inside.jpg" holds a PNG and "no-extension" a
    // JPEG. A gate that went by the file name would fail on these.
    const Case cases[] = {
        {"photo.jpg", ".jpg"},      {"photo.png", ".png"},       {"photo.heic", ".heic"},
        {"photo.tif", ".tif"},      {"photo.bmp", ".bmp"},       {"still.gif", ".gif"},
        {"png-inside.jpg", ".png"}, {"jpeg-inside.png", ".jpg"}, {"heic-inside.tif", ".heic"},
        {"no-extension", ".jpg"},   {"UPPER.JPEG", ".jpg"},
    };
    for (const auto& c : cases) {
        // The picture is first written under a name ending in the true format, for example
        // "drawn-png-inside.jpg.png", because that ending selects the encoder. The rename then
        // gives it the name under test without touching the bytes.
        const auto drawn = dir / ("drawn-" + c.name + c.drawnAs);
        PhotoOptions options;
        options.detailed = false;
        writePhoto(drawn, 120, 80, options);
        const auto path = dir / c.name;
        fs::rename(drawn, path);

        SCOPED_TRACE(c.name);
        FitResult result;
        // A throw ends the whole test here, because the checks below would otherwise read a result
        // that was never filled.
        ASSERT_NO_THROW(result = ImageFitter::fit(path, roomy, CropPosition::center));
        EXPECT_EQ(result.width, 120);
        EXPECT_EQ(result.height, 80);
        EXPECT_EQ(result.originalBytes, std::int64_t(fs::file_size(path)));
        EXPECT_EQ(result.fileExtension, "jpg") << "an opaque source in automatic format";
        // The returned copy is already decoded, and the pixel comparison below reads from it.
        const auto copy = checkFittedCopy(result, roomy);
        // Same picture: compare a few pixels with the source as the imaging library reads it.
        const auto original = decode(readFile(path));
        // Means over 9 × 9 blocks, so a dithered GIF compares fairly too.
        const auto mean = [](const Decoded& d, int cx, int cy, int band) {
            int sum = 0;
            for (int y = cy - 4; y <= cy + 4; ++y)
                for (int x = cx - 4; x <= cx + 4; ++x)
                    sum += d.pixel(x, y, band);
            // The block runs from -4 to +4 in both directions, so 9 × 9 = 81 samples; dividing by
            // 81.0 keeps the fraction.
            return sum / 81.0;
        };
        // The loop below reads bands 0 to 2, so a source decoded to fewer than three bands is left
        // out of the comparison.
        if (copy.width == original.width && copy.height == original.height && original.bands >= 3) {
            // Each centre must lie at least 4 pixels inside the picture. In 120 × 80, the block
            // around (110, 70) covers x 106 to 114 and y 66 to 74.
            for (const auto& [x, y] : {std::pair{10, 10}, std::pair{60, 40}, std::pair{110, 70}})
                for (int b = 0; b < 3; ++b)
                    EXPECT_NEAR(mean(copy, x, y, b), mean(original, x, y, b), 5)
                        << x << "," << y << " band " << b;
        }

        PreviewImage preview;
        // 400 is more than the longer side of 120, and the size must still come back as 120 × 80:
        // a preview does not enlarge.
        ASSERT_NO_THROW(preview = ImageFitter::preview(path, 400));
        EXPECT_EQ(preview.width, 120);
        EXPECT_EQ(preview.height, 80);
    }
}

TEST(SourceGate, RefusesWhatIsNotASupportedStillImage) {
    TempDir dir;
    PhotoOptions smooth;
    smooth.detailed = false;
    // WebP and AVIF are drawn as real pictures, so their refusal is about the format and not about
    // damage. AVIF shares its container with HEIC, which is accepted, so recognising the container
    // alone is not enough.
    writePhoto(dir / "photo.webp", 80, 60, smooth);
    writePhoto(dir / "photo.avif", 80, 60, smooth);
    writeFile(dir / "document.pdf", minimalPdf());
    writeFile(dir / "pdf-inside.jpg", minimalPdf());
    writeFile(dir / "drawing.svg", minimalSvg());
    writeFile(dir / "notes.jpg", std::string("These are not the pixels you are looking for.\n"));
    writeFile(dir / "pixels.ppm", smallPpm());
    writeFile(dir / "empty.jpg", std::string());
    // The folder carries an image extension, so its name gives no reason to refuse it.
    fs::create_directory(dir / "folder.jpg");

    // Everything here gives the same word, whether the content is wrong, the file is empty or the
    // path cannot be read as a regular file. "missing.jpg" is deliberately never created.
    const std::pair<fs::path, const char*> cases[] = {
        {dir / "photo.webp", "WebP"},
        {dir / "photo.avif", "AVIF (AV1-coded HEIF)"},
        {dir / "document.pdf", "PDF"},
        {dir / "pdf-inside.jpg", "PDF named .jpg"},
        {dir / "drawing.svg", "SVG"},
        {dir / "notes.jpg", "text named .jpg"},
        {dir / "pixels.ppm", "PPM"},
        {dir / "empty.jpg", "empty file"},
        {dir / "folder.jpg", "folder"},
        {dir / "missing.jpg", "missing file"},
        {fs::path("/dev/null"), "character device"},
        {fs::path(), "empty path"},
    };
    for (const auto& [path, what] : cases)
        expectGate(path, "unreadable", what);
}

TEST(SourceGate, RefusesAnimatedAndMultiPageImages) {
    TempDir dir;
    PhotoOptions twoPages;
    // One option serves three containers: pages in TIFF, frames in GIF and top-level images in
    // HEIF.
    twoPages.pages = 2;
    twoPages.detailed = false;
    writePhoto(dir / "pages.tif", 64, 48, twoPages);
    writePhoto(dir / "animated.gif", 64, 48, twoPages);
    writePhoto(dir / "two-images.heic", 64, 48, twoPages);
    PhotoOptions smooth;
    smooth.detailed = false;
    writePhoto(dir / "still.png", 64, 48, smooth);
    // Both PNG variants are built from still.png, which must be written first. This one holds a
    // real second frame, while the next only announces two, so the announced count has to be
    // enough for a refusal.
    writeFile(dir / "animated.png", twoFrameApng(readFile(dir / "still.png")));
    writeFile(dir / "animation-control.png", withAnimationControl(readFile(dir / "still.png"), 2));

    expectGate(dir / "pages.tif", "multipleFrames", "two-page TIFF");
    expectGate(dir / "animated.gif", "multipleFrames", "two-frame GIF");
    expectGate(dir / "animated.png", "multipleFrames", "two-frame APNG");
    expectGate(dir / "animation-control.png", "multipleFrames", "PNG announcing two frames");
    expectGate(dir / "two-images.heic", "multipleFrames", "HEIF with two top-level images");
}

// Thumbnails and pyramid levels after a TIFF's picture (marked as reduced copies) make it no
// multi-page file: its full-size page is fitted. Pages that are not such copies still count.
TEST(SourceGate, ReducedCopiesOfATiffPictureAreNoPages) {
    TempDir dir;
    PhotoOptions levels;
    // "pyramid" stores the smaller levels as further pages, "subifd" hangs them below the main
    // page. Both layouts must pass.
    levels.tiffLevels = "pyramid";
    writePhoto(dir / "pyramid.tif", 300, 200, levels);
    levels.tiffLevels = "subifd";
    writePhoto(dir / "subifd.tif", 300, 200, levels);
    for (const char* name : {"pyramid.tif", "subifd.tif"}) {
        SCOPED_TRACE(name);
        const FitResult result = ImageFitter::fit(dir / name, roomy, CropPosition::center);
        // Getting 300 × 200 back shows that the full-size page was fitted and not one of its
        // smaller levels.
        EXPECT_EQ(result.width, 300);
        EXPECT_EQ(result.height, 200);
        EXPECT_EQ(previewOutcome(dir / name), "ok");
    }

    // A second page of the same size is another picture, however it is marked.
    PhotoOptions twoPages;
    twoPages.pages = 2;
    writePhoto(dir / "pages.tif", 64, 48, twoPages);
    // Kind 1 marks the second page as a reduced copy, but both pages measure 64 × 48. The mark
    // excuses a page only when it is also smaller.
    writeFile(dir / "marked.tif", withSecondTiffPageKind(readFile(dir / "pages.tif"), 1));
    expectGate(dir / "marked.tif", "multipleFrames", "same-size second page marked reduced");
    // A smaller second page that is not marked as a reduced copy is a page.
    writeFile(dir / "unmarked.tif", withSecondTiffPageKind(readFile(dir / "pyramid.tif"), 0));
    expectGate(dir / "unmarked.tif", "multipleFrames", "smaller second page not marked");
}

TEST(SourceGate, FileSizeIsCheckedBeforeAnythingElse) {
    TempDir dir;
    PhotoOptions twoFrames;
    twoFrames.pages = 2;
    twoFrames.detailed = false;
    writePhoto(dir / "animated.gif", 64, 48, twoFrames);
    writePhoto(dir / "photo.jpg", 64, 48);
    // Sparse files: the header stays a real image, the tail reads as zeros.
    fs::copy_file(dir / "animated.gif", dir / "over.gif");
    // One byte past the limit of 250,000,000. Growing a file this way needs no buffer of that size
    // in memory.
    fs::resize_file(dir / "over.gif", 250'000'001);
    fs::copy_file(dir / "animated.gif", dir / "at-limit.gif");
    fs::resize_file(dir / "at-limit.gif", 250'000'000);
    fs::copy_file(dir / "photo.jpg", dir / "over.jpg");
    fs::resize_file(dir / "over.jpg", 250'000'001);

    // This GIF also has two frames. If frames were counted first the word would be
    // "multipleFrames", so "tooLarge" proves that the size check came earlier.
    expectGate(dir / "over.gif", "tooLarge", "animated GIF one byte over 250 MB");
    expectGate(dir / "over.jpg", "tooLarge", "JPEG one byte over 250 MB");
    // Exactly 250,000,000 bytes passes the size check; later checks decide.
    EXPECT_NE(fitOutcome(dir / "at-limit.gif"), "tooLarge");
    // Only "tooLarge" is ruled out, so the test does not depend on how a decoder treats the zeros
    // after the GIF's own end.
    EXPECT_NE(previewOutcome(dir / "at-limit.gif"), "tooLarge");
}

TEST(SourceGate, PixelLimitsFromHeaders) {
    TempDir dir;
    // Two limits meet in these cases: 100,000,000 pixels in total and 100,000 along one side.
    // 10,000 × 10,001 is 100,010,000 pixels and breaks the first; 100,001 × 1 has few pixels and
    // breaks the second. 100,000 × 1,000 sits exactly on both and must pass the gate.
    struct Case {
        std::uint32_t width, height;
        const char* expected;
    };
    // The files declare their size but hold no real pixel data: a size that passes the gate
    // fails later when decoding, so "unreadable" means the gate let it through.
    const Case cases[] = {
        {10'000, 10'001, "tooLarge"},   {10'001, 10'000, "tooLarge"},
        {100'001, 1, "tooLarge"},       {1, 100'001, "tooLarge"},
        {100'000, 1'001, "tooLarge"},   {10'000, 10'000, "unreadable"},
        {100'000, 1'000, "unreadable"}, {1'000, 100'000, "unreadable"},
        {100, 100, "unreadable"},
    };
    for (const auto& c : cases) {
        // The name spells out the declared size, such as "10000x10001.png", and doubles as the
        // label in a failure message.
        const auto path = dir / (std::to_string(c.width) + "x" + std::to_string(c.height) + ".png");
        writeFile(path, headerOnlyPng(c.width, c.height));
        expectGate(path, c.expected, path.filename().string());
    }
}

TEST(SourceGate, PixelLimitsFromJpegAndTiffHeaders) {
    TempDir dir;
    PhotoOptions smooth;
    smooth.detailed = false;
    writePhoto(dir / "small.jpg", 16, 16, smooth);
    writePhoto(dir / "small.tif", 16, 16, smooth);
    // The small files supply a valid structure; only the size fields are changed in the copies
    // below.
    const auto jpeg = readFile(dir / "small.jpg");
    const auto tiff = readFile(dir / "small.tif");
    // The headers claim sizes their data cannot fill; the gate must refuse on the claim alone.
    const std::pair<std::string, Bytes> cases[] = {
        {"60000x60000.jpg", withJpegSize(jpeg, 60'000, 60'000)},
        {"10000x10001.jpg", withJpegSize(jpeg, 10'000, 10'001)},
        {"10001x10000.jpg", withJpegSize(jpeg, 10'001, 10'000)},
        {"100001x1.tif", withTiffSize(tiff, 100'001, 1)},
        {"1x100001.tif", withTiffSize(tiff, 1, 100'001)},
        {"10000x10001.tif", withTiffSize(tiff, 10'000, 10'001)},
    };
    // 60,000 × 60,000 stays within the side limit but claims 3,600,000,000 pixels, more than a
    // signed 32-bit integer can hold, so the product needs a wider type. The side limit is tried
    // through TIFF because JPEG stores each side in 16 bits and cannot claim more than 65,535.
    for (const auto& [name, bytes] : cases) {
        writeFile(dir / name, bytes);
        expectGate(dir / name, "tooLarge", name);
    }
    // At the limit the gate lets it through, and decoding finds the data missing.
    writeFile(dir / "10000x10000.tif", withTiffSize(tiff, 10'000, 10'000));
    expectGate(dir / "10000x10000.tif", "unreadable", "10000x10000.tif");
}

TEST(SourceGate, PixelLimitComesBeforeFrameCount) {
    TempDir dir;
    // 100,010,000 pixels and two announced frames: either fault would refuse the file, and the
    // expected word tells which one is reported.
    writeFile(dir / "huge-animated.png", withAnimationControl(headerOnlyPng(10'000, 10'001), 2));
    writeFile(dir / "animated.png", withAnimationControl(headerOnlyPng(100, 100), 2));
    expectGate(dir / "huge-animated.png", "tooLarge", "too many pixels and two frames");
    // The frame count is a header fact too: refused before any pixel is decoded.
    expectGate(dir / "animated.png", "multipleFrames", "two frames, no pixel data");
}

TEST(SourceGate, ImageOfExactlyOneHundredMegapixelsPasses) {
    TempDir dir;
    // Unlike the header-only files above, this one has real pixel data, so reaching the limit
    // exactly must end in success and not in "unreadable".
    writeBlankPng(dir / "blank.png", 10'000, 10'000);
    PreviewImage preview;
    ASSERT_NO_THROW(preview = ImageFitter::preview(dir / "blank.png", 50));
    EXPECT_EQ(preview.width, 50);
    EXPECT_EQ(preview.height, 50);
}

TEST(SourceGate, AJpegOfAbsurdlyManySegmentsIsDamage) {
    TempDir dir;
    writePhoto(dir / "photo.jpg", 64, 48);
    PhotoOptions progressiveOptions;
    progressiveOptions.progressive = true;
    // A progressive JPEG spreads its picture over several scans, which gives the comments a place
    // between two of them.
    writePhoto(dir / "progressive.jpg", 64, 48, progressiveOptions);
    PhotoOptions restartOptions;
    // An interval of 1 puts a restart marker after each block. 1024 × 768 in blocks of 16 × 16 is
    // 64 × 48 = 3072 blocks.
    restartOptions.restartInterval = 1;
    writePhoto(dir / "restarts.jpg", 1024, 768, restartOptions);
    const Bytes photo = readFile(dir / "photo.jpg");
    const Bytes progressive = readFile(dir / "progressive.jpg");
    // The smallest useful application segment: marker 0xE1 with a single byte of content. Its size
    // is negligible, so the number of segments is what counts.
    const Bytes note = jpegSegment(0xE1, {'x'});
    const auto many = [](std::size_t n, const Bytes& segment) {
        return std::vector<Bytes>(n, segment);
    };
    // With a '?' before every marker, a reader has to skip a byte to find the next segment. Such
    // segments must count like those that follow each other directly.
    Bytes afterStray{'?'};
    afterStray.insert(afterStray.end(), note.begin(), note.end());
    // A JPEG segment length includes its own two bytes, so 0 is below the smallest legal value of
    // 2.
    const Bytes emptyLength{0xFF, 0xE2, 0x00, 0x00};
    const std::pair<std::string, Bytes> refused[] = {
        {"5000 application segments", withSegmentsAfterStart(photo, many(5000, note))},
        {"5000 comments between scans",
         withSegmentsAt(progressive, jpegScanHeaderAt(progressive, 1),
                        many(5000, jpegSegment(0xFE, {'x'})))},
        {"5000 segments each after a stray byte",
         withSegmentsAfterStart(photo, many(5000, afterStray))},
        {"5000 segments of length 0", withSegmentsAfterStart(photo, many(5000, emptyLength))},
    };
    for (const auto& [what, bytes] : refused) {
        writeFile(dir / "many.jpg", bytes);
        expectGate(dir / "many.jpg", "unreadable", what);
    }
    // Far more than a camera writes, and every restart marker of a scan, still open.
    writeFile(dir / "900.jpg", withSegmentsAfterStart(photo, many(900, note)));
    // The tests fix no exact limit: 900 added segments must pass and 5000 must not.
    expectGate(dir / "900.jpg", "ok", "900 application segments");
    ASSERT_GT(readFile(dir / "restarts.jpg").size(), 3000u);
    // Restart markers stand inside the scan data and have no length field, so they are not
    // segments to be held against the file.
    expectGate(dir / "restarts.jpg", "ok", "a restart marker after every one of 3072 blocks");
}

TEST(SourceGate, TruncatedFilesNeverGiveAResult) {
    TempDir dir;
    writePhoto(dir / "photo.jpg", 200, 150);
    writeNoiseRgba(dir / "noise.png", 120, 90);
    const auto jpeg = readFile(dir / "photo.jpg");
    const auto png = readFile(dir / "noise.png");
    // The cuts below count on this size: half of more than 2000 bytes lies beyond the fixed cut at
    // 600, and subtracting 50 or 30 cannot wrap below zero.
    ASSERT_GT(jpeg.size(), 2000u);
    ASSERT_GT(png.size(), 2000u);

    // The cuts run from almost nothing to almost everything. Two bytes keep only the JPEG start
    // marker. In the PNG, 8 bytes are the signature and 33 add the 25-byte header chunk, so the
    // size is known but no pixel follows. The pointers avoid copying the data and also tell the
    // loop which extension to use.
    const std::pair<const Bytes*, std::vector<std::size_t>> sources[] = {
        {&jpeg, {2, 100, 600, jpeg.size() / 2, jpeg.size() - 50}},
        {&png, {8, 33, 200, png.size() / 2, png.size() - 30}},
    };
    for (const auto& [bytes, cuts] : sources) {
        for (auto cut : cuts) {
            const auto path =
                dir / ("cut-" + std::to_string(cut) + (bytes == &jpeg ? ".jpg" : ".png"));
            writeFile(path, Bytes(bytes->begin(), bytes->begin() + std::ptrdiff_t(cut)));
            // Whatever size is asked for, and however often: a cut file must never decode
            // into a partial image.
            for (std::int64_t maxEdge : {0, 64, 0, 64}) {
                EXPECT_EQ(outcomeOf([&] {
                              ImageFitter::fit(path, flexible(2'000'000, maxEdge),
                                               CropPosition::center);
                          }),
                          "unreadable")
                    << "fit " << path.filename() << " maxEdge " << maxEdge;
            }
            // Both pictures are larger than 64 and smaller than 400, so one request shrinks and
            // the other does not. Each size comes twice, because an earlier failed attempt must
            // not leave something behind that a later one accepts.
            for (std::int64_t maxEdge : {64, 400, 64, 400}) {
                EXPECT_EQ(outcomeOf([&] { ImageFitter::preview(path, maxEdge); }), "unreadable")
                    << "preview " << path.filename() << " at " << maxEdge;
            }
        }
    }
}

TEST(SourceGate, SpecialFilesAreRefusedWithoutBlocking) {
    TempDir dir;
    const auto fifo = dir / "pipe.jpg";
    // Opening a pipe for reading normally waits until somebody opens it for writing, and nobody
    // does so here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const auto& [name, call] :
         std::vector<std::pair<std::string, std::function<std::string()>>>{
             {"fit", [&] { return fitOutcome(fifo); }},
             {"preview", [&] { return previewOutcome(fifo); }}}) {
        // The call runs on its own thread so that this one can give up waiting after 20 seconds.
        auto pending = std::async(std::launch::async, call);
        if (pending.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // Unblock a reader stuck on the pipe before failing.
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            // With O_NONBLOCK the open fails at once if no reader is there, so the rescue cannot
            // hang itself. Opening and closing the write end releases a waiting reader, without
            // which get() below would wait forever.
            if (fd >= 0)
                ::close(fd);
            ADD_FAILURE() << name << " blocked on a named pipe";
        }
        EXPECT_EQ(pending.get(), "unreadable") << name;
    }
}

TEST(SourceGate, NeverTouchesTheSourceOrItsFolder) {
    TempDir dir;
    PhotoOptions options;
    // Metadata and a turned orientation give both operations something to process, none of which
    // may be written back to the source.
    options.withExif = true;
    options.orientation = 6;
    writePhoto(dir / "photo.jpg", 160, 120, options);
    const auto before = readFile(dir / "photo.jpg");
    const auto modified = fs::last_write_time(dir / "photo.jpg");

    EXPECT_EQ(outcomeOf([&] {
                  ImageFitter::fit(dir / "photo.jpg", flexible(10'000, 64), CropPosition::center);
              }),
              "ok");
    EXPECT_EQ(outcomeOf([&] { ImageFitter::preview(dir / "photo.jpg", 400); }), "ok");

    EXPECT_EQ(readFile(dir / "photo.jpg"), before);
    // Equal bytes alone would not reveal a file rewritten with the same content; the time stamp
    // does.
    EXPECT_EQ(fs::last_write_time(dir / "photo.jpg"), modified);
    // Only photo.jpg may be in the folder, so a leftover temporary file would raise the count to
    // 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

} // namespace
} // namespace brimly
