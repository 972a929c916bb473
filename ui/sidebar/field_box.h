// SPDX-License-Identifier: GPL-3.0-or-later
// The sidebar's small fields: a caption, a borderless text field and a unit on an inset box.
#pragma once

#include <QWidget>

class QFont;
class QLabel;
class QLineEdit;

namespace brimly {

/// A borderless text field that draws no background of its own, its text in `ink`.
QLineEdit* makeSidebarField(const QFont& font, QWidget* parent = nullptr);

/// A box on `inset` at 70 % (radius 7, 28 tall, 8 of padding left and right) holding, 6 apart,
/// a caption (9 medium, `secondary`), the field and, when given, a unit after it in the
/// caption's style. Empty texts leave the caption or the unit out.
class FieldBox : public QWidget {
  public:
    FieldBox(const QString& caption, QLineEdit* field, const QString& unit,
             QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace brimly
