// SPDX-License-Identifier: GPL-3.0-or-later
// The model's thread pools as its parts share them: the queue priorities and the thumbnails
// decoded side by side. Internal to the model's files.
#pragma once

#include <algorithm>
#include <cstdint>

#include "app_model.h"
#include "machine.h"

namespace brimly {

// Queue priorities of the model's thread pool: higher runs first.
inline constexpr int userInitiatedPriority = 2;
inline constexpr int defaultPriority = 1;
inline constexpr int utilityPriority = 0;
static_assert(AppModel::previewPriority < userInitiatedPriority, "previews queue behind fits");

inline constexpr std::int64_t thumbnailEdge = 400;

// Thumbnails decoded side by side: half the cores, up to 4 (the model's pool keeps threads
// beside them for the run's writes and the save).
inline const int thumbnailsAtOnce = std::clamp(usableCores() / 2, 1, 4);

} // namespace brimly
