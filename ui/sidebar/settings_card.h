// SPDX-License-Identifier: GPL-3.0-or-later
// A card of the requirements sidebar: a titled header and rows of content.
#pragma once

#include <QWidget>

#include <string_view>

class QLayout;
class QVBoxLayout;

namespace brimly {

class SettingsLabel;

/// A column, 7 apart, padded 10 on every side: the header (`icon` and `title` in 11 semibold,
/// drawn as a SettingsLabel), then each content row added with addRow(). It sits on white at
/// 90 % in a rounded rectangle of radius 12 (continuous corners) with a 1 px border of ink at
/// 4.5 % inside the same shape. Rows take the full width; their content starts at the leading
/// edge.
class SettingsCard : public QWidget {
    Q_OBJECT
  public:
    /// The room between the card's edge and its contents.
    static constexpr int padding = 10;

    SettingsCard(const QString& title, std::string_view icon, QWidget* parent = nullptr);

    SettingsLabel* header() const { return header_; }

    /// Appends `row` (the card takes ownership).
    void addRow(QWidget* row);
    /// Appends a row laid out by `row` (the card takes ownership).
    void addRow(QLayout* row);

    /// Puts `accessory` (the card takes ownership) at the trailing end of the header row, centred
    /// on it vertically, at its size hint; the header keeps its height. Its contents margins
    /// (room for a focus ring round its text) reach into the card's padding, so its text, not
    /// its edge, lines up with the card's content.
    void setAccessory(QWidget* accessory);
    QWidget* accessory() const { return accessory_; }
    /// Places the accessory again, after its size hint changed.
    void placeAccessory();

    /// The card's column: the header first, then the rows.
    QVBoxLayout* column() const { return column_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    SettingsLabel* header_;
    QVBoxLayout* column_;
    QWidget* accessory_ = nullptr;
};

} // namespace brimly
