// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile inputs through the engine's entry points: truncated files, wrong names, polyglots,
// special files that must not hang, and names that must still give a valid result name.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "codec.h"
#include "core_text.h"
#include "fixtures.h"
#include "hostile_files.h"
#include "outcome.h"

namespace brimly::test {
namespace {

namespace fs = std::filesystem;
using hostile::Bytes;

// Every result of a hostile file must also open in an independent decoder at its stated size.
void expectDecodable(const fs::path& path, const FitSettings& settings) {
    try {
        const FitResult result = ImageFitter::fit(path, settings, CropPosition::center);
        const Decoded decoded = decode(result.data);
        EXPECT_EQ(decoded.width, result.width);
        EXPECT_EQ(decoded.height, result.height);
    } catch (const FitError&) {
    }
}

// Cuts of a detailed photo in every format at each sixteenth of its length (the first cut
// has zero bytes).
template <typename F> void forEachCut(F&& check) {
    for (const char* extension : {"jpg", "png", "gif", "tif", "heic", "bmp"}) {
        const Bytes whole = hostile::drawn(extension, 96, 64);
        TempDir dir;
        for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
            const std::size_t size = whole.size() * std::size_t(sixteenth) / 16;
            SCOPED_TRACE(std::string(extension) + " cut to " + std::to_string(size) + " of " +
                         std::to_string(whole.size()) + " bytes");
            const auto path = dir / (std::string("cut.") + extension);
            writeFile(path, Bytes(whole.begin(), whole.begin() + std::ptrdiff_t(size)));
            check(path, sixteenth);
        }
    }
}

TEST(HostileInput, TruncatedFilesAreRefusedOrGiveADecodableCopy) {
    forEachCut([](const fs::path& path, int sixteenth) {
        const std::string preview = previewOutcome(path);
        const std::string fit = fitOutcome(path);
        const std::string exact = fitOutcome(path, smallExact());
        if (sixteenth == 0) {
            EXPECT_EQ(preview, "unreadable");
            EXPECT_EQ(fit, "unreadable");
            EXPECT_EQ(exact, "unreadable");
            return;
        }
        EXPECT_TRUE(preview == "ok" || preview == "unreadable") << preview;
        EXPECT_TRUE(fit == "ok" || fit == "unreadable") << fit;
        EXPECT_TRUE(exact == "ok" || exact == "unreadable" || exact == "sourceTooSmall") << exact;
        expectDecodable(path, smallFlexible());
        expectDecodable(path, smallExact());
    });
}

// Every decoder is asked to fail on truncation. With several worker threads libvips can lose
// a loader's error, so each cut is tried more than once: a lost error would give a copy whose
// missing rows are blank, reported as ready. A failed read used to stop libvips 8.14's thread
// pool in a way that now and then aborted the whole process ("vips_worker_allocate: assertion
// failed: (!pool->stop)", about one run of this test in thirty).
TEST(HostileInput, TruncatedFilesAreUnreadableEveryTime) {
    forEachCut([](const fs::path& path, int) {
        for (int run = 0; run < 3; ++run) {
            EXPECT_EQ(previewOutcome(path), "unreadable");
            EXPECT_EQ(fitOutcome(path), "unreadable");
            EXPECT_EQ(fitOutcome(path, smallExact()), "unreadable");
        }
    });
}

// A file of a supported format that is cut short says so, and what is missing where its format
// tells it: the lower rows of an image stored top to bottom, the end of one that is not. Scripts
// still read the case "unreadable".
TEST(HostileInput, CutFilesSayTheyAreDamagedAndWhatIsMissing) {
    const std::string again = " Copy or download it again.";
    const struct {
        const char* extension;
        PhotoOptions options;
        std::string message;
    } cases[] = {
        {"jpg", {}, "This JPEG is damaged or incomplete: its lower part is missing." + again},
        {"jpg",
         {.progressive = true},
         "This JPEG is damaged or incomplete: its end is missing." + again},
        {"png", {}, "This PNG is damaged or incomplete: its lower part is missing." + again},
        {"gif", {}, "This GIF is damaged or incomplete: its end is missing." + again},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const Bytes whole = hostile::drawn(c.extension, 96, 64, c.options);
        const auto path = dir / (std::string("cut.") + c.extension);
        writeFile(path, Bytes(whole.begin(), whole.begin() + std::ptrdiff_t(whole.size() / 2)));
        for (const bool preview : {false, true}) {
            try {
                if (preview)
                    ImageFitter::preview(path, 400);
                else
                    ImageFitter::fit(path, smallFlexible(), CropPosition::center);
                ADD_FAILURE() << "a cut file gave a result";
            } catch (const FitError& error) {
                EXPECT_EQ(caseName(error.kind()), "unreadable");
                EXPECT_TRUE(error.isDamaged());
                EXPECT_EQ(errorDescription(error), c.message);
            }
        }
    }
    // Damage inside a complete file: damaged, with nothing said to be missing.
    Bytes jpeg = hostile::drawn("jpg", 96, 64);
    std::fill(jpeg.begin() + std::ptrdiff_t(jpeg.size() / 2),
              jpeg.begin() + std::ptrdiff_t(jpeg.size() / 2 + 40), std::uint8_t(0x00));
    writeFile(dir / "zeros.jpg", jpeg);
    try {
        ImageFitter::fit(dir / "zeros.jpg", smallFlexible(), CropPosition::center);
        ADD_FAILURE() << "a damaged file gave a result";
    } catch (const FitError& error) {
        EXPECT_EQ(errorDescription(error), "This JPEG is damaged or incomplete." + again);
    }
    // No image at all is no damaged image.
    writeFile(dir / "text.jpg", std::string("not a picture"));
    try {
        ImageFitter::fit(dir / "text.jpg", smallFlexible(), CropPosition::center);
        ADD_FAILURE() << "text gave a result";
    } catch (const FitError& error) {
        EXPECT_FALSE(error.isDamaged());
        EXPECT_EQ(errorDescription(error), errorDescription(FitError::Kind::unreadable));
    }
}

// Found by fuzzing: HEIC files whose header reads well but whose image libheif refuses to
// decode (a broken 48 × 32 image; a grid of 22895 × 26214 inside extents of 40 × 30). The
// error could be lost on its way out of libvips' threads, and then the engine returned an
// all-black, verified copy about one run in six; each is tried many times.
TEST(HostileInput, BrokenHeicIsUnreadableEveryTime) {
    for (const char* name :
         {"heic-broken-decode-48x32.heic", "heic-grid-22895x26214-ispe-40x30.heic"}) {
        SCOPED_TRACE(name);
        const fs::path path = fs::path(BRIMLY_FIXTURE_DIR) / "hostile" / name;
        for (int run = 0; run < 20; ++run) {
            EXPECT_EQ(previewOutcome(path), "unreadable");
            EXPECT_EQ(fitOutcome(path), "unreadable");
        }
    }
}

struct Input {
    const char* name;
    std::function<fs::path(const TempDir&)> make; // creates the input, returns its path
    const char* expected;                         // for preview and fit
    const char* exact = nullptr;                  // for an exact 64 × 64 fit, when different
};

fs::path withBytes(const TempDir& dir, const std::string& name, const Bytes& bytes) {
    writeFile(dir / name, bytes);
    return dir / name;
}

fs::path withText(const TempDir& dir, const std::string& name, const std::string& text) {
    writeFile(dir / name, text);
    return dir / name;
}

TEST(HostileInput, OddFilesGiveTheirExpectedOutcome) {
    const Input inputs[] = {
        {"zero bytes named .jpg", [](const TempDir& d) { return withBytes(d, "empty.jpg", {}); },
         "unreadable"},
        {"PNG named .jpg",
         [](const TempDir& d) {
             return withBytes(d, "really-png.jpg", hostile::drawn("png", 96, 72));
         },
         "ok"},
        {"JPEG named .png",
         [](const TempDir& d) {
             return withBytes(d, "really-jpeg.png", hostile::drawn("jpg", 96, 72));
         },
         "ok"},
        {"JPEG named without extension",
         [](const TempDir& d) { return withBytes(d, "photo", hostile::drawn("jpg", 96, 72)); },
         "ok"},
        {"text named .jpg",
         [](const TempDir& d) { return withText(d, "notes.jpg", "Dear diary, today…\n"); },
         "unreadable"},
        {"PDF named .jpg",
         [](const TempDir& d) {
             return withText(d, "doc.jpg",
                             "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\n%%EOF\n");
         },
         "unreadable"},
        {"SVG named .png",
         [](const TempDir& d) {
             return withText(d, "vector.png",
                             "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>");
         },
         "unreadable"},
        {"WebP",
         [](const TempDir& d) {
             return withBytes(d, "photo.webp", hostile::drawn("webp", 96, 72));
         },
         "unreadable"},
        {"JPEG with a zip archive appended",
         [](const TempDir& d) {
             const std::string zip = std::string("PK\x03\x04\x14\0\0\0\0\0", 10) +
                                     std::string(200, 'z') + std::string("PK\x05\x06", 4) +
                                     std::string(18, '\0');
             return withBytes(d, "polyglot.jpg",
                              hostile::appended(hostile::drawn("jpg", 96, 72), zip));
         },
         "ok"},
        {"PNG with text after IEND",
         [](const TempDir& d) {
             return withBytes(d, "tail.png",
                              hostile::appended(hostile::drawn("png", 96, 72), "<?php echo 1; ?>"));
         },
         "ok"},
        // The GIF decoder takes a screen wider than 2048 px for a broken header and uses the
        // frame's own size, here 1 × 1.
        {"GIF that is also JavaScript",
         [](const TempDir& d) { return withBytes(d, "script.gif", hostile::gifScriptPolyglot()); },
         "ok", "sourceTooSmall"},
        {"HTML named .gif",
         [](const TempDir& d) {
             return withText(d, "page.gif", "<html><body>GIF89a</body></html>");
         },
         "unreadable"},
        {"a sparse file of 250,000,001 bytes",
         [](const TempDir& d) {
             const auto path = withBytes(d, "huge.jpg", hostile::drawn("jpg", 96, 72));
             fs::resize_file(path, 250'000'001);
             return path;
         },
         "tooLarge"},
        {"a symbolic link to a photo",
         [](const TempDir& d) {
             const auto target = withBytes(d, "target.jpg", hostile::drawn("jpg", 96, 72));
             fs::create_symlink(target, d / "link.jpg");
             return d / "link.jpg";
         },
         "ok"},
        {"a dangling symbolic link",
         [](const TempDir& d) {
             fs::create_symlink(d / "gone.jpg", d / "dangling.jpg");
             return d / "dangling.jpg";
         },
         "unreadable"},
        {"a symbolic link loop",
         [](const TempDir& d) {
             fs::create_symlink(d / "b.jpg", d / "a.jpg");
             fs::create_symlink(d / "a.jpg", d / "b.jpg");
             return d / "a.jpg";
         },
         "unreadable"},
        {"a folder named .jpg",
         [](const TempDir& d) {
             fs::create_directory(d / "album.jpg");
             return d / "album.jpg";
         },
         "unreadable"},
        {"a FIFO named .jpg",
         [](const TempDir& d) {
             ::mkfifo((d / "pipe.jpg").c_str(), 0600);
             return d / "pipe.jpg";
         },
         "unreadable"},
        {"a socket named .jpg",
         [](const TempDir& d) {
             const auto path = d / "socket.jpg";
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
             ::close(fd); // the socket file stays
             return path;
         },
         "unreadable"},
        {"/dev/zero through a symbolic link named .jpg",
         [](const TempDir& d) {
             fs::create_symlink("/dev/zero", d / "zero.jpg");
             return d / "zero.jpg";
         },
         "unreadable"},
        {"/dev/urandom through a symbolic link named .png",
         [](const TempDir& d) {
             fs::create_symlink("/dev/urandom", d / "noise.png");
             return d / "noise.png";
         },
         "unreadable"},
        {"a /proc file that reports 0 bytes but has content",
         [](const TempDir& d) {
             fs::create_symlink("/proc/self/status", d / "status.jpg");
             return d / "status.jpg";
         },
         "unreadable"},
        {"a missing file", [](const TempDir& d) { return d / "missing.jpg"; }, "unreadable"},
        {"an empty path", [](const TempDir&) { return fs::path(); }, "unreadable"},
        {"a name with a newline and invalid UTF-8",
         [](const TempDir& d) {
             return withBytes(d, "line\nbreak \xff\xfe.jpg", hostile::drawn("jpg", 96, 72));
         },
         "ok"},
    };
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.name);
        TempDir dir;
        const fs::path path = input.make(dir);
        std::error_code ec;
        // The sparse 250 MB file is left out: reading it would only slow the test down.
        const bool regular =
            fs::is_regular_file(fs::symlink_status(path, ec)) && fs::file_size(path) < 1'000'000;
        const Bytes before = regular ? readFile(path) : Bytes{};
        // Special files must be refused without blocking: run each with a deadline.
        auto outcomes = std::async(std::launch::async, [&] {
            return std::array{previewOutcome(path), fitOutcome(path),
                              fitOutcome(path, smallExact())};
        });
        if (outcomes.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            ADD_FAILURE() << "the engine hangs on this input";
            std::_Exit(1); // the blocked thread cannot be joined
        }
        const auto [preview, fit, exact] = outcomes.get();
        EXPECT_EQ(preview, input.expected);
        EXPECT_EQ(fit, input.expected);
        EXPECT_EQ(exact, input.exact ? input.exact : input.expected);
        if (regular) {
            EXPECT_EQ(readFile(path), before) << "the source was changed";
        }
    }
}

