// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz_input.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

#include <vips/vips8>

namespace brimly::fuzz {

// Starts libvips for fuzzing, serves each input as an in-memory file and supplies the hash and the
// checks on encoded bytes. Failed setup or file handling ends the process through fault(), while
// the checks return false and leave the verdict to the caller. initialise() has to come first,
// because decodesAs() needs libvips running.
void initialise() {
    // Set before the engine starts the imaging library.
    setenv("VIPS_CONCURRENCY", "1", 1);
    setenv("G_SLICE", "always-malloc", 1);
    if (VIPS_INIT("brimly-fuzz") != 0)
        fault("cannot start libvips");
    // With no operation cache, results from one input cannot be reused for the next.
    vips_cache_set_max(0);
}

InputFile::InputFile() : fd_(memfd_create("brimly-fuzz-input", MFD_CLOEXEC)) {
    if (fd_ < 0)
        fault("memfd_create failed");
}

InputFile::~InputFile() {
    ::close(fd_);
}

std::filesystem::path InputFile::write(const std::uint8_t* data, std::size_t size) {
    // Without this, a 10-byte input after a 100-byte one would keep 90 old bytes at its end.
    if (::ftruncate(fd_, 0) != 0)
        fault("ftruncate failed");
    std::size_t done = 0;
    while (done < size) {
        // pwrite may take fewer bytes than offered, so the loop goes on from `done`.
        const ssize_t n = ::pwrite(fd_, data + done, size - done, off_t(done));
        if (n <= 0)
            fault("pwrite failed");
        done += std::size_t(n);
    }
    return "/proc/self/fd/" + std::to_string(fd_);
}

std::uint64_t hash(const std::uint8_t* data, std::size_t size) {
    std::uint64_t h = 1469598103934665603ull; // FNV-1a
    for (std::size_t i = 0; i < size; ++i)
        h = (h ^ data[i]) * 1099511628211ull;
    return h ^ size;
}

void fault(const char* what) {
    std::fprintf(stderr, "FUZZ FAULT: %s\n", what);
    std::abort();
}

bool decodesAs(const std::uint8_t* data, std::size_t size, std::int64_t width,
               std::int64_t height) {
    try {
        // Failing on warnings makes damage that libvips would otherwise tolerate count as not
        // decoding.
        vips::VImage image = vips::VImage::new_from_buffer(
            data, size, "", vips::VImage::option()->set("fail_on", VIPS_FAIL_ON_WARNING));
        if (image.width() != width || image.height() != height)
            return false;
        (void)image.avg(); // decodes every pixel
        return true;
    } catch (const vips::VError&) {
        // Empties libvips's error buffer, which would otherwise carry this message into later
        // inputs.
        vips_error_clear();
        return false;
    }
}

bool isPng(const std::uint8_t* data, std::size_t size) {
    static constexpr std::uint8_t png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return size >= 8 && std::memcmp(data, png, 8) == 0;
}

bool isJpeg(const std::uint8_t* data, std::size_t size) {
    static constexpr std::uint8_t jpeg[3] = {0xFF, 0xD8, 0xFF};
    return size >= 3 && std::memcmp(data, jpeg, 3) == 0;
}

} // namespace brimly::fuzz
