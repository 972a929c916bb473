// SPDX-License-Identifier: GPL-3.0-or-later
// The segment walk of a kept JPEG and its lossless turn (TurboJPEG).
#include "jpeg_keep.h"
#include "containers.h"
#include "icc_profile.h"
#include "jpeg_segments.h"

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
constexpr std::uint8_t markerDHT = 0xC4;
constexpr std::uint8_t markerDQT = 0xDB;
constexpr std::uint8_t markerDRI = 0xDD;

bool isRestart(std::uint8_t marker) {
    return marker >= 0xD0 && marker <= 0xD7;
}

bool startsWith(const std::uint8_t* body, std::size_t size, std::string_view id) {
    return size >= id.size() && std::memcmp(body, id.data(), id.size()) == 0;
}

void append(std::vector<std::uint8_t>& out, const std::uint8_t* begin, std::size_t size) {
    out.insert(out.end(), begin, begin + size);
}

void appendSegment(std::vector<std::uint8_t>& out, std::uint8_t marker, const std::uint8_t* body,
                   std::size_t size) {
    const std::size_t length = size + 2;
    const std::uint8_t head[4] = {0xFF, marker, std::uint8_t(length >> 8),
                                  std::uint8_t(length & 0xFF)};
    append(out, head, 4);
    append(out, body, size);
}

// The bytes of an Adobe segment that libjpeg reads: "Adobe", version, two words of flags and the
// colour transform (0 for RGB, 1 for YCbCr).
constexpr std::size_t adobeSize = 12;

// One table as a DQT or DHT segment defines it: its class and slot, and its bytes (the byte that
// names them included), exactly as long as its definition.
enum class TableClass { Quantisation, DcHuffman, AcHuffman };

struct Table {
    TableClass kind = TableClass::Quantisation;
    int slot = 0;
    const std::uint8_t* bytes = nullptr;
    std::size_t size = 0;
    bool used = false; ///< a later scan decodes with it

    bool sameAs(const Table& other) const {
        return size == other.size && std::memcmp(bytes, other.bytes, size) == 0;
    }
};

// The tables of a DQT or DHT body, or nothing when it is not exactly a run of whole tables
// (libjpeg refuses such a segment).
std::optional<std::vector<Table>> tablesOf(std::uint8_t marker, const std::uint8_t* body,
                                           std::size_t size) {
    std::vector<Table> tables;
    std::size_t at = 0;
    while (at < size) {
        Table t;
        t.bytes = body + at;
        const int kind = body[at] >> 4;
        t.slot = body[at] & 0x0F;
        if (t.slot > 3 || kind > 1)
            return std::nullopt;
        if (marker == markerDQT) {
            t.kind = TableClass::Quantisation;
            t.size = 1 + 64 * std::size_t(kind + 1); // 8- or 16-bit entries
        } else {
            t.kind = kind == 0 ? TableClass::DcHuffman : TableClass::AcHuffman;
            if (size - at < 17)
                return std::nullopt;
            std::size_t codes = 0;
            for (int i = 1; i <= 16; ++i)
                codes += body[at + std::size_t(i)];
            if (codes > 256)
                return std::nullopt;
            t.size = 17 + codes;
        }
        if (t.size > size - at)
            return std::nullopt;
        at += t.size;
        tables.push_back(t);
    }
    return tables;
}

// What a JPEG's decode reads, in the order of the file: table segments, the frame, restart
// intervals and scans.
struct Part {
    std::uint8_t marker = 0;
    const std::uint8_t* body = nullptr;
    std::size_t bodySize = 0;
    std::vector<std::size_t> tables; ///< of a DQT or DHT segment, into Layout::tables
    const std::uint8_t* scanData = nullptr;
    std::size_t scanDataSize = 0;
    bool used = true; ///< for a restart interval: a later scan runs with it
};

