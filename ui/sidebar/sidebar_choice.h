// SPDX-License-Identifier: GPL-3.0-or-later
// The one button look of the sidebar's segmented choices and preset chips.
#pragma once

#include "focus_ring.h"

#include <QAbstractButton>

class QPainter;

namespace brimly {

/// A choice drawn from its two flags:
/// - label: 10 px, semibold when selected, medium otherwise; violet when selected, secondary
///   otherwise; centred in the full width with 5 px above and below;
/// - in a rounded rectangle of radius 6 (continuous corners): white when selected and filled
///   (a segment); violet 9 % with a 1 px violet 15 % border inside when selected and not
///   filled (a chip); nothing when not selected;
/// - the whole choice at 45 % opacity when disabled, otherwise 65 % while pressed.
/// With `checkBox` set it is an on/off option: a 12 px box (violet with a white check mark when
/// selected, a secondary outline otherwise) before the label, the two centred together, and a
/// faint outline round the whole choice while it is not selected.
/// Keyboard focus shows as a violet ring. The whole rectangle takes clicks. `selected` is the
/// accessible "checked" state; clicking does not change it (the owner sets it from the value the
/// click chose).
class SidebarChoice : public QAbstractButton {
    Q_OBJECT
  public:
    explicit SidebarChoice(const QString& text, bool filled, QWidget* parent = nullptr);

    bool isSelected() const { return isChecked(); }
    void setSelected(bool selected);
    bool isFilled() const { return filled_; }
    void setFilled(bool filled);
    bool isCheckBox() const { return checkBox_; }
    void setCheckBox(bool checkBox);

    /// The opacity the whole choice is drawn at.
    qreal drawOpacity() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override {}

  private:
    QFont labelFont() const;
    void paintChoice(QPainter& painter) const;

    bool filled_;
    bool checkBox_ = false;
    FocusRing focusRing_{this};
    bool ownerSetting_ = false; // setSelected() is changing the state
};

} // namespace brimly
