// SPDX-License-Identifier: GPL-3.0-or-later
// A borderless button whose look is painted by its subclass.
#pragma once

#include "focus_ring.h"

#include <QAbstractButton>
#include <QMargins>

class QPainter;

namespace brimly {

/// A plain (borderless) button: a subclass paints its label in paintContent(); the whole button
/// is drawn at 65 % opacity while held down and at 45 % while disabled, and the whole rectangle
/// takes clicks. Keyboard focus shows as a violet ring (`focusRadius()` gives its corners).
///
/// Assistive technology sees a push button with accessibleName() as its name and
/// accessibleValue() as its value; its press action clicks it. Main thread only.
class PlainButton : public QAbstractButton {
    Q_OBJECT
  public:
    explicit PlainButton(QWidget* parent = nullptr);

    /// The value announced to assistive technology (empty for none).
    QString accessibleValue() const { return accessibleValue_; }
    void setAccessibleValue(const QString& value);

    /// The opacity the whole button is drawn at in its current state.
    qreal drawOpacity() const;

    /// Installs the accessibility support of PlainButton; done by the constructor.
    static void installAccessibility();

    /// Room between a short text label and the focus ring round it (as contents margins).
    static constexpr QMargins focusPadding{6, 3, 6, 3};

  protected:
    /// Paints the button at full opacity; the base class applies the state's opacity.
    virtual void paintContent(QPainter& painter) = 0;
    /// Corner radius of the keyboard focus ring.
    virtual qreal focusRadius() const { return 7; }

    void paintEvent(QPaintEvent* event) override;

  private:
    QString accessibleValue_;
    FocusRing focusRing_{this};
};

} // namespace brimly
