// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the fuzz targets: the input as a file, settings drawn from the input, and
// independent checks of what the engine returns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace brimly::fuzz {

/// Prepares the imaging library for fuzzing: one worker thread, so runs are repeatable.
/// Call from LLVMFuzzerInitialize.
void initialise();

/// One anonymous in-memory file per process, rewritten for every input. The engine takes file
/// paths, so the input is handed over as /proc/self/fd/N.
class InputFile {
  public:
    InputFile();
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    /// Replaces the file's content with the input and returns its path.
    std::filesystem::path write(const std::uint8_t* data, std::size_t size);

  private:
    int fd_ = -1;
};

/// A stable 64-bit hash of the input, used to pick settings so that each input always runs the
/// same way.
std::uint64_t hash(const std::uint8_t* data, std::size_t size);

/// Stops the run with a message: the fuzzer records the input as a finding.
[[noreturn]] void fault(const char* what);

/// Whether the bytes start with the PNG signature, or with a JPEG's start-of-image marker.
bool isPng(const std::uint8_t* data, std::size_t size);
bool isJpeg(const std::uint8_t* data, std::size_t size);

/// Decodes encoded bytes completely with the imaging library and checks their size, the way a
/// viewer would open the file. Returns false when they do not decode or differ.
bool decodesAs(const std::uint8_t* data, std::size_t size, std::int64_t width, std::int64_t height);

} // namespace brimly::fuzz
