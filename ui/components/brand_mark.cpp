// SPDX-License-Identifier: GPL-3.0-or-later
#include "brand_mark.h"

#include "palette.h"
#include "shapes.h"
#include "symbols.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace brimly {

namespace {
// Draws the logo in one static function, so the widget and other callers get the same mark. The
// widget takes a whole-pixel side but paints at its exact size, from which the corner radius and
// symbol scale.
constexpr const char* markSymbol = "arrow.down.right.and.arrow.up.left";
}

BrandMark::BrandMark(qreal size, QWidget* parent) : QWidget(parent), size_(size) {
    // Rounded up so a fractional mark is not cut off: a size of 20.5 gives a widget 21 pixels
    // wide.
    const int side = int(std::ceil(size));
    setFixedSize(side, side);
    setFocusPolicy(Qt::NoFocus);
}

QSize BrandMark::sizeHint() const {
    const int side = int(std::ceil(size_));
    return QSize(side, side);
}

void BrandMark::paint(QPainter& painter, const QRectF& square) {
    // The shorter side sets the scale: in a 40 × 32 rectangle the radius is 8, though the fill
    // still covers the whole rectangle.
    const qreal size = std::min(square.width(), square.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(square.topLeft(), square.bottomRight());
    gradient.setColorAt(0.0, Palette::coral());
    gradient.setColorAt(0.5, Palette::brandMiddle());
    gradient.setColorAt(1.0, Palette::violet());
    painter.fillPath(continuousRoundedRect(square, size * 0.25), gradient);
    paintSymbol(painter, square, markSymbol, size * 0.46, QFont::Bold, QColor(255, 255, 255));
    painter.restore();
}

void BrandMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, QRectF(0, 0, size_, size_));
}

} // namespace brimly
