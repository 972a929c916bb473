// SPDX-License-Identifier: GPL-3.0-or-later
// Small pieces of the preview card: the Fitted/Original switch and the white capsule label.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace brimly {

/// A two-segment control, "Fitted" and "Original", 176 wide. The chosen segment is filled
/// violet with a white label; the other shows its label in ink on a white track. Clicking a
/// segment or pressing the arrow keys chooses; originalChosen() reports the user's choice.
class PreviewSwitch : public QWidget {
    Q_OBJECT
  public:
    explicit PreviewSwitch(QWidget* parent = nullptr);

    bool showsOriginal() const { return original_; }
    /// Chooses a segment without emitting anything.
    void setShowsOriginal(bool original);

    /// The segment buttons (for tests and accessibility).
    QAbstractButton* fittedSegment() const { return segments_[0]; }
    QAbstractButton* originalSegment() const { return segments_[1]; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  Q_SIGNALS:
    void originalChosen(bool original);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void choose(bool original);

    QAbstractButton* segments_[2];
    bool original_ = false;
};

/// A one-line text on a capsule of white at 90 %, padded 9 on every side.
class CapsuleLabel : public QLabel {
    Q_OBJECT
  public:
    explicit CapsuleLabel(const QString& text = {}, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace brimly
