// SPDX-License-Identifier: GPL-3.0-or-later
// The segment walk of a kept JPEG, its lossless turn (TurboJPEG) and the sRGB profile test.
#include "jpeg_keep.h"
#include "containers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include <turbojpeg.h>

namespace brimly::codec {

namespace {

constexpr std::uint8_t markerSOI = 0xD8;
constexpr std::uint8_t markerEOI = 0xD9;
constexpr std::uint8_t markerSOS = 0xDA;

bool isRestart(std::uint8_t marker) {
    return marker >= 0xD0 && marker <= 0xD7;
}

bool startsWith(const std::uint8_t* body, std::size_t size, std::string_view id) {
    return size >= id.size() && std::memcmp(body, id.data(), id.size()) == 0;
}

// One segment: its marker and its body (after the two length bytes).
struct Segment {
    std::uint8_t marker = 0;
    const std::uint8_t* body = nullptr;
    std::size_t bodySize = 0;
};

// What the walk does with each part of the file; the walk itself only finds the parts.
struct Walker {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos = 2;

    // The next marker, after any fill bytes; 0 when the file does not go on with a marker.
    std::uint8_t nextMarker() {
        if (pos >= size || data[pos] != 0xFF)
            return 0;
        while (pos < size && data[pos] == 0xFF)
            ++pos;
        if (pos >= size)
            return 0;
        return data[pos++];
    }

    // The segment whose marker was just read; nothing when it is cut off.
    std::optional<Segment> segment(std::uint8_t marker) {
        if (size - pos < 2)
            return std::nullopt;
        const std::size_t length = be16(data + pos);
        if (length < 2 || length > size - pos)
            return std::nullopt;
        Segment s{marker, data + pos + 2, length - 2};
        pos += length;
        return s;
    }

