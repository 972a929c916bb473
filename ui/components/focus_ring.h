// SPDX-License-Identifier: GPL-3.0-or-later
// The violet ring that shows which control has the keyboard focus.
#pragma once

#include <QObject>
#include <QtGlobal>

class QPainter;
class QPen;
class QRectF;
class QWidget;

namespace brimly {

/// Tracks whether a control's focus came from the keyboard (Tab, Backtab or a shortcut), the
/// only focus the ring is shown for: a click gives the focus without a ring. Focus given back
/// when a popup or sheet closes or the window is activated again shows as it did before. It watches
/// the control's focus and enabled changes itself and repaints the control on each, so a control
/// only declares one (`FocusRing focusRing_{this};`) and paints the ring while visible().
/// Main thread only.
class FocusRing : public QObject {
  public:
    explicit FocusRing(QWidget* control);

    /// Whether the control has the focus and got it from the keyboard.
    bool visible() const;

    /// Strokes the ring with `pen` inside `bounds` (inset by the pen's width), with continuous
    /// corners of `radius`.
    static void paint(QPainter& painter, const QRectF& bounds, const QPen& pen, qreal radius);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* control_;
    bool keyboard_ = false;
    bool keyboardBefore_ = false; // keyboard_ when the focus last left
};

} // namespace brimly
