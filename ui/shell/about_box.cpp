// SPDX-License-Identifier: GPL-3.0-or-later
#include "about_box.h"

#include "brand_mark.h"
#include "fonts.h"
#include "palette.h"
#include "secondary_button.h"
#include "view_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace brimly {

namespace {
// Builds the whole sheet in the constructor: the mark, title, text and OK button are created as
// its children, then stacked in one centred column. This padding sets the column's side margins
// and also the width of the text, so both follow from one value.
constexpr int sheetPadding = 28;
} // namespace

AboutBox::AboutBox(const QString& version, QWidget* parent) : Sheet(parent) {
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(tr("About Brimly"));
    setWindowModality(Qt::WindowModal);
    setFixedWidth(sheetWidth);

    auto* mark = new BrandMark(56, this);
    title_ =
        makeLabel(tr("Brimly %1").arg(version), roundedFont(22, QFont::Bold), Palette::ink(), this);
    title_->setObjectName(QStringLiteral("aboutTitle"));
    text_ = makeLabel(tr("Upload-ready copies of your photos, made on your computer. "
                         "Originals are only ever read."),
                      systemFont(12), Palette::muted(), this);
    text_->setObjectName(QStringLiteral("aboutText"));
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignHCenter);
    // Wraps at the sheet's width, never into a narrow column of its own.
    text_->setFixedWidth(sheetWidth - 2 * sheetPadding);

    ok_ = new SecondaryButton(tr("OK"), this);
    ok_->setObjectName(QStringLiteral("aboutOkButton"));
    ok_->setDefault(true);
    // accept() ends the dialog with the accepted result.
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(sheetPadding, sheetPadding, sheetPadding, 22);
    column->setSpacing(10);
    // Holds the sheet at its size hint, so its height follows the wrapped text. The width agrees
    // with the fixed one: text of 380 - 2 × 28 = 324 plus the two margins makes 380 again.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(mark, 0, Qt::AlignHCenter);
    column->addSpacing(4);
    column->addWidget(title_, 0, Qt::AlignHCenter);
    column->addWidget(text_, 0, Qt::AlignHCenter);
    column->addSpacing(8);
    column->addWidget(ok_, 0, Qt::AlignHCenter);
}

} // namespace brimly
