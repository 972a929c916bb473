// SPDX-License-Identifier: GPL-3.0-or-later
// Named interface symbols, drawn from the Material Icons font (Debian package
// fonts-material-design-icons-iconfont). Every symbol the interface shows is listed once in
// symbolTable(); its glyph is filled as a vector path, so any size, colour and (simulated)
// weight renders crisply. When the font is missing every function here degrades to drawing
// nothing: the interface stays usable, only without its symbols. Main (GUI) thread only.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QString>

#include <span>
#include <string_view>

class QPainter;

namespace brimly {

/// One symbol of the interface and the glyph that draws it.
struct SymbolGlyph {
    std::string_view name;     ///< the interface's name, e.g. "photo.badge.arrow.down.fill"
    std::string_view iconName; ///< the Material Icons name of the glyph, e.g. "add_photo_alternate"
    char32_t codepoint;        ///< the glyph's code point in the Material Icons font
    bool pointsSideways = false; ///< points left or right: drawn mirrored right to left
};

/// Every symbol the interface uses, in no particular order.
std::span<const SymbolGlyph> symbolTable();

/// The table entry for `name`, or nullptr for a name the interface does not use.
const SymbolGlyph* findSymbol(std::string_view name);

/// The family of the loaded symbol font, or an empty string when it could not be loaded.
/// The font is loaded on first use.
QString symbolFontFamily();

/// Whether `name` is known and its glyph is present in the loaded font.
bool hasSymbol(std::string_view name);

/// Fills the glyph of `name` in `color`, its em square of `pointSize` centred on `box`.
/// Weights above Normal thicken the glyph (the font has one weight); lighter weights draw it
/// as Normal. Draws nothing for an unknown name or a missing font. A symbol that points
/// sideways is mirrored when the painter's widget, or the application when it paints
/// elsewhere (an icon's pixmap), lays out right to left.
void paintSymbol(QPainter& painter, const QRectF& box, std::string_view name, qreal pointSize,
                 QFont::Weight weight, const QColor& color);

/// A transparent square pixmap, ceil(pointSize) on a side in device-independent pixels, with
/// the symbol drawn centred. Transparent (but of the same size) when the symbol cannot be drawn.
QPixmap symbolPixmap(std::string_view name, qreal pointSize, QFont::Weight weight,
                     const QColor& color, qreal devicePixelRatio = 1.0);

/// An icon that draws the symbol at whatever size it is asked for (its natural size is
/// `pointSize`). Disabled mode draws at 45 % opacity. A null icon when the symbol cannot be
/// drawn.
QIcon symbolIcon(std::string_view name, qreal pointSize, QFont::Weight weight, const QColor& color);

} // namespace brimly
