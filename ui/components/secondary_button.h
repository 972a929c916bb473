// SPDX-License-Identifier: GPL-3.0-or-later
// The outlined button of the window's secondary actions.
#pragma once

#include "focus_ring.h"

#include <QPushButton>

namespace brimly {

/// A push button drawn as an ink label (with its icon, if any, before the text) on a white
/// rounded rectangle (radius 9, continuous corners) with a hairline ink border: the companion of
/// DarkButton for the actions next to it. Held down, the fill darkens to ink at 7 %; disabled,
/// the label, icon and border fade to a third and the fill to the paper behind it, in every
/// palette group. Keyboard focus shows as the violet ring DarkButton has.
///
/// Regular is padded 14 × 10 like DarkButton and stands beside it at the same height; Small is
/// padded 10 × 5 for buttons inside boxes and sheets' headers. Main thread only.
class SecondaryButton : public QPushButton {
    Q_OBJECT
  public:
    enum class Size { Regular, Small };

    explicit SecondaryButton(const QString& text = {}, QWidget* parent = nullptr);
    SecondaryButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);

    void setButtonSize(Size size);
    Size buttonSize() const { return size_; }

    /// Opacities of the label, the border and the fill in a given state.
    struct Look {
        qreal label;
        qreal border;
        qreal fill;    ///< white over the background
        qreal pressed; ///< ink over the fill
    };
    static Look lookFor(bool enabled, bool pressed);

    static constexpr qreal cornerRadius = 9;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QMargins padding() const;

    Size size_ = Size::Regular;
    FocusRing focusRing_{this};
};

} // namespace brimly
