// SPDX-License-Identifier: GPL-3.0-or-later
#include "symbol_view.h"

#include "symbols.h"

#include <QPainter>

#include <cmath>

namespace brimly {

// Keeps a symbol's name, size, weight and colour and passes them to paintSymbol() on each paint.
// The setters return early for an unchanged value and otherwise schedule a repaint; setPointSize()
// also calls updateGeometry(), because the size hint depends on the point size and on nothing else
// here.
SymbolView::SymbolView(std::string_view name, qreal pointSize, QFont::Weight weight,
                       const QColor& color, QWidget* parent)
    : QWidget(parent), name_(name), pointSize_(pointSize), weight_(weight), color_(color) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SymbolView::setName(std::string_view name) {
    if (name_ == name)
        return;
    name_ = name;
    update();
}

void SymbolView::setPointSize(qreal pointSize) {
    if (pointSize_ == pointSize)
        return;
    pointSize_ = pointSize;
    updateGeometry();
    update();
}

void SymbolView::setColor(const QColor& color) {
    if (color_ == color)
        return;
    color_ = color;
    update();
}

void SymbolView::setWeight(QFont::Weight weight) {
    if (weight_ == weight)
        return;
    weight_ = weight;
    update();
}

QSize SymbolView::sizeHint() const {
    // Rounds up so that a fractional em square still fits: 13.5 asks for 14 pixels a side.
    const int side = int(std::ceil(pointSize_));
    return QSize(side, side);
}

void SymbolView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintSymbol(painter, QRectF(rect()), name_, pointSize_, weight_, color_);
}

} // namespace brimly
