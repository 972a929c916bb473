// SPDX-License-Identifier: GPL-3.0-or-later
// The window is always drawn light, whatever the desktop's colour scheme.
#pragma once

class QApplication;
class QPalette;

namespace brimly {

/// The light palette the application uses: ink text on white and paper surfaces, violet
/// highlights. Standard controls (push buttons, text fields, progress bars, scroll bars) take
/// their colours from it.
QPalette lightPalette();

/// Sets the Fusion style and lightPalette() on `app`, so standard controls look the same on
/// every desktop and never follow a dark theme, and gives the application's font its script
/// fallbacks (useScriptFallbacks()). Call once, on the main thread, before the first window is
/// shown.
void applyLightAppearance(QApplication& app);

} // namespace brimly
