// SPDX-License-Identifier: GPL-3.0-or-later
// Symbols, fonts and the rounded-rectangle outline.
#include "fonts.h"
#include "image_difference.h"
#include "shapes.h"
#include "symbol_view.h"
#include "symbols.h"
#include "ui_test_support.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace brimly {
namespace {

using test::colorDistance;

// Name → code point as the icon set itself lists them (its Sass variables file).
std::map<std::string, char32_t> iconSetCodepoints() {
    const QString file = QStandardPaths::locate(
        QStandardPaths::GenericDataLocation,
        QStringLiteral("fonts-material-design-icons-iconfont/scss/_variables.scss"));
    std::map<std::string, char32_t> result;
    QFile f(file);
    // Without the icon set's file the map stays empty, and the caller then skips the code point
    // comparison instead of failing.
    if (file.isEmpty() || !f.open(QIODevice::ReadOnly))
        return result;
    // A line such as "crop": e3be, yields the name crop and the hexadecimal digits e3be, stored
    // below as 0xe3be.
    static const QRegularExpression entry(QStringLiteral("\"([a-z0-9_]+)\": ([0-9a-f]+),"));
    const QString text = QString::fromUtf8(f.readAll());
    for (auto it = entry.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        result[match.captured(1).toStdString()] = char32_t(match.captured(2).toUInt(nullptr, 16));
    }
    return result;
}

// Checks the table both ways, so adding or removing a symbol there needs the same change in this
// list.
TEST(Symbols, EverySymbolTheInterfaceNamesIsInTheTableOnce) {
    const std::set<std::string> used{"photo",
                                     "photo.badge.arrow.down.fill",
                                     "photo.on.rectangle",
                                     "arrow.down.right.and.arrow.up.left",
                                     "arrow.up.left.and.arrow.down.right",
                                     "arrow.down.to.line.compact",
                                     "arrow.down.document",
                                     "arrow.up.right.square",
                                     "slider.horizontal.3",
                                     "location.slash",
                                     "lock.shield",
                                     "checkmark.shield.fill",
                                     "checkmark.circle.fill",
                                     "checkmark",
                                     "exclamationmark.circle.fill",
                                     "info.circle",
                                     "square.stack.3d.up",
                                     "chevron.down",
                                     "plus",
                                     "xmark",
                                     "multiply",
                                     "crop",
                                     "trash",
                                     "printer",
                                     "square.and.arrow.up",
                                     "square.and.arrow.down"};
    std::set<std::string> seen;
    // insert() reports false for a name already in the set, which is how a duplicate row shows up;
    // the set comparison below could not see it.
    for (const SymbolGlyph& glyph : symbolTable())
        EXPECT_TRUE(seen.insert(std::string(glyph.name)).second) << "twice: " << glyph.name;
    EXPECT_EQ(seen, used);
}

// Ties each row to the icon set by name and code point, then draws it to prove that the font
// really supplies a glyph in the requested colour.
TEST(Symbols, EachGlyphIsTheNamedIconOfTheSetAndDrawsInItsColour) {
    ASSERT_FALSE(symbolFontFamily().isEmpty()) << "Material Icons font not installed";
    const auto codepoints = iconSetCodepoints();
    const QColor violet(120, 87, 224);
    for (const SymbolGlyph& glyph : symbolTable()) {
        SCOPED_TRACE(std::string(glyph.name));
        if (!codepoints.empty()) {
            const auto it = codepoints.find(std::string(glyph.iconName));
            ASSERT_NE(it, codepoints.end()) << "no icon named " << glyph.iconName;
            EXPECT_EQ(it->second, glyph.codepoint);
        }
        EXPECT_TRUE(hasSymbol(glyph.name));

        const QImage image = symbolPixmap(glyph.name, 24, QFont::Normal, violet).toImage();
        ASSERT_EQ(image.size(), QSize(24, 24));
        int covered = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Faint edge pixels are left out, because a low alpha keeps too little precision
                // to recover the colour exactly. The nearly solid ones may be off by 2 from
                // rounding.
                if (c.alpha() >= 200) {
                    ++covered;
                    EXPECT_LE(colorDistance(c, violet), 2);
                }
            }
        }
        // A low floor, 20 of 576 pixels, that catches an empty drawing yet lets thin outlines
        // pass.
        EXPECT_GE(covered, 20);
    }
}

