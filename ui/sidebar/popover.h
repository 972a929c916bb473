// SPDX-License-Identifier: GPL-3.0-or-later
// A popup window attached to the control that opened it.
#pragma once

#include <QPointer>
#include <QWidget>

namespace brimly {

/// A popup window (Qt::Popup) that shows one content widget on a white rounded panel with an
/// arrow pointing at its anchor. It opens beside the anchor's trailing edge, never over the
/// anchor (nor over the neighbours named with setKeepClear()), the arrow on the panel's
/// leading side at the anchor's vertical centre (on the other side when the screen has no room
/// there). The panel hangs down from the arrow, so what lies above the anchor (the window's
/// menu bar) stays in sight; it moves up only as far as the bottom of the screen demands.
/// It opens with the keyboard on its checked row (or its first control); Up and Down move
/// between its controls, and Return or Enter clicks the focused button, as Space does. Closed
/// from the keyboard, it gives the keyboard back to the anchor with its focus ring.
/// A click outside it or Escape closes it, and so does the owner; a click on
/// the anchor while it is open closes it without opening it again (no replay of that click).
/// Where the windowing system can draw translucent windows the panel has soft corners and a
/// shadow; elsewhere the window is cut to the panel's shape. Main thread only.
class Popover : public QWidget {
    Q_OBJECT
  public:
    /// `owner` keeps the popover alive; the popover is its own top-level window.
    explicit Popover(QWidget* owner);

    /// Shows `content` from now on (the popover takes ownership and deletes the previous one).
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }

    /// Opens attached to `anchor`, or moves there when open already.
    void showFor(QWidget* anchor);
    QWidget* anchor() const { return anchor_; }
    /// A widget next to the anchor, such as the rest of the anchor's row, that the popover
    /// must not cover either: it opens beside both. None by default.
    void setKeepClear(QWidget* widget) { keepClear_ = widget; }
    /// Re-fits the window to the content's size and places it again beside the anchor.
    void reposition();

    /// The panel's rectangle inside the window.
    QRectF panelRect() const;
    /// The arrow is on the panel's left, pointing at an anchor to the left of it: always so left
    /// to right unless the screen made it flip; right to left only when it had to flip.
    bool arrowOnLeading() const { return arrowLeading_; }

    static constexpr qreal arrowDepth = 8;
    static constexpr qreal arrowWidth = 18;
    static constexpr qreal cornerRadius = 10;

    void setVisible(bool visible) override;

  Q_SIGNALS:
    /// The popover was closed, whatever closed it.
    void closed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    /// Scrolls the focused control into view inside a scroll area of the content.
    void revealFocus();
    QPainterPath outline() const;
    int shadowMargin() const;
    void applyMask();

    QWidget* content_ = nullptr;
    QPointer<QWidget> anchor_;
    QPointer<QWidget> keepClear_;
    bool translucent_;
    bool arrowLeading_ = true;
    qreal arrowY_ = 0;
    bool keyboardUsed_ = false; // the last input while open came from the keyboard
};

} // namespace brimly
