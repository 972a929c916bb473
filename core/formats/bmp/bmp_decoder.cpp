// SPDX-License-Identifier: GPL-3.0-or-later
#include "bmp_decoder.h"
#include "bmp_header.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace brimly::bmp {

namespace {

using codec::le16;
using codec::le32;

constexpr std::uint32_t biRgb = 0;
constexpr std::uint32_t biRle8 = 1;
constexpr std::uint32_t biRle4 = 2;
constexpr std::uint32_t biBitfields = 3;
constexpr std::uint32_t biAlphaBitfields = 6;

} // namespace

std::optional<Decoder> Decoder::open(std::span<const std::uint8_t> file) {
    const std::size_t size = file.size();
    if (size < 26 || file[0] != 'B' || file[1] != 'M')
        return std::nullopt;
    const std::uint8_t* f = file.data();
    const std::optional<codec::BmpSize> sides = codec::bmpSize(f);
    if (!sides)
        return std::nullopt;
    const std::uint32_t dibSize = sides->dibSize;
    Decoder d;
    d.file_ = file;
    d.pixelOffset_ = le32(f + 10);
    const std::size_t statedSize = le32(f + 2);
    std::size_t codedSize = 0;
    std::uint32_t compression = biRgb;
    std::uint32_t coloursUsed = 0;
    std::size_t paletteOffset = 14 + std::size_t(dibSize);
    std::size_t paletteEntry = 4;
    std::array<std::uint32_t, 4> masks{};
    d.width_ = sides->width;
    d.height_ = sides->height;
    d.topDown_ = sides->topDown;
    if (dibSize == 12) { // BITMAPCOREHEADER: 3-byte palette entries
        d.bitsPerPixel_ = le16(f + 24);
        paletteEntry = 3;
    } else {
        if (14 + std::size_t(dibSize) > size)
            return std::nullopt;
        d.bitsPerPixel_ = le16(f + 28);
        compression = le32(f + 30);
        codedSize = le32(f + 34);
        coloursUsed = le32(f + 46);
        // OS/2 2.x headers (64 bytes) use codes 3 and 4 for Huffman and 24-bit run lengths.
        if (dibSize == 64 && compression >= 3)
            return std::nullopt;
        if (compression == biBitfields || compression == biAlphaBitfields) {
            // The masks follow a 40-byte header, and are part of every longer one.
            const int count = dibSize >= 56 || compression == biAlphaBitfields ? 4 : 3;
            const std::size_t at = 14 + 40;
            if (at + 4 * std::size_t(count) > size)
                return std::nullopt;
            for (int i = 0; i < count; ++i)
                masks[i] = le32(f + at + 4 * i);
            if (dibSize == 40)
                paletteOffset += 4 * std::size_t(count);
        }
    }
    if (d.width_ < 1 || d.height_ < 1)
        return std::nullopt;

    const int bpp = d.bitsPerPixel_;
    switch (compression) {
    case biRgb:
        if (bpp != 1 && bpp != 2 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
            return std::nullopt;
        if (bpp == 16)
            masks = {0x7C00, 0x03E0, 0x001F, 0};
        else if (bpp == 32)
            masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
        break;
    case biRle8:
    case biRle4:
        // Run-length data is always stored bottom-up.
        if (bpp != (compression == biRle8 ? 8 : 4) || d.topDown_)
            return std::nullopt;
        d.coding_ = compression == biRle8 ? Coding::rle8 : Coding::rle4;
        break;
    case biBitfields:
    case biAlphaBitfields:
        if (bpp != 16 && bpp != 32)
            return std::nullopt;
        break;
    default: // embedded JPEG or PNG, and codes of other systems
        return std::nullopt;
    }
    for (std::size_t i = 0; i < masks.size(); ++i) {
        Channel& channel = d.channels_[i];
        channel.mask = masks[i];
        if (channel.mask == 0)
            continue;
        channel.shift = std::countr_zero(channel.mask);
        channel.bits = 32 - std::countl_zero(channel.mask) - channel.shift;
    }
    d.alpha_ = compression != biRgb && d.channels_[3].mask != 0;

    // A colour count that the pixels' bits cannot index, or a colour table (of any depth; true
    // colour files may carry one) that would run into the pixel data, means the headers are
    // wrong.
    if ((bpp <= 8 && coloursUsed > (1u << bpp)) ||
        (coloursUsed != 0 &&
         (coloursUsed > size || paletteOffset + paletteEntry * coloursUsed > d.pixelOffset_)))
        return std::nullopt;
    if (bpp <= 8) {
        std::size_t count = coloursUsed == 0 ? (1u << bpp) : coloursUsed;
        // The palette lies between the headers and the pixel data.
        if (paletteOffset >= d.pixelOffset_ || d.pixelOffset_ > size)
            return std::nullopt;
        count = std::min(count, (d.pixelOffset_ - paletteOffset) / paletteEntry);
        if (count == 0)
            return std::nullopt;
        d.palette_.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t* entry = f + paletteOffset + i * paletteEntry;
            d.palette_[i] = {entry[2], entry[1], entry[0]};
        }
    }

    if (d.pixelOffset_ < 14 + std::size_t(dibSize) || d.pixelOffset_ >= size)
        return std::nullopt;
    if (d.coding_ == Coding::plain) {
        // Rows are padded to whole 32-bit words; every row must be in the file.
        d.stride_ = (std::size_t(d.width_) * std::size_t(bpp) + 31) / 32 * 4;
        if (d.stride_ != 0 && (size - d.pixelOffset_) / d.stride_ < std::size_t(d.height_))
            return std::nullopt;
        // A file whose header states its length as exactly its headers and rows was written
        // with that length; any other length means bytes were put in or cut out since.
        if (statedSize == d.pixelOffset_ + d.stride_ * std::size_t(d.height_) && size != statedSize)
            return std::nullopt;
        // Many programs write 32-bit pixels with alpha in their fourth byte yet no alpha mask.
        // As in web browsers, that byte is alpha unless it is 0 throughout.
        if (compression == biRgb && bpp == 32) {
            for (std::size_t y = 0; y < std::size_t(d.height_) && !d.alpha_; ++y) {
                const std::uint8_t* row = f + d.pixelOffset_ + y * d.stride_;
                for (int x = 0; x < d.width_; ++x)
                    if (row[4 * x + 3] != 0) {
                        d.alpha_ = true;
                        break;
                    }
            }
            if (d.alpha_)
                d.channels_[3] = {0xFF000000, 24, 8};
        }
    }
    // The same for run-length data, whose length the header states as well.
    if (d.coding_ != Coding::plain && codedSize != 0 && statedSize == d.pixelOffset_ + codedSize &&
        size != statedSize)
        return std::nullopt;
    return d;
}

