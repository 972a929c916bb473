// SPDX-License-Identifier: GPL-3.0-or-later
// The print resolution of the "Dimensions" card: a small button in the card's header and the
// list of resolutions in its popover.
#pragma once

#include "plain_button.h"

#include <QWidget>

#include <array>
#include <vector>

class QLineEdit;

namespace brimly {

class EdgeRow;
class TextBlock;

/// A borderless button in 10 px medium: "Print: Off" in `secondary` while no resolution is set,
/// otherwise the resolution text and " DPI" in `violet` (in the system red while that text is
/// not a valid resolution), then a semibold "chevron.down" at 7. Accessible name "Print
/// resolution"; its value is "Off" or the text shown.
class ResolutionButton : public PlainButton {
    Q_OBJECT
  public:
    explicit ResolutionButton(QWidget* parent = nullptr);

    /// Shows the resolution field's text (empty for none) and whether it is valid.
    void setResolution(const QString& text, bool valid);
    QString valueText() const;
    bool isValid() const { return valid_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintContent(QPainter& painter) override;
    qreal focusRadius() const override { return 6; }

  private:
    QString text_;
    bool valid_ = true;
};

/// The popover's content, 220 wide with 12 of padding, 5 apart: the heading "Print
/// resolution", a line on what it does, one row per preset (Off, 72, 96, 150, 200, 300, 600;
/// the current one checked), the field "Other … DPI" and its hint (red with what to enter
/// while the text is not 72–1200).
class ResolutionPicker : public QWidget {
    Q_OBJECT
  public:
    explicit ResolutionPicker(QWidget* parent = nullptr);

    /// The quick choices in DPI; 0 is Off.
    static constexpr std::array<qint64, 7> presets{0, 72, 96, 150, 200, 300, 600};

    /// Shows the model's resolution text and whether it is valid.
    void setCurrent(const QString& text, bool valid);
    const std::vector<EdgeRow*>& rows() const { return rows_; }
    QLineEdit* field() const { return field_; }
    TextBlock* hint() const { return hint_; }

    static constexpr int popoverWidth = 220;

    /// popoverWidth wide and as tall as the column is at that width (its wrapping texts would
    /// otherwise ask for their unwrapped width).
    QSize sizeHint() const override;

  Q_SIGNALS:
    /// The user chose a preset (0 for Off).
    void resolutionChosen(qint64 dpi);
    /// The user typed in the field.
    void resolutionEdited(const QString& text);

  private:
    std::vector<EdgeRow*> rows_;
    QLineEdit* field_ = nullptr;
    TextBlock* hint_ = nullptr;
};

} // namespace brimly
