// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace brimly {

namespace {
// Extent of a continuous corner along each edge, in multiples of the radius.
constexpr qreal cornerExtent = 1.52866483;
} // namespace

QPainterPath continuousRoundedRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    const qreal shortSide = std::min(rect.width(), rect.height());
    if (radius <= 0 || shortSide <= 0) {
        path.addRect(rect);
        return path;
    }
    // Two transitions must fit on the shorter side. Radius 9 takes about 13.76 at each corner, so
    // a side under roughly 27.5 gets circular corners instead.
    if (radius * cornerExtent > shortSide / 2) {
        const qreal r = std::min(radius, shortSide / 2);
        path.addRoundedRect(rect, r, r);
        return path;
    }

    const qreal r = radius;
    const qreal left = rect.left(), top = rect.top(), right = rect.right(), bottom = rect.bottom();
    // Corner points are given as (distance from the vertical edge, distance from the horizontal
    // edge) in multiples of r, from the corner's first edge to its second.
    auto topRight = [&](qreal dx, qreal dy) { return QPointF(right - dx * r, top + dy * r); };
    // Each of these helpers turns the corner a quarter further clockwise, which is why dx and dy
    // swap axes here and in topLeft. One list of control points thereby serves all four corners.
    auto bottomRight = [&](qreal dx, qreal dy) { return QPointF(right - dy * r, bottom - dx * r); };
    auto bottomLeft = [&](qreal dx, qreal dy) { return QPointF(left + dx * r, bottom - dy * r); };
    auto topLeft = [&](qreal dx, qreal dy) { return QPointF(left + dy * r, top + dx * r); };

    auto corner = [&](auto point) {
        path.lineTo(point(1.52866483, 0.0));
        path.cubicTo(point(1.08849323, 0.0), point(0.86840689, 0.0), point(0.66993427, 0.06549600));
        path.lineTo(point(0.63149399, 0.07491100));
        path.cubicTo(point(0.37282392, 0.16906013), point(0.16906013, 0.37282401),
                     point(0.07491176, 0.63149399));
        path.cubicTo(point(0.0, 0.86840701), point(0.0, 1.08849299), point(0.0, 1.52866483));
    };

    // Starts exactly where the top-left corner will end. The corners must follow clockwise,
    // because each one's opening lineTo() draws the straight edge from the previous corner.
    path.moveTo(left + cornerExtent * r, top);
    corner(topRight);
    corner(bottomRight);
    corner(bottomLeft);
    corner(topLeft);
    path.closeSubpath();
    return path;
}

QRectF insetForStroke(const QRectF& rect, qreal lineWidth) {
    const qreal d = lineWidth / 2;
    return rect.adjusted(d, d, -d, -d);
}

void paintFaded(QPainter& painter, const QWidget& widget, qreal opacity,
                const std::function<void(QPainter&)>& paint) {
    if (opacity >= 1.0) {
        paint(painter);
        return;
    }
    const qreal dpr = widget.devicePixelRatioF();
    // The layer is sized in device pixels to stay sharp on scaled screens: 100 × 30 at a ratio of
    // 1.5 becomes 150 × 45. With the ratio set on it, `paint` still works in widget coordinates.
    QPixmap layer(widget.size() * dpr);
    layer.setDevicePixelRatio(dpr);
    layer.fill(Qt::transparent);
    {
        // Scoped so that this painter has finished with the layer before the layer is drawn.
        QPainter layerPainter(&layer);
        paint(layerPainter);
    }
    // The opacity stays set on the caller's painter after the return, so anything drawn with it
    // later is faded too.
    painter.setOpacity(opacity);
    painter.drawPixmap(0, 0, layer);
}

QRectF visualRect(const QWidget& widget, const QRectF& logical) {
    if (!widget.isRightToLeft())
        return logical;
    // The distance from the right edge becomes the distance from the left: in a widget 100 wide, a
    // place from 10 to 30 moves to 70 to 90.
    return QRectF(widget.width() - logical.right(), logical.top(), logical.width(),
                  logical.height());
}

QRect visualRect(const QWidget& widget, const QRect& logical) {
    return QStyle::visualRect(widget.layoutDirection(), widget.rect(), logical);
}

} // namespace brimly
