// SPDX-License-Identifier: GPL-3.0-or-later
#include "resolution_picker.h"

#include "decimal_text.h"
#include "shapes.h"

#include "edge_picker.h"
#include "field_box.h"
#include "fit_types.h"
#include "fonts.h"
#include "palette.h"
#include "sidebar_hint.h"
#include "symbols.h"
#include "text_block.h"
#include "view_text.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace brimly {

namespace {
// Paints the button that shows the print resolution and builds the popover where it is chosen. The
// popover reports a preset through resolutionChosen and typing through resolutionEdited. The state
// comes in through setCurrent() and the button's setResolution() as a text with a flag for its
// validity; neither method checks the range itself. An empty text stands for no resolution in both
// classes.
constexpr qreal buttonFont = 10;
constexpr qreal chevronSize = 7;
constexpr qreal itemSpacing = 4;

// 0 is the preset for Off and gets words instead of a number.
QString presetLabel(qint64 dpi) {
    return dpi == 0 ? ResolutionPicker::tr("Off · no print size stated")
                    : ResolutionPicker::tr("%1 DPI").arg(numberText(dpi));
}
} // namespace

// --- ResolutionButton -------------------------------------------------------------------------

ResolutionButton::ResolutionButton(QWidget* parent) : PlainButton(parent) {
    setAccessibleName(tr("Print resolution"));
    setToolTip(tr("The resolution every copy states, for sizes in mm, cm or in"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setContentsMargins(focusPadding);
    setResolution(QString(), true);
}

// Skips the update when nothing changed. The defaults already equal an empty, valid resolution, so
// the constructor's call would be skipped too; the check for a button still without text lets it
// through.
void ResolutionButton::setResolution(const QString& text, bool valid) {
    if (text_ == text && valid_ == valid && !this->text().isEmpty())
        return;
    text_ = text;
    valid_ = valid;
    setText(valueText());
    // The accessible name already says "Print resolution", so the value is just "Off" and not
    // "Print: Off".
    setAccessibleValue(text.isEmpty() ? tr("Off") : valueText());
    updateGeometry();
    update();
}

// Uses the text as it was given, so an invalid entry such as "5" still reads "5 DPI"; only the
// colour tells it apart.
QString ResolutionButton::valueText() const {
    return text_.isEmpty() ? tr("Print: Off") : tr("%1 DPI").arg(text_);
}

// Measures with the same font paintContent() sets, since the widget's own font is not changed. The
// contents margins are added on top because painting stays inside contentsRect().
QSize ResolutionButton::sizeHint() const {
    const QFontMetricsF metrics(systemFont(buttonFont, QFont::Medium));
    const qreal width = metrics.horizontalAdvance(valueText()) + itemSpacing + chevronSize;
    const QMargins room = contentsMargins();
    return QSize(int(std::ceil(width)) + room.left() + room.right(),
                 int(std::ceil(metrics.height())) + room.top() + room.bottom());
}

void ResolutionButton::paintContent(QPainter& painter) {
    const QRectF inner(contentsRect());
    // Invalid is tested first, so it wins over the colour for an empty text.
    const QColor color = !valid_           ? SystemColors::red()
                         : text_.isEmpty() ? SidebarPalette::secondary()
                                           : SidebarPalette::violet();
    const QRectF chevron(inner.right() - chevronSize, inner.center().y() - chevronSize / 2,
                         chevronSize, chevronSize);
    paintSymbol(painter, visualRect(*this, chevron), "chevron.down", chevronSize + 2,
                QFont::DemiBold, color);
    painter.setFont(systemFont(buttonFont, QFont::Medium));
    painter.setPen(color);
    // Aligned towards the chevron, so any spare width falls before the text and the gap of 4 stays
    // the same.
    painter.drawText(
        visualRect(*this, QRectF(inner.left(), inner.top(),
                                 chevron.left() - itemSpacing - inner.left(), inner.height())),
        Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, valueText());
}

// --- ResolutionPicker -------------------------------------------------------------------------

ResolutionPicker::ResolutionPicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("resolutionPicker"));
    QVBoxLayout* column = presetColumn(this, popoverWidth, tr("Print resolution")).first;
    auto* about =
        new TextBlock(tr("Written into every copy. Needed for exact sizes in mm, cm or in."), this);
    about->setFont(systemFont(9));
    about->setTextColor(SidebarPalette::secondary());
    about->setContentsMargins(0, 0, 0, 5);
    column->addWidget(about);
    for (qint64 dpi : presets) {
        // The row carries its preset as its edge value, which setCurrent() reads back to find the
        // row to check.
        auto* row = new EdgeRow(dpi, this);
        row->setText(presetLabel(dpi));
        row->setAccessibleName(presetLabel(dpi));
        row->setObjectName(QStringLiteral("resolutionRow") + QString::number(dpi));
        rows_.push_back(row);
        column->addWidget(row);
        connect(row, &QAbstractButton::clicked, this,
                [this, dpi] { Q_EMIT resolutionChosen(dpi); });
    }

    field_ = makeSidebarField(systemFont(12, QFont::Medium));
    field_->setObjectName(QStringLiteral("resolutionField"));
    // Placeholder, description and hints all take their limits from this range, so they follow
    // when it changes.
    constexpr ValueRange dpi = FitSettings::dpiRange;
    field_->setPlaceholderText(QStringLiteral("%1–%2").arg(dpi.min).arg(dpi.max));
    field_->setAccessibleName(tr("Print resolution in DPI"));
    field_->setAccessibleDescription(
        tr("%1 to %2 dots per inch; empty for none").arg(numberText(dpi.min), numberText(dpi.max)));
    // textEdited fires for the user's typing only. The setText() in setCurrent() therefore does
    // not come back as an edit.
    connect(field_, &QLineEdit::textEdited, this, &ResolutionPicker::resolutionEdited);
    column->addWidget(new FieldBox(tr("Other"), field_, tr("DPI"), this));
    hint_ = makeSidebarHint(this, "resolutionHint");
    column->addWidget(hint_);
}

QSize ResolutionPicker::sizeHint() const {
    return QSize(popoverWidth, layout()->totalHeightForWidth(popoverWidth));
}

void ResolutionPicker::setCurrent(const QString& text, bool valid) {
    // Setting the same text again would move the cursor to the end, which would disturb someone
    // typing in the middle of a number.
    if (field_->text() != text)
        field_->setText(text);
    // Rows are matched by exact text and regardless of validity: "300" checks the row 300, an
    // empty text checks Off, and "0300" or "0" checks none.
    for (EdgeRow* row : rows_)
        row->setCurrent(row->edge() == 0 ? text.isEmpty() : text == QString::number(row->edge()));
    const ValueRange range = FitSettings::dpiRange;
    if (valid)
        setSidebarHint(
            hint_,
            tr("Any resolution of %1–%2 DPI.").arg(numberText(range.min), numberText(range.max)),
            false);
    else
        setSidebarHint(hint_,
                       tr("Enter a print resolution of %1–%2 DPI, or choose Off.")
                           .arg(numberText(range.min), numberText(range.max)),
                       true);
}

} // namespace brimly
