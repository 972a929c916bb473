// Side-by-side work waits for memory in the order it asked, and never for ever.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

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

} // namespace
} // namespace brimly
