// SPDX-License-Identifier: GPL-3.0-or-later
#include "png_chunks.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace brimly::codec {

std::optional<PngFacts> pngFacts(const Bytes& bytes) {
    std::uint8_t ihdr[8 + 8 + 8] = {};
    if (bytes.read(0, ihdr, sizeof ihdr) != sizeof ihdr || std::memcmp(ihdr + 12, "IHDR", 4) != 0)
        return std::nullopt;
    PngFacts facts;
    facts.width = be32(ihdr + 16);
    facts.height = be32(ihdr + 20);
    const PngWalk end = walkPngChunks(
        bytes,
        [&](const PngChunk& chunk) {
            if (chunk.is("IDAT") || chunk.is("IEND"))
                return false;
            if (chunk.is("acTL") && chunk.length >= 8) {
                std::uint8_t actl[4];
                if (bytes.read(chunk.offset + 8, actl, 4) == 4)
                    facts.frames = std::max<std::int64_t>(1, be32(actl));
                return false;
            }
            return true;
        },
        100000);
    // A chunk longer than the rest of the file is a lie that libpng would allocate in full (up
    // to 2 GB) before finding out; such a file is not read at all.
    if (end == PngWalk::Overrun)
        return std::nullopt;
    return facts;
}

std::optional<PngChunk> pngChunkAt(const Bytes& bytes, std::uint64_t offset) {
    std::uint8_t head[8];
    if (bytes.read(offset, head, sizeof head) != sizeof head)
        return std::nullopt;
    PngChunk chunk;
    chunk.offset = offset;
    chunk.length = be32(head);
    std::memcpy(chunk.type, head + 4, 4);
    return chunk;
}

std::int64_t PngWithoutText::read(std::uint8_t* out, std::int64_t length) {
    std::int64_t produced = 0;
    while (produced < length) {
        if (copying_ > 0) {
            const auto want = static_cast<std::size_t>(std::min(copying_, length - produced));
            ssize_t n = 0;
            do {
                n = ::pread(fd_, out + produced, want, static_cast<off_t>(offset_));
            } while (n < 0 && errno == EINTR);
            if (n < 0)
                return produced > 0 ? produced : -1;
            if (n == 0)
                break; // the file ends early; libpng reports it
            offset_ += n;
            copying_ -= n;
            produced += n;
            continue;
        }
        if (offset_ == 0) {
            copying_ = sizeof pngSignature;
            continue;
        }
        if (ended_)
            break;
        const std::optional<PngChunk> chunk = pngChunkAt(Bytes(fd_), std::uint64_t(offset_));
        if (!chunk) {
            // What is left of a chunk head passes on as it is, and ends the file.
            copying_ = 8;
            ended_ = true;
            continue;
        }
        if (chunk->is("tEXt") || chunk->is("zTXt") || chunk->is("iTXt")) {
            offset_ += std::int64_t(chunk->size());
            continue;
        }
        copying_ = std::int64_t(chunk->size());
        ended_ = chunk->is("IEND");
    }
    return produced;
}

} // namespace brimly::codec
