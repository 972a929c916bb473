// SPDX-License-Identifier: GPL-3.0-or-later
// The byte-level container code: the one PNG chunk walk that the header facts, the text-free
// stream handed to libpng and the pHYs patching share, and the BMP header sizes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

#include "bmp_header.h"
#include "codec.h"
#include "containers.h"
#include "crafted_files.h"
#include "png_chunks.h"

namespace brimly::codec {
namespace {

using Bytes8 = std::vector<std::uint8_t>;

// Builds PNG and BMP files in memory, byte by byte, so that each test can name the exact bytes it
// expects back. The small builders feed one another: numbers become big-endian bytes, these become
// chunks, and png() joins the chunks behind the signature. The results go straight to the parsers
// and to the pHYs functions, which edit the vector in place, while the text-free stream reads them
// from a temporary file. Whole files are compared, so a stray or missing byte anywhere fails a
// test.
void append(Bytes8& out, const Bytes8& more) {
    out.insert(out.end(), more.begin(), more.end());
}

Bytes8 be(std::uint32_t value) {
    Bytes8 b(4);
    putBe32(b.data(), value);
    return b;
}

// The 13 bytes of an IHDR: both sides, then 8 bits per sample, colour type 2 (RGB) and zeros for
// compression, filter and interlace.
Bytes8 ihdr(std::uint32_t width, std::uint32_t height) {
    Bytes8 data = be(width);
    append(data, be(height));
    append(data, {8, 2, 0, 0, 0});
    return test::pngChunk("IHDR", data);
}

// The same density for both axes; the closing 1 says that the unit is the metre.
Bytes8 phys(std::uint32_t perMetre) {
    Bytes8 data = be(perMetre);
    append(data, be(perMetre));
    data.push_back(1);
    return test::pngChunk("pHYs", data);
}

Bytes8 png(const std::vector<Bytes8>& chunks) {
    Bytes8 out(std::begin(pngSignature), std::end(pngSignature));
    for (const auto& c : chunks)
        append(out, c);
    return out;
}

TEST(PngChunks, HeaderFactsStopAtPixelsAndRefuseAChunkLongerThanTheFile) {
    const Bytes8 idat = test::pngChunk("IDAT", {1, 2, 3});
    const Bytes8 iend = test::pngChunk("IEND", {});
    // An acTL holds the frame count, then the number of plays, where 0 means endless.
    Bytes8 actl = be(7);
    append(actl, be(0));
    // A lying length after IDAT is never reached; before it, it refuses the file.
    Bytes8 lie = test::pngChunk("tEXt", {'a'});
    // The length is a chunk's first four bytes, so this makes it claim 1 GiB and leaves its type
    // and data as they were.
    putBe32(lie.data(), 1u << 30);

    // There is no IEND here: the walk has its facts once it meets IDAT and needs nothing behind
    // it.
    const Bytes8 still = png({ihdr(640, 480), idat, lie});
    const auto plain = pngFacts(Bytes(still.data(), still.size()));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->width, 640);
    EXPECT_EQ(plain->height, 480);
    EXPECT_EQ(plain->frames, 1);

    const Bytes8 animated = png({ihdr(2, 3), test::pngChunk("acTL", actl), idat, iend});
    const auto facts = pngFacts(Bytes(animated.data(), animated.size()));
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->frames, 7);

    const Bytes8 lying = png({ihdr(2, 3), lie, idat, iend});
    EXPECT_FALSE(pngFacts(Bytes(lying.data(), lying.size())));
}

TEST(PngChunks, PhysIsReadDroppedAndWrittenAmongOtherChunks) {
    const Bytes8 text = test::pngChunk("tEXt", {'k', 0, 'v'});
    const Bytes8 idat = test::pngChunk("IDAT", {1, 2, 3});
    const Bytes8 iend = test::pngChunk("IEND", {});
    // 2835 pixels per metre × 0.0254 = 72.009, which reads as 72 per inch.
    Bytes8 file = png({ihdr(4, 4), text, phys(2835), idat, iend});
    EXPECT_EQ(statedPixelsPerInch(file.data(), file.size()), 72);

    dropPhysChunk(file);
    EXPECT_EQ(file, png({ihdr(4, 4), text, idat, iend}));
    EXPECT_FALSE(statedPixelsPerInch(file.data(), file.size()));

    // A pHYs after the pixels is not the one that counts, and is left where it is.
    Bytes8 late = png({ihdr(4, 4), idat, phys(2835), iend});
    const Bytes8 before = late;
    dropPhysChunk(late);
    EXPECT_EQ(late, before);
    EXPECT_FALSE(statedPixelsPerInch(late.data(), late.size()));

    insertPhysChunk(file, 300);
    // The new chunk goes right behind IHDR, ahead of the text. 300 / 0.0254 = 11811.02 is stored
    // as 11811, and that reads back as 299.9994, rounded to 300.
    EXPECT_EQ(file, png({ihdr(4, 4), phys(11811), text, idat, iend}));
    EXPECT_EQ(statedPixelsPerInch(file.data(), file.size()), 300);
}

