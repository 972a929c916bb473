// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged image data: a decoder that had to make pixels up (grey rows after lost sync, a scan
// without data) has not read the picture, so the file is unreadable, never a verified copy. The
// harmless oddities (a missing end marker, data after it) give exactly the copy of the undamaged
// file.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "crafted_files.h"
#include "fixtures.h"
#include "hostile_files.h"
#include "outcome.h"

namespace brimly::test {
namespace {

namespace fs = std::filesystem;
using hostile::Bytes;

// `count` pseudo-random bytes written over `bytes` from `at` on.
Bytes garbled(Bytes bytes, std::size_t at, std::size_t count) {
    std::mt19937 random(7);
    for (std::size_t i = at; i < std::min(bytes.size(), at + count); ++i)
        bytes[i] = std::uint8_t(random());
    return bytes;
}

Bytes inserted(Bytes bytes, std::size_t at, const Bytes& extra) {
    bytes.insert(bytes.begin() + std::ptrdiff_t(at), extra.begin(), extra.end());
    return bytes;
}

// The JPEG's segments up to its first scan's header, then straight to the end marker.
Bytes withoutScanData(const Bytes& jpeg) {
    Bytes out(jpeg.begin(), jpeg.begin() + std::ptrdiff_t(jpegScanData(jpeg)));
    out.insert(out.end(), {0xFF, 0xD9});
    return out;
}

PhotoOptions jpegOptions(bool progressive) {
    PhotoOptions options;
    options.progressive = progressive;
    return options;
}

// The JPEG with a JFIF segment of version 2.0 after its start marker.
Bytes laterJfif(const Bytes& jpeg) {
    return inserted(jpeg, 2, {0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 2, 0, 0, 0, 1, 0, 1, 0, 0});
}

struct Damage {
    std::string name;
    Bytes bytes;
};

std::vector<Damage> damagedFiles() {
    std::vector<Damage> files;
    for (bool progressive : {false, true}) {
        const std::string kind = progressive ? "progressive JPEG" : "baseline JPEG";
        const Bytes jpeg = hostile::drawn("jpg", 480, 320, jpegOptions(progressive));
        const std::size_t scan = jpegScanData(jpeg);
        const std::size_t third = scan + (jpeg.size() - scan) / 3;
        files.push_back(
            {kind + ", 500 random bytes a third into the scan data", garbled(jpeg, third, 500)});
        files.push_back({kind + ", no scan data", withoutScanData(jpeg)});
        files.push_back({kind + ", a restart marker in the middle of the data",
                         inserted(jpeg, third, {0xFF, 0xD3})});
        files.push_back({kind + ", scan data cut off before the end marker",
                         inserted(Bytes(jpeg.begin(), jpeg.begin() + std::ptrdiff_t(third)), third,
                                  {0xFF, 0xD9})});
        // Stray bytes, of any value, may be what is left of a table or of a scan's data after
        // the decoder lost its way, or data that zeros replaced, so they are never passed over.
        const std::size_t end = jpeg.size() - 2;
        const std::size_t afterFirstSegment = 2 + 2 + std::size_t(jpeg[4] << 8 | jpeg[5]);
        files.push_back({kind + ", stray bytes before the end marker",
                         inserted(jpeg, end, {0x12, 0x34, 0x56})});
        files.push_back(
            {kind + ", one stray byte before the end marker", inserted(jpeg, end, {0x5A})});
        files.push_back({kind + ", stray bytes between the first two segments",
                         inserted(jpeg, afterFirstSegment, {1, 2, 3, 4})});
        files.push_back({kind + ", zeros between the first two segments",
                         inserted(jpeg, afterFirstSegment, {0, 0, 0, 0})});
        files.push_back({kind + ", zeros before the end marker", inserted(jpeg, end, Bytes(5, 0))});
        files.push_back({kind + ", zeros and fill bytes before the end marker",
                         inserted(jpeg, end, {0, 0, 0xFF, 0xFF})});
    }
    // 136 bytes of headers for 4000 × 3000 and no scan data at all.
    PhotoOptions plain;
    plain.detailed = false;
    files.push_back(
        {"JPEG headers of 4000 × 3000 without scan data",
         withoutScanData(withJpegSize(hostile::drawn("jpg", 16, 16, plain), 4000, 3000))});
    // For HEIC the bytes land in the slice data, which libheif's decoder conceals silently.
    for (const char* extension : {"png", "tif", "gif", "heic"}) {
        const Bytes whole = hostile::drawn(extension, 480, 320);
        files.push_back(
            {std::string(extension) + ", random bytes two thirds in",
             garbled(whole, whole.size() * 2 / 3, std::min<std::size_t>(500, whole.size() / 8))});
    }
    return files;
}

TEST(DamagedData, DamagedFilesAreUnreadable) {
    TempDir dir;
    for (const Damage& file : damagedFiles()) {
        SCOPED_TRACE(file.name);
        const fs::path path = dir / "damaged";
        writeFile(path, file.bytes);
        EXPECT_EQ(previewOutcome(path), "unreadable");
        EXPECT_EQ(fitOutcome(path), "unreadable");
        EXPECT_EQ(fitOutcome(path, smallExact()), "unreadable");
    }
}

// The first directory entry of a little-endian TIFF with `tag`, changed by `change` (given the
// entry's 12 bytes: tag, type, count, value).
Bytes withEntry(const Bytes& tiff, std::uint16_t tag,
                const std::function<void(std::uint8_t*)>& change) {
    Bytes out = tiff;
    const auto u16 = [&](std::size_t at) { return std::uint16_t(out[at] | out[at + 1] << 8); };
    const std::size_t directory =
        std::size_t(out[4] | out[5] << 8 | out[6] << 16 | std::uint32_t(out[7]) << 24);
    for (std::size_t i = 0; i < u16(directory); ++i) {
        const std::size_t entry = directory + 2 + 12 * i;
        if (u16(entry) == tag) {
            change(&out[entry]);
            return out;
        }
    }
    ADD_FAILURE() << "no tag " << tag;
    return out;
}

// libtiff reports much damage only as an error or warning and goes on decoding (a fax decoder
// after a bad code word, libjpeg inside a JPEG-compressed strip): every such report counts. And
// what libtiff lets pass in the directory but a careful reader refuses counts too.
TEST(DamagedData, TiffsWhoseDecoderReportsDamageAreUnreadable) {
    const auto middle = [](const Bytes& tiff) { return tiff.size() / 2; };
    const auto eightBytes = [&](const Bytes& t) { return garbled(t, middle(t), 8); };
    // A count of a strip or tile table with a high bit flipped.
    const auto countFlipped = [](std::uint16_t tag) {
        return
            [tag](const Bytes& t) { return withEntry(t, tag, [](std::uint8_t* e) { e[7] ^= 8; }); };
    };
    const struct {
        const char* compression;
        bool tiled;
        const char* damage;
        std::function<Bytes(const Bytes&)> damaged;
    } cases[] = {
        // "Fax4Decode: Bad code word"
        {"ccittfax4", false, "8 random bytes", eightBytes},
        // libjpeg: "Corrupt JPEG data: 47 extraneous bytes before marker 0xd9"
        {"jpeg", false, "8 random bytes", eightBytes},
        // The same in tiles, which libvips decodes with libjpeg itself.
        {"jpeg", true, "8 random bytes", eightBytes},
        // "LZWDecode: Not enough data at scanline 0"
        {"lzw", false, "8 random bytes", eightBytes},
        // No TIFF defines photometric interpretation 18; libvips would read the samples as
        // some other kind.
        {"none", false, "photometric interpretation 18",
         [](const Bytes& t) { return withEntry(t, 262, [](std::uint8_t* e) { e[8] = 18; }); }},
        // The table's values are still read, but from as many places as the count says.
        {"none", false, "a strip table's count", countFlipped(279)},
        {"lzw", true, "a tile table's count", countFlipped(325)},
        // "PackBitsDecode: Discarding 89 bytes to avoid buffer overrun"
        {"packbits", false, "long runs written over a row",
         [&](const Bytes& t) {
             Bytes runs = t;
             std::fill_n(runs.begin() + std::ptrdiff_t(middle(t)), 64, 0x81);
             return runs;
         }},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.compression) + (c.tiled ? " tiles, " : ", ") + c.damage);
        PhotoOptions options;
        options.tiffCompression = c.compression;
        options.tiffTiled = c.tiled;
        const Bytes tiff = hostile::drawn("tif", 384, 256, options);
        writeFile(dir / "clean.tif", tiff);
        EXPECT_EQ(fitOutcome(dir / "clean.tif"), "ok");
        writeFile(dir / "damaged.tif", c.damaged(tiff));
        EXPECT_EQ(fitOutcome(dir / "damaged.tif"), "unreadable");
        EXPECT_EQ(previewOutcome(dir / "damaged.tif"), "unreadable");
    }
}

