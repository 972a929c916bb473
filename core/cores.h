// How many processor cores this process may run on.
#pragma once

namespace brimly {

/// The cores the process is allowed to use (its CPU affinity, as `taskset` or a container sets
/// it), at least 1. Counted once.
int usableCores();

} // namespace brimly
