// SPDX-License-Identifier: GPL-3.0-or-later
// The ISO base media brands that name a HEIF file.
//
// Internal to the codec layer, and free of libvips. Any thread.
#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

namespace brimly::codec {

// ISO base media brands of HEIF files. Which codec a "mif1" file really uses is checked on
// its header: only HEVC-coded images are accepted.
inline bool isHeifBrand(std::string_view brand) {
    static constexpr std::string_view brands[] = {"heic", "heix", "heim", "heis", "hevc",
                                                  "hevx", "hevm", "hevs", "mif1", "msf1"};
    return std::find(std::begin(brands), std::end(brands), brand) != std::end(brands);
}

} // namespace brimly::codec