struct Layout {
    std::vector<Part> parts;
    std::vector<Table> tables;
    std::uint8_t frameMarker = 0;
    int precision = 0;
    std::vector<int> componentIds;
    std::vector<int> quantSlots;       ///< of each component of the frame
    bool jfif = false;                 ///< a JFIF segment libjpeg reads as one
    std::optional<int> adobeTransform; ///< of the last Adobe segment libjpeg reads as one
    bool metadata = false;             ///< any other application segment, or a comment
    bool jfifWithMore = false;         ///< a JFIF segment of more than its 14 bytes
    bool strayBytes = false;           ///< bytes outside any segment
    std::vector<IccChunk> icc;
    std::size_t end = 0; ///< just after the end marker
};

bool isFrame(std::uint8_t marker) {
    return marker == 0xC0 || marker == 0xC1 || marker == 0xC2; // Huffman: sequential, progressive
}

// Marks the tables and restart interval a scan decodes with, as libjpeg takes them: each
// component's quantisation table when the component first appears in a scan (later
// definitions of that slot do not reach it), the Huffman tables at the start of every scan
// (a progressive DC refinement needs none, an AC scan only its AC table). False for a scan
// header that does not match the frame.
bool markScan(Layout& layout, const Part& scan, const std::array<int, 12>& current,
              std::vector<bool>& seen, int restart) {
    const std::uint8_t* b = scan.body;
    const std::size_t n = scan.bodySize == 0 ? 0 : b[0];
    if (n < 1 || n > 4 || scan.bodySize != 1 + 2 * n + 3)
        return false;
    const int ss = b[1 + 2 * n];
    const int ah = b[3 + 2 * n] >> 4;
    const bool progressive = layout.frameMarker == 0xC2;
    const auto mark = [&](int index) {
        if (index >= 0)
            layout.tables[std::size_t(index)].used = true;
    };
    std::vector<bool> inScan(layout.componentIds.size(), false);
    for (std::size_t i = 0; i < n; ++i) {
        const auto id =
            std::find(layout.componentIds.begin(), layout.componentIds.end(), b[1 + 2 * i]);
        if (id == layout.componentIds.end())
            return false;
        const auto c = std::size_t(id - layout.componentIds.begin());
        const int dc = b[2 + 2 * i] >> 4;
        const int ac = b[2 + 2 * i] & 0x0F;
        if (inScan[c] || dc > 3 || ac > 3)
            return false;
        inScan[c] = true;
        if (!seen[c]) {
            seen[c] = true;
            const int q = current[std::size_t(layout.quantSlots[c])];
            if (q < 0)
                return false; // libjpeg stops: no such table
            mark(q);
        }
        if (!progressive || (ss == 0 && ah == 0))
            mark(current[std::size_t(4 + dc)]);
        if (!progressive || ss != 0)
            mark(current[std::size_t(8 + ac)]);
    }
    if (restart >= 0)
        layout.parts[std::size_t(restart)].used = true;
    return true;
}

// Where a table's slot lies among the decoder's twelve (quantisation, DC, AC).
std::size_t slotIndex(const Table& t) {
    return std::size_t(4 * int(t.kind) + t.slot);
}

