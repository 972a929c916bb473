// SPDX-License-Identifier: GPL-3.0-or-later
// How many fits run side by side: what was asked, within the cores and the memory there is.
#include <gtest/gtest.h>

#include <algorithm>

#include "fit_scheduler.h"
#include "machine.h"
#include "memory_admission.h"

namespace brimly {
namespace {

constexpr std::int64_t MiB = std::int64_t(1) << 20;

TEST(FitScheduler, WantedWithinCoresAndMemory) {
    const int cores = usableCores();
    const std::int64_t admission = MemoryAdmission::process().capacity();
    const int byAdmission = int(std::min<std::int64_t>(cores, admission / (256 * MiB)));
    struct Case {
        int wanted;
        std::int64_t available;
        std::int64_t perFit;
        int expected;
    };
    const Case cases[] = {
        {1, 0, 256 * MiB, 1},
        {0, 64 * 1024 * MiB, 256 * MiB, 1},                  // at least one, always
        {cores + 8, 0, 256 * MiB, std::max(1, byAdmission)}, // no more than the cores
        {cores, 600 * MiB, 256 * MiB, std::min(cores, 2)},   // little memory: fewer
        {cores, 100 * MiB, 256 * MiB, 1},                    // none to spare: still one
        {cores, 64 * 1024 * MiB, 0, cores},                  // no memory bound given
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "wanted " << c.wanted << ", available " << c.available / MiB << " MiB");
        EXPECT_EQ(fitsSideBySide(c.wanted, c.available, c.perFit), c.expected);
    }
    EXPECT_EQ(fitsSideBySide(1), 1);
    EXPECT_GT(availableMemory(), 0) << "MemAvailable is read from /proc/meminfo";
}

} // namespace
} // namespace brimly
