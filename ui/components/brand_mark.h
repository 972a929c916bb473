// SPDX-License-Identifier: GPL-3.0-or-later
// The application's square logo.
#pragma once

#include <QWidget>

namespace brimly {

/// A square `size` × `size`: a rounded rectangle (radius size × 0.25, continuous corners)
/// filled with a coral → pink → violet gradient from the top-left to the bottom-right corner,
/// and the symbol "arrow.down.right.and.arrow.up.left" centred on it, bold, at size × 0.46, in
/// white.
class BrandMark : public QWidget {
    Q_OBJECT
  public:
    explicit BrandMark(qreal size, QWidget* parent = nullptr);

    qreal markSize() const { return size_; }
    qreal cornerRadius() const { return size_ * 0.25; }
    qreal symbolPointSize() const { return size_ * 0.46; }

    QSize sizeHint() const override;

    /// Paints the mark into `square` (used by the widget and wherever the logo is drawn).
    static void paint(QPainter& painter, const QRectF& square);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    qreal size_;
};

} // namespace brimly
