// SPDX-License-Identifier: GPL-3.0-or-later
// The process set-up every main() makes first: the allocator keeps a few arenas however many
// threads allocate (this binary's main() calls prepareProcess() as the programs do).
#include <gtest/gtest.h>

#include <barrier>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <malloc.h>

namespace {

// The arenas the allocator has made so far: one <heap> element each in malloc_info().
int arenaCount() {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_memstream(&text, &size);
    if (!stream)
        return -1;
    malloc_info(0, stream);
    std::fclose(stream);
    const std::string info(text, size);
    std::free(text);
    int count = 0;
    for (std::size_t at = info.find("<heap nr="); at != std::string::npos;
         at = info.find("<heap nr=", at + 1))
        ++count;
    return count;
}

TEST(ProcessSetup, TheAllocatorKeepsAFewArenasHoweverManyThreadsAllocateAtOnce) {
    if (std::getenv("MALLOC_ARENA_MAX"))
        GTEST_SKIP() << "MALLOC_ARENA_MAX is set in the environment";
    // Threads that all allocate at the same moment, each its own blocks, as decoders and
    // encoders on many cores do; without a cap each would get an arena of its own.
    constexpr int threads = 24;
    std::barrier start(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&start] {
            start.arrive_and_wait();
            std::vector<void*> blocks;
            for (int i = 0; i < 200; ++i)
                blocks.push_back(std::malloc(std::size_t(64) << 10));
            for (void* block : blocks)
                std::free(block);
        });
    }
    for (auto& worker : workers)
        worker.join();
    EXPECT_LE(arenaCount(), 4);
}

} // namespace
