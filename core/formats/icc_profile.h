// SPDX-License-Identifier: GPL-3.0-or-later
// ICC colour profiles as every format's source carries them. Pure functions over bytes; any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace brimly::codec {

/// True when `profile` is an RGB matrix profile with sRGB's primaries, white point and tone
/// curves, so that pixels read with it and pixels read as plain sRGB are the same. A profile
/// with lookup tables, or one that cannot be read, is not taken for sRGB.
bool isSrgbProfile(const std::uint8_t* profile, std::size_t size);

/// One piece of an ICC profile carried in numbered chunks, as a JPEG's APP2 segments carry it:
/// "ICC_PROFILE\0", the chunk's number, the count of chunks, then the chunk's data.
struct IccChunk {
    int number = 0;
    int count = 0;
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};

/// The chunk an APP2 segment's `body` (after its length) carries; nothing when it carries none.
std::optional<IccChunk> iccChunk(const std::uint8_t* body, std::size_t size);

/// The profile `chunks` make, joined in the order of their numbers; empty when there are none.
/// Nothing when they do not make one whole profile, the rule of libjpeg-turbo's
/// jpeg_read_icc_profile(): every chunk states the same count, not 0, and each number from 1 to
/// that count comes exactly once.
std::optional<std::vector<std::uint8_t>> joinedIccProfile(std::vector<IccChunk> chunks);

} // namespace brimly::codec
