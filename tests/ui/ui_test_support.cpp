// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace brimly::test {

// Renders widgets to images, waits on the event loop and compares colours. Backdrop gives the
// content a known opaque colour behind it, and its pixel() reads a screenshot at a position inside
// that content; blend() and colorDistance() then serve to work out an expected colour and measure
// the gap.
QImage screenshot(QWidget& widget, const QString& name) {
    if (widget.isWindow() && !widget.isVisible())
        widget.show();
    QCoreApplication::processEvents();
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QString dir = QStringLiteral(BRIMLY_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    return image;
}

bool waitFor(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so it runs at least once even with a timeout of 0.
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Yields the processor so that worker threads can advance.
        QThread::msleep(2);
    }
    return true;
}

QColor blend(const QColor& under, const QColor& over, qreal alpha) {
    // With under 0.2, over 1.0 and alpha 0.25 this gives 0.15 + 0.25 = 0.4.
    auto mix = [alpha](float u, float o) { return u * float(1 - alpha) + o * float(alpha); };
    return QColor::fromRgbF(mix(under.redF(), over.redF()), mix(under.greenF(), over.greenF()),
                            mix(under.blueF(), over.blueF()));
}

// Alpha is ignored: (10, 20, 30) against (12, 15, 30) gives 5.
int colorDistance(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

Backdrop::Backdrop(QWidget* content, const QColor& color, int margin) : color_(color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(content);
}

void Backdrop::fitWidth(int width) {
    // Brings the layout up to date first, so the height below reflects the current content.
    layout()->activate();
    const int height = hasHeightForWidth() ? heightForWidth(width) : sizeHint().height();
    resize(width, height);
}

QColor Backdrop::pixel(const QImage& image, const QWidget* content, QPoint point) const {
    const QPoint at = content->mapTo(this, point);
    return image.pixelColor(at);
}

} // namespace brimly::test
