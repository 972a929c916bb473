// SPDX-License-Identifier: GPL-3.0-or-later
#include "view_text.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace brimly {

// Colours text by changing WindowText in a copy of the widget's palette, which keeps its other
// colours. makeLabel() uses this for new labels and shows markup in their text literally.
void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

QLabel* makeLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    setTextColor(label, color);
    return label;
}

} // namespace brimly
