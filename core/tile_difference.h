// SPDX-License-Identifier: GPL-3.0-or-later
// Where a copy differs most from its original: a perceptual difference per tile of the picture.
#pragma once

#include <cstdint>
#include <stop_token>
#include <vector>

namespace brimly {

/// One 8-bit grey sample per pixel, rows packed.
struct LumaPlane {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> samples;
};

/// How much a copy differs from its original in each square tile of the picture, row by row:
/// 1 − SSIM, averaged over the tile's 8 × 8 windows (0: alike; 1 and more: nothing in common).
/// Tiles along the right and bottom edges may be smaller.
struct TileDifferences {
    int tileSize = 0;
    int columns = 0;
    int rows = 0;
    std::vector<float> values;

    bool empty() const { return values.empty(); }
    float at(int column, int row) const { return values[std::size_t(row) * columns + column]; }
    /// The index of the tile that differs most (the first of equals); -1 when there is none.
    int worst() const;
    /// The largest value; 0 when there is none.
    float largest() const;
};

/// The differences of `copy` from `reference`, two planes of the same size, in tiles of
/// `tileSize` pixels. Empty when the sizes differ or `stop` was requested.
TileDifferences tileDifferences(const LumaPlane& reference, const LumaPlane& copy,
                                int tileSize = 64, std::stop_token stop = {});

} // namespace brimly
