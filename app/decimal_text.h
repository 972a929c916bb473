// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule for numbers typed into the requirement fields, and the one way the window shows
// numbers.
#pragma once

#include <optional>

#include <QString>

namespace brimly {

/// The whole text as a signed decimal integer: an optional single leading "+" or "-", then one
/// or more digits and nothing else, within the signed 64-bit range. No trimming; anything else
/// (empty, a lone sign, spaces, other characters, overflow) gives no value. Any thread.
std::optional<qint64> parseDecimalInteger(const QString& text);

/// A decimal number typed into a field, with the point or the decimal sign of the window's locale
/// (QLocale()) as its decimal separator: "35.5" and, in German, "35,5" both read 35.5. The text is
/// otherwise left to the locale-independent rule of parseDecimal() (no digit grouping).
std::optional<double> parseTypedDecimal(const QString& text);

/// A count or other whole number as the window shows it, in the digits and grouping of the
/// window's locale (QLocale(): the system's unless set): "1,234", "1.234" in German; without a
/// language (the C locale) ungrouped, "1234", as the window has always shown it.
QString numberText(qint64 value);

} // namespace brimly
