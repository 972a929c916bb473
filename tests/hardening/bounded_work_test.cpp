// SPDX-License-Identifier: GPL-3.0-or-later
// Work on very large images stays within its memory and stops when asked: a very wide PNG is
// read in bands and narrowed while it is read (libvips' loader otherwise keeps hundreds of
// full rows), and Ctrl-C ends a run in the middle of a long decode or encoding.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "fixtures.h"
#include "hostile_files.h"
#include "image_fitter.h"
#include "reference_codec.h"

namespace brimly::test {
namespace {

// Wide enough that its rows are read in bands (with two or more worker threads): the picture
// comes out whole and in place.
TEST(BoundedWork, VeryWidePngReadInBandsKeepsItsPicture) {
    TempDir dir;
    const auto path = dir / "wide.png";
    const std::array<Rgb, 4> colours{Rgb{250, 20, 20}, Rgb{20, 250, 20}, Rgb{20, 20, 250},
                                     Rgb{240, 240, 20}};
    writeQuadrants(path, 30'000, 1'000, colours);
    const PreviewImage preview = ImageFitter::preview(path, 600);
    ASSERT_EQ(preview.width, 600);
    ASSERT_EQ(preview.height, 20);
    const auto pixel = [&](int x, int y, int band) {
        return int(preview.pixels[(std::size_t(y) * preview.width + x) * preview.channels + band]);
    };
    const struct {
        int x, y;
        Rgb colour;
    } probes[] = {{5, 3, colours[0]},    {250, 4, colours[0]}, {350, 3, colours[1]},
                  {595, 4, colours[1]},  {5, 16, colours[2]},  {250, 17, colours[2]},
                  {350, 16, colours[3]}, {595, 17, colours[3]}};
    // Clear of the quadrants' edges, where the resampling kernel rings by a few levels.
    for (const auto& probe : probes)
        for (int band = 0; band < 3; ++band)
            EXPECT_NEAR(pixel(probe.x, probe.y, band), probe.colour[band], 3)
                << probe.x << "," << probe.y << " band " << band;
}

#ifdef BRIMLY_FIT_BINARY
// Seconds from SIGINT to the exit of a brimly-fit run, sent `delay` after the run started, or
// -1 when it did not end as interrupted.
double secondsToStop(const std::vector<std::string>& arguments, std::chrono::milliseconds delay) {
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        std::vector<char*> argv{const_cast<char*>(BRIMLY_FIT_BINARY)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        if (std::freopen("/dev/null", "w", stdout) == nullptr)
            ::_exit(126);
        ::execv(BRIMLY_FIT_BINARY, argv.data());
        ::_exit(127);
    }
    // The run has started once it blocks SIGINT (for its signal-waiting thread); before that
    // the signal would end it as any program.
    const auto blocksInterrupt = [child] {
        std::ifstream status("/proc/" + std::to_string(child) + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("SigBlk:", 0) == 0)
                return (std::stoull(line.substr(7), nullptr, 16) & (1ull << (SIGINT - 1))) != 0;
        return false;
    };
    for (int i = 0; i < 3000 && !blocksInterrupt(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(delay);
    const auto sent = std::chrono::steady_clock::now();
    ::kill(child, SIGINT);
    int status = 0;
    ::waitpid(child, &status, 0);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
    std::printf("stopped after %.2f s\n", seconds);
    // 130: the run was interrupted; 0 would mean it had finished before the signal came.
    return WIFEXITED(status) && WEXITSTATUS(status) == 130 ? seconds : -1;
}

// A stop takes well under two seconds when the machine is idle (about 0.1 s); the bound is
// generous so that a loaded machine does not fail it. Before, the wide PNG took 8 s and the
// large encoding 4–6 s to notice the signal.
TEST(BoundedWork, InterruptEndsLongDecodesAndEncodingsPromptly) {
    TempDir dir;
    writeFile(dir / "wide.png", hostile::pngBombRgba16(99'999, 1'000));
    writePhoto(dir / "large.jpg", 8'192, 8'192);
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::chrono::milliseconds delay;
    } runs[] = {
        {"decode of a very wide PNG",
         {"-o", dir.path().string(), (dir / "wide.png").string()},
         std::chrono::milliseconds(300)},
        {"encodings of 67 MP",
         {"--max-edge", "0", "--limit", "25MB", "-o", dir.path().string(),
          (dir / "large.jpg").string()},
         std::chrono::milliseconds(2500)},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        const double seconds = secondsToStop(run.arguments, run.delay);
        EXPECT_GE(seconds, 0);
        EXPECT_LT(seconds, 10);
    }
}
#endif

} // namespace
} // namespace brimly::test
