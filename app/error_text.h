// SPDX-License-Identifier: GPL-3.0-or-later
// How failures read in messages and item states.
#pragma once

#include <QString>

namespace brimly {

/// The operating system's description of the errno value `error`.
QString systemMessage(int error);

/// The user-facing text of the exception being handled (call inside a catch block): an engine
/// error's fixed message, the operating system's description of a file-system error, or the
/// exception's own text. Any thread.
QString currentErrorText();

} // namespace brimly
