// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebar_hint.h"

#include "fonts.h"
#include "palette.h"
#include "text_block.h"

namespace brimly {

namespace {
constexpr qreal hintFont = 9;
constexpr qreal hintLineSpacing = 2;
} // namespace

// The hint starts empty, with its text and colour left to setSidebarHint(). The parent owns it.
TextBlock* makeSidebarHint(QWidget* parent, const char* objectName) {
    auto* hint = new TextBlock(QString(), parent);
    hint->setObjectName(QString::fromLatin1(objectName));
    hint->setFont(systemFont(hintFont));
    hint->setLineSpacing(hintLineSpacing);
    return hint;
}

void setSidebarHint(TextBlock* hint, const QString& text, bool problem) {
    // Only the text is guarded: the colour is set on each call, since the same words can turn into
    // a problem or stop being one.
    if (hint->text() != text)
        hint->setText(text);
    hint->setTextColor(problem ? SystemColors::red() : SidebarPalette::secondary());
    hint->setAccessibleName(text);
}

} // namespace brimly
