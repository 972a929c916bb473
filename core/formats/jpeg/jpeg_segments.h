// SPDX-License-Identifier: GPL-3.0-or-later
// A JPEG's markers and the segments they start, walked as libjpeg reads them, without decoding.
//
// Internal to the codec layer, and free of libvips. Pure functions over bytes; any thread.
#pragma once

#include "containers.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace brimly::codec {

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

} // namespace brimly::codec