bool Decoder::prepare() {
    if (coding_ == Coding::plain)
        return indicesInPalette();
    const std::size_t width = std::size_t(width_);
    const std::size_t height = std::size_t(height_);
    // Pixels that the codes skip keep colour 0.
    indices_.assign(width * height, 0);
    const std::uint8_t* data = file_.data();
    const std::size_t size = file_.size();
    const std::size_t colours = palette_.size();
    std::size_t at = pixelOffset_;
    const bool rle8 = coding_ == Coding::rle8;
    // Runs fill one row at a time; the codes for end of line and for moving ahead place the next
    // pixel anew. Anything that leads outside the image, a palette index past the palette, and
    // data that ends (or says it ends) before the last row is reached, mean the codes are not
    // the picture, so the file is refused rather than its missing pixels made up.
    std::size_t x = 0;
    std::size_t y = 0;
    const auto put = [&](std::size_t i, std::uint8_t index) {
        indices_[y * width + x + i] = index;
        return index < colours;
    };
    while (y < height) {
        if (at + 2 > size)
            return false;
        const std::uint8_t count = data[at];
        const std::uint8_t value = data[at + 1];
        at += 2;
        if (count > 0) {
            const std::uint8_t high = rle8 ? value : value >> 4;
            const std::uint8_t low = rle8 ? value : value & 0x0F;
            if (count > width - x || high >= colours || (count > 1 && low >= colours))
                return false;
            auto* run = indices_.data() + y * width + x;
            if (rle8)
                std::fill_n(run, count, value);
            else
                for (std::size_t i = 0; i < count; ++i)
                    run[i] = (i & 1) ? low : high;
            x += count;
            continue;
        }
        switch (value) {
        case 0: // end of line
            x = 0;
            ++y;
            break;
        case 1: // end of bitmap: only once every pixel is placed
            return y == height - 1 && x == width;
        case 2: { // move ahead, within the image
            if (at + 2 > size)
                return false;
            const std::size_t right = data[at];
            const std::size_t up = data[at + 1];
            at += 2;
            if (right > width - x || up >= height - y)
                return false;
            x += right;
            y += up;
            break;
        }
        default: { // a literal run of `value` pixels, padded to a 16-bit boundary
            const std::size_t pixels = value;
            const std::size_t bytes = rle8 ? pixels : (pixels + 1) / 2;
            const std::size_t padded = (bytes + 1) / 2 * 2;
            if (at + padded > size || pixels > width - x)
                return false;
            for (std::size_t i = 0; i < pixels; ++i) {
                const std::uint8_t byte = data[at + (rle8 ? i : i / 2)];
                if (!put(i, rle8 ? byte : (i & 1) ? (byte & 0x0F) : (byte >> 4)))
                    return false;
            }
            at += padded;
            x += pixels;
            break;
        }
        }
    }
    // Every row ended with its own end of line. What follows must be the end of bitmap, if
    // anything: further codes would be pixels outside the image.
    return at + 2 > size || (data[at] == 0 && data[at + 1] == 1);
}