    // The entropy-coded data after a scan header, restart markers included: up to the next
    // marker that is neither a stuffed byte nor a restart. Nothing when the file ends first.
    std::optional<std::pair<const std::uint8_t*, std::size_t>> scanData() {
        const std::size_t start = pos;
        while (pos + 1 < size) {
            if (data[pos] != 0xFF) {
                ++pos;
                continue;
            }
            const std::uint8_t next = data[pos + 1];
            if (next == 0x00 || isRestart(next)) {
                pos += 2;
                continue;
            }
            return std::pair{data + start, pos - start};
        }
        return std::nullopt;
    }
};

void append(std::vector<std::uint8_t>& out, const std::uint8_t* begin, std::size_t size) {
    out.insert(out.end(), begin, begin + size);
}

void appendSegment(std::vector<std::uint8_t>& out, const Segment& s) {
    const std::size_t length = s.bodySize + 2;
    const std::uint8_t head[4] = {0xFF, s.marker, std::uint8_t(length >> 8),
                                  std::uint8_t(length & 0xFF)};
    append(out, head, 4);
    append(out, s.body, s.bodySize);
}

// ICC profiles in JPEG: "ICC_PROFILE\0", the chunk's number (from 1) and the count of chunks.
constexpr std::string_view iccId{"ICC_PROFILE\0", 12};

struct IccChunk {
    int number = 0;
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};

std::vector<std::uint8_t> joinedProfile(std::vector<IccChunk> chunks) {
    std::sort(chunks.begin(), chunks.end(),
              [](const IccChunk& a, const IccChunk& b) { return a.number < b.number; });
    std::vector<std::uint8_t> profile;
    for (const auto& chunk : chunks)
        append(profile, chunk.data, chunk.size);
    return profile;
}

} // namespace

std::array<std::uint8_t, 18> jfifSegment(int pixelsPerInch) {
    const auto high = std::uint8_t(pixelsPerInch >> 8);
    const auto low = std::uint8_t(pixelsPerInch & 0xFF);
    return {0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 1, high, low, high, low, 0, 0};
}

std::optional<JpegEssentials> jpegEssentials(const std::uint8_t* data, std::size_t size,
                                             int pixelsPerInch) {
    if (data == nullptr || size < 4 || data[0] != 0xFF || data[1] != markerSOI)
        return std::nullopt;
    JpegEssentials kept;
    kept.data.reserve(size);
    kept.data.push_back(0xFF);
    kept.data.push_back(markerSOI);
    if (pixelsPerInch != 0) {
        const auto jfif = jfifSegment(pixelsPerInch);
        append(kept.data, jfif.data(), jfif.size());
    }
    std::vector<IccChunk> icc;
    bool frame = false;
    bool scanned = false;
    Walker walk{data, size};
    for (;;) {
        const std::uint8_t marker = walk.nextMarker();
        if (marker == markerEOI) {
            if (!scanned)
                return std::nullopt;
            kept.data.push_back(0xFF);
            kept.data.push_back(markerEOI);
            break;
        }
        if (marker == 0 || marker == 0x01 || isRestart(marker) || marker == markerSOI)
            return std::nullopt; // not a marker, or one that stands alone out of place
        const auto segment = walk.segment(marker);
        if (!segment)
            return std::nullopt;
        switch (marker) {
        case 0xC0: // baseline
        case 0xC1: // extended sequential, Huffman
        case 0xC2: // progressive, Huffman
        {
            // Precision, height, width, component count.
            if (frame || segment->bodySize < 6)
                return std::nullopt;
            const int components = segment->body[5];
            if (segment->body[0] != 8 || be16(segment->body + 1) == 0 ||
                be16(segment->body + 3) == 0 || (components != 1 && components != 3))
                return std::nullopt;
            frame = true;
            kept.components = components;
            appendSegment(kept.data, *segment);
            break;
        }
        case 0xC4: // Huffman tables
        case 0xDB: // quantisation tables
        case 0xDD: // restart interval
            appendSegment(kept.data, *segment);
            break;
        case markerSOS: {
            if (!frame)
                return std::nullopt;
            appendSegment(kept.data, *segment);
            const auto entropy = walk.scanData();
            if (!entropy)
                return std::nullopt;
            append(kept.data, entropy->first, entropy->second);
            scanned = true;
            break;
        }
        case 0xEE: // Adobe: how the components are coded
            if (startsWith(segment->body, segment->bodySize, "Adobe") && segment->bodySize >= 12) {
                kept.adobeNotYCbCr = segment->body[11] != 1;
                appendSegment(kept.data, *segment);
            }
            break;
        case 0xE2:
            if (startsWith(segment->body, segment->bodySize, iccId) &&
                segment->bodySize > iccId.size() + 2)
                icc.push_back({segment->body[iccId.size()], segment->body + iccId.size() + 2,
                               segment->bodySize - iccId.size() - 2});
            break;
        case 0xFE: // comment
            break;
        default:
            if (marker >= 0xE0 && marker <= 0xEF)
                break; // every other application segment is metadata
            return std::nullopt;
        }
    }
    // A JFIF header takes precedence over an Adobe segment, so one stated for a file whose
    // Adobe segment says RGB would change its colours.
    if (pixelsPerInch != 0 && kept.components == 3 && kept.adobeNotYCbCr)
        return std::nullopt;
    kept.profile = joinedProfile(std::move(icc));
    return kept;
}

bool jpegCarriesNoMetadata(const std::uint8_t* data, std::size_t size) {
    if (data == nullptr || size < 4 || data[0] != 0xFF || data[1] != markerSOI)
        return false;
    Walker walk{data, size};
    for (;;) {
        const std::uint8_t marker = walk.nextMarker();
        if (marker == markerEOI)
            return walk.pos == size;
        if (marker == 0)
            return false;
        const auto segment = walk.segment(marker);
        if (!segment)
            return false;
        if (marker == 0xE0) {
            // JFIF 1.x with no thumbnail: identifier, version, unit, densities, 0 × 0.
            if (!startsWith(segment->body, segment->bodySize, {"JFIF\0", 5}) ||
                segment->bodySize != 14 || segment->body[12] != 0 || segment->body[13] != 0)
                return false;
        } else if (marker == 0xEE) {
            if (!startsWith(segment->body, segment->bodySize, "Adobe"))
                return false;
        } else if ((marker >= 0xE1 && marker <= 0xEF) || marker == 0xFE) {
            return false;
        } else if (marker == markerSOS && !walk.scanData()) {
            return false;
        }
    }
}

std::optional<std::vector<std::uint8_t>> turnedUpright(const std::uint8_t* data, std::size_t size,
                                                       int orientation) {
    static constexpr TJXOP operations[9] = {TJXOP_NONE,   TJXOP_NONE,       TJXOP_HFLIP,
                                            TJXOP_ROT180, TJXOP_VFLIP,      TJXOP_TRANSPOSE,
                                            TJXOP_ROT90,  TJXOP_TRANSVERSE, TJXOP_ROT270};
    if (orientation < 2 || orientation > 8 || data == nullptr || size == 0)
        return std::nullopt;
    tjhandle handle = tjInitTransform();
    if (handle == nullptr)
        return std::nullopt;
    tjtransform transform{};
    transform.op = operations[orientation];
    transform.options = TJXOPT_PERFECT | TJXOPT_COPYNONE | TJXOPT_PROGRESSIVE;
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    const int status = tjTransform(handle, data, static_cast<unsigned long>(size), 1, &out,
                                   &outSize, &transform, TJFLAG_STOPONWARNING);
    std::optional<std::vector<std::uint8_t>> turned;
    if (status == 0 && out != nullptr && outSize > 0)
        turned.emplace(out, out + outSize);
    tjFree(out);
    tjDestroy(handle);
    return turned;
}

namespace {

// The component planes of a JPEG as its inverse transform decodes them, each of its own size.
struct Planes {
    int width = 0;
    int height = 0;
    int subsampling = -1;
    std::array<int, 3> planeWidth{};
    std::array<int, 3> planeHeight{};
    std::array<std::vector<std::uint8_t>, 3> samples;
};

std::optional<Planes> decodedPlanes(tjhandle handle, const std::uint8_t* data, std::size_t size) {
    Planes p;
    int colourspace = 0;
    if (tjDecompressHeader3(handle, data, static_cast<unsigned long>(size), &p.width, &p.height,
                            &p.subsampling, &colourspace) != 0 ||
        p.subsampling < 0 || p.subsampling == TJSAMP_GRAY || colourspace != TJCS_YCbCr)
        return std::nullopt;
    std::array<unsigned char*, 3> pointers{};
    std::array<int, 3> strides{};
    for (int c = 0; c < 3; ++c) {
        const auto i = std::size_t(c);
        strides[i] = tjPlaneWidth(c, p.width, p.subsampling);
        const int rows = tjPlaneHeight(c, p.height, p.subsampling);
        if (strides[i] < 1 || rows < 1)
            return std::nullopt;
        p.samples[i].resize(std::size_t(strides[i]) * std::size_t(rows));
        pointers[i] = p.samples[i].data();
        // The samples that stand for the picture; the rest pads it to whole chroma samples.
        const int across = c == 0 ? 1 : tjMCUWidth[p.subsampling] / 8;
        const int down = c == 0 ? 1 : tjMCUHeight[p.subsampling] / 8;
        p.planeWidth[i] = (p.width + across - 1) / across;
        p.planeHeight[i] = (p.height + down - 1) / down;
    }
    if (tjDecompressToYUVPlanes(handle, data, static_cast<unsigned long>(size), pointers.data(),
                                p.width, strides.data(), p.height, TJFLAG_ACCURATEDCT) != 0)
        return std::nullopt;
    for (int c = 0; c < 3; ++c) // repacked to their own widths
        for (int y = 0; y < p.planeHeight[std::size_t(c)]; ++y)
            std::memmove(p.samples[std::size_t(c)].data() +
                             std::size_t(y) * std::size_t(p.planeWidth[std::size_t(c)]),
                         p.samples[std::size_t(c)].data() +
                             std::size_t(y) * std::size_t(strides[std::size_t(c)]),
                         std::size_t(p.planeWidth[std::size_t(c)]));
    return p;
}

// Where the stored sample (x, y) of a w × h plane lands once turned for `orientation`.
std::pair<int, int> turnedPosition(int x, int y, int w, int h, int orientation) {
    switch (orientation) {
    case 2:
        return {w - 1 - x, y};
    case 3:
        return {w - 1 - x, h - 1 - y};
    case 4:
        return {x, h - 1 - y};
    case 5:
        return {y, x};
    case 6:
        return {h - 1 - y, x};
    case 7:
        return {h - 1 - y, w - 1 - x};
    case 8:
        return {y, w - 1 - x};
    default:
        return {x, y};
    }
}

} // namespace

int largestTurnedPlaneDifference(const std::uint8_t* source, std::size_t sourceSize,
                                 const std::uint8_t* turned, std::size_t turnedSize,
                                 int orientation) {
    if (orientation < 2 || orientation > 8 || source == nullptr || turned == nullptr)
        return -1;
    tjhandle handle = tjInitDecompress();
    if (handle == nullptr)
        return -1;
    const auto a = decodedPlanes(handle, source, sourceSize);
    const auto b = decodedPlanes(handle, turned, turnedSize);
    tjDestroy(handle);
    if (!a || !b)
        return -1;
    const bool quarter = orientation >= 5;
    int most = 0;
    for (std::size_t c = 0; c < 3; ++c) {
        const int w = a->planeWidth[c];
        const int h = a->planeHeight[c];
        if (b->planeWidth[c] != (quarter ? h : w) || b->planeHeight[c] != (quarter ? w : h))
            return -1;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const auto [tx, ty] = turnedPosition(x, y, w, h, orientation);
                const int d =
                    std::abs(int(a->samples[c][std::size_t(y) * std::size_t(w) + x]) -
                             int(b->samples[c][std::size_t(ty) * std::size_t(b->planeWidth[c]) +
                                               std::size_t(tx)]));
                most = std::max(most, d);
            }
        }
    }
    return most;
}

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

} // namespace brimly::codec
