/*
 * Counts the CPUs in the affinity mask, falling back to the hardware thread count if that fails.
 */
#include "cores.h"

#include <algorithm>
#include <thread>

#include <sched.h>

namespace brimly {

int usableCores() {
    static const int cores = [] {
        cpu_set_t set;
        CPU_ZERO(&set);
        if (::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
            return CPU_COUNT(&set);
        // hardware_concurrency() may return 0 when the count is unknown, hence the floor of 1.
        return std::max(1, int(std::thread::hardware_concurrency()));
    }();
    return cores;
}

} // namespace brimly
