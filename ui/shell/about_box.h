// SPDX-License-Identifier: GPL-3.0-or-later
// The About sheet of the Help menu.
#pragma once

#include "sheet.h"

class QLabel;
class QPushButton;

namespace brimly {

/// A sheet 380 wide: the brand mark, "Brimly" and the version, two lines about what Brimly does,
/// and OK (the default button; Return and Escape close it too). Main thread only.
class AboutBox : public Sheet {
    Q_OBJECT
  public:
    AboutBox(const QString& version, QWidget* parent = nullptr);

    static constexpr int sheetWidth = 380;

    QLabel* titleLabel() const { return title_; }
    QLabel* textLabel() const { return text_; }
    QPushButton* okButton() const { return ok_; }

  private:
    QLabel* title_;
    QLabel* text_;
    QPushButton* ok_;
};

} // namespace brimly
