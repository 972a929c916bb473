// What the machine offers this process: cores and memory.
#pragma once

#include <cstdint>

namespace brimly {

/// The cores the process is allowed to use (its CPU affinity, as `taskset` or a container sets
/// it), at least 1. Counted once.
int usableCores();

/// The machine's physical memory in bytes, or 0 when it cannot be told. Read once.
std::int64_t physicalMemory();

} // namespace brimly
