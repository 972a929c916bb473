// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal_text.h"

#include <limits>

#include <QLocale>

#include "requirement_text.h"

namespace brimly {

std::optional<qint64> parseDecimalInteger(const QString& text) {
    qsizetype i = 0;
    bool negative = false;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        i = 1;
    }
    if (i == text.size())
        return std::nullopt;
    // Accumulated as a negative number, whose range reaches one further than the positive one.
    qint64 value = 0;
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c - u'0';
        if (value < (lowest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    if (value == lowest)
        return std::nullopt;
    return -value;
}

std::optional<double> parseTypedDecimal(const QString& text) {
    // A text with both signs ends up with two points, which parseDecimal() refuses.
    QString typed = text;
    typed.replace(QLocale().decimalPoint(), QStringLiteral("."));
    return parseDecimal(typed.toStdString());
}

namespace {

// Without a language (the C and POSIX locales) numbers read as they always have: no grouping.
QLocale windowLocale() {
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

QString numberText(qint64 value) {
    return windowLocale().toString(value);
}

} // namespace brimly
