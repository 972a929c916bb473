// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_label.h"

#include "palette.h"
#include "symbol_view.h"

#include <QHBoxLayout>
#include <QLabel>

namespace brimly {

namespace {
// Builds a card's header row: a symbol in a frame of fixed width, so titles start at the same x
// whatever the icon, then a title that takes the remaining width.
constexpr int iconFrameWidth = 13;
constexpr int iconSpacing = 6;
} // namespace

SettingsLabel::SettingsLabel(const QString& title, std::string_view icon, const QFont& font,
                             QWidget* parent)
    : QWidget(parent) {
    // pixelSize() is -1 for a font that was set in points, so the point size stands in: 12 pt
    // gives 12, 25 px gives 25.
    const qreal iconSize = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    icon_ = new SymbolView(icon, iconSize, QFont::Weight(font.weight()), SidebarPalette::violet(),
                           this);
    icon_->setFixedWidth(iconFrameWidth);

    title_ = new QLabel(title, this);
    title_->setTextFormat(Qt::PlainText);
    title_->setFont(font);
    QPalette p = title_->palette();
    p.setColor(QPalette::WindowText, SidebarPalette::ink());
    title_->setPalette(p);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(iconSpacing);
    row->addWidget(icon_, 0, Qt::AlignVCenter);
    row->addWidget(title_, 1, Qt::AlignVCenter);
}

} // namespace brimly
