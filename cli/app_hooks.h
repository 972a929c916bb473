// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of brimly-fit that use the batch model's building blocks: folder arguments and
// recipes the user saved in the application.
#pragma once

#include <QSettings>

#include "options.h"

namespace brimly::cli {

/// `--recipe NAME` (a built-in example, or a recipe saved in `store`) and folder arguments,
/// expanded as the application does when a folder is added. `store` must outlive the hooks.
ParserHooks applicationHooks(QSettings& store);

} // namespace brimly::cli