// The source gate checks the item's type by name and the codec then opens it: a FIFO put in
// place of the file between the two must not block the open until some writer appears.
TEST(HostileInput, CodecDoesNotBlockOnAFifo) {
    TempDir dir;
    const auto fifo = dir / "swapped.jpg";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto opened = std::async(std::launch::async, [&] { return codec::openFile(fifo).has_value(); });
    const bool blocked = opened.wait_for(std::chrono::seconds(3)) != std::future_status::ready;
    if (blocked) {
        // Release the reader: a writer that opens and closes the FIFO gives it end of file.
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    EXPECT_FALSE(opened.get());
    EXPECT_FALSE(blocked) << "opening a FIFO blocked until a writer appeared";
}

// Verification reads only headers, so a result built from hostile bytes must be refused (or
// passed) from its header alone, whatever the header claims.
TEST(HostileInput, VerificationRefusesHostileBytes) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::int64_t width, height;
        const char* extension;
        FitSettings settings;
        const char* expected;
    };
    const FitSettings anyFormat{25'000'000, 0, OutputFormat::Auto, 0, 0};
    const Bytes jpeg = hostile::drawn("jpg", 96, 72);
    const Case cases[] = {
        {"nothing", {}, 96, 72, "jpg", anyFormat, "verificationFailed"},
        {"text", hostile::appended({}, "plain words"), 96, 72, "jpg", anyFormat,
         "verificationFailed"},
        {"the JPEG signature alone",
         {0xFF, 0xD8, 0xFF},
         96,
         72,
         "jpg",
         anyFormat,
         "verificationFailed"},
        {"a JPEG cut inside its header", Bytes(jpeg.begin(), jpeg.begin() + 100), 96, 72, "jpg",
         anyFormat, "verificationFailed"},
        {"a PNG claiming 60000 × 60000", hostile::pngClaiming(60'000, 60'000), 60'000, 60'000,
         "png", anyFormat, "verificationFailed"},
        {"a PNG claiming 8192 × 8192 without pixels", hostile::pngClaiming(8'192, 8'192), 8'192,
         8'192, "png", anyFormat, "ok"},
        {"an animated PNG", hostile::apngClaiming(2), 2, 2, "png", anyFormat, "verificationFailed"},
        {"a GIF named .png", hostile::gifFrames(1, 64, 64), 64, 64, "png", anyFormat,
         "verificationFailed"},
        {"a BMP named .jpg", hostile::bmpClaiming(16, 16, 16 * 16 * 3), 16, 16, "jpg", anyFormat,
         "verificationFailed"},
        {"a JPEG named .png", jpeg, 96, 72, "png", anyFormat, "verificationFailed"},
        {"a JPEG claiming other pixels", jpeg, 72, 96, "jpg", anyFormat, "verificationFailed"},
        // Nothing may follow a copy's image: it could carry anything.
        {"a JPEG with a zip appended", hostile::appended(jpeg, "PK\x03\x04 archive"), 96, 72, "jpg",
         anyFormat, "verificationFailed"},
        {"a JPEG claiming 65500 × 1527", hostile::jpegClaiming(65'500, 1'527), 65'500, 1'527, "jpg",
         anyFormat, "verificationFailed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FitResult result;
        result.data = c.bytes;
        result.width = c.width;
        result.height = c.height;
        result.fileExtension = c.extension;
        result.originalBytes = 1'000'000;
        EXPECT_EQ(outcomeOf([&] { ImageFitter::verify(result, c.settings); }), c.expected);
    }
}

// Every resize compiles code for libvips' resampler and frees it with its pipeline; when threads
// did either at the same time the heap could be corrupted, and the process crashed about once
// in a thousand runs of the test below. Many small resizes on many threads make that likely.
TEST(HostileInput, ResizesOnManyThreadsAtOnceKeepTheHeapIntact) {
    TempDir dir;
    writeFile(dir / "photo.png", hostile::drawn("png", 64, 48));
    const auto source = codec::openFile(dir / "photo.png");
    ASSERT_TRUE(source);
    const auto image = codec::decodeUpright(*source, 64);
    ASSERT_TRUE(image);
    std::vector<std::future<int>> workers;
    for (int t = 0; t < 8; ++t)
        workers.push_back(std::async(std::launch::async, [&, t] {
            int wrong = 0;
            for (int i = 0; i < 1000; ++i) {
                const int width = 8 + (i + t) % 50;
                const codec::Image small = codec::resized(*image, width, 20 + i % 7);
                wrong += small.width() != width;
            }
            return wrong;
        }));
    for (auto& worker : workers)
        EXPECT_EQ(worker.get(), 0);
}

// The engine may run for several images at once: hostile and ordinary files fitted on many
// threads together give exactly what each gives alone.
TEST(HostileInput, ConcurrentFitsGiveWhatEachGivesAlone) {
    TempDir dir;
    std::vector<fs::path> inputs;
    const auto add = [&](const std::string& name, const Bytes& bytes) {
        writeFile(dir / name, bytes);
        inputs.push_back(dir / name);
    };
    PhotoOptions alpha;
    alpha.transparentPixels = 3;
    add("photo.jpg", hostile::drawn("jpg", 300, 200));
    add("alpha.png", hostile::drawn("png", 200, 150, alpha));
    add("photo.heic", hostile::drawn("heic", 160, 120));
    add("photo.gif", hostile::drawn("gif", 120, 90));
    const Bytes jpeg = hostile::drawn("jpg", 400, 300);
    add("cut.jpg", Bytes(jpeg.begin(), jpeg.begin() + std::ptrdiff_t(jpeg.size() * 2 / 3)));
    add("no-pixels.png", hostile::pngClaiming(10'000, 10'000));
    add("script.gif", hostile::gifScriptPolyglot());
    const FitSettings settings[] = {{10'000, 128, OutputFormat::Auto, 0, 0},
                                    {10'000, 0, OutputFormat::Png, 64, 64}};

    struct Answer {
        std::string outcome;
        Bytes data;
        bool operator==(const Answer&) const = default;
    };
    const auto answer = [](const fs::path& path, const FitSettings& s) {
        Answer a;
        a.outcome =
            outcomeOf([&] { a.data = ImageFitter::fit(path, s, CropPosition::center).data; });
        return a;
    };
    std::vector<Answer> alone;
    for (const auto& path : inputs)
        for (const auto& s : settings)
            alone.push_back(answer(path, s));

    constexpr int threads = 6;
    std::vector<std::vector<Answer>> together(threads, std::vector<Answer>(alone.size()));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (std::size_t k = 0; k < alone.size(); ++k) {
                const std::size_t i =
                    (k + std::size_t(t) * 3) % alone.size(); // a different order on each
                together[t][i] = answer(inputs[i / 2], settings[i % 2]);
            }
        });
    }
    for (auto& w : workers)
        w.join();
    for (int t = 0; t < threads; ++t) {
        for (std::size_t i = 0; i < alone.size(); ++i) {
            SCOPED_TRACE(inputs[i / 2].filename().string() + (i % 2 ? " exact" : " flexible"));
            EXPECT_EQ(together[t][i].outcome, alone[i].outcome);
            EXPECT_TRUE(together[t][i].data == alone[i].data);
        }
    }
}

// Inputs the fuzz targets reported, kept so that they stay answered: every one gives a result
// or a FitError through preview, fit and verification, never a crash.
TEST(HostileInput, KeptFuzzFindingsAreAnsweredCleanly) {
    const fs::path folder = fs::path(BRIMLY_FIXTURE_DIR) / "hostile/fuzz";
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        ++inputs;
        const std::string preview = previewOutcome(entry.path());
        EXPECT_TRUE(preview == "ok" || preview == "unreadable" || preview == "tooLarge" ||
                    preview == "multipleFrames")
            << preview;
        EXPECT_NE(fitOutcome(entry.path()), "cannotEncode");
        EXPECT_NE(fitOutcome(entry.path(), smallExact()), "cannotEncode");
        FitResult result;
        result.data = readFile(entry.path());
        result.width = 40;
        result.height = 30;
        result.fileExtension = "png";
        const std::string verified =
            outcomeOf([&] { ImageFitter::verify(result, smallFlexible()); });
        EXPECT_TRUE(verified == "ok" || verified == "verificationFailed") << verified;
    }
    EXPECT_GT(inputs, 0);
}

