// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues of the user's languages, loaded once at start by the window and brimly-fit.
#pragma once

#include <QString>
#include <QStringList>

namespace brimly {

/// Installs the translations for `languages` (QLocale::system().uiLanguages() when empty,
/// which reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG): first Qt's own (qtbase_<lang> from Qt's
/// translations folder, or where Qt has none, Brimly's translation of the Qt texts the window
/// shows, brimly_qt_<lang>), then Brimly's English plural forms, then Brimly's catalogue of the
/// first language it has one for, so that Brimly's texts, including its translations under Qt's
/// own contexts (QT_LAYOUT_DIRECTION among them), take precedence. A catalogue without a
/// single translation counts as none. Brimly's catalogues are the built-in ones, or those in
/// the folder BRIMLY_TRANSLATIONS names (brimly_<lang>.qm), so that a translator can try a
/// catalogue without building Brimly. Call once, after the
/// application object is made. Without `languages`, a C or POSIX locale for messages (or none
/// set) keeps English, as the C library's messages do, whatever LANGUAGE says. Returns the language
/// of Brimly's catalogue ("de"), or an empty string for English.
QString installTranslations(const QStringList& languages = {});

} // namespace brimly
