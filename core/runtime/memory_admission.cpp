// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory_admission.h"

#include <algorithm>
#include <utility>

#include "machine.h"

namespace brimly {

MemoryAdmission& MemoryAdmission::process() {
    static MemoryAdmission admission([] {
        const std::int64_t memory = physicalMemory();
        std::int64_t capacity = memory > 0 ? memory / 2 : std::int64_t(2) << 30;
        // Under a limit of its own the process fails (or is killed) long before the machine
        // runs out; half the room left under it, as the process starts, is what work may hold.
        if (const std::int64_t room = memoryLimitRoom(); room > 0)
            capacity = std::min(capacity, room / 2);
        return capacity;
    }());
    return admission;
}

MemoryAdmission::MemoryAdmission(std::int64_t capacity) : capacity_(capacity) {}

MemoryAdmission::Grant::Grant(Grant&& other) noexcept
    : owner_(std::exchange(other.owner_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}

MemoryAdmission::Grant& MemoryAdmission::Grant::operator=(Grant&& other) noexcept {
    if (this != &other) {
        release();
        owner_ = std::exchange(other.owner_, nullptr);
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

void MemoryAdmission::Grant::release() {
    if (owner_ != nullptr)
        owner_->give(bytes_);
    owner_ = nullptr;
    bytes_ = 0;
}

MemoryAdmission::Grant MemoryAdmission::admit(std::int64_t bytes) {
    if (bytes <= 0)
        return {};
    std::unique_lock lock(mutex_);
    const std::uint64_t ticket = nextTicket_++;
    changed_.wait(lock, [&] {
        return serving_ == ticket && (granted_ == 0 || granted_ + bytes <= capacity_);
    });
    granted_ += bytes;
    ++serving_;
    lock.unlock();
    // The next request in line may fit beside this one.
    changed_.notify_all();
    return Grant(this, bytes);
}

std::int64_t MemoryAdmission::granted() const {
    std::lock_guard lock(mutex_);
    return granted_;
}

void MemoryAdmission::give(std::int64_t bytes) {
    {
        std::lock_guard lock(mutex_);
        granted_ -= bytes;
    }
    changed_.notify_all();
}

} // namespace brimly
