// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_ring.h"

#include "shapes.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QWidget>

namespace brimly {

// Filters one control's events to remember whether the keyboard gave it the focus. The filter
// records the reason, requests a repaint and returns false, so the control still handles each
// event itself. The control then asks visible() while painting and calls paint().
FocusRing::FocusRing(QWidget* control) : control_(control) {
    control_->installEventFilter(this);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched != control_)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus given back (a popup or sheet closed, the window came to the front) shows as it
        // was when it left.
        const bool givenBack =
            reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        // After Tab, opening a popup saves true on FocusOut, and the popup's closing brings the
        // ring back; after a click the saved value is false and no ring returns.
        keyboard_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                    reason == Qt::ShortcutFocusReason || (givenBack && keyboardBefore_);
        control_->update();
        break;
    }
    case QEvent::FocusOut:
        // Saved before the reset on the next line, or the earlier state would be lost.
        keyboardBefore_ = keyboard_;
        keyboard_ = false;
        control_->update();
        break;
    case QEvent::EnabledChange:
        control_->update();
        break;
    default:
        break;
    }
    return false;
}

bool FocusRing::visible() const {
    return keyboard_ && control_->hasFocus();
}

void FocusRing::paint(QPainter& painter, const QRectF& bounds, const QPen& pen, qreal radius) {
    // The pen and brush stay changed afterwards, so callers set their own before drawing more.
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(continuousRoundedRect(insetForStroke(bounds, pen.widthF()), radius));
}

} // namespace brimly