TEST(Symbols, HeavierWeightsCoverMoreAndUnknownNamesDrawNothing) {
    // Adds up opacity rather than counting pixels, so soft edges weigh in by their share: two
    // half-covered pixels count as one full one.
    auto coverage = [](const QImage& image) {
        double sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sum += image.pixelColor(x, y).alphaF();
        return sum;
    };
    const QColor ink(41, 38, 59);
    const double regular = coverage(symbolPixmap("checkmark", 20, QFont::Normal, ink).toImage());
    const double bold = coverage(symbolPixmap("checkmark", 20, QFont::Bold, ink).toImage());
    // Bold must add more than 15 percent: a regular sum of 60 needs a bold one above 69, so
    // rounding noise cannot pass for a heavier weight.
    EXPECT_GT(bold, regular * 1.15);

    // An unknown name still gives a pixmap of the requested size, fully transparent, whereas the
    // icon form is null.
    const QPixmap unknown = symbolPixmap("no.such.symbol", 16, QFont::Normal, ink);
    EXPECT_EQ(unknown.size(), QSize(16, 16));
    EXPECT_EQ(coverage(unknown.toImage()), 0.0);
    EXPECT_TRUE(symbolIcon("no.such.symbol", 16, QFont::Normal, ink).isNull());
    EXPECT_FALSE(hasSymbol("no.such.symbol"));

    // The icon scales to the size asked for; disabled draws fainter.
    const QIcon icon = symbolIcon("plus", 12, QFont::Medium, ink);
    ASSERT_FALSE(icon.isNull());
    // Offered 64 pixels, the icon reports its own 12 and does not grow to fill the space.
    EXPECT_EQ(icon.actualSize(QSize(64, 64)), QSize(12, 12));
    const double normal = coverage(icon.pixmap(QSize(32, 32)).toImage());
    const double disabled = coverage(icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage());
    EXPECT_GT(normal, 0);
    // Both sums come from the same request, so their ratio is the opacity of the disabled look:
    // for a normal sum of 60, about 24 to 30 passes.
    EXPECT_NEAR(disabled / normal, 0.45, 0.05);
}

// Symbols that point to one side are drawn mirrored right to left, in a widget and in an icon;
// pictures, marks and symbols that point up or down keep their shape.
TEST(Symbols, ThoseThatPointSidewaysMirrorRightToLeft) {
    ASSERT_FALSE(symbolFontFamily().isEmpty()) << "Material Icons font not installed";
    const QColor ink(41, 38, 59);
    const struct {
        const char* name;
        bool mirrors;
    } cases[] = {{"arrow.up.right.square", true},
                 {"arrow.up.left.and.arrow.down.right", true},
                 {"arrow.down.right.and.arrow.up.left", false}, // the brand mark
                 {"crop", false},
                 {"photo.badge.arrow.down.fill", false},
                 {"chevron.down", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Draws the symbol once as a widget and once as an icon under the given direction, both
        // converted to one pixel format so that they can be compared.
        const auto drawn = [&](Qt::LayoutDirection direction) {
            SymbolView view(c.name, 24, QFont::Normal, ink);
            view.setLayoutDirection(direction);
            view.resize(24, 24);
            // The view carries its own direction, but the icon belongs to no widget, so the
            // application's direction is switched while its pixmap is drawn. It must be put back
            // below, or later tests would run right to left.
            QApplication::setLayoutDirection(direction);
            const QImage icon = symbolIcon(c.name, 24, QFont::Normal, ink)
                                    .pixmap(QSize(24, 24))
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32);
            QApplication::setLayoutDirection(Qt::LeftToRight);
            return std::pair(view.grab().toImage().convertToFormat(QImage::Format_ARGB32), icon);
        };
        const auto [view, icon] = drawn(Qt::LeftToRight);
        const auto [mirroredView, mirroredIcon] = drawn(Qt::RightToLeft);
        // The flags flip left to right only. A symbol that should not mirror is expected to look
        // the same in both directions.
        const QImage expectedView = c.mirrors ? view.mirrored(true, false) : view;
        const QImage expectedIcon = c.mirrors ? icon.mirrored(true, false) : icon;
        // The small allowance is for edge smoothing, which need not land identically on the
        // flipped side.
        EXPECT_LE(test::largestDifference(mirroredView, expectedView), 8);
        EXPECT_LE(test::largestDifference(mirroredIcon, expectedIcon), 8);
        // A mirrored symbol is not its own mirror image, or the check above proves nothing.
        if (c.mirrors) {
            EXPECT_GT(test::largestDifference(view, view.mirrored(true, false)), 100);
        }
    }
}

