// SPDX-License-Identifier: GPL-3.0-or-later
// How many fits the process runs side by side. brimly-fit's jobs and the window's fits ahead of
// its run both ask here; the cores each running fit's decodes, resizes and encodings get are
// shared among the fits running at that moment (FitInProgress), and the search's encodings
// ahead use only what is left idle.
#pragma once

#include <cstdint>

namespace brimly {

/// Memory one fit of a photo at the usual sizes holds at its peak (the decoded working image,
/// its composed copy, a resized candidate and an encoder's buffers), rounded up.
inline constexpr std::int64_t typicalFitMemory = std::int64_t(256) << 20;

/// Fits to run side by side: `wanted`, but no more than the usable cores, and no more than the
/// memory the process may take for decodes (MemoryAdmission) and the memory the machine has
/// available now hold at `perFit` bytes each. At least 1. `available` is the machine's free
/// memory in bytes (0 when it cannot be told: memory then does not lower the count below the
/// admission's share).
int fitsSideBySide(int wanted, std::int64_t available, std::int64_t perFit = typicalFitMemory);

/// The same for the memory available now (availableMemory()).
int fitsSideBySide(int wanted);

/// The memory the machine can give a process now without swapping (MemAvailable), in bytes, or
/// 0 when it cannot be told.
std::int64_t availableMemory();

} // namespace brimly
