// SPDX-License-Identifier: GPL-3.0-or-later
// What the format rooms and the codec layer both speak of: the accepted containers, the facts
// read from a header (and the quarter turn an orientation asks for), and the error raised when
// drawing or encoding fails.
//
// Internal to core/, and free of libvips.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace brimly::codec {

/// Container types told from a file's content.
enum class Container : std::uint8_t { Unknown, Jpeg, Png, Heif, Tiff, Bmp, Gif };

/// Facts read from a header, without decoding pixels.
struct Header {
    Container type = Container::Unknown;
    std::int64_t width = 0;  ///< stored width of image 0, before orientation
    std::int64_t height = 0; ///< stored height of image 0, before orientation
    std::int64_t frames = 0; ///< frames, pages or top-level images
    int orientation = 1;     ///< EXIF orientation 1–8; 1 when absent
    int pixelBytes = 0;      ///< bytes of one decoded pixel of image 0; 0 when not known
};

/// True for the EXIF orientations 5 to 8, which turn the image by a quarter: its upright width is
/// its stored height.
constexpr bool quarterTurn(int orientation) {
    return orientation >= 5 && orientation <= 8;
}

/// Raised for any failure of the imaging library while drawing or encoding.
class CodecError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace brimly::codec
