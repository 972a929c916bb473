// SPDX-License-Identifier: GPL-3.0-or-later
// The dark filled button of the window's main actions.
#pragma once

#include "focus_ring.h"

#include <QPushButton>

namespace brimly {

/// A push button drawn as a white 12 semibold label, padded 14 left and right and 10 above and
/// below, on an ink rounded rectangle (radius 11, continuous corners). The fill is ink at full
/// opacity, 80 % while held down and 28 % while disabled; the label stays white throughout.
/// Keyboard focus shows as a violet ring inside the edge.
class DarkButton : public QPushButton {
    Q_OBJECT
  public:
    explicit DarkButton(const QString& text = {}, QWidget* parent = nullptr);

    /// The opacity of the ink fill in a given state.
    static qreal fillOpacity(bool enabled, bool pressed);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    FocusRing focusRing_{this};
};

} // namespace brimly