// libnsgif paints a frame whose LZW data stops early, or names what no table holds, onto a
// cleared canvas without a word; the frame's codes are checked on their own.
TEST(DamagedData, GifsWhoseCodesDoNotMakeTheFrameAreUnreadable) {
    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        {"end code after one of four pixels", gifFrame(2, 2, 0, 0, 2, 2, gifCodes({4, 0, 5}))},
        {"data ending after one of four pixels", gifFrame(2, 2, 0, 0, 2, 2, gifCodes({4, 0}))},
        {"a code the table does not hold yet", gifFrame(2, 1, 0, 0, 2, 1, gifCodes({4, 0, 7, 5}))},
        {"a colour past the colour table", gifFrame(2, 1, 0, 0, 2, 1, gifCodes({4, 0, 3, 5}))},
        {"no block after the frame's data",
         [] {
             Bytes file = gifFrame(2, 1, 0, 0, 2, 1, gifCodes({4, 0, 1, 5}));
             file.back() = 0x41; // in place of the trailer
             return file;
         }()},
    };
    TempDir dir;
    writeFile(dir / "whole.gif", gifFrame(2, 1, 0, 0, 2, 1, gifCodes({4, 0, 1, 5})));
    ASSERT_EQ(fitOutcome(dir / "whole.gif"), "ok");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(dir / "damaged.gif", c.file);
        EXPECT_EQ(fitOutcome(dir / "damaged.gif"), "unreadable");
        EXPECT_EQ(previewOutcome(dir / "damaged.gif"), "unreadable");
    }
}

