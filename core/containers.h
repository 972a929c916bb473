// SPDX-License-Identifier: GPL-3.0-or-later
// The containers' own bytes, read and written without decoding: what a file's first bytes say
// it is, the sizes its headers state, the walks over a PNG's chunks and a JPEG's segments, and
// the JFIF segment and pHYs chunk that state a copy's resolution.
//
// Internal to the codec layer, and free of libvips. Pure functions over bytes; any thread.
#pragma once

#include "codec.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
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

/// The count a classic TIFF's first directory declares for `tag` (how many values it holds),
/// read from the bytes themselves; nothing when the tag is absent, the file is BigTIFF or the
/// directory cannot be read.
std::optional<std::uint32_t> tiffTagCount(const Bytes& bytes, std::uint16_t tag);
void putBe32(std::uint8_t* p, std::uint32_t value);

inline constexpr std::uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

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

// The size fields of a BMP's DIB header, read from the file's first 26 bytes: the header's
// own size, the sides, and whether the rows run top-down (stated as a negative height).
struct BmpSize {
    std::uint32_t dibSize = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool topDown = false;
};

// Nothing for a DIB header of a size no BMP writer uses, or for a height of -2^31, which has
// no positive side to turn into.
std::optional<BmpSize> bmpSize(const std::uint8_t* head);

// BMP: the file header and the size fields of the DIB header, so that the claimed size is
// checked before the file is read in full.
std::optional<Header> bmpHeader(const Bytes& bytes);

struct PngFacts {
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t frames = 1;
};

// PNG: the size from IHDR, and the frame count of an animated PNG from its acTL chunk, which
// libpng ignores. Chunks are walked up to the first chunk of image data.
std::optional<PngFacts> pngFacts(const Bytes& bytes);

// ---- PNG chunks ----------------------------------------------------------------------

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

// ---- JPEG segments -------------------------------------------------------------------

// One marker of a JPEG as its decoder meets it, with the segment it starts. Markers that stand
// alone (start and end of image, restart markers outside a scan, TEM) have no body.
struct JpegSegment {
    std::uint8_t marker = 0;
    std::uint64_t body = 0;     ///< offset of the body, after the two length bytes
    std::uint64_t bodySize = 0; ///< the length field less its own two bytes
    /// A length field below 2, which libjpeg takes for an empty body after the length bytes.
    bool bogusLength = false;
    /// Bytes before the marker that belong to no segment (fill bytes before a marker aside).
    std::uint64_t strayBytes = 0;
    /// For the marker that ends a scan: that scan's entropy-coded data, restart markers
    /// included, which lies right before this marker (less any fill bytes).
    std::uint64_t scanData = 0;
    std::uint64_t scanDataSize = 0;
};

// Walks a JPEG's markers from its start-of-image marker as libjpeg reads them: bytes that are
// not a marker are skipped (and counted) up to the next one, a segment's body by its length,
// and after a scan header the scan's entropy-coded data up to the next marker that is neither a
// stuffed byte nor a restart marker. Reads a file in windows of its own; bytes in memory are read
// where they are.
class JpegWalk {
  public:
    explicit JpegWalk(const Bytes& bytes);

    /// The next marker; nothing where the bytes end first (inside a segment or a scan's data, or
    /// without an end marker) or after the end-of-image marker.
    std::optional<JpegSegment> next();
    /// Whether the bytes start with a start-of-image marker; nothing is walked otherwise.
    bool started() const { return started_; }
    /// Where the walk is: just after the last marker's segment.
    std::uint64_t position() const { return pos_; }

  private:
    int byteAt(std::uint64_t offset);
    std::uint64_t nextFF(std::uint64_t from);

    Bytes bytes_;
    const std::uint8_t* memory_;
    std::uint64_t size_;
    std::uint64_t pos_ = 2;
    bool started_ = false;
    bool inScan_ = false;
    bool ended_ = false;
    std::vector<std::uint8_t> window_;
    std::uint64_t windowStart_ = 0;
    std::size_t windowSize_ = 0;
};

/// The most markers a JPEG may hold from its start to its end marker before it counts as
/// damaged. Cameras and phones write fewer than 20; a large colour profile in 64 KB pieces, an
/// extended XMP packet and a table per scan of a progressive file stay below a few hundred.
/// libjpeg keeps the application segments it saves in a list that it walks to its end for every
/// new one, so its header read takes time that grows with the square of their count (50,000
/// segments take seconds, 200,000 minutes, with no way to stop it); at this bound it takes well
/// under a millisecond.
inline constexpr int jpegSegmentLimit = 1000;

/// How many markers the JPEG holds up to its end marker (or the end of the bytes), counting no
/// further than `most` + 1. Restart markers inside a scan's data are part of the scan, not
/// counted.
int jpegSegmentCount(const Bytes& bytes, int most = jpegSegmentLimit);

// ---- stating a copy's resolution ---------------------------------------------------------

// libvips writes no JFIF segment into a copy without metadata. One that states a resolution
// goes right after the start-of-image marker: marker, length 16, "JFIF\0", version 1.1, the
// density unit (1 = dots per inch), the two densities big-endian, and no thumbnail.
inline constexpr std::size_t jfifSegmentSize = 2 + 16;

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
