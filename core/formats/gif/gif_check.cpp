// SPDX-License-Identifier: GPL-3.0-or-later
#include "gif_check.h"

#include <array>
#include <vector>

namespace brimly::codec {

namespace {

// The file read forwards through a small buffer.
class Reader {
  public:
    explicit Reader(const ReadAt& read) : read_(read) {}

    // The next byte, or nothing at the end of the file.
    std::optional<std::uint8_t> byte() {
        if (at_ == filled_) {
            offset_ += filled_;
            filled_ = read_(offset_, buffer_.data(), buffer_.size());
            at_ = 0;
            if (filled_ == 0)
                return std::nullopt;
        }
        return buffer_[at_++];
    }

    bool skip(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            if (!byte())
                return false;
        return true;
    }

    std::optional<int> le16() {
        const auto low = byte();
        const auto high = byte();
        if (!low || !high)
            return std::nullopt;
        return *low | (*high << 8);
    }

  private:
    const ReadAt& read_;
    std::array<std::uint8_t, 64 * 1024> buffer_{};
    std::uint64_t offset_ = 0;
    std::size_t filled_ = 0;
    std::size_t at_ = 0;
};

// Skips data sub-blocks up to and including their zero-length end.
bool skipSubBlocks(Reader& in) {
    for (;;) {
        const auto length = in.byte();
        if (!length)
            return false;
        if (*length == 0)
            return true;
        if (!in.skip(*length))
            return false;
    }
}

// After a frame's last pixel: the rest of its data sub-blocks (`left` bytes of the current one,
// then whole ones) and then the next block, an extension, another frame or the trailer. Any
// other byte there means the blocks lost their lengths, in the frame's data most likely, so its
// pixels cannot be trusted. A file that ends on the way has lost nothing of the frame.
bool blocksGoOnAfterFrame(Reader& in, int left) {
    if (!in.skip(std::size_t(left)))
        return true;
    for (;;) {
        const auto length = in.byte();
        if (!length)
            return true;
        if (*length == 0)
            break;
        if (!in.skip(*length))
            return true;
    }
    const auto next = in.byte();
    return !next || *next == 0x21 || *next == 0x2C || *next == 0x3B;
}

// Runs through the frame's LZW codes (least significant bit first, in sub-blocks) and counts the
// pixels they code, without making them. True once `pixels` are coded and the blocks after the
// frame's data are sound.
bool lzwCodesPixels(Reader& in, int minimumSize, std::uint64_t pixels, int colours) {
    constexpr int maxCodes = 4096;
    const int clear = 1 << minimumSize;
    const int end = clear + 1;
    std::vector<std::uint32_t> length(maxCodes, 1); // pixels each code stands for
    int next = clear + 2;
    int size = minimumSize + 1;
    int previous = -1;
    std::uint64_t coded = 0;
    std::uint32_t bits = 0;
    int held = 0;
    int block = 0; // bytes left in the current sub-block
    for (;;) {
        while (held < size) {
            if (block == 0) {
                const auto length = in.byte();
                if (!length || *length == 0)
                    return false; // the data ends before every pixel is coded
                block = *length;
            }
            const auto byte = in.byte();
            if (!byte)
                return false;
            --block;
            bits |= std::uint32_t(*byte) << held;
            held += 8;
        }
        const int code = int(bits & ((1u << size) - 1));
        bits >>= size;
        held -= size;
        if (code == clear) {
            next = clear + 2;
            size = minimumSize + 1;
            previous = -1;
            continue;
        }
        if (code == end)
            return false;
        // Every pixel's colour comes from a code below the clear code; it must be in the table.
        if (code < clear && code >= colours)
            return false;
        std::uint32_t count = 0;
        if (code < next && (code < clear || previous >= 0)) {
            count = code < clear ? 1 : length[std::size_t(code)];
        } else if (code == next && previous >= 0) {
            count = length[std::size_t(previous)] + 1;
        } else {
            return false; // a code the table does not hold yet
        }
        if (previous >= 0 && next < maxCodes) {
            length[std::size_t(next)] = length[std::size_t(previous)] + 1;
            ++next;
            if (next == (1 << size) && size < 12)
                ++size;
        }
        previous = code;
        coded += count;
        if (coded >= pixels)
            return blocksGoOnAfterFrame(in, block);
    }
}

} // namespace

std::optional<GifFrame> gifFirstFrame(const ReadAt& read, bool checkCodes) {
    Reader in(read);
    if (!in.skip(6))
        return std::nullopt;
    GifFrame frame;
    const auto screenWidth = in.le16();
    const auto screenHeight = in.le16();
    const auto flags = in.byte();
    if (!screenWidth || !screenHeight || !flags || !in.skip(2))
        return std::nullopt;
    frame.screenWidth = *screenWidth;
    frame.screenHeight = *screenHeight;
    int colours = 0;
    if (*flags & 0x80) {
        colours = 2 << (*flags & 7);
        if (!in.skip(3 * std::size_t(colours)))
            return std::nullopt;
    }
    for (;;) {
        const auto introducer = in.byte();
        if (!introducer)
            return std::nullopt;
        if (*introducer == 0x21) { // an extension: its label, then sub-blocks
            if (!in.byte() || !skipSubBlocks(in))
                return std::nullopt;
            continue;
        }
        if (*introducer != 0x2C) // the trailer before any frame, or something else
            return std::nullopt;
        const auto left = in.le16();
        const auto top = in.le16();
        const auto width = in.le16();
        const auto height = in.le16();
        const auto frameFlags = in.byte();
        if (!left || !top || !width || !height || !frameFlags || *width == 0 || *height == 0)
            return std::nullopt;
        if (*frameFlags & 0x80) {
            colours = 2 << (*frameFlags & 7);
            if (!in.skip(3 * std::size_t(colours)))
                return std::nullopt;
        }
        // Without any colour table, decoders use a default one of 256 colours.
        if (colours == 0)
            colours = 256;
        const auto minimumSize = in.byte();
        if (!minimumSize || *minimumSize < 1 || *minimumSize > 11)
            return std::nullopt;
        if (checkCodes && !lzwCodesPixels(in, *minimumSize,
                                          std::uint64_t(*width) * std::uint64_t(*height), colours))
            return std::nullopt;
        frame.left = *left;
        frame.top = *top;
        frame.width = *width;
        frame.height = *height;
        return frame;
    }
}

} // namespace brimly::codec
