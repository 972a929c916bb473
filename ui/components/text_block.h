// SPDX-License-Identifier: GPL-3.0-or-later
// A label for short wrapped texts with extra space between their lines.
#pragma once

#include <QLabel>

class QTextLayout;

namespace brimly {

/// Plain text ("\n" starts a new line), wrapped at word boundaries to the width it is given,
/// aligned to the leading edge, with `lineSpacing` extra pixels between lines (none above the first
/// or below the last). Reports its height for a width, so layouts give it the lines it needs; it is
/// never truncated. The colour is the palette's WindowText; use setTextColor().
class TextBlock : public QLabel {
    Q_OBJECT
  public:
    explicit TextBlock(const QString& text = {}, QWidget* parent = nullptr);

    qreal lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(qreal extra);
    void setTextColor(const QColor& color);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// Number of lines the text takes at `width`.
    int lineCount(int width) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    /// Lays the text out at `width`; returns the height it takes.
    qreal layout(QTextLayout& textLayout, qreal width) const;

    qreal lineSpacing_ = 0;
};

} // namespace brimly