// ---- result names from hostile source names ------------------------------------------------

bool validUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80         ? 1
                                   : (c >> 5) == 6  ? 2
                                   : (c >> 4) == 14 ? 3
                                   : (c >> 3) == 30 ? 4
                                                    : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2)
                return false;
        i += length;
    }
    return true;
}

TEST(HostileInput, HostileSourceNamesGiveValidResultNames) {
    struct Name {
        const char* what;
        std::string original;
        std::string expectedStem; // empty: only check validity
    };
    std::string accents;
    for (int i = 0; i < 150; ++i)
        accents += "\xC3\xA9"; // é, two bytes
    std::string marks = "a";
    for (int i = 0; i < 120; ++i)
        marks += "\xCC\x81"; // one grapheme of 241 bytes
    const Name names[] = {
        {"a newline", "two\nlines.jpg", "two\nlines"},
        {"only a newline", "\n.jpg", "\n"},
        {"invalid UTF-8", "caf\xE9 \xFF\xFE.jpg", ""},
        {"a cut-off UTF-8 sequence", "photo\xE2\x82.jpg", ""},
        {"300 ASCII bytes", std::string(300, 'x') + ".jpg", std::string(200, 'x')},
        {"300 bytes of accented letters", accents + ".jpg", ""},
        {"a single grapheme longer than 200 bytes", marks + ".jpg", "image"},
        {"a path that climbs out", "../../../etc/passwd", "passwd"},
        {"a trailing slash", "holiday/", "holiday"},
        {"no stem", ".jpg", "image"},
        {"an empty name", "", "image"},
        {"a right-to-left override", "photo\xE2\x80\xAEgpj.exe", "photo\xE2\x80\xAEgpj"},
    };
    TempDir source;
    const fs::path original = source / "original.jpg";
    writePhoto(original, 80, 60);
    const Bytes originalBytes = readFile(original);
    const FitResult result = ImageFitter::fit(original, smallFlexible(), CropPosition::center);
    for (const auto& name : names) {
        SCOPED_TRACE(name.what);
        TempDir out;
        fs::path written;
        ASSERT_NO_THROW(written = ImageFitter::exportResult(result, name.original, out.path()));
        EXPECT_EQ(written.parent_path(), out.path()) << "written outside the destination";
        const std::string file = written.filename().string();
        EXPECT_TRUE(validUtf8(file)) << file;
        EXPECT_LE(file.size(), 255u);
        EXPECT_TRUE(file.ends_with("-brimly.jpg")) << file;
        if (!name.expectedStem.empty()) {
            EXPECT_EQ(file, name.expectedStem + "-brimly.jpg");
        }
        EXPECT_EQ(readFile(written), result.data);
        EXPECT_EQ(std::distance(fs::directory_iterator(out.path()), fs::directory_iterator()), 1);
    }
    EXPECT_EQ(readFile(original), originalBytes);
}

