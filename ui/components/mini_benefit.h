// SPDX-License-Identifier: GPL-3.0-or-later
// A small blurb of the empty window: symbol, title and one sentence.
#pragma once

#include <QWidget>

#include <string_view>

class QLabel;

namespace brimly {

class SymbolView;
class TextBlock;

/// A column aligned to the leading edge, 7 apart: the symbol `icon` (16, medium, violet), the
/// title (12 semibold, ink) and the detail (10 regular, muted, 2 extra between lines). It takes
/// all the width it is offered.
class MiniBenefit : public QWidget {
    Q_OBJECT
  public:
    MiniBenefit(std::string_view icon, const QString& title, const QString& detail,
                QWidget* parent = nullptr);

    SymbolView* iconView() const { return icon_; }
    QLabel* titleLabel() const { return title_; }
    TextBlock* detailLabel() const { return detail_; }

  private:
    SymbolView* icon_;
    QLabel* title_;
    TextBlock* detail_;
};

} // namespace brimly
