// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule for numbers typed into the requirement fields.
#pragma once

#include <optional>

#include <QString>

namespace brimly {

/// The whole text as a signed decimal integer: an optional single leading "+" or "-", then one
/// or more digits and nothing else, within the signed 64-bit range. No trimming; anything else
/// (empty, a lone sign, spaces, other characters, overflow) gives no value. Any thread.
std::optional<qint64> parseDecimalInteger(const QString& text);

} // namespace brimly
