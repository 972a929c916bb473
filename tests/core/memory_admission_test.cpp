// SPDX-License-Identifier: GPL-3.0-or-later
// Side-by-side work waits for memory in the order it asked, and never for ever.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include <sys/resource.h>

#include "fixtures.h"
#include "machine.h"
#include "memory_admission.h"

namespace brimly {
namespace {

using namespace std::chrono_literals;

// True when `granted` is still false after a while: the request is waiting.
bool stillWaiting(const std::atomic<bool>& granted) {
    std::this_thread::sleep_for(50ms);
    return !granted.load();
}

TEST(MemoryAdmission, RequestsWaitUntilTheyFitAndInTheOrderMade) {
    MemoryAdmission admission(100);
    auto first = admission.admit(70);
    std::atomic<bool> largeGranted = false;
    std::atomic<bool> smallGranted = false;
    std::thread large([&] {
        auto grant = admission.admit(60);
        largeGranted = true;
        std::this_thread::sleep_for(20ms);
    });
    while (admission.granted() != 70) // the large request is in line before the small one
        std::this_thread::yield();
    std::this_thread::sleep_for(20ms);
    std::thread small([&] {
        auto grant = admission.admit(20); // would fit now, but comes after the large one
        smallGranted = true;
    });
    EXPECT_TRUE(stillWaiting(largeGranted));
    EXPECT_TRUE(stillWaiting(smallGranted));
    first.release();
    large.join();
    small.join();
    EXPECT_TRUE(largeGranted);
    EXPECT_TRUE(smallGranted);
    EXPECT_EQ(admission.granted(), 0);
}

TEST(MemoryAdmission, ARequestLargerThanEverythingIsGrantedAlone) {
    MemoryAdmission admission(100);
    EXPECT_EQ(admission.admit(0).bytes(), 0); // nothing to wait for
    auto held = admission.admit(10);
    std::atomic<bool> granted = false;
    std::thread huge([&] {
        auto grant = admission.admit(1'000);
        granted = true;
        EXPECT_EQ(admission.granted(), 1'000);
    });
    EXPECT_TRUE(stillWaiting(granted));
    held = {};
    huge.join();
    EXPECT_TRUE(granted);
}

// The room under cgroup limits is the least that the process's cgroup and those above it
// leave; "max", missing files and the root cgroup set no limit.
TEST(MemoryAdmission, RoomUnderCgroupLimitsIsTheLeastLeftUpTheTree) {
    test::TempDir root;
    const auto group = [&](const std::string& path, const std::string& max,
                           const std::string& current) {
        std::filesystem::create_directories(root / path);
        if (!max.empty())
            test::writeFile(root / path / "memory.max", max + "\n");
        if (!current.empty())
            test::writeFile(root / path / "memory.current", current + "\n");
    };
    group("user.slice", "max", "900");
    group("user.slice/run", "1000", "400");     // 600 left
    group("user.slice/run/job", "5000", "100"); // 4,900 left: the parent leaves less
    group("wide/open", "max", "");
    group("full", "1000", "1500"); // over its limit: as little as can be
    const struct {
        const char* selfCgroup;
        std::int64_t room;
    } cases[] = {
        {"0::/user.slice/run/job\n", 600},
        {"0::/user.slice/run\n", 600},
        {"12:memory:/legacy\n0::/user.slice/run/job\n", 600},
        {"0::/wide/open\n", 0},
        {"0::/\n", 0},
        {"0::/full\n", 1},
        {"4:memory:/only-v1\n", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selfCgroup);
        EXPECT_EQ(cgroupMemoryRoom(c.selfCgroup, root.path()), c.room);
    }
}

// Under an address-space limit the process's admission is held to half the room left, not
// half the machine's memory. Checked in a child, since the admission is set once per process.
TEST(MemoryAdmission, ProcessAdmissionRespectsTheAddressSpaceLimit) {
    // A fresh process, in which nothing has set the admission yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            rlimit limit{};
            getrlimit(RLIMIT_AS, &limit);
            const std::int64_t room = memoryLimitRoom();
            const std::int64_t used = [] {
                std::ifstream status("/proc/self/status");
                std::string line;
                while (std::getline(status, line))
                    if (line.rfind("VmSize:", 0) == 0)
                        return std::stoll(line.substr(7)) * 1024;
                return 0ll;
            }();
            limit.rlim_cur = rlim_t(used + (std::int64_t(512) << 20));
            setrlimit(RLIMIT_AS, &limit);
            const std::int64_t capacity = MemoryAdmission::process().capacity();
            const bool held =
                capacity <= (std::int64_t(256) << 20) && capacity > (std::int64_t(200) << 20);
            std::exit(held && (room == 0 || room > (std::int64_t(512) << 20)) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace brimly
