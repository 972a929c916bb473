// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one engine operation on a file and reports how far it raised the process's peak
// resident set size. Used by the decompression-bomb tests, which must not measure themselves:
// a fresh process has a clean peak.
//
// Usage: brimly_peak_rss <preview|fit> <warm-up image> <image> [repeat]
// Prints "<outcome> <peak RSS growth in KiB> <peak address-space growth in KiB> <digest>", where
// the outcome is "ok" or the FitError case and the digest is a hash of the last fit's copy (0
// for a preview or a failure). Address space counts memory allocated but never
// touched, which resident memory does not show. With a repeat count the operation runs that
// many times and the last outcome is printed (for faults that show only now and then).
//
// Usage: brimly_peak_rss fit-after-filling <folder> <image>
// Fills the file system of <folder> to the last byte first (a file "filler" in it), then fits
// the image, so that everything the fit compiles is compiled with no room left there. Prints
// the outcome, then each shared mapping of a file that the process could write to.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "fit_types.h"
#include "image_fitter.h"

namespace {

long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // KiB on Linux
}

// The process's peak virtual size (VmPeak), in KiB.
long peakAddressSpaceKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmPeak:", 0) == 0)
            return std::stol(line.substr(7));
    return 0;
}

std::uint64_t digest = 0;

// FNV-1a over the copy's bytes.
std::uint64_t fnv1a(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint8_t byte : bytes)
        hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

std::string run(const std::string& operation, const char* path) {
    using brimly::ImageFitter;
    try {
        if (operation == "preview") {
            ImageFitter::preview(path, 400);
        } else {
            const brimly::FitSettings settings(50'000, 200, brimly::OutputFormat::Auto, 0, 0);
            digest = fnv1a(ImageFitter::fit(path, settings, brimly::CropPosition::center).data);
        }
        return "ok";
    } catch (const brimly::FitError& error) {
        return std::string(brimly::caseName(error.kind()));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "fit-after-filling") == 0) {
        const std::string filler = std::string(argv[2]) + "/filler";
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            std::perror(filler.c_str());
            return 2;
        }
        const std::vector<char> block(4096, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
        std::printf("%s\n", run("fit", argv[3]).c_str());
        // "start-end perms offset device inode path"
        std::ifstream maps("/proc/self/maps");
        for (std::string line; std::getline(maps, line);) {
            const std::size_t perms = line.find(' ') + 1;
            const std::size_t path = line.find('/');
            if (line.compare(perms + 1, 1, "w") == 0 && line.compare(perms + 3, 1, "s") == 0 &&
                path != std::string::npos)
                std::printf("writable mapping of %s\n", line.c_str() + path);
        }
        return 0;
    }
    if ((argc != 4 && argc != 5) ||
        (std::strcmp(argv[1], "preview") != 0 && std::strcmp(argv[1], "fit") != 0)) {
        std::fprintf(stderr, "usage: %s <preview|fit> <warm-up image> <image> [repeat]\n", argv[0]);
        return 2;
    }
    // The warm-up loads the codec libraries and starts their threads, which is not the
    // growth being measured.
    run(argv[1], argv[2]);
    const long before = peakKiB();
    const long addressBefore = peakAddressSpaceKiB();
    const int repeat = argc == 5 ? std::max(1, std::atoi(argv[4])) : 1;
    std::string outcome;
    for (int i = 0; i < repeat; ++i) {
        digest = 0;
        outcome = run(argv[1], argv[3]);
    }
    std::printf("%s %ld %ld %llu\n", outcome.c_str(), peakKiB() - before,
                peakAddressSpaceKiB() - addressBefore, static_cast<unsigned long long>(digest));
    return 0;
}
