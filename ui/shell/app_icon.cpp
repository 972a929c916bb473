// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_icon.h"

#include "brand_mark.h"

#include <QPainter>

namespace brimly {

// Draws the mark on a transparent square, leaving a sixteenth free at each edge: 64 pixels give a
// margin of 4 and a mark of 56. brandIcon() redraws it for each size.
QImage brandIconImage(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const qreal margin = side / 16.0;
    BrandMark::paint(painter, QRectF(margin, margin, side - 2 * margin, side - 2 * margin));
    return image;
}

QIcon brandIcon() {
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(brandIconImage(side)));
    return icon;
}

} // namespace brimly
