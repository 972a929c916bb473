// SPDX-License-Identifier: GPL-3.0-or-later
// A decoder for Windows and OS/2 bitmaps (BMP), reading a whole file held in memory.
//
// Pixels are produced row by row, straight from the file's bytes (or, for run-length coded
// files, from their colour indices expanded once, one byte a pixel), so decoding needs no more
// memory than the file and that index plane, keeps nothing on disk, and any number of threads
// may read rows at the same time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace brimly::bmp {

class Decoder {
  public:
    /// Reads the headers of `file`, which must outlive the decoder. Nothing when they are
    /// broken, when the pixel data they describe is not all in the file, when the file is not
    /// the length its header states for exactly those headers and pixels, or when they describe
    /// a coding that is not read here (embedded JPEG or PNG, OS/2 Huffman or 24-bit runs).
    static std::optional<Decoder> open(std::span<const std::uint8_t> file);

    int width() const { return width_; }
    int height() const { return height_; }
    /// 3 (RGB), or 4 (RGBA, straight alpha) when the file has an alpha mask, or 32-bit pixels
    /// whose fourth byte is not 0 throughout.
    int channels() const { return alpha_ ? 4 : 3; }

    /// Expands run-length coded data and checks that every palette index is in the palette.
    /// False when run-length data ends (or says it ends) before every row is coded, runs past
    /// a row, moves outside the image or goes on after the last row, or when a pixel names a
    /// colour the palette does not have. Called once, before any row is read.
    bool prepare();

    /// Writes row `y` (0 is the top) as width() × channels() bytes. Safe on several threads
    /// at once after prepare().
    void row(int y, std::uint8_t* out) const;

  private:
    enum class Coding : std::uint8_t { plain, rle8, rle4 };
    struct Channel {
        std::uint32_t mask = 0;
        int shift = 0;
        int bits = 0;
    };

    Decoder() = default;
    bool indicesInPalette() const;
    std::uint8_t channelValue(std::uint32_t pixel, const Channel& channel) const;
    void expandRow(const std::uint8_t* row, std::uint8_t* out) const;

    std::span<const std::uint8_t> file_;
    int width_ = 0;
    int height_ = 0;
    bool topDown_ = false;
    bool alpha_ = false;
    int bitsPerPixel_ = 0;
    Coding coding_ = Coding::plain;
    std::array<Channel, 4> channels_{};                // red, green, blue, alpha
    std::vector<std::array<std::uint8_t, 3>> palette_; // RGB
    std::size_t pixelOffset_ = 0;
    std::size_t stride_ = 0;
    std::vector<std::uint8_t> indices_; // run-length coded files: one index a pixel, file order
};

} // namespace brimly::bmp
