// SPDX-License-Identifier: GPL-3.0-or-later
// An independent read of a GIF's first frame. libnsgif paints whatever its LZW data gives onto a
// canvas it has already cleared, so a frame whose data ends early, or holds codes that no
// encoder writes, still decodes; this read finds out, and where the frame lies on the screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace brimly::codec {

/// Reads up to `size` bytes at `offset` into `out` and returns how many it read.
using ReadAt = std::function<std::size_t(std::uint64_t offset, void* out, std::size_t size)>;

/// Where the first frame lies on the logical screen, in pixels.
struct GifFrame {
    int screenWidth = 0;
    int screenHeight = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// The first frame of the GIF read through `read` when its LZW data codes every one of its
/// pixels, with nothing but colours of its colour table, before the data or its end code comes;
/// nothing when the data ends early, when a code names an entry the table does not yet hold,
/// when the blocks before the frame, or the byte after its data, are not what a GIF holds there,
/// or when there is no frame. Without
/// `checkCodes` only the blocks up to the frame's own header are read.
std::optional<GifFrame> gifFirstFrame(const ReadAt& read, bool checkCodes = true);

} // namespace brimly::codec
