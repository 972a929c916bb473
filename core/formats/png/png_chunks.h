// SPDX-License-Identifier: GPL-3.0-or-later
// A PNG's chunks read without decoding: the size and frame count its header states, the walk
// over its chunks, and the file as libpng is handed it, without its text chunks.
//
// Internal to the codec layer, and free of libvips. Pure functions over bytes; any thread.
#pragma once

#include "containers.h"

#include <climits>
#include <cstdint>
#include <optional>
#include <string_view>

namespace brimly::codec {

inline constexpr std::uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

struct PngFacts {
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t frames = 1;
};

// PNG: the size from IHDR, and the frame count of an animated PNG from its acTL chunk, which
// libpng ignores. Chunks are walked up to the first chunk of image data.
std::optional<PngFacts> pngFacts(const Bytes& bytes);

// One chunk: its length field and type, at `offset` in the file. The chunk takes its length
// plus 12 bytes (length, type, CRC).
struct PngChunk {
    std::uint64_t offset = 0;
    std::uint32_t length = 0;
    char type[4] = {};

    std::uint64_t size() const { return 12ull + length; }
    bool is(std::string_view name) const { return std::string_view(type, 4) == name; }
};

// The head of the chunk at `offset`, or nothing where fewer than its 8 bytes are there.
std::optional<PngChunk> pngChunkAt(const Bytes& bytes, std::uint64_t offset);

enum class PngWalk {
    Stopped, // the visitor asked to stop
    Ended,   // no further chunk head (or `maxChunks` chunks visited)
    Overrun, // a chunk claims more bytes than are left
};

// Hands each chunk after the signature to `visit` (which returns false to stop), in order.
// A chunk is visited only once it is known to lie within the bytes.
template <typename Visit>
PngWalk walkPngChunks(const Bytes& bytes, Visit&& visit, int maxChunks = INT_MAX) {
    const std::uint64_t size = bytes.size();
    std::uint64_t offset = sizeof pngSignature;
    for (int n = 0; n < maxChunks; ++n) {
        const std::optional<PngChunk> chunk = pngChunkAt(bytes, offset);
        if (!chunk)
            return PngWalk::Ended;
        if (offset + chunk->size() > size)
            return PngWalk::Overrun;
        if (!visit(*chunk))
            return PngWalk::Stopped;
        offset += chunk->size();
    }
    return PngWalk::Ended;
}

// A PNG as libpng is given it: the file without its text chunks (tEXt, zTXt, iTXt). Copies
// carry no metadata, and libpng would inflate every compressed text chunk in full before the
// first row (200 chunks of 60 MB each take 50 s), so they are never handed over. The other
// chunks pass unchanged, CRCs and all. Read through pread at an offset of its own.
class PngWithoutText {
  public:
    explicit PngWithoutText(int fd) : fd_(fd) {}

    // Up to `length` further bytes into `out`; 0 at the end, -1 when the file cannot be read.
    std::int64_t read(std::uint8_t* out, std::int64_t length);

  private:
    int fd_;
    std::int64_t offset_ = 0;  // in the file
    std::int64_t copying_ = 0; // bytes of the file still to pass on from offset_
    bool ended_ = false;
};

} // namespace brimly::codec
