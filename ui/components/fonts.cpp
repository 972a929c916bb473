// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QApplication>
#include <QFontDatabase>

#include <algorithm>
#include <cmath>

namespace brimly {

namespace {

constexpr const char* roundedFamily = "Quicksand";

void applySize(QFont& font, qreal pointSize, QFont::Weight weight) {
    font.setPixelSize(std::max(1, int(std::lround(pointSize))));
    font.setWeight(weight);
}

} // namespace

QFont systemFont(qreal pointSize, QFont::Weight weight) {
    QFont font = QApplication::font();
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
        font.setFamilies({QString::fromLatin1(roundedFamily)});
        font.setStyleName(QString());
    }
    applySize(font, pointSize, weight);
    return font;
}

} // namespace brimly
