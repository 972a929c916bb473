// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance.h"

#include "fonts.h"
#include "palette.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace brimly {

// Gives the application one fixed light look, set up in three steps: style, palette, then font
// fallbacks. lightPalette() fills the active and inactive groups alike and then the disabled group
// with fainter text and flatter surfaces. applyLightAppearance() installs the result
// application-wide, so widgets without colours of their own inherit it.
QPalette lightPalette() {
    const QColor white(255, 255, 255);
    const QColor& ink = Palette::ink();
    QPalette palette;
    // The same colours in both groups keep controls from changing when their window loses
    // activation.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, Palette::paper());
        palette.setColor(group, QPalette::WindowText, ink);
        palette.setColor(group, QPalette::Base, white);
        palette.setColor(group, QPalette::AlternateBase, SidebarPalette::inset());
        palette.setColor(group, QPalette::Text, ink);
        palette.setColor(group, QPalette::PlaceholderText, withOpacity(ink, 0.4));
        palette.setColor(group, QPalette::Button, white);
        palette.setColor(group, QPalette::ButtonText, ink);
        palette.setColor(group, QPalette::BrightText, white);
        palette.setColor(group, QPalette::Highlight, Palette::violet());
        palette.setColor(group, QPalette::HighlightedText, white);
        palette.setColor(group, QPalette::ToolTipBase, white);
        palette.setColor(group, QPalette::ToolTipText, ink);
        palette.setColor(group, QPalette::Link, Palette::violet());
        palette.setColor(group, QPalette::LinkVisited, Palette::violet());
        palette.setColor(group, QPalette::Light, white);
        palette.setColor(group, QPalette::Midlight, QColor(238, 236, 242));
        palette.setColor(group, QPalette::Mid, QColor(196, 193, 204));
        palette.setColor(group, QPalette::Dark, QColor(160, 156, 170));
        palette.setColor(group, QPalette::Shadow, withOpacity(ink, 0.35));
    }
    // Disabled text is ink at 0.35, slightly fainter than an enabled placeholder at 0.4; a
    // disabled placeholder drops further, to 0.25.
    const QColor disabledText = withOpacity(ink, 0.35);
    palette.setColor(QPalette::Disabled, QPalette::Window, Palette::paper());
    // Fields and buttons turn from white to the window's paper colour when disabled, so they no
    // longer stand out from the background.
    palette.setColor(QPalette::Disabled, QPalette::Base, Palette::paper());
    palette.setColor(QPalette::Disabled, QPalette::Button, Palette::paper());
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::PlaceholderText, withOpacity(ink, 0.25));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, withOpacity(Palette::violet(), 0.4));
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, QColor(255, 255, 255));
    return palette;
}

void applyLightAppearance(QApplication& app) {
    // create() returns null when the style is not available; the application then keeps its
    // current style and still gets the palette and fonts. setStyle() takes ownership of the new
    // style.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);
    // Set after the style, so that a palette brought in by the style change cannot replace this
    // one.
    app.setPalette(lightPalette());
    useScriptFallbacks();
}

} // namespace brimly