// What PngWithoutText hands out for `file` when asked for `step` bytes at a time. The flush
// matters because the stream reads the descriptor, not stdio's buffer. Nothing rewinds the
// descriptor either, so the stream must find the start itself.
Bytes8 streamed(const Bytes8& file, std::int64_t step) {
    std::FILE* f = std::tmpfile();
    EXPECT_NE(f, nullptr);
    EXPECT_EQ(std::fwrite(file.data(), 1, file.size(), f), file.size());
    std::fflush(f);
    PngWithoutText stream(::fileno(f));
    Bytes8 out;
    Bytes8 buffer(static_cast<std::size_t>(step));
    // A read may give fewer bytes than asked, so only the `n` bytes received are kept; zero or
    // less ends the loop.
    for (std::int64_t n; (n = stream.read(buffer.data(), step)) > 0;)
        out.insert(out.end(), buffer.begin(), buffer.begin() + n);
    std::fclose(f);
    return out;
}

TEST(PngChunks, StreamForLibpngLeavesOutTextChunksOnly) {
    const Bytes8 idat = test::pngChunk("IDAT", {1, 2, 3, 4, 5});
    const Bytes8 iend = test::pngChunk("IEND", {});
    const Bytes8 file =
        png({ihdr(4, 4), test::pngChunk("tEXt", {'a'}), phys(2835), test::pngChunk("zTXt", {'b'}),
             idat, test::pngChunk("iTXt", {'c'}), iend, test::pngChunk("tEXt", {'d'})});
    const Bytes8 expected = png({ihdr(4, 4), phys(2835), idat, iend});
    Bytes8 cut = png({ihdr(4, 4), test::pngChunk("tEXt", {'a'}), idat});
    cut.insert(cut.end(), {0, 0, 0}); // a chunk head cut short passes on as it is
    Bytes8 cutExpected = png({ihdr(4, 4), idat});
    cutExpected.insert(cutExpected.end(), {0, 0, 0});
    // Reading one byte at a time splits each 8-byte chunk head over several reads, 7 drifts across
    // the chunk borders, and 4096 takes either file in one go.
    for (const std::int64_t step : {1, 7, 4096}) {
        SCOPED_TRACE(step);
        EXPECT_EQ(streamed(file, step), expected);
        EXPECT_EQ(streamed(cut, step), cutExpected);
    }
}

TEST(BmpHeader, SizesFromEitherHeaderAndRefusals) {
    struct Case {
        std::uint32_t dibSize;
        std::uint32_t width;
        std::uint32_t height;
        bool ok;
        std::int32_t wantHeight;
        bool topDown;
    };
    // In a refused row the wanted height and direction are placeholders: the loop moves on before
    // it compares them.
    const Case cases[] = {
        {40, 3, 5, true, 5, false},
        {124, 3, std::uint32_t(-5), true, 5, true},
        {40, 3, 0x80000000u, false, 0, false}, // -2^31 has no positive side
        {12, 3, 4, true, 4, false},
        {20, 3, 5, false, 0, false},
        {300, 3, 5, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dibSize << " " << c.height);
        // 14 bytes of file header and the 12 of the core header make 26, which also reach the end
        // of the height in the longer headers.
        Bytes8 head(26, 0);
        head[0] = 'B';
        head[1] = 'M';
        head[14] = std::uint8_t(c.dibSize);
        // The second byte is needed for 300 = 0x12C; without it the size would read as 44.
        head[15] = std::uint8_t(c.dibSize >> 8);
        const int side = c.dibSize == 12 ? 2 : 4; // the core header has 16-bit sides
        for (int i = 0; i < side; ++i) {
            head[18 + i] = std::uint8_t(c.width >> (8 * i));
            // The height follows the width directly: at 20 with 16-bit sides, at 22 with 32-bit
            // ones.
            head[18 + side + i] = std::uint8_t(c.height >> (8 * i));
        }
        const auto sides = bmpSize(head.data());
        const auto header = bmpHeader(Bytes(head.data(), head.size()));
        // Both readers must accept and refuse the same headers.
        EXPECT_EQ(bool(sides), c.ok);
        EXPECT_EQ(bool(header), c.ok);
        if (!sides || !header)
            continue;
        EXPECT_EQ(sides->width, 3);
        EXPECT_EQ(sides->height, c.wantHeight);
        EXPECT_EQ(sides->topDown, c.topDown);
        EXPECT_EQ(header->width, 3);
        EXPECT_EQ(header->height, c.wantHeight);
    }
}

} // namespace
} // namespace brimly::codec
