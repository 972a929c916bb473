// SPDX-License-Identifier: GPL-3.0-or-later
// A JPEG decoder over libjpeg that refuses to hand out pixels it had to make up.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace brimly::codec {

/// Reads a JPEG's pixels row by row, top to bottom, in 8-bit RGB, grey or CMYK (Adobe's inverted
/// CMYK turned the right way round), scaled down while decoding by 1, 2, 4 or 8.
///
/// Every warning libjpeg gives counts as damage, and the rows stop there, except one that never
/// changes a pixel: a JFIF segment of a later version. Stray bytes before a marker, of any
/// value, are damage. Beside the decode, every scan's entropy-coded data is walked on its own
/// (see jpegEntropySound): each scan and restart interval must end with its last code and the
/// encoder's padding, with codes its tables hold; its verdict comes with the last row. An
/// arithmetic-coded scan that the end of the file cuts off is damaged, and so is a progressive
/// image whose file ends without an end marker before every coefficient was refined. A missing
/// end marker after complete scans and anything after the end marker are harmless.
///
/// Reads the file with pread from its start, so the descriptor's offset is left alone.
class JpegReader {
  public:
    /// The JPEG open on `fd`, ready for its first row; nothing when its headers (or, for a
    /// progressive file, all its scans, which are read here) are damaged, or when `stop` is
    /// set while they are read.
    static std::unique_ptr<JpegReader> open(int fd, int shrink,
                                            const std::atomic<bool>* stop = nullptr);
    ~JpegReader();
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    int width() const;
    int height() const;
    int bands() const; ///< 1 grey, 3 RGB, 4 CMYK
    /// The embedded ICC profile, put together from its APP2 segments; empty when none.
    const std::vector<std::uint8_t>& profile() const { return profile_; }

    /// Decodes the next row into `row` (width × bands bytes). After the last row the rest of
    /// the file up to the end marker is read too. False when the data is found damaged, then
    /// and for every later row.
    bool readRow(std::uint8_t* row);

    struct State;

  private:
    explicit JpegReader(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
    std::vector<std::uint8_t> profile_;
};

} // namespace brimly::codec
