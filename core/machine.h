// What the machine offers this process: cores and memory.
#pragma once

#include <cstdint>

namespace brimly {

/// The cores the process is allowed to use (its CPU affinity, as `taskset` or a container sets
/// it), at least 1. Counted once.
int usableCores();

/// The machine's physical memory in bytes, or 0 when it cannot be told. Read once.
std::int64_t physicalMemory();

/// Lets the allocator keep at most a few arenas (unless MALLOC_ARENA_MAX says otherwise). With
/// one arena per thread that ever allocated, the decoders' and encoders' large blocks stay
/// scattered over dozens of arenas, which free() and malloc_trim() hand back only in part: the
/// process kept several hundred MB after a batch. Call once, before the work's threads start.
void limitAllocatorArenas();

} // namespace brimly
