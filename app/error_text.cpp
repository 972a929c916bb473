// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_text.h"

#include "failure_text.h"

#include <cerrno>
#include <system_error>

namespace brimly {

// Turns failures into display text: errno values through the standard generic category, caught
// exceptions through currentFailure(), both read as UTF-8.
QString systemMessage(int error) {
    return QString::fromStdString(std::generic_category().message(error));
}

QString currentErrorText() {
    return QString::fromStdString(currentFailure().message);
}

} // namespace brimly
