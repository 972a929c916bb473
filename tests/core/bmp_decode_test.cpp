// SPDX-License-Identifier: GPL-3.0-or-later
// BMP files in every layout the engine reads decode to exactly their pixels, the same as
// ImageMagick gives for them, and files whose pixel data is cut short, leads outside the image
// or names colours the palette lacks are unreadable.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fit_types.h"
#include "fixtures.h"
#include "image_fitter.h"

namespace brimly::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low byte first, as BMP fields are little-endian: 0x0BC0 becomes C0 0B. Bits above the
// lowest 16 are dropped.
void put16(Bytes& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}
// The low half goes first, which keeps the whole value little-endian.
void put32(Bytes& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// A row of 13 pixels takes 13 bytes padded to 16 at 8 bits, and 39 padded to 40 at 24 bits. Cases
// below that write 16 * H bytes rely on this width, and the run-length cases need W to fit in one
// count byte.
constexpr int W = 13; // odd, so that rows are padded
constexpr int H = 7;

// The index of pixel (x, y), top row first, for a palette of `colours`.
int indexAt(int x, int y, int colours) {
    // The largest sum in this image is below 107, so with 256 colours the remainder changes
    // nothing. Pixel (12, 6) gives 84 + 18 + 2 = 104, which is index 8 in a palette of 16.
    return (x * 7 + y * 3 + (x * y) % 5) % colours;
}

std::array<std::uint8_t, 3> paletteColour(int i) {
    // Values wrap modulo 256. Entry 5 is red 196, green 246 (from -10) and blue 143 (from 655).
    // The order is red, green, blue; bmpFile reverses it when writing.
    return {std::uint8_t(i * 37 + 11), std::uint8_t(255 - i * 53), std::uint8_t(i * 91 + 200)};
}

// A truecolour test pixel, top row first: RGBA.
std::array<std::uint8_t, 4> colourAt(int x, int y) {
    // Only the top left pixel has alpha 0; the others run from 128 to 236. That pixel still has
    // green 250, so a decoder that clears the colour under full transparency fails the comparison.
    return {std::uint8_t(x * 19 + y * 3), std::uint8_t(250 - x * 7 - y * 11),
            std::uint8_t(x * y * 5), std::uint8_t(x == 0 && y == 0 ? 0 : 128 + x * 9)};
}

// The defaults describe an ordinary file: 24 bits, uncompressed, bottom row first, no palette.
// Each case changes only the fields it is about.
struct Layout {
    std::uint32_t dib = 40; // 12 (core), 40, 108 (V4) or 124 (V5)
    int bpp = 24;
    // 0 is plain rows, 1 is 8-bit run lengths, 2 is 4-bit run lengths, 3 is bit fields and 4 is
    // embedded JPEG.
    std::uint32_t compression = 0;
    bool topDown = false;
    // In the order red, green, blue, alpha. With a 40-byte header only the first three are
    // written.
    std::array<std::uint32_t, 4> masks{}; // for bit fields
    int colours = 0;                      // palette entries written
};

// Header, masks and palette for `layout`, with `data` as its pixels.
Bytes bmpFile(const Layout& l, const Bytes& data) {
    // Everything between the 14-byte file header and the pixels is collected here first, because
    // the file header must state where the pixels begin.
    Bytes head;
    const bool core = l.dib == 12;
    // The core header has 16-bit dimensions and no compression, colour count or masks, so those
    // fields of the layout, and topDown, have no effect with it.
    if (core) {
        put32(head, 12);
        put16(head, W);
        put16(head, H);
        put16(head, 1);
        put16(head, std::uint32_t(l.bpp));
    } else {
        put32(head, l.dib);
        put32(head, W);
        // A negative height marks a file stored top row first. The cast keeps its two's complement
        // form, so -7 is written as 0xFFFFFFF9.
        put32(head, std::uint32_t(l.topDown ? -H : H));
        put16(head, 1);
        put16(head, std::uint32_t(l.bpp));
        put32(head, l.compression);
        put32(head, std::uint32_t(data.size()));
        put32(head, 2835);
        put32(head, 2835);
        put32(head, std::uint32_t(l.colours));
        put32(head, 0);
        // The longer headers hold four masks inside themselves, ending at byte 56, and resize
        // fills up to the length declared in the first field. With a 40-byte header the three
        // masks follow it instead and are not part of the 40.
        if (l.dib > 40) {
            for (std::uint32_t mask : l.masks)
                put32(head, mask);
            head.resize(l.dib, 0); // colour space fields, left empty
        } else if (l.compression == 3) {
            for (int i = 0; i < 3; ++i)
                put32(head, l.masks[std::size_t(i)]);
        }
    }
    // Palette entries are stored blue first, with a fourth zero byte except after a core header.
    // 256 colours thus take 768 bytes there and 1024 elsewhere.
    for (int i = 0; i < l.colours; ++i) {
        const auto c = paletteColour(i);
        head.insert(head.end(), {c[2], c[1], c[0]});
        if (!core)
            head.push_back(0);
    }
    Bytes out = {'B', 'M'};
    put32(out, std::uint32_t(14 + head.size() + data.size()));
    put32(out, 0);
    // The offset of the pixels from the start of the file: 54 for the default layout, 1078 for 8
    // bits with 256 colours and a 40-byte header.
    put32(out, std::uint32_t(14 + head.size()));
    out.insert(out.end(), head.begin(), head.end());
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Uncompressed rows in file order; `pixel` appends one pixel of row y (top first).
Bytes plainRows(const Layout& l, const std::function<void(Bytes&, int, int)>& pixel) {
    Bytes data;
    for (int r = 0; r < H; ++r) {
        // Files normally begin with the bottom row, so the first row written is y = 6 unless the
        // layout is top-down.
        const int y = l.topDown ? r : H - 1 - r;
        Bytes row;
        // Below 8 bits several pixels share a byte, leftmost in the highest bits, and the callback
        // is not used. At 4 bits x = 0 is shifted by 4 and x = 1 by 0; at 1 bit x = 9 lands in
        // byte 1, shifted by 6.
        if (l.bpp < 8) {
            row.assign(std::size_t((W * l.bpp + 7) / 8), 0);
            for (int x = 0; x < W; ++x)
                row[std::size_t(x * l.bpp / 8)] |=
                    std::uint8_t(indexAt(x, y, 1 << l.bpp) << (8 - l.bpp - (x * l.bpp) % 8));
        } else {
            for (int x = 0; x < W; ++x)
                pixel(row, x, y);
        }
        // Rounds the row up to a multiple of four bytes, so 39 becomes 40. Without the padding
        // each following row would be read from the wrong place.
        row.resize((row.size() + 3) / 4 * 4, 0);
        data.insert(data.end(), row.begin(), row.end());
    }
    return data;
}

// A channel of fewer than 8 bits scaled to 0…255.
std::uint8_t widen(std::uint32_t value, int bits) {
    // The top bits are repeated in the gap below, so the full range is reached: 5-bit 31 gives 248
    // | 7 = 255 and 16 gives 128 | 4 = 132. It works for 4 to 8 bits; fewer would make the second
    // shift negative.
    return std::uint8_t((value << (8 - bits)) | (value >> (2 * bits - 8)));
}

// One file and what it must decode to. `expected` gives RGBA whatever the file holds, and the test
// compares only the first `channels` values of it.
struct Variant {
    const char* name;
    Bytes file;
    int channels;
    std::function<std::array<std::uint8_t, 4>(int, int)> expected;
};

std::array<std::uint8_t, 4> paletted(int x, int y, int colours) {
    const auto c = paletteColour(indexAt(x, y, colours));
    return {c[0], c[1], c[2], 255};
}

std::vector<Variant> variants() {
    std::vector<Variant> out;
    for (const int bpp : {1, 4, 8}) {
        Layout l;
        l.bpp = bpp;
        l.colours = 1 << bpp;
        // The callback serves only the 8-bit round, as plainRows packs the smaller depths itself.
        // The expectation captures the colour count by value because it outlives `l`.
        out.push_back({bpp == 1   ? "1-bit palette"
                       : bpp == 4 ? "4-bit palette"
                                  : "8-bit palette",
                       bmpFile(l, plainRows(l,
                                            [&](Bytes& row, int x, int y) {
                                                row.push_back(std::uint8_t(indexAt(x, y, 256)));
                                            })),
                       3, [colours = l.colours](int x, int y) { return paletted(x, y, colours); }});
    }
    {
        Layout l;
        l.dib = 12;
        l.bpp = 8;
        l.colours = 256;
        out.push_back({"8-bit palette, OS/2 core header",
                       bmpFile(l, plainRows(l,
                                            [](Bytes& row, int x, int y) {
                                                row.push_back(std::uint8_t(indexAt(x, y, 256)));
                                            })),
                       3, [](int x, int y) { return paletted(x, y, 256); }});
    }
    const auto bgr = [](Bytes& row, int x, int y) {
        const auto c = colourAt(x, y);
        row.insert(row.end(), {c[2], c[1], c[0]});
    };
    // The alpha set here is not compared, as the variants using it have 3 channels.
    const auto rgb = [](int x, int y) {
        auto c = colourAt(x, y);
        c[3] = 255;
        return c;
    };
    for (const bool topDown : {false, true}) {
        Layout l;
        l.topDown = topDown;
        out.push_back(
            {topDown ? "24-bit, top-down" : "24-bit", bmpFile(l, plainRows(l, bgr)), 3, rgb});
    }
    {
        Layout l;
        l.dib = 12;
        out.push_back({"24-bit, OS/2 core header", bmpFile(l, plainRows(l, bgr)), 3, rgb});
    }
    {
        // The fourth byte of a plain 32-bit pixel is alpha, unless it is 0 throughout.
        Layout l;
        l.bpp = 32;
        out.push_back({"32-bit, fourth byte 0",
                       bmpFile(l, plainRows(l,
                                            [](Bytes& row, int x, int y) {
                                                const auto c = colourAt(x, y);
                                                row.insert(row.end(), {c[2], c[1], c[0], 0});
                                            })),
                       3, rgb});
        // One pixel of this file has a zero fourth byte, so the choice between 3 and 4 channels
        // has to rest on more than that pixel.
        out.push_back({"32-bit, fourth byte used",
                       bmpFile(l, plainRows(l,
                                            [](Bytes& row, int x, int y) {
                                                const auto c = colourAt(x, y);
                                                row.insert(row.end(), {c[2], c[1], c[0], c[3]});
                                            })),
                       4, colourAt});
    }
    for (const std::uint32_t dib : {108u, 124u}) {
        Layout l;
        l.dib = dib;
        l.bpp = 32;
        l.compression = 3;
        // Read as a little-endian number, the bytes blue, green, red, alpha put red in bits 16 to
        // 23 and alpha in the top byte. The rows can therefore be written as for a plain 32-bit
        // file.
        l.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
        out.push_back(
            {dib == 108 ? "32-bit with alpha mask, V4 header" : "32-bit with alpha mask, V5 header",
             bmpFile(l, plainRows(l,
                                  [](Bytes& row, int x, int y) {
                                      const auto c = colourAt(x, y);
                                      row.insert(row.end(), {c[2], c[1], c[0], c[3]});
                                  })),
             4, colourAt});
    }
    {
        // 16-bit: 5 bits a channel unless bit fields say otherwise.
        Layout l;
        l.bpp = 16;
        out.push_back(
            {"16-bit 5-5-5",
             bmpFile(l, plainRows(l,
                                  [](Bytes& row, int x, int y) {
                                      const auto c = colourAt(x, y);
                                      // Pixel (1, 0) is 19, 243, 0; cut to 5 bits that is 2, 30,
                                      // 0, which packs to 0x0BC0. The expectation below widens the
                                      // same cut values, giving 16, 247, 0, rather than the
                                      // original colour.
                                      put16(row, (c[0] >> 3) << 10 | (c[1] >> 3) << 5 | c[2] >> 3);
                                  })),
             3, [](int x, int y) {
                 const auto c = colourAt(x, y);
                 return std::array<std::uint8_t, 4>{widen(c[0] >> 3, 5), widen(c[1] >> 3, 5),
                                                    widen(c[2] >> 3, 5), 255};
             }});
        // Copies the 16-bit layout and gives green a sixth bit, so 243 is cut to 60 and widened
        // back to 243. The masks follow the 40-byte header.
        Layout f = l;
        f.compression = 3;
        f.masks = {0xF800, 0x07E0, 0x001F, 0};
        out.push_back(
            {"16-bit 5-6-5 bit fields",
             bmpFile(f, plainRows(f,
                                  [](Bytes& row, int x, int y) {
                                      const auto c = colourAt(x, y);
                                      put16(row, (c[0] >> 3) << 11 | (c[1] >> 2) << 5 | c[2] >> 3);
                                  })),
             3, [](int x, int y) {
                 const auto c = colourAt(x, y);
                 return std::array<std::uint8_t, 4>{widen(c[0] >> 3, 5), widen(c[1] >> 2, 6),
                                                    widen(c[2] >> 3, 5), 255};
             }});
    }
    {
        // Run lengths, 8-bit: a run over the row's first pixels, the rest as a literal run
        // (odd length, so padded), then end of line; end of bitmap.
        Layout l;
        l.bpp = 8;
        l.compression = 1;
        l.colours = 256;
        Bytes data;
        // `r` counts rows in file order, from the bottom. The first four columns all take the
        // index of column 0, since one run can hold only one colour.
        const auto at = [](int x, int r) {
            return std::uint8_t(x < 4 ? indexAt(0, H - 1 - r, 256) : indexAt(x, H - 1 - r, 256));
        };
        for (int r = 0; r < H; ++r) {
            // A row is 16 bytes: run of 4, literal count 9, nine indices, one padding byte and the
            // end of line. The literal count must be at least 3, because 0, 1 and 2 after a zero
            // byte are the end of line, end of bitmap and delta codes.
            data.insert(data.end(), {4, at(0, r), 0, std::uint8_t(W - 4)});
            for (int x = 4; x < W; ++x)
                data.push_back(at(x, r));
            if ((W - 4) % 2)
                data.push_back(0);
            data.insert(data.end(), {0, 0});
        }
        data.insert(data.end(), {0, 1});
        out.push_back({"8-bit run lengths", bmpFile(l, data), 3,
                       [](int x, int y) { return paletted(x < 4 ? 0 : x, y, 256); }});
        // The same, with the first row moved past by a delta code, which leaves it colour 0.
        Bytes skipped = {0, 2, 0, 1};
        // Walks code by code to the first end of line: a run takes 2 bytes, a literal run 2 plus
        // its length rounded up to even, so the offsets are 0, 2 and 14. A bytewise search for two
        // zeros would stop at 13, on the padding. The copy then starts at 16, the second row.
        std::size_t firstRow = 0;
        while (!(data[firstRow] == 0 && data[firstRow + 1] == 0))
            firstRow += data[firstRow] == 0 ? 2 + ((data[firstRow + 1] + 1) & ~1u) : 2;
        skipped.insert(skipped.end(), data.begin() + std::ptrdiff_t(firstRow + 2), data.end());
        out.push_back(
            {"8-bit run lengths, bottom row skipped", bmpFile(l, skipped), 3, [](int x, int y) {
                 // With one colour the index is always 0, the colour a skipped pixel is expected
                 // to have.
                 if (y == H - 1)
                     return paletted(0, 0, 1);
                 return paletted(x < 4 ? 0 : x, y, 256);
             }});
    }
    {
        // Run lengths, 4-bit: each row as one run of two alternating colours.
        Layout l;
        // One byte holds both colours, the high half for even columns and the low half for odd
        // ones: row 2 is coded as 0x27. The run has 13 pixels, so it ends on the high half.
        l.bpp = 4;
        l.compression = 2;
        l.colours = 16;
        Bytes data;
        for (int r = 0; r < H; ++r)
            data.insert(data.end(), {W, std::uint8_t((r % 16) << 4 | (r + 5) % 16), 0, 0});
        data.insert(data.end(), {0, 1});
        out.push_back({"4-bit run lengths", bmpFile(l, data), 3, [](int x, int y) {
                           const int r = H - 1 - y;
                           const auto c = paletteColour(x % 2 ? (r + 5) % 16 : r % 16);
                           return std::array<std::uint8_t, 4>{c[0], c[1], c[2], 255};
                       }});
    }
    return out;
}

TEST(BmpDecode, EveryLayoutGivesItsPixelsAsImageMagickDoes) {
    TempDir dir;
    for (const Variant& v : variants()) {
        SCOPED_TRACE(v.name);
        const auto path = dir / "variant.bmp";
        writeFile(path, v.file);
        // The limit of 400 is far above 13 × 7, so the preview should come back unscaled. The
        // asserts on size and channels stop the test early, as comparing pixels would mean little
        // after a mismatch.
        const PreviewImage image = ImageFitter::preview(path, 400);
        ASSERT_EQ(image.width, W);
        ASSERT_EQ(image.height, H);
        ASSERT_EQ(image.channels, v.channels);
        std::vector<std::uint8_t> expected;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const auto p = v.expected(x, y);
                expected.insert(expected.end(), p.begin(), p.begin() + v.channels);
            }
        EXPECT_EQ(image.pixels, expected);
        // ImageMagick reads the same bytes, so an error in the builders or in the expected pixels
        // shows up here rather than being taken for correct behaviour.
        const Decoded reference = decodeWithImageMagick(v.file);
        EXPECT_EQ(reference.bands, v.channels);
        EXPECT_EQ(reference.pixels, expected);
    }
}

// Run lengths may end with an end of line and an end of bitmap, with an end of bitmap right
// after the last pixel, or with no end of bitmap at all once every row is coded.
TEST(BmpDecode, RunLengthsEndingInAnyAcceptedWayGiveTheSamePixels) {
    Layout rle;
    rle.bpp = 8;
    rle.compression = 1;
    rle.colours = 4;
    Bytes rows;
    for (int r = 0; r < H; ++r)
        rows.insert(rows.end(), {5, std::uint8_t(r % 4), W - 5, std::uint8_t(3 - r % 4), 0, 0});
    Bytes withEnd = rows;
    withEnd.insert(withEnd.end(), {0, 1});
    // Drops the last end of line, so the end of bitmap follows the final pixel directly.
    Bytes endAfterLastPixel(rows.begin(), rows.end() - 2);
    endAfterLastPixel.insert(endAfterLastPixel.end(), {0, 1});
    TempDir dir;
    const auto pixelsOf = [&](const Bytes& data) {
        writeFile(dir / "rle.bmp", bmpFile(rle, data));
        return ImageFitter::preview(dir / "rle.bmp", 400).pixels;
    };
    // This result is checked against ImageMagick first and then serves as the reference for the
    // two shorter endings.
    const std::vector<std::uint8_t> expected = pixelsOf(withEnd);
    EXPECT_EQ(decodeWithImageMagick(bmpFile(rle, withEnd)).pixels, expected);
    EXPECT_EQ(pixelsOf(endAfterLastPixel), expected);
    EXPECT_EQ(pixelsOf(rows), expected);
}

TEST(BmpDecode, DataCutShortOrLeadingOutsideTheImageIsUnreadable) {
    Layout plain;
    const Bytes rows = plainRows(plain, [](Bytes& row, int x, int y) {
        const auto c = colourAt(x, y);
        row.insert(row.end(), {c[2], c[1], c[0]});
    });
    Layout rle;
    rle.bpp = 8;
    rle.compression = 1;
    rle.colours = 2;
    // Seven rows of 4 bytes each, 28 in all, with no end of bitmap. The previous test shows that
    // this ending is accepted, so a failure below comes from the changed code.
    Bytes runs;
    for (int r = 0; r < H; ++r)
        runs.insert(runs.end(), {W, 1, 0, 0});
    // `runs` with the code at `at` replaced by `codes`.
    const auto changed = [&](std::size_t at, std::size_t length, const Bytes& codes) {
        Bytes out(runs.begin(), runs.begin() + std::ptrdiff_t(at));
        out.insert(out.end(), codes.begin(), codes.end());
        out.insert(out.end(), runs.begin() + std::ptrdiff_t(at + length), runs.end());
        return bmpFile(rle, out);
    };
    const std::size_t lastRow = runs.size() - 4;
    Layout paletted;
    paletted.bpp = 8;
    Layout twoColours = paletted;
    twoColours.colours = 2;
    // Index 1 is valid with two colours. Byte 20 is column 4 of the second stored row, a real
    // pixel and not padding, and its index 2 is the first one past the palette.
    Bytes pastPalette(std::size_t(16 * H), 1);
    pastPalette[20] = 2;
    Layout jpeg;
    jpeg.compression = 4;
    // Several cases miss by little. The first drops 4 bytes: the last pixel and its padding byte.
    // A literal run of 3 after 11 pixels ends at 14 of 13, as does a delta of 3 from column 11,
    // and a delta of 7 rows from the bottom lands just above the top one.
    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        {"last row missing", bmpFile(plain, Bytes(rows.begin(), rows.end() - 4))},
        {"bytes put in among the rows",
         [&] {
             Bytes file = bmpFile(plain, rows);
             // Lands 50 bytes into the pixels, inside the second 40-byte row. The header fields
             // keep their old values, so the data is 3 bytes longer than they say.
             file.insert(file.begin() + 14 + 40 + 50, {1, 2, 3});
             return file;
         }()},
        {"run lengths cut short before the last row",
         bmpFile(rle, Bytes(runs.begin(), runs.end() - 8))},
        {"run lengths cut inside a literal run", bmpFile(rle, Bytes{W, 1, 0, 0, 0, 9, 1, 1, 1})},
        {"delta past the end of the image", bmpFile(rle, Bytes{0, 2, 200, 6, 2, 1, 0, 1})},
        {"end of bitmap before the last row", changed(lastRow, 4, {0, 1})},
        {"end of bitmap inside the last row", changed(lastRow, 4, {W - 1, 1, 0, 1})},
        {"end of bitmap at once", bmpFile(rle, Bytes{0, 1})},
        {"a run past the end of its row", changed(0, 4, {W + 1, 1, 0, 0})},
        {"two runs past the end of their row", changed(0, 4, {W, 1, 1, 1, 0, 0})},
        {"a literal run past the end of its row",
         changed(0, 4, {W - 2, 1, 0, 3, 1, 1, 1, 0, 0, 0})},
        {"delta past the right edge", changed(0, 4, {W - 2, 1, 0, 2, 3, 0, 0, 0})},
        {"delta past the top", changed(0, 0, {0, 2, 0, H})},
        {"codes after the last row", bmpFile(rle,
                                             [&] {
                                                 Bytes more = runs;
                                                 // A run of 3 pixels after the seven complete rows
                                                 // would belong to an eighth, which the image does
                                                 // not have.
                                                 more.insert(more.end(), {3, 1, 0, 0, 0, 1});
                                                 return more;
                                             }())},
        {"run of a colour past the palette", changed(4, 4, {W, 2, 0, 0})},
        {"pixel of a colour past the palette", bmpFile(twoColours, pastPalette)},
        {"more colours than the bits can index",
         [&] {
             Bytes file = bmpFile(twoColours, Bytes(std::size_t(16 * H), 1));
             // The colour count is at byte 32 of the 40-byte header, low byte first: 0x012C is
             // 300, while 8 bits can index only 256.
             file[14 + 32] = 0x2C; // 300 colours
             file[14 + 33] = 0x01;
             return file;
         }()},
        {"a colour table running into the pixels",
         [&] {
             Bytes file = bmpFile(plain, rows);
             // One entry needs 4 bytes, but the header ends at 54 and the pixel offset is also 54,
             // which leaves no room for a table.
             file[14 + 32] = 1; // one colour, where the pixels begin
             return file;
         }()},
        {"palette image without a palette", bmpFile(paletted, Bytes(std::size_t(16 * H), 0))},
        {"embedded JPEG", bmpFile(jpeg, rows)},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = dir / "broken.bmp";
        writeFile(path, c.file);
        // Returning normally is the failure here. An exception other than FitError is not caught,
        // so it fails the test too.
        try {
            ImageFitter::preview(path, 400);
            ADD_FAILURE() << "decoded";
        } catch (const FitError& error) {
            EXPECT_EQ(error.kind(), FitError::Kind::unreadable);
        }
    }
}

} // namespace
} // namespace brimly::test
