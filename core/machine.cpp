#include "machine.h"

#include <algorithm>
#include <thread>

#include <cstdlib>

#include <malloc.h>
#include <sched.h>
#include <unistd.h>

namespace brimly {

int usableCores() {
    static const int cores = [] {
        cpu_set_t set;
        CPU_ZERO(&set);
        if (::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
            return CPU_COUNT(&set);
        return std::max(1, int(std::thread::hardware_concurrency()));
    }();
    return cores;
}

std::int64_t physicalMemory() {
    static const std::int64_t bytes = [] {
        const long pages = ::sysconf(_SC_PHYS_PAGES);
        const long pageSize = ::sysconf(_SC_PAGE_SIZE);
        return pages > 0 && pageSize > 0 ? std::int64_t(pages) * pageSize : std::int64_t(0);
    }();
    return bytes;
}

void limitAllocatorArenas() {
    // Four arenas: as fast as one per thread for a batch fitted side by side, and a batch's
    // memory goes back once it is done.
    constexpr int arenas = 4;
    if (std::getenv("MALLOC_ARENA_MAX") == nullptr)
        ::mallopt(M_ARENA_MAX, arenas);
}

} // namespace brimly
