// Small text helpers shared by the window's views.
#pragma once

#include <QString>

#include <optional>

namespace brimly {

/// A byte count as people read it: "500 KB", "1.5 MB" (decimal units).
QString byteCountText(qint64 bytes);

/// The whole number a text states: an optional single leading "+" or "-", then one or more
/// decimal digits and nothing else (no spaces), within the signed 64-bit range. No value for
/// anything else.
std::optional<qint64> parseWholeNumber(const QString& text);

} // namespace brimly
