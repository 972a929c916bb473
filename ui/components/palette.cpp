// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette.h"

namespace brimly {

namespace {
// Builds the interface's fixed colours from red, green and blue components between 0 and 1 and
// hands them out by reference. Every accessor keeps its colour in a function-local static, built
// through rgb() on the first call, so no colour depends on the order in which source files are
// initialised and later calls return the same object. withOpacity() works on a copy, so painting
// code can derive tints without touching the shared colours.
QColor rgb(double r, double g, double b) {
    return QColor::fromRgbF(float(r), float(g), float(b));
}
} // namespace

const QColor& Palette::ink() {
    static const QColor c = rgb(0.16, 0.15, 0.23);
    return c;
}
const QColor& Palette::muted() {
    static const QColor c = rgb(0.44, 0.42, 0.49);
    return c;
}
const QColor& Palette::coral() {
    static const QColor c = rgb(0.95, 0.38, 0.32);
    return c;
}
const QColor& Palette::violet() {
    static const QColor c = rgb(0.47, 0.34, 0.88);
    return c;
}
const QColor& Palette::paper() {
    static const QColor c = rgb(0.99, 0.98, 0.97);
    return c;
}
const QColor& Palette::brandMiddle() {
    static const QColor c = rgb(0.90, 0.38, 0.65);
    return c;
}
const QColor& Palette::checkGreen() {
    static const QColor c = rgb(0.16, 0.48, 0.34);
    return c;
}
const QColor& Palette::rowCheckGreen() {
    static const QColor c = rgb(0.22, 0.57, 0.40);
    return c;
}
const QColor& Palette::dropCardStart() {
    static const QColor c = rgb(1.00, 0.85, 0.77);
    return c;
}
const QColor& Palette::dropCardEnd() {
    static const QColor c = rgb(0.87, 0.81, 1.00);
    return c;
}
const QColor& Palette::previewCardStart() {
    static const QColor c = rgb(0.94, 0.89, 0.86);
    return c;
}
const QColor& Palette::previewCardEnd() {
    static const QColor c = rgb(0.87, 0.86, 0.98);
    return c;
}

// Repeats the components of Palette::ink() in a separate object, so a change to one leaves the
// other as it was; violet() below does the same with Palette::violet().
const QColor& SidebarPalette::ink() {
    static const QColor c = rgb(0.16, 0.15, 0.23);
    return c;
}
const QColor& SidebarPalette::secondary() {
    static const QColor c = rgb(0.45, 0.43, 0.50);
    return c;
}
const QColor& SidebarPalette::violet() {
    static const QColor c = rgb(0.47, 0.34, 0.88);
    return c;
}
const QColor& SidebarPalette::inset() {
    static const QColor c = rgb(0.955, 0.948, 0.967);
    return c;
}
const QColor& SidebarPalette::backgroundStart() {
    static const QColor c = rgb(0.974, 0.962, 0.953);
    return c;
}
const QColor& SidebarPalette::backgroundEnd() {
    static const QColor c = rgb(0.95, 0.943, 0.975);
    return c;
}

const QColor& SystemColors::purple() {
    static const QColor c = rgb(0.686, 0.322, 0.871);
    return c;
}

const QColor& SystemColors::grey() {
    static const QColor c = rgb(0.557, 0.557, 0.576);
    return c;
}

const QColor& SystemColors::red() {
    static const QColor c = rgb(1.0, 0.231, 0.188);
    return c;
}

// Scales the alpha rather than replacing it, so an already translucent colour gets fainter still:
// alpha 0.5 at opacity 0.6 gives 0.3. An opaque colour simply ends up with `opacity` as its alpha.
QColor withOpacity(const QColor& color, qreal opacity) {
    QColor c = color;
    c.setAlphaF(float(color.alphaF() * opacity));
    return c;
}

} // namespace brimly
