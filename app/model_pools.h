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

// Thumbnails decoded side by side: one a core. They decode on the run's pool, queued behind its
// fits and the views' previews, so that a run started takes the cores first and the thumbnails
// go on with those its fits leave.
inline const int thumbnailsAtOnce = std::max(1, usableCores());
inline constexpr int thumbnailPriority = AppModel::previewPriority - 1;

// Threads of the model's own pool: the run's writes, the save's steps, the folder walk and the
// thumbnails made again from fitted copies.
inline const int modelPoolThreads = std::clamp(usableCores() / 2, 1, 4) + 2;

} // namespace brimly
