// SPDX-License-Identifier: GPL-3.0-or-later
// How far two renderings of one size are apart, for tests that compare a drawing with its mirror.
#pragma once

#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace brimly::test {

/// The largest difference of two images of one size in any channel, pixel by pixel (0–255); 255
/// for images of different sizes. Premultiplied, so that the colour of a nearly transparent
/// pixel counts for as little as it shows.
inline int largestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return 255;
    const QImage p = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage q = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            const QRgb s = p.pixel(x, y);
            const QRgb t = q.pixel(x, y);
            largest =
                std::max({largest, std::abs(qRed(s) - qRed(t)), std::abs(qGreen(s) - qGreen(t)),
                          std::abs(qBlue(s) - qBlue(t)), std::abs(qAlpha(s) - qAlpha(t))});
        }
    }
    return largest;
}

} // namespace brimly::test
