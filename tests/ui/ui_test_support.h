// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the widget tests: screenshots, waiting for the event loop, colour checks.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

namespace brimly::test {

/// Renders `widget` (and its children) and saves it as <screenshot dir>/<name>.png.
QImage screenshot(QWidget& widget, const QString& name);

/// Runs the event loop until `done` is true or `timeoutMs` passes; returns `done()`.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 20000);

/// `over` composited at `alpha` onto the opaque `under`.
QColor blend(const QColor& under, const QColor& over, qreal alpha);

/// Largest difference of the red, green and blue components (0–255).
int colorDistance(const QColor& a, const QColor& b);

/// An opaque widget of one colour that lays out `content` at `margin` from its edges.
class Backdrop : public QWidget {
  public:
    Backdrop(QWidget* content, const QColor& color, int margin = 12);
    QColor color() const { return color_; }
    /// Resizes to `width` and the height the content needs at that width.
    void fitWidth(int width);
    /// The pixel of `image` (a screenshot of this backdrop) at `point` of `content`.
    QColor pixel(const QImage& image, const QWidget* content, QPoint point) const;

  private:
    QColor color_;
};

} // namespace brimly::test

#define EXPECT_COLOR_NEAR(actual, expected, tolerance)                                             \
    EXPECT_LE(::brimly::test::colorDistance((actual), (expected)), (tolerance))                    \
        << "actual " << (actual).name().toStdString() << " expected "                              \
        << (expected).name().toStdString()
