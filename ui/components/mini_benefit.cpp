// SPDX-License-Identifier: GPL-3.0-or-later
#include "mini_benefit.h"

#include "fonts.h"
#include "palette.h"
#include "symbol_view.h"
#include "text_block.h"

#include <QLabel>
#include <QVBoxLayout>

namespace brimly {

// Builds a column of icon, title and detail text, all in the constructor. The three parts are
// children of this widget, which deletes them, so the stored pointers need no cleanup.
MiniBenefit::MiniBenefit(std::string_view icon, const QString& title, const QString& detail,
                         QWidget* parent)
    : QWidget(parent) {
    icon_ = new SymbolView(icon, 16, QFont::Medium, Palette::violet(), this);

    title_ = new QLabel(title, this);
    // Shows a title containing markup characters literally instead of letting QLabel detect rich
    // text.
    title_->setTextFormat(Qt::PlainText);
    title_->setFont(systemFont(12, QFont::DemiBold));
    // Changes a copy of the label's palette, so its other colours stay as they were.
    QPalette titlePalette = title_->palette();
    titlePalette.setColor(QPalette::WindowText, Palette::ink());
    title_->setPalette(titlePalette);

    detail_ = new TextBlock(detail, this);
    detail_->setFont(systemFont(10));
    detail_->setTextColor(Palette::muted());
    detail_->setLineSpacing(2);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(7);
    column->addWidget(icon_, 0, Qt::AlignLeft);
    column->addWidget(title_);
    column->addWidget(detail_);

    // Takes a share of spare width in a row.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAccessibleName(title);
    setAccessibleDescription(detail);
}

} // namespace brimly
