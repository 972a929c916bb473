// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit_scheduler.h"

#include <algorithm>
#include <fstream>
#include <string>

#include "machine.h"
#include "memory_admission.h"

namespace brimly {

// With 8 wanted, 4 cores, 3 GB of usable memory and 1 GB per fit, the answer is 3. A value of 0
// for `available` or `perFit` drops that limit.
int fitsSideBySide(int wanted, std::int64_t available, std::int64_t perFit) {
    std::int64_t count = std::min(wanted, usableCores());
    std::int64_t memory = MemoryAdmission::process().capacity();
    if (available > 0)
        memory = std::min(memory, available);
    if (perFit > 0)
        count = std::min(count, memory / perFit);
    // One fit is allowed even when memory is below `perFit`.
    return int(std::max<std::int64_t>(1, count));
}

int fitsSideBySide(int wanted) {
    return fitsSideBySide(wanted, availableMemory());
}

std::int64_t availableMemory() {
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    std::int64_t value = 0;
    std::string unit;
    while (meminfo >> key >> value) {
        // Drops the rest of the row; some rows have no unit, so reading one with >> would swallow
        // the next key.
        std::getline(meminfo, unit);
        if (key == "MemAvailable:")
            return value * 1024; // the kernel counts in KiB
    }
    return 0;
}

} // namespace brimly
