// SPDX-License-Identifier: GPL-3.0-or-later
// Admission of large working memory, shared by the whole process.
//
// Work that is about to take a lot of memory at once (a decode that holds a whole image) asks
// for it first and waits while the memory already granted to others would not leave room for
// it. Side-by-side work then takes turns instead of running the machine out of memory and
// failing. Requests are served in the order they were made, so a large one is never passed
// over for ever by smaller ones; a request larger than the whole allowance is granted once
// nothing else is held, so every request is granted eventually.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace brimly {

class MemoryAdmission {
  public:
    /// The process's admission: half of the machine's physical memory (2 GiB when that cannot
    /// be told), or half the room left under the process's own memory limits (address space,
    /// data segment, cgroup) when that is less. Set at its first use.
    static MemoryAdmission& process();

    explicit MemoryAdmission(std::int64_t capacity);
    MemoryAdmission(const MemoryAdmission&) = delete;
    MemoryAdmission& operator=(const MemoryAdmission&) = delete;

    /// Memory granted to its holder until it goes away.
    class Grant {
      public:
        Grant() = default;
        Grant(Grant&& other) noexcept;
        Grant& operator=(Grant&& other) noexcept;
        Grant(const Grant&) = delete;
        Grant& operator=(const Grant&) = delete;
        ~Grant() { release(); }

        std::int64_t bytes() const { return bytes_; }
        void release();

      private:
        friend class MemoryAdmission;
        Grant(MemoryAdmission* owner, std::int64_t bytes) : owner_(owner), bytes_(bytes) {}
        MemoryAdmission* owner_ = nullptr;
        std::int64_t bytes_ = 0;
    };

    /// Waits until `bytes` fit beside what is granted now, after every earlier request, and
    /// grants them. Requests of 0 bytes or less are granted at once.
    Grant admit(std::int64_t bytes);

    std::int64_t capacity() const { return capacity_; }
    /// Bytes granted now.
    std::int64_t granted() const;

  private:
    void give(std::int64_t bytes);

    const std::int64_t capacity_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::int64_t granted_ = 0;
    std::uint64_t nextTicket_ = 0; // handed to the next request
    std::uint64_t serving_ = 0;    // the request allowed to be granted next
};

} // namespace brimly
