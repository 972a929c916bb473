#include "focus_ring.h"

#include "shapes.h"

#include <QFocusEvent>
#include <QPainter>
#include <QWidget>

namespace brimly {

void FocusRing::focusIn(QWidget& control, const QFocusEvent& event) {
    const Qt::FocusReason reason = event.reason();
    keyboard_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                reason == Qt::ShortcutFocusReason;
    control.update();
}

void FocusRing::focusOut(QWidget& control) {
    keyboard_ = false;
    control.update();
}

bool FocusRing::visible(const QWidget& control) const {
    return keyboard_ && control.hasFocus();
}

void FocusRing::paint(QPainter& painter, const QRectF& bounds, const QPen& pen, qreal radius) {
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(continuousRoundedRect(insetForStroke(bounds, pen.widthF()), radius));
}

} // namespace brimly
