// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_box.h"

#include "fonts.h"
#include "palette.h"
#include "shapes.h"
#include "view_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace brimly {

namespace {
// Builds the sidebar's small input boxes in two parts: makeSidebarField supplies a line edit with
// no frame or background, and FieldBox lays it out between an optional caption and unit and paints
// the rounded inset behind them.
constexpr int boxHeight = 28;
constexpr qreal boxRadius = 7;
} // namespace

QLineEdit* makeSidebarField(const QFont& font, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setFrame(false);
    field->setFont(font);
    field->setTextMargins(0, 0, 0, 0);
    QPalette p = field->palette();
    // A palette holds separate colors for each group. If one were left out, the line edit would
    // paint an opaque background over the box in that state, for example when disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, Qt::transparent);
    p.setColor(QPalette::Active, QPalette::Text, SidebarPalette::ink());
    p.setColor(QPalette::Inactive, QPalette::Text, SidebarPalette::ink());
    p.setColor(QPalette::Disabled, QPalette::Text, withOpacity(SidebarPalette::ink(), 0.45));
    field->setPalette(p);
    return field;
}

FieldBox::FieldBox(const QString& caption, QLineEdit* field, const QString& unit, QWidget* parent)
    : QWidget(parent) {
    setFixedHeight(boxHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(6);
    const QFont captionFont = systemFont(9, QFont::Medium);
    if (!caption.isEmpty())
        row->addWidget(makeLabel(caption, captionFont, SidebarPalette::secondary(), this), 0,
                       Qt::AlignVCenter);
    // The box becomes the field's parent and deletes it along with itself, so the field must not
    // be null or owned elsewhere.
    field->setParent(this);
    // The stretch of 1 gives the field all the width that the caption and unit leave over.
    row->addWidget(field, 1, Qt::AlignVCenter);
    if (!unit.isEmpty()) {
        row->addWidget(makeLabel(unit, captionFont, SidebarPalette::secondary(), this), 0,
                       Qt::AlignVCenter);
    }
}

void FieldBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(continuousRoundedRect(QRectF(rect()), boxRadius),
                     withOpacity(SidebarPalette::inset(), 0.7));
}

} // namespace brimly