// The parts of the JPEG in `data` and which tables its scans decode with. Nothing for what
// libjpeg would refuse or could read otherwise than the walk: no start marker, a marker out of
// place or of a kind not known here (arithmetic coding, hierarchical frames, DNL), a segment
// with a length below its own two bytes, tables that do not fill their segment exactly, a frame
// or scan header not of its defined length, a scan before the frame or not matching it, a cut-off
// segment or scan, or no end marker.
std::optional<Layout> layoutOf(const std::uint8_t* data, std::size_t size) {
    if (data == nullptr || size < 4)
        return std::nullopt;
    const Bytes bytes(data, size);
    JpegWalk walk(bytes);
    if (!walk.started())
        return std::nullopt;
    Layout layout;
    std::array<int, 12> current; // the table in each slot, into layout.tables; -1 for none
    current.fill(-1);
    std::vector<bool> seen; // each component of the frame has been in a scan
    int restart = -1;       // the restart interval in force, into layout.parts
    bool scanned = false;
    while (const auto segment = walk.next()) {
        const std::uint8_t marker = segment->marker;
        const std::uint8_t* body = data + segment->body;
        const auto bodySize = std::size_t(segment->bodySize);
        layout.strayBytes = layout.strayBytes || segment->strayBytes != 0;
        if (segment->scanDataSize != 0) {
            layout.parts.back().scanData = data + segment->scanData;
            layout.parts.back().scanDataSize = std::size_t(segment->scanDataSize);
        }
        if (marker == markerEOI) {
            if (!scanned)
                return std::nullopt;
            layout.end = std::size_t(walk.position());
            return layout;
        }
        if (segment->bogusLength || marker == 0x01 || isRestart(marker) || marker == markerSOI)
            return std::nullopt;
        Part part;
        part.marker = marker;
        part.body = body;
        part.bodySize = bodySize;
        if (isFrame(marker)) {
            // Precision, height, width, component count, then each component's id, sampling
            // and quantisation table.
            const std::size_t n = bodySize >= 6 ? body[5] : 0;
            if (layout.frameMarker != 0 || n == 0 || bodySize != 6 + 3 * n || be16(body + 1) == 0 ||
                be16(body + 3) == 0)
                return std::nullopt;
            layout.frameMarker = marker;
            layout.precision = body[0];
            for (std::size_t i = 0; i < n; ++i) {
                const int id = body[6 + 3 * i];
                const int slot = body[8 + 3 * i];
                if (slot > 3 || std::find(layout.componentIds.begin(), layout.componentIds.end(),
                                          id) != layout.componentIds.end())
                    return std::nullopt;
                layout.componentIds.push_back(id);
                layout.quantSlots.push_back(slot);
            }
            seen.assign(n, false);
        } else if (marker == markerDQT || marker == markerDHT) {
            const auto tables = tablesOf(marker, body, bodySize);
            if (!tables)
                return std::nullopt;
            for (const Table& t : *tables) {
                current[slotIndex(t)] = int(layout.tables.size());
                part.tables.push_back(layout.tables.size());
                layout.tables.push_back(t);
            }
        } else if (marker == markerDRI) {
            if (bodySize != 2)
                return std::nullopt;
            part.used = false;
            restart = int(layout.parts.size());
        } else if (marker == markerSOS) {
            if (layout.frameMarker == 0 || !markScan(layout, part, current, seen, restart))
                return std::nullopt;
            scanned = true;
        } else {
            if (marker == 0xE0 && startsWith(body, bodySize, {"JFIF\0", 5}) && bodySize >= 14) {
                // JFIF 1.x: identifier, version, unit, densities and a thumbnail's size.
                layout.jfif = true;
                layout.jfifWithMore =
                    layout.jfifWithMore || bodySize != 14 || body[12] != 0 || body[13] != 0;
            } else if (marker == 0xEE && startsWith(body, bodySize, "Adobe") &&
                       bodySize >= adobeSize) {
                layout.adobeTransform = body[adobeSize - 1];
                layout.metadata = layout.metadata || bodySize != adobeSize;
            } else if ((marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE) {
                // Every other application segment, and every comment, is metadata.
                layout.metadata = true;
                if (const auto chunk = marker == 0xE2 ? iccChunk(body, bodySize) : std::nullopt)
                    layout.icc.push_back(*chunk);
            } else {
                return std::nullopt;
            }
            continue;
        }
        layout.parts.push_back(std::move(part));
    }
    return std::nullopt;
}

// How libjpeg reads three components: as YCbCr where a JFIF segment says so, else as an Adobe
// segment says (0 RGB, 1 YCbCr, anything else a warning), else RGB only for the component ids
// 'R', 'G', 'B'. Nothing for a transform it warns about.
std::optional<bool> readAsRgb(bool jfif, std::optional<int> adobeTransform, bool rgbIds) {
    if (jfif)
        return false;
    if (adobeTransform) {
        if (*adobeTransform > 1)
            return std::nullopt;
        return *adobeTransform == 0;
    }
    return rgbIds;
}

} // namespace

