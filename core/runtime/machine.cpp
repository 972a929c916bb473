// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <thread>

#include <cstdlib>

#include <malloc.h>
#include <sched.h>
#include <sys/resource.h>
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

namespace {

constexpr std::int64_t unlimited = std::numeric_limits<std::int64_t>::max();

// A number from the first line of a file; nothing for "max" or a file that cannot be read.
std::int64_t numberIn(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string word;
    if (!(in >> word) || word.empty() || word == "max")
        return unlimited;
    try {
        return std::stoll(word);
    } catch (const std::exception&) {
        return unlimited;
    }
}

// A field of /proc/self/status, in bytes (the file gives KiB).
std::int64_t statusBytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.size() > field.size() && line.compare(0, field.size(), field) == 0 &&
            line[field.size()] == ':')
            return std::stoll(line.substr(field.size() + 1)) * 1024;
    return 0;
}

// The room left under a resource limit, given what the process uses of it now.
std::int64_t roomUnder(int resource, std::int64_t used) {
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur > rlim_t(unlimited))
        return unlimited;
    return std::max<std::int64_t>(1, std::int64_t(limit.rlim_cur) - used);
}

} // namespace

std::int64_t cgroupMemoryRoom(std::string_view selfCgroup, const std::filesystem::path& root) {
    // The v2 entry is the line "0::/path".
    std::istringstream lines{std::string(selfCgroup)};
    std::string line;
    std::string path;
    while (std::getline(lines, line))
        if (line.rfind("0::", 0) == 0)
            path = line.substr(3);
    if (path.empty() || path[0] != '/')
        return 0;
    // The process's cgroup and every one above it, up to the root.
    std::int64_t room = unlimited;
    std::filesystem::path group = root;
    const auto limitOf = [&](const std::filesystem::path& at) {
        const std::int64_t max = numberIn(at / "memory.max");
        if (max == unlimited)
            return;
        const std::int64_t current = numberIn(at / "memory.current");
        room =
            std::min(room, std::max<std::int64_t>(1, max - (current == unlimited ? 0 : current)));
    };
    limitOf(group);
    for (const auto& part : std::filesystem::path(path).relative_path()) {
        if (part.empty() || part == "." || part == "..")
            continue;
        group /= part;
        limitOf(group);
    }
    return room == unlimited ? 0 : room;
}

std::int64_t memoryLimitRoom() {
    std::int64_t room = std::min(roomUnder(RLIMIT_AS, statusBytes("VmSize")),
                                 roomUnder(RLIMIT_DATA, statusBytes("VmData")));
    std::ifstream self("/proc/self/cgroup");
    std::stringstream text;
    text << self.rdbuf();
    if (const std::int64_t cgroup = cgroupMemoryRoom(text.str(), "/sys/fs/cgroup"); cgroup > 0)
        room = std::min(room, cgroup);
    return room == unlimited ? 0 : room;
}

void limitAllocatorArenas() {
    // Four arenas: as fast as one per thread for a batch fitted side by side, and a batch's
    // memory goes back once it is done.
    constexpr int arenas = 4;
    if (std::getenv("MALLOC_ARENA_MAX") == nullptr)
        ::mallopt(M_ARENA_MAX, arenas);
}

void prepareProcess() {
    limitAllocatorArenas();
}

} // namespace brimly
