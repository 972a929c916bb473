// SPDX-License-Identifier: GPL-3.0-or-later
#include "jpeg_segments.h"

#include <algorithm>

namespace brimly::codec {

JpegWalk::JpegWalk(const Bytes& bytes)
    : bytes_(bytes), memory_(bytes.memory()), size_(bytes.size()) {
    started_ = byteAt(0) == 0xFF && byteAt(1) == 0xD8;
    ended_ = !started_;
}

// Gives -1 past the end or when a read yields nothing, so a real 0xFF byte stays distinct from no
// byte. For input not in memory, it also leaves `window_` covering `offset`, which nextFF() relies
// on.
int JpegWalk::byteAt(std::uint64_t offset) {
    if (offset >= size_)
        return -1;
    if (memory_ != nullptr)
        return memory_[offset];
    if (offset < windowStart_ || offset >= windowStart_ + windowSize_) {
        window_.resize(64 * 1024);
        // The window starts at the byte asked for, so a forward walk refills it once per 64 KiB,
        // while a step back before its start reads again.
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
    // Called for its refill as much as its result: the window now holds `from`, so `left` is at
    // least 1 and each round advances.
    while (byteAt(from) >= 0) {
        const std::uint8_t* here = window_.data() + (from - windowStart_);
        const std::size_t left = std::size_t(windowStart_ + windowSize_ - from);
        if (const void* found = std::memchr(here, 0xFF, left))
            return from + std::uint64_t(static_cast<const std::uint8_t*>(found) - here);
        from += left;
    }
    return size_;
}

std::optional<JpegSegment> JpegWalk::next() {
    if (ended_)
        return std::nullopt;
    JpegSegment segment;
    if (inScan_) {
        // Entropy-coded data is handed out with the segment that follows it, not with its own scan
        // header.
        inScan_ = false;
        // Up to the next marker that is neither a stuffed byte nor a restart (after any fill
        // bytes, as the entropy decoder reads them).
        std::uint64_t at = pos_;
        for (;;) {
            at = nextFF(at);
            // `at` stays on the first 0xFF of a run, so fill bytes are left out of the scan data.
            // In 12 FF 00 34 FF FF D9 the scan is the first 4 bytes.
            std::uint64_t after = at;
            while (byteAt(after) == 0xFF)
                ++after;
            const int following = byteAt(after);
            if (following < 0) {
                ended_ = true;
                return std::nullopt;
            }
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
        // A skipped FF 00 counts as two stray bytes, but fill bytes before a marker count as none:
        // 41 FF 00 FF E1 gives 3.
        segment.strayBytes += 2;
    }
    segment.marker = std::uint8_t(marker);
    segment.body = pos_;
    const bool standalone =
        marker == 0x01 || marker == 0xD8 || marker == 0xD9 || (marker >= 0xD0 && marker <= 0xD7);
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
    // The length includes its own two bytes, so 0 or 1 is flagged and taken as an empty body, and
    // the walk goes on after it.
    segment.bogusLength = length < 2;
    segment.body = pos_ + 2;
    segment.bodySize = length < 2 ? 0 : length - 2;
    // Both length bytes were read, so `segment.body` is at most `size_` and the subtraction cannot
    // wrap.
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
    // Stops at `most` + 1, enough to show the limit is passed without walking the rest. The end
    // marker counts too.
    while (count <= most && walk.next())
        ++count;
    return count;
}

} // namespace brimly::codec