// A name holding a NUL byte must not create a file under the part before the NUL while
// returning a path to a file that does not exist.
TEST(HostileInput, NameWithNulByteGivesTheFileItReturns) {
    TempDir source;
    writePhoto(source / "original.jpg", 80, 60);
    const FitResult result =
        ImageFitter::fit(source / "original.jpg", smallFlexible(), CropPosition::center);
    TempDir out;
    const std::string name("evil\0.jpg", 9);
    const fs::path written = ImageFitter::exportResult(result, name, out.path());
    EXPECT_EQ(written.filename().string().find('\0'), std::string::npos);
    EXPECT_TRUE(fs::exists(written));
    EXPECT_TRUE(written.filename().string().ends_with("-brimly.jpg"));
}

// libvips' loader modules are opened only for a file that needs them, and the ones for formats
// the engine never reads (JPEG XL, OpenSlide, PDF) never are: their code is not even mapped.
TEST(HostileInput, LoaderModulesOpenOnlyForFilesThatNeedThem) {
    const auto mapped = [](const std::string& module) {
        std::ifstream maps("/proc/self/maps");
        const std::string all{std::istreambuf_iterator<char>(maps),
                              std::istreambuf_iterator<char>()};
        return all.find("/" + module + ".so") != std::string::npos;
    };
    const auto neverOpened = [&] {
        for (const char* module : {"vips-jxl", "vips-openslide", "vips-poppler"})
            EXPECT_FALSE(mapped(module)) << module;
    };
    TempDir dir;
    writePhoto(dir / "photo.jpg", 80, 60);
    EXPECT_EQ(ImageFitter::fit(dir / "photo.jpg", smallFlexible(), CropPosition::center).width, 80);
    EXPECT_FALSE(mapped("vips-heif"));
    EXPECT_FALSE(mapped("vips-magick"));
    neverOpened();

    // BMPs are read by the engine's own decoder: ImageMagick is never loaded.
    writeFile(dir / "plain.bmp", hostile::bmpClaiming(64, 64, 64 * 64 * 3));
    EXPECT_EQ(ImageFitter::fit(dir / "plain.bmp", smallFlexible(), CropPosition::center).width, 64);
    EXPECT_FALSE(mapped("vips-magick"));
    EXPECT_FALSE(mapped("vips-heif"));

    // The header alone is read through the HEIF module, whatever the decode then finds.
    try {
        ImageFitter::fit(fs::path(BRIMLY_FIXTURE_DIR) / "hostile" / "heic-broken-decode-48x32.heic",
                         smallFlexible(), CropPosition::center);
    } catch (const FitError&) {
    }
    EXPECT_TRUE(mapped("vips-heif"));
    neverOpened();
}

} // namespace
} // namespace brimly::test
