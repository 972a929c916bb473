// SPDX-License-Identifier: GPL-3.0-or-later
#include "containers.h"
#include "jpeg_keep.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

namespace brimly::codec {

namespace {

// Recognises an image container by its bytes, reads the sizes and resolution its headers state,
// and edits the stated resolution of an encoded JPEG or PNG. PNG chunks are visited through
// walkPngChunks, which takes each chunk head from pngChunkAt; cutShort and jpegSegmentCount step
// through a JPEG with JpegWalk. JpegWalk and PngWithoutText keep their place between calls, so one
// object serves one pass, front to back. insertPhysChunk does not look for an existing pHYs chunk,
// so dropPhysChunk has to run first where the encoder may have written one.
constexpr double metresPerInch = 0.0254;

// ISO base media brands of HEIF files. Which codec a "mif1" file really uses is checked on
// its header: only HEVC-coded images are accepted.
bool isHeifBrand(std::string_view brand) {
    static constexpr std::string_view brands[] = {"heic", "heix", "heim", "heis", "hevc",
                                                  "hevx", "hevm", "hevs", "mif1", "msf1"};
    return std::find(std::begin(brands), std::end(brands), brand) != std::end(brands);
}

} // namespace

std::uint16_t be16(const std::uint8_t* p) {
    return std::uint16_t(p[0] << 8 | p[1]);
}
// Each byte is widened before its shift: as a plain int, a first byte of 0x80 or more shifted by
// 24 would run into the sign bit.
std::uint32_t be32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           std::uint32_t(p[3]);
}
std::uint32_t le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}
std::uint16_t le16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}

Container sniff(const Bytes& bytes) {
    std::uint8_t head[16] = {};
    // A file shorter than 16 bytes is no error; each test below first checks that n covers the
    // bytes it compares.
    const std::size_t n = bytes.read(0, head, sizeof head);
    if (n >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF)
        return Container::Jpeg;
    if (n >= 8 && std::memcmp(head, pngSignature, 8) == 0)
        return Container::Png;
    if (n >= 6 && (std::memcmp(head, "GIF87a", 6) == 0 || std::memcmp(head, "GIF89a", 6) == 0))
        return Container::Gif;
    // Both byte orders of classic TIFF (42, '*') and of BigTIFF (43, '+') count as TIFF here;
    // tiffTagCount reads the classic form only.
    if (n >= 4 && (std::memcmp(head, "II*\0", 4) == 0 || std::memcmp(head, "MM\0*", 4) == 0 ||
                   std::memcmp(head, "II+\0", 4) == 0 || std::memcmp(head, "MM\0+", 4) == 0))
        return Container::Tiff;
    if (n >= 2 && head[0] == 'B' && head[1] == 'M')
        return Container::Bmp;
    if (n >= 12 && std::memcmp(head + 4, "ftyp", 4) == 0) {
        // Major brand, then the compatible brands up to the end of the ftyp box.
        const std::uint32_t boxSize = be32(head);
        if (isHeifBrand(std::string_view(reinterpret_cast<const char*>(head + 8), 4)))
            return Container::Heif;
        // The box size comes from the file, so the cap bounds the reads at 1020 brands whatever it
        // claims. Brands start at 16, after the size, "ftyp", the major brand and the 4-byte minor
        // version: a box of 24 bytes holds two, at 16 and 20.
        const std::uint32_t end = std::min<std::uint32_t>(boxSize, 4096);
        for (std::uint32_t offset = 16; offset + 4 <= end; offset += 4) {
            char brand[4];
            if (bytes.read(offset, brand, 4) != 4)
                break;
            if (isHeifBrand(std::string_view(brand, 4)))
                return Container::Heif;
        }
    }
    return Container::Unknown;
}

