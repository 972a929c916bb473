// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_button.h"

#include "fonts.h"
#include "palette.h"

#include <QPainter>

#include <cmath>

namespace brimly {

namespace {
// Sizes the button from its text's font metrics plus this padding on both sides, and draws the
// text centred in the whole rectangle. The fixed size policy keeps layouts to that size hint.
constexpr int paddingX = 6;
constexpr int paddingY = 4;
} // namespace

TextButton::TextButton(const QString& text, QWidget* parent) : PlainButton(parent) {
    setText(text);
    setFont(systemFont(12));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize TextButton::sizeHint() const {
    // Rounded up so a fractional width is not cut: 30.2 gives 31 + 12 = 43.
    return QSize(int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text()))) + 2 * paddingX,
                 QFontMetrics(font()).height() + 2 * paddingY);
}

void TextButton::paintContent(QPainter& painter) {
    painter.setFont(font());
    painter.setPen(Palette::muted());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

} // namespace brimly