TEST(Fonts, SizesArePixelsAndTheRoundedFaceIsQuicksand) {
    const QFont system = systemFont(12, QFont::DemiBold);
    // QFont reports a pixel size of -1 when it was set in points, so this also proves which unit
    // is used.
    EXPECT_EQ(system.pixelSize(), 12);
    EXPECT_EQ(system.weight(), QFont::DemiBold);
    // QFontInfo tells which face is really used, while QFont only repeats the request.
    EXPECT_EQ(QFontInfo(system).family(), QFontInfo(QApplication::font()).family());

    const QFont rounded = roundedFont(24, QFont::Bold);
    EXPECT_EQ(rounded.pixelSize(), 24);
    EXPECT_EQ(rounded.weight(), QFont::Bold);
    // Stops here when the face is missing, since the family check below would then only report a
    // substitute.
    ASSERT_TRUE(hasRoundedFace()) << "fonts-quicksand not installed";
    EXPECT_EQ(QFontInfo(rounded).family(), QStringLiteral("Quicksand"));
}

TEST(Shapes, ContinuousCornersFollowTheRadiusAndSmallRectsBecomeCapsules) {
    // 30 × 30 with radius 7.5: the corner crosses the diagonal about 0.29 × r from the corner,
    // like a circular corner, and the edges are straight beyond 1.53 × r.
    const QPainterPath square = continuousRoundedRect(QRectF(0, 0, 30, 30), 7.5);
    // About 2.19 for this radius. A circular corner crosses at (1 - 1/√2) × r, about 2.20.
    const qreal diagonal = 0.2915 * 7.5;
    for (const QPointF corner : {QPointF(0, 0), QPointF(30, 0), QPointF(30, 30), QPointF(0, 30)}) {
        // Points from the corner into the square: (30, 0) gives (-1, 1). The probes then sit at
        // about 2.09 and 2.29 along both axes, just outside and just inside the curve.
        const QPointF inward((corner.x() == 0 ? 1 : -1), (corner.y() == 0 ? 1 : -1));
        EXPECT_FALSE(square.contains(corner + inward * (diagonal - 0.1)));
        EXPECT_TRUE(square.contains(corner + inward * (diagonal + 0.1)));
    }
    EXPECT_TRUE(square.contains(QPointF(15, 0.05)));
    // The straight edge starts at 1.53 × 7.5, about 11.5, so 11.6 is barely past the curve, while
    // at x = 3 the outline still lies deeper than 0.05.
    EXPECT_TRUE(square.contains(QPointF(11.6, 0.05)));
    EXPECT_FALSE(square.contains(QPointF(3, 0.05)));
    EXPECT_EQ(square.boundingRect(), QRectF(0, 0, 30, 30));

    // Too short for the continuous corner: a circular capsule.
    const QPainterPath capsule = continuousRoundedRect(QRectF(0, 0, 100, 20), 10);
    // Continuous corners would need 2 × 15.3 of height and only 20 is there, so each end is a half
    // circle of radius 10.
    EXPECT_TRUE(capsule.contains(QPointF(1, 10)));
    // About 12 from the cap's centre at (10, 10), so outside the radius of 10.
    EXPECT_FALSE(capsule.contains(QPointF(1.5, 1.5)));
    // The top edge is already straight at x = 10, where a continuous corner would still be curving
    // until about 15.3.
    EXPECT_TRUE(capsule.contains(QPointF(10, 0.05)));
    EXPECT_EQ(capsule.boundingRect(), QRectF(0, 0, 100, 20));
}

} // namespace
} // namespace brimly
