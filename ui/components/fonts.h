// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts of the interface. Sizes are in device-independent pixels (one interface point is one
// pixel), so text keeps its measures whatever the screen's DPI setting. Main thread only.
#pragma once

#include <QFont>

namespace brimly {

/// Makes the application's font, which every widget without a font of its own draws with, the
/// desktop's default face followed by the faces for the scripts it may lack (see systemFont()).
void useScriptFallbacks();

/// The desktop's default font at `pointSize` pixels and `weight`, with the Noto faces for
/// Devanagari, Bengali, Arabic and Han after it, where installed, for the characters it has no
/// glyph for.
QFont systemFont(qreal pointSize, QFont::Weight weight = QFont::Normal);

/// The rounded face (Quicksand, Debian package fonts-quicksand) at `pointSize` pixels and
/// `weight`; the desktop's default font when Quicksand is not installed.
QFont roundedFont(qreal pointSize, QFont::Weight weight = QFont::Normal);

/// Whether roundedFont() finds its rounded face.
bool hasRoundedFace();

/// Height of one line of `text` in `font`: QFontMetrics::height(), or more where the text is drawn
/// partly in a fallback font (the interface fonts have no Devanagari, Bengali, Arabic or Han)
/// whose marks reach further above or below the line, so that a box this high cuts off nothing.
int lineHeight(const QFont& font, const QString& text);

/// `font` with `spacing` pixels between letters where `text` is written in a cased alphabet
/// (Latin, Greek, Cyrillic); without extra spacing otherwise, since it pulls apart the joined
/// letters of Arabic and the syllables of Devanagari and Bengali.
QFont spacedFor(QFont font, qreal spacing, const QString& text);

} // namespace brimly
