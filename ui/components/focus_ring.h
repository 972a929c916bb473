// The violet ring that shows which control has the keyboard focus.
#pragma once

#include <QtGlobal>

class QFocusEvent;
class QPainter;
class QPen;
class QRectF;
class QWidget;

namespace brimly {

/// Tracks whether a control's focus came from the keyboard (Tab, Backtab or a shortcut), the
/// only focus the ring is shown for: a click gives the focus without a ring. The control
/// forwards its focus events and paints the ring while visible(). Main thread only.
class FocusRing {
  public:
    /// Call from the control's focusInEvent() and focusOutEvent(); both repaint `control`.
    void focusIn(QWidget& control, const QFocusEvent& event);
    void focusOut(QWidget& control);

    /// Whether `control` has the focus and got it from the keyboard.
    bool visible(const QWidget& control) const;

    /// Strokes the ring with `pen` inside `bounds` (inset by the pen's width), with continuous
    /// corners of `radius`.
    static void paint(QPainter& painter, const QRectF& bounds, const QPen& pen, qreal radius);

  private:
    bool keyboard_ = false;
};

} // namespace brimly
