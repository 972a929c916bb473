// SPDX-License-Identifier: GPL-3.0-or-later
// The titled header of a sidebar card: a violet icon and a title.
#pragma once

#include <QWidget>

#include <string_view>

class QLabel;

namespace brimly {

class SymbolView;

/// A row, vertically centred, 6 apart: the symbol `icon` tinted violet, centred in a frame 13
/// wide and drawn at the title's font size, then the title in `font` and the sidebar's ink.
class SettingsLabel : public QWidget {
    Q_OBJECT
  public:
    SettingsLabel(const QString& title, std::string_view icon, const QFont& font,
                  QWidget* parent = nullptr);

    SymbolView* iconView() const { return icon_; }
    QLabel* titleLabel() const { return title_; }

  private:
    SymbolView* icon_;
    QLabel* title_;
};

} // namespace brimly
