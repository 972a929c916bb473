// SPDX-License-Identifier: GPL-3.0-or-later
// A borderless button that is only its text.
#pragma once

#include "plain_button.h"

namespace brimly {

/// A plain button showing its text in `muted` (12 regular), padded 6 × 4: the "Clear" of the
/// window's header. Like every PlainButton it fades to 45 % while disabled and to 65 % while
/// held down, so a disabled one never looks clickable. Main thread only.
class TextButton : public PlainButton {
    Q_OBJECT
  public:
    explicit TextButton(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintContent(QPainter& painter) override;
    qreal focusRadius() const override { return 6; }
};

} // namespace brimly
