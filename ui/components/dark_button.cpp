// SPDX-License-Identifier: GPL-3.0-or-later
#include "dark_button.h"

#include "focus_ring.h"
#include "fonts.h"
#include "palette.h"
#include "shapes.h"

#include <QPainter>

#include <cmath>

namespace brimly {

namespace {
// Paints a push button by hand while QPushButton keeps handling clicks and state. sizeHint() and
// paintEvent() share these paddings, so the label gets the width that was reserved for it.
// FocusRing decides when the ring shows and requests the repaints for it.
constexpr int paddingX = 14;
constexpr int paddingY = 10;
constexpr qreal cornerRadius = 11;
} // namespace

DarkButton::DarkButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setFont(systemFont(12, QFont::DemiBold));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The drawing has no hover state, so entering and leaving need no repaint.
    setAttribute(Qt::WA_Hover, false);
}

qreal DarkButton::fillOpacity(bool enabled, bool pressed) {
    // Disabled is tested first and wins over pressed.
    if (!enabled)
        return 0.28;
    return pressed ? 0.80 : 1.0;
}

QSize DarkButton::sizeHint() const {
    // Rounded up: a label a fraction of a pixel wider than its whole-pixel advance would be
    // elided when painted.
    const QFontMetricsF metrics(font());
    // A label 60.2 pixels wide becomes 61, plus 28 of padding: 89.
    return QSize(int(std::ceil(metrics.horizontalAdvance(text()))) + 2 * paddingX,
                 QFontMetrics(font()).height() + 2 * paddingY);
}

// Keeps layouts from squeezing the button below its full label.
QSize DarkButton::minimumSizeHint() const {
    return sizeHint();
}

void DarkButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    const QPainterPath shape = continuousRoundedRect(bounds, cornerRadius);
    painter.fillPath(shape, withOpacity(Palette::ink(), fillOpacity(isEnabled(), isDown())));

    // The radius of 11 − 1 = 10 follows the fill's corner from just inside the edge.
    if (focusRing_.visible())
        FocusRing::paint(painter, bounds, QPen(Palette::violet(), 2), cornerRadius - 1);

    painter.setFont(font());
    painter.setPen(QColor(255, 255, 255));
    const QRect label = rect().adjusted(paddingX, 0, -paddingX, 0);
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, label.width());
    painter.drawText(label, Qt::AlignCenter | Qt::TextSingleLine, shown);
}

} // namespace brimly
