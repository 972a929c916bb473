// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed colours of the desktop interface. Every widget takes its colours from here; each
// colour is made once, on first use, and shared. Main thread only (QColor is a value type,
// the references stay valid for the life of the process).
#pragma once

#include <QColor>

namespace brimly {

/// The main window's palette.
struct Palette {
    /// Default text and symbol colour; DarkButton fill; faint dividers and message backgrounds.
    static const QColor& ink();
    /// Secondary texts, placeholder symbols, small counters.
    static const QColor& muted();
    /// First colour of the brand mark's gradient.
    static const QColor& coral();
    /// Accent: drop highlight, current row, tints, benefit symbols, last gradient colour.
    static const QColor& violet();
    /// Background of the main column.
    static const QColor& paper();

    /// Middle colour of the brand mark's gradient, between coral and violet.
    static const QColor& brandMiddle();
    /// Check strip symbol and the saved-bytes total.
    static const QColor& checkGreen();
    /// The check mark of a ready row.
    static const QColor& rowCheckGreen();
    /// Drop card gradient, top-left and bottom-right.
    static const QColor& dropCardStart();
    static const QColor& dropCardEnd();
    /// Preview card gradient, top-left and bottom-right.
    static const QColor& previewCardStart();
    static const QColor& previewCardEnd();
};

/// The requirements sidebar's own palette.
struct SidebarPalette {
    /// Default text of the sidebar and its popovers, card borders.
    static const QColor& ink();
    /// Hints, captions, unselected choices.
    static const QColor& secondary();
    /// Accent: card and toolbar icons, selected choices, check marks.
    static const QColor& violet();
    /// Backgrounds of segmented controls, fields and popover rows.
    static const QColor& inset();

    /// Sidebar background gradient, top-left and bottom-right.
    static const QColor& backgroundStart();
    static const QColor& backgroundEnd();
};

/// The desktop's standard accent colours of the light appearance, where a view asks for the
/// system's purple, grey or red rather than one of the palettes above.
struct SystemColors {
    static const QColor& purple();
    static const QColor& grey();
    static const QColor& red();
};

/// `color` with its alpha multiplied by `opacity` (0…1).
QColor withOpacity(const QColor& color, qreal opacity);

} // namespace brimly
