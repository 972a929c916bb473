// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_block.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace brimly {

namespace {
// Widest a text asks for before it wraps on its own.
constexpr int preferredMaxWidth = 360;
} // namespace

TextBlock::TextBlock(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setWordWrap(true);
    // Markup in the text is shown literally, which matches layout(), where the string is measured
    // and drawn as it stands.
    setTextFormat(Qt::PlainText);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TextBlock::setLineSpacing(qreal extra) {
    // The spacing adds to the height, so the parent layout has to ask again as well as the text
    // being repainted.
    lineSpacing_ = extra;
    updateGeometry();
    update();
}

void TextBlock::setTextColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

qreal TextBlock::layout(QTextLayout& textLayout, qreal width) const {
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    QString shown = text();
    // QTextLayout handles a single paragraph and does not break at "\n"; the line separator forces
    // a break inside it.
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    textLayout.setText(shown);
    textLayout.setFont(font());
    textLayout.setTextOption(option);
    textLayout.setCacheEnabled(true);
    textLayout.beginLayout();
    qreal y = 0;
    bool first = true;
    while (true) {
        QTextLine line = textLayout.createLine();
        // An invalid line means that the text is used up, which ends the loop.
        if (!line.isValid())
            break;
        if (!first)
            y += lineSpacing_;
        first = false;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    textLayout.endLayout();
    return y;
}

int TextBlock::heightForWidth(int width) const {
    const QMargins m = contentsMargins();
    QTextLayout textLayout;
    // Margins are taken off first, and the result is held at 1 or more so that a very narrow
    // widget never lays out at a zero or negative width.
    const qreal height = layout(textLayout, std::max(1, width - m.left() - m.right()));
    return int(std::ceil(height)) + m.top() + m.bottom();
}

int TextBlock::lineCount(int width) const {
    const QMargins m = contentsMargins();
    QTextLayout textLayout;
    layout(textLayout, std::max(1, width - m.left() - m.right()));
    return textLayout.lineCount();
}

QSize TextBlock::sizeHint() const {
    const QMargins m = contentsMargins();
    QTextLayout textLayout;
    // Wide enough that ordinary text does not wrap, so the first line shows its natural width.
    layout(textLayout, 1e6);
    const qreal natural = textLayout.lineCount() > 0 ? textLayout.lineAt(0).naturalTextWidth() : 0;
    // The limit applies to the text alone and the margins come on top; heightForWidth() takes them
    // off again. A natural width of 500 with margins of 5 gives 360 + 10 = 370.
    const int width = std::min(preferredMaxWidth, int(std::ceil(natural))) + m.left() + m.right();
    return QSize(width, heightForWidth(width));
}

QSize TextBlock::minimumSizeHint() const {
    // As narrow as the longest word; the height follows from the width actually given.
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (const QString& word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    const QMargins m = contentsMargins();
    const int width = int(std::ceil(widest)) + m.left() + m.right();
    return QSize(width, int(std::ceil(metrics.height())) + m.top() + m.bottom());
}

void TextBlock::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    QTextLayout textLayout;
    // Laid out afresh for the current width on each paint, so no stored layout can go stale when
    // text, font or size changes.
    layout(textLayout, area.width());
    painter.setPen(palette().color(QPalette::WindowText));
    textLayout.draw(&painter, area.topLeft());
}

void TextBlock::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateGeometry();
}

} // namespace brimly