std::optional<JpegEssentials> jpegEssentials(const std::uint8_t* data, std::size_t size,
                                             int pixelsPerInch) {
    const auto layout = layoutOf(data, size);
    if (!layout || layout->strayBytes || layout->precision != 8)
        return std::nullopt;
    const auto components = int(layout->componentIds.size());
    if (components != 1 && components != 3)
        return std::nullopt;
    JpegEssentials kept;
    kept.components = components;
    kept.data.reserve(size);
    kept.data.push_back(0xFF);
    kept.data.push_back(markerSOI);
    if (pixelsPerInch != 0) {
        const auto jfif = jfifSegment(pixelsPerInch);
        append(kept.data, jfif.data(), jfif.size());
    }
    if (components == 3) {
        // An Adobe segment only where the copy would otherwise be read in other colours; with a
        // JFIF segment, which takes precedence, RGB cannot be said at all.
        const auto& ids = layout->componentIds;
        const bool rgbIds = ids[0] == 'R' && ids[1] == 'G' && ids[2] == 'B';
        const auto sourceRgb = readAsRgb(layout->jfif, layout->adobeTransform, rgbIds);
        const bool copyRgb = pixelsPerInch == 0 && rgbIds;
        if (!sourceRgb)
            return std::nullopt;
        if (*sourceRgb != copyRgb) {
            if (pixelsPerInch != 0)
                return std::nullopt;
            const std::uint8_t adobe[adobeSize] = {
                'A', 'd', 'o', 'b', 'e', 0, 100, 0, 0, 0, 0, std::uint8_t(*sourceRgb ? 0 : 1)};
            appendSegment(kept.data, 0xEE, adobe, adobeSize);
        }
    }
    // Each table once, where the file defines it, when a scan decodes with it and the copy does
    // not already hold it in that slot; a restart interval where it changes what the copy has.
    std::array<const Table*, 12> held{};
    int restartInterval = 0;
    std::vector<std::uint8_t> body;
    for (const Part& part : layout->parts) {
        switch (part.marker) {
        case markerDQT:
        case markerDHT:
            body.clear();
            for (const std::size_t index : part.tables) {
                const Table& t = layout->tables[index];
                const Table*& slot = held[slotIndex(t)];
                if (!t.used || (slot != nullptr && slot->sameAs(t)))
                    continue;
                slot = &t;
                append(body, t.bytes, t.size);
            }
            if (!body.empty())
                appendSegment(kept.data, part.marker, body.data(), body.size());
            break;
        case markerDRI:
            if (part.used && be16(part.body) != restartInterval) {
                restartInterval = be16(part.body);
                appendSegment(kept.data, part.marker, part.body, part.bodySize);
            }
            break;
        case markerSOS:
            appendSegment(kept.data, part.marker, part.body, part.bodySize);
            append(kept.data, part.scanData, part.scanDataSize);
            break;
        default: // the frame
            appendSegment(kept.data, part.marker, part.body, part.bodySize);
            break;
        }
    }
    kept.data.push_back(0xFF);
    kept.data.push_back(markerEOI);
    auto profile = joinedIccProfile(layout->icc);
    if (!profile)
        return std::nullopt; // the colours it was meant to be read with are not known
    kept.profile = std::move(*profile);
    return kept;
}

bool jpegCarriesNoMetadata(const std::uint8_t* data, std::size_t size) {
    const auto layout = layoutOf(data, size);
    return layout && !layout->metadata && !layout->jfifWithMore && !layout->strayBytes &&
           layout->end == size &&
           std::all_of(layout->tables.begin(), layout->tables.end(),
                       [](const Table& t) { return t.used; });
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
    const bool quarter = quarterTurn(orientation);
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

} // namespace brimly::codec
