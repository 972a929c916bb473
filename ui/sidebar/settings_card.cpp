// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_card.h"

#include "fonts.h"
#include "palette.h"
#include "settings_label.h"
#include "shapes.h"

#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace brimly {

namespace {
// Lays out a titled card as a column whose first item is the header, and paints its background and
// border. The accessory stands outside that column: placeAccessory() positions it by hand over the
// header row, when it is set, on each resize, and when the owner asks after its size hint changed.
constexpr int rowSpacing = 7;
constexpr int cardPadding = SettingsCard::padding;
constexpr qreal cornerRadius = 12;
} // namespace

SettingsCard::SettingsCard(const QString& title, std::string_view icon, QWidget* parent)
    : QWidget(parent) {
    header_ = new SettingsLabel(title, icon, systemFont(11, QFont::DemiBold), this);
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(cardPadding, cardPadding, cardPadding, cardPadding);
    column_->setSpacing(rowSpacing);
    column_->addWidget(header_);
    // Preferred, not Maximum: a row that wraps (a hint) makes the card taller than its size hint,
    // which is worked out at the hint's natural one-line width.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setAccessibleName(title);
}

void SettingsCard::addRow(QWidget* row) {
    column_->addWidget(row);
}

void SettingsCard::addRow(QLayout* row) {
    column_->addLayout(row);
}

// Deletes the previous accessory; nullptr just removes it. setParent() hides a widget, so it has
// to be shown again, and raising it keeps it above the header.
void SettingsCard::setAccessory(QWidget* accessory) {
    delete accessory_;
    accessory_ = accessory;
    if (accessory_) {
        accessory_->setParent(this);
        accessory_->show();
        accessory_->raise();
        placeAccessory();
    }
}

void SettingsCard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeAccessory();
}

void SettingsCard::placeAccessory() {
    if (!accessory_)
        return;
    const QSize size = accessory_->sizeHint();
    const QRect header = header_->geometry();
    const int centre = header.isValid() ? header.center().y() : cardPadding + size.height() / 2;
    // In a card 240 wide, an accessory with a right margin of 4 ends at 240 - 10 + 4 = 234, which
    // puts its contents at 230, in line with the rows.
    const int right = width() - cardPadding + accessory_->contentsMargins().right();
    accessory_->setGeometry(
        visualRect(*this, QRect(right - size.width(), centre - size.height() / 2, size.width(),
                                size.height())));
}

void SettingsCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    painter.fillPath(continuousRoundedRect(bounds, cornerRadius),
                     withOpacity(QColor(255, 255, 255), 0.9));
    painter.setPen(QPen(withOpacity(SidebarPalette::ink(), 0.045), 1));
    painter.setBrush(Qt::NoBrush);
    // The radius shrinks by half the pen's width, so the border's corners run parallel to the edge
    // of the fill.
    painter.drawPath(continuousRoundedRect(insetForStroke(bounds, 1), cornerRadius - 0.5));
}

} // namespace brimly
