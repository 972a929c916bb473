// SPDX-License-Identifier: GPL-3.0-or-later
#include "edge_picker.h"

#include "decimal_text.h"

#include "fit_types.h"
#include "fonts.h"
#include "palette.h"
#include "shapes.h"
#include "symbols.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace brimly {

namespace {

// Draws the maximum-edge button and the list of presets to choose from, with an edge of 0 standing
// for the original size throughout. The button and the rows each hold an edge, derive their text
// from it and paint themselves, so their size hints have to add up the same fonts and paddings
// that the painting uses. A click on a row only makes EdgePicker emit edgeChosen; the check mark
// moves when setCurrent is called with the new edge.
constexpr qreal buttonFont = 11;
constexpr int buttonHeight = 28;
constexpr qreal buttonPadding = 9;
constexpr qreal chevronSize = 8;
constexpr qreal rowFont = 12;
constexpr qreal rowPadding = 9;
constexpr qreal fieldRadius = 7;
// Space between the items of a row (the value and its chevron, a label and its check mark).
constexpr qreal itemSpacing = 6;

QString pixelsText(qint64 edge) {
    return EdgePicker::tr("%1 px").arg(numberText(edge));
}

} // namespace

// --- EdgeButton -------------------------------------------------------------------------------

EdgeButton::EdgeButton(QWidget* parent) : PlainButton(parent) {
    setAccessibleName(tr("Maximum edge"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The stored edge starts at -1, so this first call gets past the equality test in setEdge and
    // fills in the text and the accessible value.
    setEdge(0);
}

void EdgeButton::setEdge(qint64 edge) {
    if (edge_ == edge)
        return;
    edge_ = edge;
    // This text is not what appears on the button: paintContent draws the caption and the value
    // separately, in different fonts.
    setText(tr("Max. edge %1").arg(valueText()));
    setAccessibleValue(
        edge == 0
            ? tr("Original, up to %1 pixels").arg(numberText(FitSettings::uncappedLongestSide))
            : tr("%1 pixels").arg(numberText(edge)));
    update();
}

QString EdgeButton::valueText() const {
    return edge_ == 0 ? tr("Original") : pixelsText(edge_);
}

QSize EdgeButton::sizeHint() const {
    const QFontMetricsF caption(systemFont(buttonFont));
    const QFontMetricsF value(systemFont(buttonFont, QFont::Medium));
    // The caption is painted from the left and the value ends just before the chevron, so the 4 is
    // the gap left between them at this width. A change to either font or to the spacing in
    // paintContent has to be repeated here.
    const qreal width = 2 * buttonPadding + caption.horizontalAdvance(tr("Max. edge")) + 4 +
                        value.horizontalAdvance(valueText()) + itemSpacing + chevronSize;
    return QSize(int(std::ceil(width)), buttonHeight);
}

QSize EdgeButton::minimumSizeHint() const {
    return sizeHint();
}

void EdgeButton::paintContent(QPainter& painter) {
    const QRectF bounds(rect());
    painter.fillPath(continuousRoundedRect(bounds, fieldRadius),
                     withOpacity(SidebarPalette::inset(), 0.7));

    const QRectF inner = bounds.adjusted(buttonPadding, 0, -buttonPadding, 0);
    const QFont captionFont = systemFont(buttonFont);
    const QFont valueFont = systemFont(buttonFont, QFont::Medium);
    painter.setFont(captionFont);
    painter.setPen(SidebarPalette::secondary());
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, tr("Max. edge"));

    // In a button 200 wide and 28 tall, inner runs from 9 to 191, so the chevron's box starts at x
    // 183 and y 10, and the value ends at 177.
    const QRectF chevron(inner.right() - chevronSize, inner.center().y() - chevronSize / 2,
                         chevronSize, chevronSize);
    paintSymbol(painter, visualRect(*this, chevron), "chevron.down", chevronSize + 2,
                QFont::DemiBold, SidebarPalette::ink());

    painter.setFont(valueFont);
    painter.setPen(SidebarPalette::ink());
    // Starts at the same left edge as the caption; only the right alignment and the width from
    // sizeHint keep the two texts from overlapping.
    const QRectF valueRect(inner.left(), inner.top(), chevron.left() - itemSpacing - inner.left(),
                           inner.height());
    painter.drawText(visualRect(*this, valueRect),
                     Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, valueText());
}

// --- EdgeRow ----------------------------------------------------------------------------------

EdgeRow::EdgeRow(qint64 edge, QWidget* parent) : PlainButton(parent), edge_(edge) {
    setText(label(edge));
    setAccessibleName(text());
    // The checked state is the record of which row is current. Since nextCheckState does nothing,
    // a click leaves it alone and only setCurrent changes it.
    setCheckable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFont(systemFont(rowFont));
}

QString EdgeRow::label(qint64 edge) {
    return edge == 0
               ? tr("Original · up to %1 px").arg(numberText(FitSettings::uncappedLongestSide))
               : pixelsText(edge);
}

void EdgeRow::setCurrent(bool current) {
    setChecked(current);
    update();
}

QSize EdgeRow::sizeHint() const {
    const QFontMetricsF metrics(font());
    // The last two terms are the side of the check mark, as in paintContent. Every row reserves
    // that room, so its width stays the same when it becomes current.
    const qreal width =
        2 * rowPadding + metrics.horizontalAdvance(text()) + itemSpacing + rowFont + 2;
    return QSize(int(std::ceil(width)), int(std::ceil(metrics.height() + 2 * rowPadding)));
}

void EdgeRow::paintContent(QPainter& painter) {
    const QRectF bounds(rect());
    if (isCurrent())
        painter.fillPath(continuousRoundedRect(bounds, fieldRadius), SidebarPalette::inset());
    const QRectF inner = bounds.adjusted(rowPadding, rowPadding, -rowPadding, -rowPadding);
    const qreal checkSize = rowFont + 2;
    painter.setFont(font());
    painter.setPen(SidebarPalette::ink());
    // The text stops short of the check mark even on rows without one: in a row 200 wide, inner
    // ends at 191, the mark starts at 177 and the text ends at 171.
    painter.drawText(visualRect(*this, inner.adjusted(0, 0, -(checkSize + itemSpacing), 0)),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    if (isCurrent()) {
        const QRectF check(inner.right() - checkSize, inner.center().y() - checkSize / 2, checkSize,
                           checkSize);
        paintSymbol(painter, visualRect(*this, check), "checkmark", checkSize, QFont::Medium,
                    SidebarPalette::violet());
    }
}

// --- EdgePicker -------------------------------------------------------------------------------

std::pair<QVBoxLayout*, QLabel*> presetColumn(QWidget* panel, int width, const QString& heading) {
    panel->setFixedWidth(width);
    QPalette p = panel->palette();
    p.setColor(QPalette::WindowText, SidebarPalette::ink());
    panel->setPalette(p);
    // The layout is installed on the panel and the label is its child, so the panel owns both and
    // callers must not delete the returned pointers.
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(5);
    auto* label = new QLabel(heading, panel);
    label->setFont(systemFont(13, QFont::DemiBold));
    column->addWidget(label);
    return {column, label};
}

EdgePicker::EdgePicker(std::span<const qint64> presets, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("edgePicker"));
    const auto [column, heading] = presetColumn(this, popoverWidth, tr("Maximum edge"));
    // Adds to the column's spacing of 5, which puts 10 between the heading and the first row.
    heading->setContentsMargins(0, 0, 0, 5);
    for (qint64 edge : presets) {
        auto* row = new EdgeRow(edge, this);
        row->setObjectName(QStringLiteral("edgeRow") + QString::number(edge));
        rows_.push_back(row);
        column->addWidget(row);
        // The edge is captured by value, so the presets need not outlive the constructor.
        connect(row, &QAbstractButton::clicked, this, [this, edge] { Q_EMIT edgeChosen(edge); });
    }
    // Wider than usual when a row's words are longer than the usual width holds.
    int widest = popoverWidth;
    // The 24 is the column's left and right margins of 12 each. A row needing 210 widens the
    // picker to 234, while one needing 150 leaves it at 220.
    for (EdgeRow* row : rows_)
        widest = std::max(widest, row->sizeHint().width() + 24);
    setFixedWidth(widest);
}

void EdgePicker::setCurrent(qint64 edge) {
    // An edge that matches no preset leaves every row unmarked.
    for (EdgeRow* row : rows_)
        row->setCurrent(row->edge() == edge);
}

} // namespace brimly
