// SPDX-License-Identifier: GPL-3.0-or-later
// ICC colour profiles as every format's source carries them. Pure functions over bytes; any thread.
#pragma once

#include <cstddef>
#include <cstdint>

namespace brimly::codec {

/// True when `profile` is an RGB matrix profile with sRGB's primaries, white point and tone
/// curves, so that pixels read with it and pixels read as plain sRGB are the same. A profile
/// with lookup tables, or one that cannot be read, is not taken for sRGB.
bool isSrgbProfile(const std::uint8_t* profile, std::size_t size);

} // namespace brimly::codec