// Looks for each container's end mark. A JPEG and a PNG are walked from the front, because the
// bytes of an end mark may also turn up inside a segment or chunk; a GIF is judged by its last
// byte alone.
CutShort cutShort(const Bytes& bytes, Container type) {
    switch (type) {
    case Container::Jpeg: {
        JpegWalk walk(bytes);
        bool sequential = false;
        for (int n = 0; n < jpegSegmentLimit; ++n) {
            const std::optional<JpegSegment> segment = walk.next();
            // The walk gives nothing when the bytes end before an end marker, and also when they
            // never began with a start marker, which yields End since no frame was seen.
            if (!segment)
                return sequential ? CutShort::LowerPart : CutShort::End;
            if (segment->marker == 0xD9)
                return CutShort::Unknown;
            // Baseline, extended sequential (Huffman or arithmetic): one pass, top to bottom.
            if (segment->marker == 0xC0 || segment->marker == 0xC1 || segment->marker == 0xC9)
                sequential = true;
        }
        // A file with this many markers is given up on undecided, which bounds the time spent.
        return CutShort::Unknown;
    }
    case Container::Png: {
        bool ended = false;
        int interlace = -1;
        walkPngChunks(bytes, [&](const PngChunk& chunk) {
            std::uint8_t method = 0;
            // The interlace method is the last of IHDR's 13 data bytes, so it lies 12 past the
            // data, which starts 8 past the chunk's offset.
            if (chunk.is("IHDR") && chunk.length >= 13 &&
                bytes.read(chunk.offset + 8 + 12, &method, 1) == 1)
                interlace = method;
            ended = chunk.is("IEND");
            return !ended;
        });
        if (ended)
            return CutShort::Unknown;
        // An interlace value still at -1 means no usable IHDR was met, so nothing is claimed about
        // the row order.
        return interlace == 0 ? CutShort::LowerPart : CutShort::End;
    }
    case Container::Gif: {
        const std::uint64_t size = bytes.size();
        std::uint8_t last = 0;
        if (size > 0 && bytes.read(size - 1, &last, 1) == 1 && last == 0x3B)
            return CutShort::Unknown;
        return CutShort::End;
    }
    default:
        return CutShort::Unknown;
    }
}

// `head` must hold at least 26 bytes: the DIB header starts at 14, after the file header, and the
// last field read, a 32-bit height, ends at 26.
std::optional<BmpSize> bmpSize(const std::uint8_t* head) {
    BmpSize sides;
    sides.dibSize = le32(head + 14);
    if (sides.dibSize == 12) { // BITMAPCOREHEADER: unsigned 16-bit sides
        sides.width = le16(head + 18);
        sides.height = le16(head + 20);
    } else if (sides.dibSize >= 40 && sides.dibSize <= 256) { // BITMAPINFOHEADER and successors
        sides.width = static_cast<std::int32_t>(le32(head + 18));
        const auto height = static_cast<std::int32_t>(le32(head + 22));
        // Negating this value would overflow, so it is refused before the sign is looked at.
        if (height == INT32_MIN)
            return std::nullopt;
        // A stored height of -600 becomes height 600 with topDown set.
        sides.topDown = height < 0;
        sides.height = height < 0 ? -height : height;
    } else {
        return std::nullopt;
    }
    return sides;
}

std::optional<Header> bmpHeader(const Bytes& bytes) {
    std::uint8_t h[26] = {};
    if (bytes.read(0, h, sizeof h) != sizeof h)
        return std::nullopt;
    const std::optional<BmpSize> sides = bmpSize(h);
    if (!sides)
        return std::nullopt;
    Header header;
    header.type = Container::Bmp;
    header.frames = 1;
    header.width = sides->width;
    header.height = sides->height;
    return header;
}

