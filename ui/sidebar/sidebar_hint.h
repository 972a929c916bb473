// SPDX-License-Identifier: GPL-3.0-or-later
// The hints under the sidebar's controls: 9-point text, secondary or red.
#pragma once

class QString;
class QWidget;

namespace brimly {

class TextBlock;

/// A hint in the system font at 9 points with 2 points of extra line spacing, wrapping.
TextBlock* makeSidebarHint(QWidget* parent, const char* objectName);

/// Shows `text` in `secondary`, or in the system red when it names a `problem`; the accessible
/// name follows the text.
void setSidebarHint(TextBlock* hint, const QString& text, bool problem);

} // namespace brimly
