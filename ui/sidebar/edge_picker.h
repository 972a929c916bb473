// SPDX-License-Identifier: GPL-3.0-or-later
// The maximum-edge button of the "Dimensions" card and the list in its popover.
#pragma once

#include "plain_button.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

#include <span>
#include <utility>
#include <vector>

namespace brimly {

/// A plain button laid out as a row on `inset` at 70 % (radius 7, 28 tall, 9 of padding left
/// and right), in 11 px: "Max. edge" in `secondary`, flexible space, the current value in
/// medium weight and a semibold "chevron.down" at 8. Accessible name "Maximum edge"; its value
/// is "Original, up to 8192 pixels" or "<n> pixels".
class EdgeButton : public PlainButton {
    Q_OBJECT
  public:
    explicit EdgeButton(QWidget* parent = nullptr);

    /// Shows `edge` (0 for the original size).
    void setEdge(qint64 edge);
    qint64 edge() const { return edge_; }
    /// "Original" for 0, otherwise "<n> px".
    QString valueText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintContent(QPainter& painter) override;

  private:
    qint64 edge_ = -1;
};

/// The column a preset popover is laid out in, on `panel` (which gets the sidebar's ink and
/// `width`): 12 around, 5 apart, `heading` in 13 semibold first. Returns the column and the
/// heading's label.
std::pair<QVBoxLayout*, QLabel*> presetColumn(QWidget* panel, int width, const QString& heading);

/// One preset of the maximum-edge popover: its label ("Original · up to 8192 px" or
/// "<n> px"), flexible space and, on the current row only, a violet "checkmark"; 12 px, 9 of
/// padding on every side, full width, on `inset` (current row) or nothing, radius 7.
class EdgeRow : public PlainButton {
    Q_OBJECT
  public:
    EdgeRow(qint64 edge, QWidget* parent = nullptr);

    qint64 edge() const { return edge_; }
    bool isCurrent() const { return isChecked(); }
    void setCurrent(bool current);
    static QString label(qint64 edge);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintContent(QPainter& painter) override;
    void nextCheckState() override {}

  private:
    qint64 edge_;
};

/// The popover's content: the heading "Maximum edge" (13 semibold, 5 more below it) and one
/// row per preset, a column 5 apart with 12 of padding, 220 wide.
class EdgePicker : public QWidget {
    Q_OBJECT
  public:
    EdgePicker(std::span<const qint64> presets, QWidget* parent = nullptr);

    /// Marks the row whose preset equals `edge`.
    void setCurrent(qint64 edge);
    const std::vector<EdgeRow*>& rows() const { return rows_; }

    static constexpr int popoverWidth = 220;

  Q_SIGNALS:
    /// The user chose the preset `edge`.
    void edgeChosen(qint64 edge);

  private:
    std::vector<EdgeRow*> rows_;
};

} // namespace brimly