std::optional<PngFacts> pngFacts(const Bytes& bytes) {
    std::uint8_t ihdr[8 + 8 + 8] = {};
    // IHDR has to be the first chunk: its type is at 12, after the signature and the length field,
    // with the width at 16 and the height at 20.
    if (bytes.read(0, ihdr, sizeof ihdr) != sizeof ihdr || std::memcmp(ihdr + 12, "IHDR", 4) != 0)
        return std::nullopt;
    PngFacts facts;
    facts.width = be32(ihdr + 16);
    facts.height = be32(ihdr + 20);
    const PngWalk end = walkPngChunks(
        bytes,
        [&](const PngChunk& chunk) {
            // The visitor stops at image data, so an acTL chunk placed after the first IDAT does
            // not count and the frame count stays 1.
            if (chunk.is("IDAT") || chunk.is("IEND"))
                return false;
            if (chunk.is("acTL") && chunk.length >= 8) {
                std::uint8_t actl[4];
                // The frame count is the first field of acTL; a stated 0 is raised to 1, so frames
                // is never below one.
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

// The length is passed on as the file states it, unchecked against the file's size; walkPngChunks
// makes that check before it visits a chunk.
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

// Alternates between two states: while copying_ is above zero, bytes pass straight from the file
// to `out`; at zero, offset_ stands at a chunk head, which decides whether the chunk is copied or
// stepped over. The state outlives the call, so a chunk may be spread over many reads of any
// length.
std::int64_t PngWithoutText::read(std::uint8_t* out, std::int64_t length) {
    std::int64_t produced = 0;
    while (produced < length) {
        if (copying_ > 0) {
            const auto want = static_cast<std::size_t>(std::min(copying_, length - produced));
            ssize_t n = 0;
            do {
                n = ::pread(fd_, out + produced, want, static_cast<off_t>(offset_));
            } while (n < 0 && errno == EINTR);
            // Bytes already produced are handed over before an error is reported. offset_ has not
            // moved past the failure, so the next call tries the same place again and returns -1
            // if it still fails.
            if (n < 0)
                return produced > 0 ? produced : -1;
            if (n == 0)
                break; // the file ends early; libpng reports it
            offset_ += n;
            copying_ -= n;
            produced += n;
            continue;
        }
        // Offset 0 occurs only before the first byte has passed, and the signature is not a chunk,
        // so its 8 bytes are copied without being parsed.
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
        // Stepping over produces no output: a zTXt chunk of length 100 moves offset_ by 112 and
        // the loop looks at the next head. A length reaching past the end of the file leaves no
        // head to read there, which ends the output.
        if (chunk->is("tEXt") || chunk->is("zTXt") || chunk->is("iTXt")) {
            offset_ += std::int64_t(chunk->size());
            continue;
        }
        copying_ = std::int64_t(chunk->size());
        // Set before IEND itself is copied; the copying branch comes first in the loop, so IEND
        // still passes in full and whatever follows it is left out.
        ended_ = chunk->is("IEND");
    }
    return produced;
}

// The inverse of be32: 11811 (0x2E23) is written as 00 00 2E 23.
void putBe32(std::uint8_t* p, std::uint32_t value) {
    p[0] = std::uint8_t(value >> 24);
    p[1] = std::uint8_t(value >> 16);
    p[2] = std::uint8_t(value >> 8);
    p[3] = std::uint8_t(value);
}

// Where the density unit lies in a JFIF segment at the start of a JPEG.
constexpr std::size_t jfifUnitOffset = 13;

// The comparison takes 5 bytes so that the zero ending "JFIF" is matched too. The size check also
// guarantees that the unit and both densities can be read.
bool hasJfifHeader(const std::uint8_t* data, std::size_t size) {
    return size >= 2 + jfifSegmentSize && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF &&
           data[3] == 0xE0 && std::memcmp(data + 6, "JFIF", 5) == 0;
}

void insertJfifHeader(std::vector<std::uint8_t>& jpeg, int pixelsPerInch) {
    if (jpeg.size() < 2 || hasJfifHeader(jpeg.data(), jpeg.size()))
        throw CodecError("unexpected JPEG header");
    const auto segment = jfifSegment(pixelsPerInch);
    // JFIF has its segment directly after the two bytes of the start-of-image marker, and
    // hasJfifHeader looks for it only there.
    jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
}

void dropPhysChunk(std::vector<std::uint8_t>& png) {
    std::optional<PngChunk> phys;
    // The chunk is noted here and erased after the walk, because the walk reads the vector's own
    // memory, which erasing shifts. Without a pHYs chunk ahead of the image data the PNG stays as
    // it is.
    walkPngChunks(Bytes(png.data(), png.size()), [&](const PngChunk& chunk) {
        if (chunk.is("pHYs"))
            phys = chunk;
        return !chunk.is("pHYs") && !chunk.is("IDAT") && !chunk.is("IEND");
    });
    if (phys)
        png.erase(png.begin() + std::ptrdiff_t(phys->offset),
                  png.begin() + std::ptrdiff_t(phys->offset + phys->size()));
}

std::uint32_t pngCrc(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // One bit per turn: 0u - (crc & 1u) is all ones when the low bit is set and zero
        // otherwise, so the polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

void insertPhysChunk(std::vector<std::uint8_t>& png, int pixelsPerInch) {
    // 8 bytes of signature plus an IHDR chunk of 12 + 13 bytes: the new chunk goes in at 33, ahead
    // of the image data as PNG requires.
    const std::size_t ihdrEnd = sizeof pngSignature + 12 + 13;
    if (png.size() < ihdrEnd)
        throw CodecError("the encoder wrote no PNG header to state the resolution after");
    // 300 pixels per inch become 11811 per metre. Rounding is off by at most half a pixel per
    // metre, about 0.013 per inch, so statedPixelsPerInch gets the same whole number back.
    const auto perMetre = std::uint32_t(std::lround(pixelsPerInch / metresPerInch));
    std::uint8_t chunk[physChunkSize];
    putBe32(chunk, 9);
    std::memcpy(chunk + 4, "pHYs", 4);
    putBe32(chunk + 8, perMetre);
    putBe32(chunk + 12, perMetre);
    chunk[16] = 1; // the unit is the metre
    // A PNG chunk's CRC covers the type and the data but not the length field, hence the start at
    // 4 and the 4 + 9 bytes.
    putBe32(chunk + 17, pngCrc(chunk + 4, 4 + 9));
    png.insert(png.begin() + std::ptrdiff_t(ihdrEnd), chunk, chunk + physChunkSize);
}

// Gives a value only where both directions agree and the unit is a real length; a density that
// states just the pixels' shape yields nothing.
std::optional<int> statedPixelsPerInch(const std::uint8_t* data, std::size_t size) {
    if (hasJfifHeader(data, size)) {
        const std::uint8_t* p = data + jfifUnitOffset;
        const int x = p[1] << 8 | p[2];
        const int y = p[3] << 8 | p[4];
        // Unit 0 gives an aspect ratio, not a density.
        if (x != y || x == 0 || p[0] == 0)
            return std::nullopt;
        // Units other than 1 are taken as dots per centimetre: 118 × 2.54 = 299.72, reported as
        // 300.
        return p[0] == 1 ? x : int(std::lround(x * 2.54));
    }
    if (size < sizeof pngSignature || std::memcmp(data, pngSignature, sizeof pngSignature) != 0)
        return std::nullopt;
    std::optional<int> stated;
    walkPngChunks(Bytes(data, size), [&](const PngChunk& chunk) {
        if (chunk.is("pHYs") && chunk.size() == physChunkSize) {
            // The walk visits a chunk only when it lies wholly within the bytes, so its 21 bytes
            // can be read from `data` directly.
            const std::uint8_t* p = data + chunk.offset;
            const std::uint32_t x = be32(p + 8);
            if (x == be32(p + 12) && p[16] == 1)
                stated = int(std::lround(x * metresPerInch));
            return false;
        }
        return !chunk.is("IDAT") && !chunk.is("IEND");
    });
    return stated;
}

JpegWalk::JpegWalk(const Bytes& bytes)
    : bytes_(bytes), memory_(bytes.memory()), size_(bytes.size()) {
    // When the start marker is absent, ended_ is set at once, so next() returns nothing and never
    // searches.
    started_ = byteAt(0) == 0xFF && byteAt(1) == 0xD8;
    ended_ = !started_;
}

// Returns the byte, or -1 past the end or when a read fails. After a successful call on a file,
// `offset` lies inside the window, which nextFF relies on. Going forward costs one read per 64 KB.
int JpegWalk::byteAt(std::uint64_t offset) {
    if (offset >= size_)
        return -1;
    if (memory_ != nullptr)
        return memory_[offset];
    if (offset < windowStart_ || offset >= windowStart_ + windowSize_) {
        window_.resize(64 * 1024);
        windowStart_ = offset;
        windowSize_ = bytes_.read(offset, window_.data(), window_.size());
        if (windowSize_ == 0)
            return -1;
    }
    return window_[std::size_t(offset - windowStart_)];
}

// The offset of the next 0xFF at or after `from`; the size where there is none.
std::uint64_t JpegWalk::nextFF(std::uint64_t from) {
    if (memory_ != nullptr) {
        if (from >= size_)
            return size_;
        const void* found = std::memchr(memory_ + from, 0xFF, std::size_t(size_ - from));
        return found != nullptr ? std::uint64_t(static_cast<const std::uint8_t*>(found) - memory_)
                                : size_;
    }
    // byteAt loads the window that holds `from`; the rest of that window is then searched in one
    // go, and `from` moves to the first byte after it.
    while (byteAt(from) >= 0) {
        const std::uint8_t* here = window_.data() + (from - windowStart_);
        const std::size_t left = std::size_t(windowStart_ + windowSize_ - from);
        if (const void* found = std::memchr(here, 0xFF, left))
            return from + std::uint64_t(static_cast<const std::uint8_t*>(found) - here);
        from += left;
    }
    return size_;
}

// Finishes the scan left open by the previous call, if there is one, then finds the next marker
// and steps over its body. pos_ is left where the following call must start: after the body, or at
// the first byte of entropy-coded data after a scan header.
std::optional<JpegSegment> JpegWalk::next() {
    if (ended_)
        return std::nullopt;
    JpegSegment segment;
    if (inScan_) {
        inScan_ = false;
        // Up to the next marker that is neither a stuffed byte nor a restart (after any fill
        // bytes, as the entropy decoder reads them).
        std::uint64_t at = pos_;
        for (;;) {
            at = nextFF(at);
            std::uint64_t after = at;
            // `at` stays on the first 0xFF of a run while `after` passes the fill bytes, so for FF
            // FF D9 the scan's data ends before both 0xFF bytes.
            while (byteAt(after) == 0xFF)
                ++after;
            const int following = byteAt(after);
            if (following < 0) {
                ended_ = true;
                return std::nullopt;
            }
            // FF 00 stands for a data byte of 0xFF and FF D0 to FF D7 are restarts; both belong to
            // the scan, so the search resumes behind them.
            if (following == 0x00 || (following >= 0xD0 && following <= 0xD7)) {
                at = after + 1;
                continue;
            }
            break;
        }
        segment.scanData = pos_;
        segment.scanDataSize = at - pos_;
        pos_ = at;
    }
    // As libjpeg looks for a marker: anything up to an 0xFF, fill bytes, and an 0xFF followed
    // by a zero outside a scan, are skipped.
    int marker = 0;
    for (;;) {
        const std::uint64_t ff = nextFF(pos_);
        // Stray bytes add up over the turns of the loop: in 12 34 FF 00 FF E1, two come before the
        // first 0xFF and FF 00 adds two more, so marker E1 carries 4. After a scan pos_ is already
        // on an 0xFF and nothing is added.
        segment.strayBytes += ff - pos_;
        pos_ = ff;
        while (byteAt(pos_) == 0xFF)
            ++pos_;
        marker = byteAt(pos_);
        if (marker < 0) {
            ended_ = true;
            return std::nullopt;
        }
        ++pos_;
        if (marker != 0)
            break;
        segment.strayBytes += 2;
    }
    segment.marker = std::uint8_t(marker);
    segment.body = pos_;
    const bool standalone =
        marker == 0x01 || marker == 0xD8 || marker == 0xD9 || (marker >= 0xD0 && marker <= 0xD7);
    // The end marker itself is still returned; the call after it returns nothing.
    if (marker == 0xD9)
        ended_ = true;
    if (standalone)
        return segment;
    const int high = byteAt(pos_);
    const int low = byteAt(pos_ + 1);
    if (high < 0 || low < 0) {
        ended_ = true;
        return std::nullopt;
    }
    const std::uint64_t length = std::uint64_t(high << 8 | low);
    // The length field counts its own two bytes, so 16 means a body of 14. Below 2 the subtraction
    // would wrap around, so the body is taken as empty.
    segment.bogusLength = length < 2;
    segment.body = pos_ + 2;
    segment.bodySize = length < 2 ? 0 : length - 2;
    // Both length bytes were read, so body is at most size_ and the subtraction cannot wrap.
    if (segment.bodySize > size_ - segment.body) {
        ended_ = true;
        return std::nullopt;
    }
    pos_ = segment.body + segment.bodySize;
    inScan_ = marker == 0xDA;
    return segment;
}

int jpegSegmentCount(const Bytes& bytes, int most) {
    JpegWalk walk(bytes);
    if (!walk.started())
        return 0;
    int count = 1; // the start-of-image marker
    // Stopping at most + 1 lets a caller tell "too many" from "exactly the limit" without walking
    // the rest: with `most` 1000, a result of 1001 means over the limit.
    while (count <= most && walk.next())
        ++count;
    return count;
}

std::optional<std::uint32_t> tiffTagCount(const Bytes& bytes, std::uint16_t tag) {
    std::uint8_t head[8];
    if (bytes.read(0, head, sizeof head) != sizeof head)
        return std::nullopt;
    const bool little = head[0] == 'I' && head[1] == 'I';
    if (!little && !(head[0] == 'M' && head[1] == 'M'))
        return std::nullopt;
    const auto u16 = [little](const std::uint8_t* p) {
        return little ? le16(p) : std::uint16_t((p[0] << 8) | p[1]);
    };
    const auto u32 = [little](const std::uint8_t* p) { return little ? le32(p) : be32(p); };
    if (u16(head + 2) != 42) // 43 is BigTIFF, whose entries are laid out otherwise
        return std::nullopt;
    const std::uint32_t directory = u32(head + 4);
    std::uint8_t count[2];
    if (bytes.read(directory, count, sizeof count) != sizeof count)
        return std::nullopt;
    const std::uint16_t entries = u16(count);
    for (std::uint32_t i = 0; i < entries; ++i) {
        std::uint8_t entry[12];
        // The entries follow the directory's 2-byte count, 12 bytes each. The sum is made in 64
        // bits because a directory offset near 4 GB would wrap in 32.
        if (bytes.read(std::uint64_t(directory) + 2 + 12 * i, entry, sizeof entry) != sizeof entry)
            return std::nullopt;
        if (u16(entry) == tag)
            return u32(entry + 4);
    }
    return std::nullopt;
}

} // namespace brimly::codec
