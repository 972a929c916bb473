// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebar_choice.h"

#include "fonts.h"
#include "palette.h"
#include "shapes.h"
#include "symbols.h"

#include <QPainter>
#include <QScopedValueRollback>

#include <cmath>

namespace brimly {

namespace {
constexpr qreal fontSize = 10;
constexpr int paddingY = 5;
// Room left and right of the label when a row is squeezed to its minimum.
constexpr int minimumPaddingX = 6;
constexpr qreal cornerRadius = 6;
// The box of an on/off choice and the room between it and the label.
constexpr qreal checkBoxSide = 12;
constexpr int checkBoxGap = 6;
} // namespace

SidebarChoice::SidebarChoice(const QString& text, bool filled, QWidget* parent)
    : QAbstractButton(parent), filled_(filled) {
    setText(text);
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFont(labelFont());
    // A plain click never gets here by itself, because nextCheckState() is empty. The signal fires
    // when setChecked() changes the state, and ownerSetting_ tells setSelected() apart from any
    // other caller.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (!ownerSetting_) {
            // Toggled by someone other than the owner, such as an accessibility client's
            // toggle action. The owner decides what is selected: the state goes back, and the
            // owner hears of it as a click.
            {
                // Restoring the state emits toggled again from inside this handler. With the flag
                // raised, that nested call takes the owner's path below; without it, each restore
                // would trigger another one.
                const QScopedValueRollback<bool> owner(ownerSetting_, true);
                setChecked(!checked);
            }
            // Sent after the flag has dropped and the old state is back, so a listener sees the
            // same selection as on a mouse click and can answer with setSelected().
            Q_EMIT clicked(isChecked());
            return;
        }
        // The label's weight depends on the checked state, so the font has to be chosen again on
        // every change.
        setFont(labelFont());
        update();
    });
}

void SidebarChoice::setSelected(bool selected) {
    // The flag needs to be up only during setChecked(), which emits toggled before it returns.
    // Selecting the state already held emits nothing, so an owner may repeat this call freely on
    // each redraw.
    const QScopedValueRollback<bool> owner(ownerSetting_, true);
    setChecked(selected);
}

void SidebarChoice::setCheckBox(bool checkBox) {
    if (checkBox_ == checkBox)
        return;
    checkBox_ = checkBox;
    // The box widens the size hint by 18 px (12 for the box, 6 for the gap), so the layout has to
    // ask for it again.
    updateGeometry();
    update();
}

void SidebarChoice::setFilled(bool filled) {
    if (filled_ == filled)
        return;
    filled_ = filled;
    update();
}

QFont SidebarChoice::labelFont() const {
    return systemFont(fontSize, isChecked() ? QFont::DemiBold : QFont::Medium);
}

qreal SidebarChoice::drawOpacity() const {
    // Tested first, so a disabled choice has the same opacity whether or not it is down.
    if (!isEnabled())
        return 0.45;
    return isDown() ? 0.65 : 1.0;
}

QSize SidebarChoice::sizeHint() const {
    // Measured in the semibold face so a row keeps its size as the selection moves.
    const QFontMetrics metrics(systemFont(fontSize, QFont::DemiBold));
    const int box = checkBox_ ? int(checkBoxSide) + checkBoxGap : 0;
    // A label 40 px wide asks for 40 + 2 * 6 = 52 px, or 70 px with a check box.
    return QSize(box + metrics.horizontalAdvance(text()) + 2 * minimumPaddingX,
                 metrics.height() + 2 * paddingY);
}

QSize SidebarChoice::minimumSizeHint() const {
    return sizeHint();
}

void SidebarChoice::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintFaded(painter, *this, drawOpacity(), [this](QPainter& p) { paintChoice(p); });
}

void SidebarChoice::paintChoice(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    const QColor& violet = SidebarPalette::violet();
    if (isSelected()) {
        const QPainterPath shape = continuousRoundedRect(bounds, cornerRadius);
        if (filled_) {
            painter.fillPath(shape, QColor(255, 255, 255));
        } else {
            painter.fillPath(shape, withOpacity(violet, 0.09));
            painter.setPen(QPen(withOpacity(violet, 0.15), 1));
            painter.setBrush(Qt::NoBrush);
            // The radius shrinks by half the pen's width, from 6 to 5.5, so the border's outer
            // edge follows the fill's corner.
            painter.drawPath(continuousRoundedRect(insetForStroke(bounds, 1), cornerRadius - 0.5));
        }
    } else if (checkBox_) {
        painter.setPen(QPen(withOpacity(SidebarPalette::secondary(), 0.2), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(continuousRoundedRect(insetForStroke(bounds, 1), cornerRadius - 0.5));
    }
    if (focusRing_.visible())
        FocusRing::paint(painter, bounds, QPen(withOpacity(violet, 0.6), 1.5), cornerRadius - 0.75);

    painter.setFont(font());
    painter.setPen(isSelected() ? violet : SidebarPalette::secondary());
    QRect label = rect().adjusted(0, paddingY, 0, -paddingY);
    if (checkBox_) {
        // The box and the label are centred as one.
        const int room = label.width() - int(checkBoxSide) - checkBoxGap;
        // Shortened before centring, so the pair is centred by the text really drawn and not by
        // the full label.
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, std::max(0, room));
        const int together =
            int(checkBoxSide) + checkBoxGap + fontMetrics().horizontalAdvance(shown);
        // In a choice 100 px wide, a 42 px label makes the pair 60 px, so the box starts at 20 and
        // the label at 20 + 12 + 6 = 38. When the pair is wider than the choice, it starts at 0.
        const qreal left = std::max(0, (width() - together) / 2);
        const QRectF box = visualRect(
            *this, QRectF(left, (height() - checkBoxSide) / 2.0, checkBoxSide, checkBoxSide));
        if (isSelected()) {
            painter.fillPath(continuousRoundedRect(box, 3), violet);
            paintSymbol(painter, box, "checkmark", 10, QFont::Bold, QColor(255, 255, 255));
        } else {
            painter.setPen(QPen(SidebarPalette::secondary(), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(continuousRoundedRect(insetForStroke(box, 1), 2.5));
        }
        painter.setPen(isSelected() ? violet : SidebarPalette::secondary());
        label.setLeft(int(left + checkBoxSide) + checkBoxGap);
        // The label is placed from the same unmirrored left edge as the box, and both pass through
        // visualRect(), so they keep their order relative to each other.
        painter.drawText(visualRect(*this, label),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        return;
    }
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, label.width());
    painter.drawText(label, Qt::AlignCenter | Qt::TextSingleLine, shown);
}

} // namespace brimly
