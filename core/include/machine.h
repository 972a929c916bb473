// SPDX-License-Identifier: GPL-3.0-or-later
// What the machine offers this process: cores and memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace brimly {

/// The cores the process is allowed to use (its CPU affinity, as `taskset` or a container sets
/// it), at least 1. Counted once.
int usableCores();

/// The machine's physical memory in bytes, or 0 when it cannot be told. Read once.
std::int64_t physicalMemory();

/// The memory this process may still take, in bytes, as its own limits allow: the room left
/// under its address-space and data-segment limits (RLIMIT_AS, RLIMIT_DATA) and under the
/// memory.max of its cgroup (v2) and every cgroup above it. 0 when no limit is set. Read anew
/// on every call.
std::int64_t memoryLimitRoom();

/// The room left under the cgroup v2 limits of the cgroup named by `selfCgroup` (the text of
/// /proc/self/cgroup) and of its ancestors, read from the cgroup file system at `root`. 0 when
/// none of them sets a limit.
std::int64_t cgroupMemoryRoom(std::string_view selfCgroup, const std::filesystem::path& root);

/// Lets the allocator keep at most a few arenas (unless MALLOC_ARENA_MAX says otherwise). With
/// one arena per thread that ever allocated, the decoders' and encoders' large blocks stay
/// scattered over dozens of arenas, which free() and malloc_trim() hand back only in part: the
/// process kept several hundred MB after a batch. The allocator reads the cap once, when a
/// second thread first asks for an arena of its own, so it must be set before any other thread
/// exists: see prepareProcess().
void limitAllocatorArenas();

/// Sets up what must hold before the process starts its first thread (the allocator's arena
/// cap). Every program calls it first thing in main(), before Qt, a thread pool or the engine
/// creates a thread. Calling it again does nothing more.
void prepareProcess();

} // namespace brimly
