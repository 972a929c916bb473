// SPDX-License-Identifier: GPL-3.0-or-later
#include "jpeg_quality.h"

#include <algorithm>
#include <cstdlib>

namespace brimly {

// Scales the standard table to every quality from 1 to 100 and picks the one with the smallest sum
// of absolute differences, so a custom table still gets its nearest quality.
int jpegQuality(const std::vector<std::uint8_t>& jpeg) {
    // The standard luminance table (JPEG Annex K), in zigzag order as DQT stores it.
    static constexpr int standard[64] = {
        16, 11, 12,  14,  12,  10, 16, 14,  13,  14,  18,  17,  16, 19,  24,  40,
        26, 24, 22,  22,  24,  49, 35, 37,  29,  40,  58,  51,  61, 60,  57,  51,
        56, 55, 64,  72,  92,  78, 64, 68,  87,  69,  55,  56,  80, 109, 81,  87,
        95, 98, 103, 104, 103, 62, 77, 113, 121, 112, 100, 120, 92, 101, 103, 99};
    // Walks the markers up to the first quantization table of 8-bit precision.
    std::size_t i = 2;
    while (i + 4 <= jpeg.size() && jpeg[i] == 0xFF) {
        const int marker = jpeg[i + 1];
        const std::size_t length = (std::size_t(jpeg[i + 2]) << 8) | jpeg[i + 3];
        // The 65 bytes are one precision and table number byte, then 64 entries; a 16-bit table is
        // stepped over.
        if (marker == 0xDB && i + 4 + 65 <= jpeg.size() && (jpeg[i + 4] >> 4) == 0) {
            const std::uint8_t* table = &jpeg[i + 5];
            int best = 0;
            long bestError = -1;
            for (int q = 1; q <= 100; ++q) {
                const long scale = q < 50 ? 5000 / q : 200 - 2 * q;
                long error = 0;
                for (int k = 0; k < 64; ++k) {
                    // At quality 75 the scale is 50, so the first entry is (16 * 50 + 50) / 100 =
                    // 8; at 100 the scale is 0 and the clamp makes every entry 1.
                    const long expected = std::clamp((standard[k] * scale + 50) / 100, 1L, 255L);
                    error += std::labs(expected - long(table[k]));
                }
                // The strict comparison leaves a tie with the lower quality.
                if (bestError < 0 || error < bestError)
                    best = q, bestError = error;
            }
            return best;
        }
        // Entropy-coded data follows a scan header, so segment lengths no longer lead to the next
        // marker.
        if (marker == 0xDA || length < 2)
            break;
        // The length counts its own two bytes but not the marker's.
        i += 2 + length;
    }
    return 0;
}

} // namespace brimly