TEST(DamagedData, HarmlessOdditiesGiveTheCopyOfTheCleanFile) {
    TempDir dir;
    for (bool progressive : {false, true}) {
        const std::string kind = progressive ? "progressive JPEG" : "baseline JPEG";
        const Bytes jpeg = hostile::drawn("jpg", 480, 320, jpegOptions(progressive));
        const std::size_t end = jpeg.size() - 2; // the end marker
        const Damage oddities[] = {
            {"fill bytes before the end marker", inserted(jpeg, end, {0xFF, 0xFF, 0xFF})},
            {"a JFIF segment of a later version", laterJfif(jpeg)},
            {"no end marker", Bytes(jpeg.begin(), jpeg.begin() + std::ptrdiff_t(end))},
            {"data after the end marker", inserted(jpeg, jpeg.size(), Bytes(1000, 0x5A))},
        };
        writeFile(dir / "clean.jpg", jpeg);
        const FitSettings settings = smallFlexible();
        const FitResult clean = ImageFitter::fit(dir / "clean.jpg", settings, CropPosition::center);
        const PreviewImage cleanPreview = ImageFitter::preview(dir / "clean.jpg", 400);
        for (const Damage& odd : oddities) {
            SCOPED_TRACE(kind + ", " + odd.name);
            const fs::path path = dir / "odd.jpg";
            writeFile(path, odd.bytes);
            ASSERT_EQ(fitOutcome(path), "ok");
            EXPECT_EQ(ImageFitter::fit(path, settings, CropPosition::center).data, clean.data);
            EXPECT_EQ(ImageFitter::preview(path, 400).pixels, cleanPreview.pixels);
        }
    }
}

// libpng would inflate every compressed text chunk before the first row; copies keep no text,
// so such chunks are never inflated and the copy is the clean file's.
TEST(DamagedData, TextChunksAreNeitherInflatedNorKept) {
    TempDir dir;
    const Bytes png = hostile::drawn("png", 480, 320);
    writeFile(dir / "clean.png", png);
    writeFile(dir / "text.png", hostile::withTextBombs(png, 20, 60'000'000));
    const FitSettings settings = smallFlexible();
    const FitResult clean = ImageFitter::fit(dir / "clean.png", settings, CropPosition::center);
    const FitResult text = ImageFitter::fit(dir / "text.png", settings, CropPosition::center);
    EXPECT_EQ(text.data, clean.data);
    EXPECT_EQ(ImageFitter::preview(dir / "text.png", 400).pixels,
              ImageFitter::preview(dir / "clean.png", 400).pixels);
}

} // namespace
} // namespace brimly::test
