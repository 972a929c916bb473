// SPDX-License-Identifier: GPL-3.0-or-later
// The containers' own bytes, read and written without decoding: reading bytes from a file or a
// buffer, what a file's first bytes say it is, what its end shows of its being cut short, and
// the JFIF segment and pHYs chunk that state a copy's resolution. Each format's own walks and
// header reads are in its room (png/png_chunks.h, jpeg/jpeg_segments.h, bmp/bmp_header.h,
// tiff/tiff_check.h, heif/heif_brands.h).
//
// Internal to the codec layer, and free of libvips. Pure functions over bytes; any thread.
#pragma once

#include "format_types.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace brimly::codec {

// Reads up to `size` bytes at `offset` from a file or a buffer.
class Bytes {
  public:
    explicit Bytes(int fd) : fd_(fd) {}
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    /// The bytes themselves when they are in memory; null for a file.
    const std::uint8_t* memory() const { return fd_ < 0 ? data_ : nullptr; }

    std::uint64_t size() const {
        if (fd_ < 0)
            return size_;
        struct stat st {};
        return ::fstat(fd_, &st) == 0 && st.st_size > 0 ? std::uint64_t(st.st_size) : 0;
    }

    std::size_t read(std::uint64_t offset, void* out, std::size_t size) const {
        if (fd_ >= 0) {
            std::size_t done = 0;
            while (done < size) {
                const ssize_t n = ::pread(fd_, static_cast<char*>(out) + done, size - done,
                                          static_cast<off_t>(offset + done));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    break;
                done += static_cast<std::size_t>(n);
            }
            return done;
        }
        if (offset >= size_)
            return 0;
        const std::size_t n = std::min<std::size_t>(size, size_ - offset);
        std::memcpy(out, data_ + offset, n);
        return n;
    }

  private:
    int fd_ = -1;
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

std::uint16_t be16(const std::uint8_t* p);
std::uint32_t be32(const std::uint8_t* p);
std::uint32_t le32(const std::uint8_t* p);
std::uint16_t le16(const std::uint8_t* p);

void putBe32(std::uint8_t* p, std::uint32_t value);

// The container the first bytes name; Unknown for anything else.
Container sniff(const Bytes& bytes);

// What the end of a file of `type` shows of its being cut short.
enum class CutShort : std::uint8_t {
    Unknown,   // its end is there, or the container does not tell
    End,       // it ends before its end mark
    LowerPart, // as End, and its rows are stored top to bottom in one pass
};

// JPEG: no end marker, and a sequential frame (LowerPart) or another one. PNG: no IEND chunk,
// and no interlacing (LowerPart) or Adam7. GIF: no trailer byte. Unknown for other containers.
CutShort cutShort(const Bytes& bytes, Container type);

// ---- stating a copy's resolution ---------------------------------------------------------

// libvips writes no JFIF segment into a copy without metadata. One that states a resolution
// goes right after the start-of-image marker: marker, length 16, "JFIF\0", version 1.1, the
// density unit (1 = dots per inch), the two densities big-endian, and no thumbnail.
inline constexpr std::size_t jfifSegmentSize = 2 + 16;

// That segment, stating `pixelsPerInch` as dots per inch.
std::array<std::uint8_t, jfifSegmentSize> jfifSegment(int pixelsPerInch);

bool hasJfifHeader(const std::uint8_t* data, std::size_t size);
// Throws CodecError when the JPEG has no room for it or already has one.
void insertJfifHeader(std::vector<std::uint8_t>& jpeg, int pixelsPerInch);

// libvips' PNG encoder writes the image's resolution as a pHYs chunk even when told to strip
// metadata. The chunk is 21 bytes: length, type, 9 bytes of data and CRC.
inline constexpr std::size_t physChunkSize = 12 + 9;

// The PNG without its pHYs chunk; the other chunks and their CRCs are untouched.
void dropPhysChunk(std::vector<std::uint8_t>& png);
// A pHYs chunk stating `pixelsPerInch` (as whole pixels per metre), right after IHDR. Throws
// CodecError when the PNG has no header to put it after.
void insertPhysChunk(std::vector<std::uint8_t>& png, int pixelsPerInch);

// The CRC-32 of PNG chunks (ISO 3309, reflected polynomial 0xEDB88320).
std::uint32_t pngCrc(const std::uint8_t* data, std::size_t size);

} // namespace brimly::codec