bool Decoder::indicesInPalette() const {
    const int bpp = bitsPerPixel_;
    if (bpp > 8 || palette_.size() >= (std::size_t(1) << bpp))
        return true;
    const int perByte = 8 / bpp;
    const std::uint32_t mask = (1u << bpp) - 1;
    for (std::size_t y = 0; y < std::size_t(height_); ++y) {
        const std::uint8_t* in = file_.data() + pixelOffset_ + y * stride_;
        for (int x = 0; x < width_; ++x) {
            const int shift = 8 - bpp * (x % perByte + 1);
            if (((in[x / perByte] >> shift) & mask) >= palette_.size())
                return false;
        }
    }
    return true;
}

std::uint8_t Decoder::channelValue(std::uint32_t pixel, const Channel& channel) const {
    if (channel.bits == 0)
        return 0;
    const std::uint32_t value = (pixel & channel.mask) >> channel.shift;
    if (channel.bits >= 8)
        return std::uint8_t(value >> (channel.bits - 8));
    // Fewer bits are repeated down to fill the byte: 5 bits abcde give abcdeabc.
    std::uint32_t wide = value << (8 - channel.bits);
    for (int filled = channel.bits; filled < 8; filled *= 2)
        wide |= wide >> filled;
    return std::uint8_t(wide);
}

void Decoder::expandRow(const std::uint8_t* in, std::uint8_t* out) const {
    const int bpp = bitsPerPixel_;
    const auto paletted = [&](std::uint32_t index, std::uint8_t* o) {
        const auto& rgb = palette_[index < palette_.size() ? index : 0];
        o[0] = rgb[0];
        o[1] = rgb[1];
        o[2] = rgb[2];
    };
    if (bpp <= 8) {
        const int perByte = 8 / bpp;
        const std::uint32_t mask = (1u << bpp) - 1;
        for (int x = 0; x < width_; ++x) {
            const int shift = 8 - bpp * (x % perByte + 1);
            paletted((in[x / perByte] >> shift) & mask, out + 3 * x);
        }
        return;
    }
    if (bpp == 24) {
        for (int x = 0; x < width_; ++x, in += 3, out += 3) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
        return;
    }
    const int step = bpp / 8;
    const int channels = this->channels();
    for (int x = 0; x < width_; ++x, in += step, out += channels) {
        const std::uint32_t pixel = bpp == 16 ? le16(in) : le32(in);
        for (int c = 0; c < channels; ++c)
            out[c] = channelValue(pixel, channels_[std::size_t(c)]);
    }
}

void Decoder::row(int y, std::uint8_t* out) const {
    const std::size_t fileRow = topDown_ ? std::size_t(y) : std::size_t(height_ - 1 - y);
    if (coding_ == Coding::plain) {
        expandRow(file_.data() + pixelOffset_ + fileRow * stride_, out);
        return;
    }
    const std::uint8_t* indices = indices_.data() + fileRow * std::size_t(width_);
    for (int x = 0; x < width_; ++x) {
        const auto& rgb = palette_[indices[x] < palette_.size() ? indices[x] : 0];
        out[3 * x] = rgb[0];
        out[3 * x + 1] = rgb[1];
        out[3 * x + 2] = rgb[2];
    }
}

} // namespace brimly::bmp
