// SPDX-License-Identifier: GPL-3.0-or-later
// Small text helpers shared by the window's views.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "core_text.h" // byteCountText()

class QLabel;
class QWidget;

namespace brimly {

/// Sets the colour a widget draws its text in.
void setTextColor(QWidget* widget, const QColor& color);

/// A plain-text label in `font` and `color`.
QLabel* makeLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent);

} // namespace brimly
