// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace brimly {

namespace {

// Qt's layout direction comes from the catalogue of the window's language: a translator of a
// right-to-left language translates this "RTL".
[[maybe_unused]] const struct {
    const char* source;
    const char* comment;
} layoutDirection = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

// A translator of the catalogue `name` (e.g. "brimly_de", no other file in its place) in the
// first folder that has it with a translation in it, owned by the application; nothing when none
// has.
QTranslator* loaded(const QString& name, const QStringList& folders) {
    for (const QString& folder : folders) {
        const QString file = folder + u'/' + name + QStringLiteral(".qm");
        if (!QFileInfo::exists(file))
            continue;
        auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
        if (translator->load(file) && !translator->isEmpty())
            return translator.release();
    }
    return nullptr;
}

// The locale that messages follow is C or POSIX (or none is set): as with the C library's own
// messages, LANGUAGE is then ignored and everything reads in English.
bool plainMessages() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty())
            return value == "C" || value == "POSIX" || value.startsWith("C.");
    }
    return true;
}

} // namespace

QString installTranslations(const QStringList& wanted) {
    QStringList languages = wanted;
    if (languages.isEmpty() && !plainMessages())
        languages = QLocale::system().uiLanguages();
    const QString builtIn = QStringLiteral(":/i18n");
    const QString own = qEnvironmentVariable("BRIMLY_TRANSLATIONS");
    const QStringList folders{own.isEmpty() ? builtIn : own};
    const QStringList qtTextFolders = own.isEmpty() ? folders : QStringList{own, builtIn};
    const QStringList qtFolders{QLibraryInfo::path(QLibraryInfo::TranslationsPath)};

    // "de-DE" is tried as de_DE, then as de.
    QStringList names;
    for (const QString& language : languages) {
        QString name = language;
        name.replace(u'-', u'_');
        for (;;) {
            if (!names.contains(name))
                names << name;
            const qsizetype cut = name.lastIndexOf(u'_');
            if (cut <= 0)
                break;
            name.truncate(cut);
        }
    }

    // English is the language of the source texts: a language list that reaches English before
    // any catalogue stays English.
    QString chosen;
    QTranslator* qt = nullptr;
    QTranslator* brimly = nullptr;
    for (const QString& name : names) {
        if (name == u"en" || name.startsWith(u"en_") || name == u"C")
            break;
        if ((brimly = loaded(QStringLiteral("brimly_") + name, folders))) {
            // Where Qt has no catalogue of its own for the language, Brimly's translation of the
            // Qt texts the window shows stands in for it.
            qt = loaded(QStringLiteral("qtbase_") + name, qtFolders);
            if (!qt)
                qt = loaded(QStringLiteral("brimly_qt_") + name, qtTextFolders);
            chosen = name;
            break;
        }
    }
    // Searched last installed first: Brimly's catalogue, its English plurals, Qt's.
    if (qt)
        QCoreApplication::installTranslator(qt);
    if (QTranslator* plurals = loaded(QStringLiteral("brimly_en"), {builtIn}))
        QCoreApplication::installTranslator(plurals);
    if (brimly)
        QCoreApplication::installTranslator(brimly);
    return chosen;
}

} // namespace brimly
