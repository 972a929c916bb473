// SPDX-License-Identifier: GPL-3.0-or-later
// Whether an ICC profile is sRGB's own, for the sources of every format.
#include "icc_profile.h"
#include "containers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

namespace brimly::codec {

namespace {

// A tag's data in a profile; nothing when the tag is missing or lies outside the profile.
std::optional<std::pair<const std::uint8_t*, std::size_t>>
tagData(const std::uint8_t* profile, std::size_t size, std::string_view signature) {
    const std::uint32_t count = be32(profile + 128);
    if (count > (size - 132) / 12)
        return std::nullopt;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t* entry = profile + 132 + 12 * std::size_t(i);
        if (std::memcmp(entry, signature.data(), 4) != 0)
            continue;
        const std::uint32_t offset = be32(entry + 4);
        const std::uint32_t length = be32(entry + 8);
        if (offset > size || length > size - offset || length < 8)
            return std::nullopt;
        return std::pair{profile + offset, std::size_t(length)};
    }
    return std::nullopt;
}

double s15Fixed16(const std::uint8_t* p) {
    return double(std::int32_t(be32(p))) / 65536.0;
}

bool xyzNear(const std::uint8_t* profile, std::size_t size, std::string_view signature,
             const std::array<double, 3>& expected) {
    const auto tag = tagData(profile, size, signature);
    if (!tag || tag->second < 20 || std::memcmp(tag->first, "XYZ ", 4) != 0)
        return false;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(s15Fixed16(tag->first + 8 + 4 * i) - expected[std::size_t(i)]) > 0.003)
            return false;
    }
    return true;
}

double srgbToLinear(double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// The tone curve of a 'curv' or 'para' tag at x in 0…1; nothing for a curve not read here.
std::optional<double> curveAt(const std::uint8_t* tag, std::size_t size, double x) {
    if (std::memcmp(tag, "curv", 4) == 0 && size >= 12) {
        const std::uint32_t n = be32(tag + 8);
        if (n < 2 || n > (size - 12) / 2)
            return std::nullopt; // identity or a pure gamma: not sRGB's curve
        const double at = x * double(n - 1);
        const auto i = std::min<std::size_t>(std::size_t(at), n - 2);
        const double a = be16(tag + 12 + 2 * i) / 65535.0;
        const double b = be16(tag + 12 + 2 * (i + 1)) / 65535.0;
        return a + (b - a) * (at - double(i));
    }
    if (std::memcmp(tag, "para", 4) == 0 && size >= 12) {
        static constexpr int parameters[5] = {1, 3, 4, 5, 7};
        const int type = be16(tag + 8);
        if (type > 4 || size < 12 + 4 * std::size_t(parameters[type]))
            return std::nullopt;
        double p[7] = {};
        for (int i = 0; i < parameters[type]; ++i)
            p[i] = s15Fixed16(tag + 12 + 4 * i);
        const double g = p[0], a = p[1], b = p[2], c = p[3], d = p[4], e = p[5], f = p[6];
        switch (type) {
        case 0:
            return std::pow(x, g);
        case 1:
            return x >= -b / a ? std::pow(a * x + b, g) : 0.0;
        case 2:
            return x >= -b / a ? std::pow(a * x + b, g) + c : c;
        case 3:
            return x >= d ? std::pow(a * x + b, g) : c * x;
        default:
            return x >= d ? std::pow(a * x + b, g) + e : c * x + f;
        }
    }
    return std::nullopt;
}

bool srgbCurve(const std::uint8_t* profile, std::size_t size, std::string_view signature) {
    const auto tag = tagData(profile, size, signature);
    if (!tag)
        return false;
    // Within a fifth of an 8-bit level in linear light at every 64th step; a gamma of 2.2
    // differs from sRGB's curve by far more in the shadows.
    for (int i = 0; i <= 64; ++i) {
        const double x = i / 64.0;
        const auto y = curveAt(tag->first, tag->second, x);
        if (!y || !std::isfinite(*y) || std::abs(*y - srgbToLinear(x)) > 0.2 / 255.0)
            return false;
    }
    return true;
}

} // namespace

bool isSrgbProfile(const std::uint8_t* profile, std::size_t size) {
    if (profile == nullptr || size < 132 || be32(profile) > size)
        return false;
    size = be32(profile);
    if (size < 132 || std::memcmp(profile + 16, "RGB ", 4) != 0 ||
        std::memcmp(profile + 20, "XYZ ", 4) != 0)
        return false;
    // Lookup tables would be used in place of the matrix, whatever they hold.
    for (const char* table : {"A2B0", "A2B1", "A2B2"}) {
        if (tagData(profile, size, table))
            return false;
    }
    // sRGB's primaries adapted to D50, as the profile connection space has them; the white
    // point is D50, or D65 in version 2 profiles that state the original white.
    static constexpr std::array<double, 3> red{0.4361, 0.2225, 0.0139};
    static constexpr std::array<double, 3> green{0.3851, 0.7169, 0.0971};
    static constexpr std::array<double, 3> blue{0.1431, 0.0606, 0.7141};
    if (!xyzNear(profile, size, "rXYZ", red) || !xyzNear(profile, size, "gXYZ", green) ||
        !xyzNear(profile, size, "bXYZ", blue))
        return false;
    if (!xyzNear(profile, size, "wtpt", {0.9642, 1.0, 0.8249}) &&
        !xyzNear(profile, size, "wtpt", {0.9505, 1.0, 1.0891}))
        return false;
    return srgbCurve(profile, size, "rTRC") && srgbCurve(profile, size, "gTRC") &&
           srgbCurve(profile, size, "bTRC");
}

std::optional<IccChunk> iccChunk(const std::uint8_t* body, std::size_t size) {
    constexpr std::string_view id{"ICC_PROFILE\0", 12};
    if (body == nullptr || size < id.size() + 2 || std::memcmp(body, id.data(), id.size()) != 0)
        return std::nullopt;
    return IccChunk{body[id.size()], body[id.size() + 1], body + id.size() + 2,
                    size - id.size() - 2};
}

std::optional<std::vector<std::uint8_t>> joinedIccProfile(std::vector<IccChunk> chunks) {
    std::vector<std::uint8_t> profile;
    if (chunks.empty())
        return profile;
    std::sort(chunks.begin(), chunks.end(),
              [](const IccChunk& a, const IccChunk& b) { return a.number < b.number; });
    const int count = chunks.front().count;
    if (count == 0 || chunks.size() != std::size_t(count))
        return std::nullopt;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        if (chunks[i].count != count || chunks[i].number != int(i) + 1)
            return std::nullopt;
        profile.insert(profile.end(), chunks[i].data, chunks[i].data + chunks[i].size);
    }
    return profile;
}

} // namespace brimly::codec
