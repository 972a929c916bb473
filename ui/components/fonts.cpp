// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace brimly {

namespace {

constexpr const char* roundedFamily = "Quicksand";

void applySize(QFont& font, qreal pointSize, QFont::Weight weight) {
    font.setPixelSize(std::max(1, int(std::lround(pointSize))));
    font.setWeight(weight);
}

/// The Han face for the reader's language: Chinese as written in mainland China unless the first
/// language is Japanese, Korean or Chinese in traditional characters.
QString hanFamily() {
    const QLocale locale(QLocale::system().uiLanguages().value(0, QStringLiteral("C")));
    switch (locale.language()) {
    case QLocale::Japanese:
        return QStringLiteral("Noto Sans CJK JP");
    case QLocale::Korean:
        return QStringLiteral("Noto Sans CJK KR");
    case QLocale::Chinese:
        if (locale.script() == QLocale::TraditionalChineseScript)
            return locale.territory() == QLocale::HongKong ? QStringLiteral("Noto Sans CJK HK")
                                                           : QStringLiteral("Noto Sans CJK TC");
        break;
    default:
        break;
    }
    return QStringLiteral("Noto Sans CJK SC");
}

/// The installed faces for the scripts the interface fonts lack, in the order they are tried
/// for a character the font itself has no glyph for: the Noto UI faces first, whose lines are
/// as high as a Latin font's, then the Noto faces (fonts-noto-ui-core, fonts-noto-core,
/// fonts-noto-cjk). Arabic in the Naskh style, whose marks stay inside the line (the Sans
/// style's reach below it). Named here because the desktop's own choice for a script is often
/// a face that covers it only in part (DejaVu Sans for Arabic, whose marks reach below its
/// line, or a Japanese face for Chinese); Qt falls back to the desktop's choice after these.
const QStringList& scriptFamilies() {
    static const QStringList families = [] {
        const QStringList wanted = {QStringLiteral("Noto Sans Devanagari UI"),
                                    QStringLiteral("Noto Sans Bengali UI"),
                                    QStringLiteral("Noto Naskh Arabic UI"),
                                    QStringLiteral("Noto Sans Devanagari"),
                                    QStringLiteral("Noto Sans Bengali"),
                                    QStringLiteral("Noto Naskh Arabic"),
                                    hanFamily()};
        QStringList found;
        for (const QString& family : wanted) {
            if (QFontDatabase::hasFamily(family))
                found << family;
        }
        return found;
    }();
    return families;
}

/// `font` with `primary` as its face and the script faces after it. The primary face is named
/// as it is installed: a generic name first in a list ("Sans Serif") would pass Latin text on
/// to the next face.
void useFamilies(QFont& font, const QString& primary) {
    font.setFamilies(QStringList{primary} + scriptFamilies());
}

} // namespace

void useScriptFallbacks() {
    QFont font = QApplication::font();
    useFamilies(font, QFontInfo(font).family());
    QApplication::setFont(font);
}

QFont systemFont(qreal pointSize, QFont::Weight weight) {
    QFont font = QApplication::font();
    useFamilies(font, QFontInfo(font).family());
    applySize(font, pointSize, weight);
    return font;
}

bool hasRoundedFace() {
    static const bool found = QFontDatabase::hasFamily(QString::fromLatin1(roundedFamily));
    return found;
}

QFont roundedFont(qreal pointSize, QFont::Weight weight) {
    QFont font = QApplication::font();
    if (hasRoundedFace()) {
        useFamilies(font, QString::fromLatin1(roundedFamily));
        font.setStyleName(QString());
    } else {
        useFamilies(font, QFontInfo(font).family());
    }
    applySize(font, pointSize, weight);
    return font;
}

QFont spacedFor(QFont font, qreal spacing, const QString& text) {
    const QList<uint> characters = text.toUcs4();
    const bool cased = std::all_of(characters.begin(), characters.end(), [](uint c) {
        switch (QChar::script(char32_t(c))) {
        case QChar::Script_Latin:
        case QChar::Script_Greek:
        case QChar::Script_Cyrillic:
        case QChar::Script_Common:
        case QChar::Script_Inherited:
            return true;
        default:
            return false;
        }
    });
    font.setLetterSpacing(QFont::AbsoluteSpacing, cased ? spacing : 0);
    return font;
}

int lineHeight(const QFont& font, const QString& text) {
    const int height = QFontMetrics(font).height();
    if (text.isEmpty())
        return height;
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    // The line's ascent and descent are those of the fonts that draw it; the font's own measures
    // hold for the rest, so texts in the font's own scripts keep exactly its height.
    const QFontMetricsF own(font);
    const qreal extra = std::max<qreal>(0, line.ascent() - own.ascent()) +
                        std::max<qreal>(0, line.descent() - own.descent());
    return height + int(std::ceil(extra));
}

} // namespace brimly
