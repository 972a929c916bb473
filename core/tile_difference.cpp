// SPDX-License-Identifier: GPL-3.0-or-later
#include "tile_difference.h"

#include <algorithm>

namespace brimly {

namespace {

// Scores how much a copy of a luma plane differs from its reference, tile by tile. Each tile is
// cut into 8 by 8 windows that do not overlap; each window gets an SSIM score, and the tile's
// value is one minus the mean of those scores, so 0 means identical and larger means worse. Values
// are stored row by row, and the index of the worst tile follows that order.
constexpr int window = 8;
// SSIM's stabilising constants for 8-bit samples: (0.01 × 255)² and (0.03 × 255)².
constexpr double c1 = 6.5025;
constexpr double c2 = 58.5225;

// SSIM of one window whose top-left corner is (x, y), clipped to the plane.
double windowSimilarity(const LumaPlane& a, const LumaPlane& b, int x, int y) {
    const int right = std::min(x + window, a.width);
    const int bottom = std::min(y + window, a.height);
    double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
    for (int row = y; row < bottom; ++row) {
        const std::uint8_t* pa = a.samples.data() + std::size_t(row) * a.width;
        const std::uint8_t* pb = b.samples.data() + std::size_t(row) * b.width;
        for (int column = x; column < right; ++column) {
            const double va = pa[column];
            const double vb = pb[column];
            sa += va;
            sb += vb;
            saa += va * va;
            sbb += vb * vb;
            sab += va * vb;
        }
    }
    // Windows clipped at the right or bottom edge hold fewer than 64 samples, so the means divide
    // by the real count.
    const double n = double(right - x) * double(bottom - y);
    const double ma = sa / n;
    const double mb = sb / n;
    const double va = saa / n - ma * ma;
    const double vb = sbb / n - mb * mb;
    const double cov = sab / n - ma * mb;
    // Identical windows give exactly 1. The constants keep the divisor above zero when both
    // windows are black or flat.
    return ((2 * ma * mb + c1) * (2 * cov + c2)) / ((ma * ma + mb * mb + c1) * (va + vb + c2));
}

} // namespace

// An index into values, or -1 when there are none; the first tile wins a tie.
int TileDifferences::worst() const {
    if (values.empty())
        return -1;
    return int(std::max_element(values.begin(), values.end()) - values.begin());
}

float TileDifferences::largest() const {
    return values.empty() ? 0.0f : *std::max_element(values.begin(), values.end());
}

TileDifferences tileDifferences(const LumaPlane& reference, const LumaPlane& copy, int tileSize,
                                std::stop_token stop) {
    TileDifferences out;
    const std::size_t pixels = std::size_t(reference.width) * std::size_t(reference.height);
    if (reference.width < 1 || reference.height < 1 || copy.width != reference.width ||
        copy.height != reference.height || reference.samples.size() < pixels ||
        copy.samples.size() < pixels)
        return out;
    // Whole windows to a tile, so that no window straddles two tiles.
    tileSize = std::max(window, tileSize / window * window);
    // The rounded size is what callers must use to place tiles: 20 becomes 16, and 5 becomes 8.
    out.tileSize = tileSize;
    // Rounds up so a partial tile covers the remainder: width 100 with tiles of 16 gives 7
    // columns, the last 4 samples wide.
    out.columns = (reference.width + tileSize - 1) / tileSize;
    out.rows = (reference.height + tileSize - 1) / tileSize;
    out.values.assign(std::size_t(out.columns) * out.rows, 0.0f);
    for (int tileRow = 0; tileRow < out.rows; ++tileRow) {
        // Checked once per row of tiles; stopping discards the rows already scored.
        if (stop.stop_requested())
            return {};
        for (int tileColumn = 0; tileColumn < out.columns; ++tileColumn) {
            const int left = tileColumn * tileSize;
            const int top = tileRow * tileSize;
            const int right = std::min(left + tileSize, reference.width);
            const int bottom = std::min(top + tileSize, reference.height);
            double sum = 0;
            int windows = 0;
            for (int y = top; y < bottom; y += window) {
                for (int x = left; x < right; x += window) {
                    sum += windowSimilarity(reference, copy, x, y);
                    ++windows;
                }
            }
            // Clipped windows weigh as much as whole ones. Every tile has at least one window, so
            // the divisor is never zero.
            out.values[std::size_t(tileRow) * out.columns + tileColumn] =
                float(1.0 - sum / windows);
        }
    }
    return out;
}

} // namespace brimly
