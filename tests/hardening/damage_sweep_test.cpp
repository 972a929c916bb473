// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded damage sweep: small clean files of every input format and kind are damaged with bit
// flips, inserted, deleted and overwritten bytes and truncations, and each damaged file is
// fitted losslessly at its own size. A copy that differs from the clean file's copy may only be
// made when no independent decoder (djpeg, tiffinfo, PIL, ImageMagick) finds the file damaged
// either: otherwise the engine has handed out pixels the file does not hold.
//
// Each kind prints one line: how many damaged files gave the clean file's copy, were refused,
// changed undetectably (every independent decoder silent too), or were falsely verified.
// BRIMLY_DAMAGE_SEED (default 1) and BRIMLY_DAMAGE_COUNT (damaged files per kind, default 16)
// make longer runs; falsely verified files are kept in damage-sweep-failures/ in the working
// folder.
//
// Sealed/ damages the compressed data of PNGs and TIFFs and then rewrites what the container
// checks itself (chunk lengths and CRCs, strip byte counts and offsets), so that only the
// compressed stream's own checks can see the damage. RealSize/ sweeps a sample of kinds drawn
// at 1536 × 1024, BRIMLY_DAMAGE_REAL_COUNT damaged files per kind (default 3).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "crafted_files.h"
#include "fixtures.h"
#include "hostile_files.h"
#include "image_fitter.h"

namespace brimly::test {
namespace {

namespace fs = std::filesystem;
using hostile::Bytes;

// ---- clean files --------------------------------------------------------------------------

// Each kind is made in a folder holding base.png (an 8-bit RGB photo) and alpha.png (the same
// with a transparent half) by a shell command that writes `out`.
struct Kind {
    const char* name;
    const char* extension;
    const char* command;
};

#define CONVERT "/usr/bin/convert "
#define PPM CONVERT "base.png ppm:base.ppm && "
#define TIF CONVERT "base.png -compress none base.tif && "
#define BW                                                                                         \
    CONVERT "base.png -colorspace gray -threshold 50% -type bilevel -depth 1 -compress none "      \
            "bw.tif && "

const Kind kinds[] = {
    {"jpeg_420", "jpg", PPM "cjpeg -quality 90 -outfile out base.ppm"},
    {"jpeg_422", "jpg", PPM "cjpeg -quality 90 -sample 2x1 -outfile out base.ppm"},
    {"jpeg_444", "jpg", PPM "cjpeg -quality 92 -sample 1x1 -outfile out base.ppm"},
    {"jpeg_grey", "jpg", PPM "cjpeg -quality 90 -grayscale -outfile out base.ppm"},
    {"jpeg_progressive", "jpg", PPM "cjpeg -quality 90 -progressive -outfile out base.ppm"},
    {"jpeg_arithmetic", "jpg", PPM "cjpeg -quality 90 -arithmetic -outfile out base.ppm"},
    {"jpeg_restart", "jpg", PPM "cjpeg -quality 90 -restart 1 -outfile out base.ppm"},
    {"jpeg_arithmetic_444_restart", "jpg",
     PPM "cjpeg -quality 90 -arithmetic -sample 1x1 -restart 1 -outfile out base.ppm"},
    {"png_rgb", "png", CONVERT "base.png PNG24:out"},
    {"png_rgba", "png", CONVERT "alpha.png PNG32:out"},
    {"png_palette", "png", CONVERT "base.png -colors 200 PNG8:out"},
    {"png_16bit", "png", CONVERT "base.png -depth 16 PNG48:out"},
    {"png_interlaced", "png", CONVERT "base.png -interlace PNG PNG24:out"},
    {"tiff_none", "tif", TIF "tiffcp -c none -r 8 base.tif out"},
    {"tiff_lzw", "tif", TIF "tiffcp -c lzw -r 8 base.tif out"},
    {"tiff_deflate", "tif", TIF "tiffcp -c zip -r 8 base.tif out"},
    {"tiff_packbits", "tif", TIF "tiffcp -c packbits -r 8 base.tif out"},
    {"tiff_jpeg", "tif", TIF "tiffcp -c jpeg -r 16 base.tif out"},
    {"tiff_g4", "tif", BW "tiffcp -c g4 -r 16 bw.tif out"},
    {"tiff_tiled", "tif", TIF "tiffcp -c lzw -t -w 32 -l 32 base.tif out"},
    {"gif", "gif", CONVERT "base.png -colors 200 GIF:out"},
    {"bmp_24bit", "bmp", CONVERT "base.png BMP3:out"},
    {"bmp_8bit", "bmp", CONVERT "base.png -colors 200 -type Palette -compress none BMP3:out"},
    {"bmp_rle8", "bmp", CONVERT "base.png -colors 200 -type Palette -compress RLE BMP3:out"},
    // ImageMagick writes no RLE4: its uncompressed 4-bit file is run-length coded below.
    {"bmp_rle4", "bmp", CONVERT "base.png -colors 16 -type Palette -compress none BMP3:out"},
    {"heic", "heic", nullptr},
};

std::uint32_t le32(const Bytes& b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

void putLe32(Bytes& b, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        b[at + std::size_t(i)] = std::uint8_t(value >> (8 * i));
}

// An uncompressed 4-bit BMP (BITMAPINFOHEADER) coded as RLE4: runs of one colour, each row
// ended by an end-of-line code and the bitmap by an end-of-bitmap code.
Bytes rle4(const Bytes& bmp) {
    const std::uint32_t offset = le32(bmp, 10);
    const auto width = std::int32_t(le32(bmp, 18));
    const auto height = std::int32_t(le32(bmp, 22));
    if (le32(bmp, 14) != 40 || bmp[28] != 4 || le32(bmp, 30) != 0 || height < 1)
        throw std::runtime_error("not an uncompressed 4-bit BMP");
    const std::size_t stride = (std::size_t(width) * 4 + 31) / 32 * 4;
    Bytes out(bmp.begin(), bmp.begin() + offset);
    for (std::int32_t row = 0; row < height; ++row) {
        const std::uint8_t* line = bmp.data() + offset + std::size_t(row) * stride;
        const auto pixel = [&](std::int32_t x) { return (line[x / 2] >> (x % 2 ? 0 : 4)) & 15; };
        for (std::int32_t x = 0; x < width;) {
            std::int32_t run = 1;
            while (x + run < width && run < 255 && pixel(x + run) == pixel(x))
                ++run;
            out.push_back(std::uint8_t(run));
            out.push_back(std::uint8_t(pixel(x) << 4 | pixel(x)));
            x += run;
        }
        out.insert(out.end(), {0, 0});
    }
    out.insert(out.end(), {0, 1});
    putLe32(out, 2, std::uint32_t(out.size()));
    putLe32(out, 30, 2); // BI_RLE4
    putLe32(out, 34, std::uint32_t(out.size() - offset));
    return out;
}

void runShell(const fs::path& dir, const std::string& command) {
    const std::string line = "cd '" + dir.string() + "' && " + command + " >/dev/null 2>&1";
    if (std::system(line.c_str()) != 0)
        throw std::runtime_error("could not make a fixture: " + command);
}

// The sides of the clean files: small ones for the many damaged files of every kind, real
// ones for a sample.
struct Sides {
    int width, height;
};
constexpr Sides smallSides{96, 64};
constexpr Sides realSides{1536, 1024};

Bytes cleanFile(const Kind& kind, const fs::path& dir, Sides sides = smallSides) {
    if (kind.command == nullptr)
        return hostile::drawn(kind.extension, sides.width, sides.height);
    writeFile(dir / "base.png", hostile::drawn("png", sides.width, sides.height));
    PhotoOptions alpha;
    alpha.alpha = true;
    alpha.transparentHalf = true;
    writeFile(dir / "alpha.png", hostile::drawn("png", sides.width, sides.height, alpha));
    runShell(dir, kind.command);
    Bytes bytes = readFile(dir / "out");
    return std::string_view(kind.name) == "bmp_rle4" ? rle4(bytes) : bytes;
}

// ---- damage -------------------------------------------------------------------------------

struct Damaged {
    Bytes bytes;
    std::string what;
};

// Damage number `index` of a file: flips, insertions, deletions, overwrites and truncations in
// turn, at places and of lengths drawn from the seed.
Damaged damaged(const Bytes& clean, std::uint64_t seed, std::size_t kindIndex, int index) {
    std::seed_seq seeds{std::uint32_t(seed), std::uint32_t(seed >> 32), std::uint32_t(kindIndex),
                        std::uint32_t(index)};
    std::mt19937_64 random(seeds);
    const auto below = [&](std::size_t n) { return std::size_t(random() % n); };
    Damaged out{clean, {}};
    Bytes& b = out.bytes;
    std::ostringstream what;
    switch (index % 5) {
    case 0: {
        const std::size_t flips = 1 + below(3);
        what << "bits flipped at";
        for (std::size_t i = 0; i < flips; ++i) {
            const std::size_t at = below(b.size());
            const int bit = int(below(8));
            b[at] ^= std::uint8_t(1 << bit);
            what << ' ' << at << '.' << bit;
        }
        break;
    }
    case 1: {
        const std::size_t at = below(b.size() + 1);
        const std::size_t count = 1 + below(100);
        Bytes extra(count);
        for (auto& byte : extra)
            byte = std::uint8_t(random());
        b.insert(b.begin() + std::ptrdiff_t(at), extra.begin(), extra.end());
        what << count << " random bytes inserted at " << at;
        break;
    }
    case 2: {
        const std::size_t at = below(b.size());
        const std::size_t count = std::min(1 + below(100), b.size() - at);
        b.erase(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at + count));
        what << count << " bytes deleted at " << at;
        break;
    }
    case 3: {
        const std::size_t at = below(b.size());
        const std::size_t count = std::min(1 + below(32), b.size() - at);
        for (std::size_t i = at; i < at + count; ++i)
            b[i] = std::uint8_t(random());
        what << count << " bytes overwritten at " << at;
        break;
    }
    default: {
        const std::size_t keep = b.size() / 8 + below(b.size() - b.size() / 8);
        b.resize(keep);
        what << "cut to " << keep << " bytes";
        break;
    }
    }
    out.what = what.str();
    return out;
}

// ---- damage behind rewritten container checks ---------------------------------------------

std::uint32_t le16(const Bytes& b, std::size_t at) {
    return std::uint32_t(b.at(at)) | std::uint32_t(b.at(at + 1)) << 8;
}

std::uint32_t be32(const Bytes& b, std::size_t at) {
    return std::uint32_t(b.at(at)) << 24 | std::uint32_t(b.at(at + 1)) << 16 |
           std::uint32_t(b.at(at + 2)) << 8 | std::uint32_t(b.at(at + 3));
}

// `png` with its image data (its IDAT chunks' data, joined) replaced by what `change` makes of
// it, in one IDAT chunk whose length and CRC match.
Bytes withImageData(const Bytes& png, const std::function<Bytes(const Bytes&)>& change) {
    Bytes out(png.begin(), png.begin() + 8), data;
    std::size_t firstData = 0;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = be32(png, at);
        const std::string type(png.begin() + std::ptrdiff_t(at + 4),
                               png.begin() + std::ptrdiff_t(at + 8));
        const auto body = png.begin() + std::ptrdiff_t(at + 8);
        if (type == "IDAT") {
            if (firstData == 0)
                firstData = out.size();
            data.insert(data.end(), body, body + length);
        } else {
            out.insert(out.end(), body - 8, body + length + 4);
        }
        at += 12 + length;
    }
    const Bytes chunk = pngChunk("IDAT", change(data));
    out.insert(out.begin() + std::ptrdiff_t(firstData), chunk.begin(), chunk.end());
    return out;
}

// A PNG whose image data is damaged as damaged() damages a file, its CRC rewritten.
Damaged sealedPng(const Bytes& clean, std::uint64_t seed, std::size_t kindIndex, int index) {
    std::string what;
    Bytes out = withImageData(clean, [&](const Bytes& data) {
        Damaged damage = damaged(data, seed, kindIndex, index);
        what = damage.what;
        return damage.bytes;
    });
    return {out, "image data: " + what + ", CRC rewritten"};
}

// A TIFF (little-endian, as tiffcp writes it here) one of whose strips or tiles is damaged as
// damaged() damages a file. A piece whose length changed moves to the end of the file, and its
// offset and byte count are rewritten to match.
Damaged sealedTiff(const Bytes& clean, std::uint64_t seed, std::size_t kindIndex, int index) {
    if (clean.at(0) != 'I')
        throw std::runtime_error("not a little-endian TIFF");
    const std::size_t directory = le32(clean, 4);
    struct Table {
        std::size_t at = 0, count = 0, size = 4;
    };
    Table offsets, counts;
    for (std::uint32_t e = 0; e < le16(clean, directory); ++e) {
        const std::size_t entry = directory + 2 + 12 * e;
        const std::uint32_t tag = le16(clean, entry);
        Table* table = tag == 273 || tag == 324   ? &offsets
                       : tag == 279 || tag == 325 ? &counts
                                                  : nullptr;
        if (table == nullptr)
            continue;
        table->size = le16(clean, entry + 2) == 3 ? 2 : 4;
        table->count = le32(clean, entry + 4);
        table->at = table->count * table->size <= 4 ? entry + 8 : le32(clean, entry + 8);
    }
    if (offsets.count == 0 || counts.count != offsets.count)
        throw std::runtime_error("no strips or tiles");
    const auto value = [&](const Table& t, std::size_t i) {
        return t.size == 2 ? le16(clean, t.at + 2 * i) : le32(clean, t.at + 4 * i);
    };
    std::seed_seq seeds{std::uint32_t(seed), std::uint32_t(kindIndex), std::uint32_t(index)};
    std::mt19937 random(seeds);
    const std::size_t piece = random() % offsets.count;
    const std::size_t offset = value(offsets, piece), count = value(counts, piece);
    const Bytes data(clean.begin() + std::ptrdiff_t(offset),
                     clean.begin() + std::ptrdiff_t(offset + count));
    Damaged damage = damaged(data, seed, kindIndex, index);
    Bytes out = clean;
    if (damage.bytes.size() == count) {
        std::copy(damage.bytes.begin(), damage.bytes.end(), out.begin() + std::ptrdiff_t(offset));
    } else {
        const auto put = [&](const Table& t, std::size_t value) {
            if (t.size == 2 && value > 0xFFFF)
                throw std::runtime_error("a strip table of 16-bit values");
            for (std::size_t i = 0; i < t.size; ++i)
                out[t.at + t.size * piece + i] = std::uint8_t(value >> (8 * i));
        };
        out.resize(out.size() + out.size() % 2);
        put(offsets, out.size());
        put(counts, damage.bytes.size());
        out.insert(out.end(), damage.bytes.begin(), damage.bytes.end());
    }
    return {out, "piece " + std::to_string(piece) + ": " + damage.what + ", byte count rewritten"};
}

std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtoull(value, nullptr, 10) : fallback;
}

// ---- verdicts -----------------------------------------------------------------------------

// The independent decoders' verdict on each file, in order: empty when clean, else what the
// first decoder to object said.
std::vector<std::string> independentVerdicts(const std::vector<fs::path>& files) {
    std::string command = "/usr/bin/python3 '" BRIMLY_INDEPENDENT_DECODERS "'";
    for (const fs::path& file : files)
        command += " '" + file.string() + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        throw std::runtime_error("could not run the independent decoders");
    std::string all;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;)
        all.append(chunk, n);
    if (::pclose(pipe) != 0)
        throw std::runtime_error("the independent decoders failed");
    std::vector<std::string> verdicts;
    std::istringstream lines(all);
    for (std::string line; std::getline(lines, line);)
        verdicts.push_back(line == "clean" ? std::string() : line);
    if (verdicts.size() != files.size())
        throw std::runtime_error("the independent decoders gave no verdict on every file");
    return verdicts;
}

// The engine's lossless copy at the source's own size, or nothing when the file is refused.
std::optional<Bytes> copyOf(const fs::path& path) {
    const FitSettings settings(25'000'000, 0, OutputFormat::Png, 0, 0);
    try {
        return ImageFitter::fit(path, settings, CropPosition::center).data;
    } catch (const FitError&) {
        return std::nullopt;
    }
}

// One sweep: a kind of file, at which sides, damaged how.
struct Sweep {
    std::size_t kind;
    Sides sides = smallSides;
    bool sealed = false;
};

std::vector<Sweep> sweeps(bool sealed, Sides sides, std::vector<std::string_view> names = {}) {
    std::vector<Sweep> out;
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        const std::string_view extension = kinds[i].extension;
        if (sealed && extension != "png" && extension != "tif")
            continue;
        if (!names.empty() && std::find(names.begin(), names.end(), kinds[i].name) == names.end())
            continue;
        out.push_back({i, sides, sealed});
    }
    return out;
}

std::string sweepName(const Sweep& sweep) {
    return std::string(sweep.sealed ? "sealed_" : "") + kinds[sweep.kind].name +
           (sweep.sides.width != smallSides.width ? "_real" : "");
}

// How many damaged files a sweep makes: BRIMLY_DAMAGE_COUNT at the small sides,
// BRIMLY_DAMAGE_REAL_COUNT at real ones.
int damagedCount(const Sweep& sweep) {
    return sweep.sides.width != smallSides.width ? int(envNumber("BRIMLY_DAMAGE_REAL_COUNT", 3))
                                                 : int(envNumber("BRIMLY_DAMAGE_COUNT", 16));
}

class DamageSweep : public testing::TestWithParam<Sweep> {};

TEST_P(DamageSweep, NoDamageAnyDecoderNoticesGivesAVerifiedCopy) {
    const Sweep& sweep = GetParam();
    const Kind& kind = kinds[sweep.kind];
    const std::uint64_t seed = envNumber("BRIMLY_DAMAGE_SEED", 1);
    const int count = damagedCount(sweep);
    TempDir dir;
    const Bytes clean = cleanFile(kind, dir.path(), sweep.sides);
    const fs::path cleanPath = dir / (std::string("clean.") + kind.extension);
    writeFile(cleanPath, clean);
    ASSERT_EQ(independentVerdicts({cleanPath}).front(), "") << "the clean file is not clean";
    const std::optional<Bytes> cleanCopy = copyOf(cleanPath);
    ASSERT_TRUE(cleanCopy) << "the clean file is refused";

    std::vector<Damaged> files;
    std::vector<fs::path> paths;
    std::vector<std::optional<Bytes>> copies;
    for (int i = 0; i < count; ++i) {
        Damaged file = !sweep.sealed ? damaged(clean, seed, sweep.kind, i)
                       : std::string_view(kind.extension) == "png"
                           ? sealedPng(clean, seed, sweep.kind, i)
                           : sealedTiff(clean, seed, sweep.kind, i);
        if (file.bytes == clean)
            continue; // an overwrite with the same bytes
        paths.push_back(dir / (std::to_string(i) + "." + kind.extension));
        writeFile(paths.back(), file.bytes);
        copies.push_back(copyOf(paths.back()));
        files.push_back(std::move(file));
    }
    const std::vector<std::string> verdicts = independentVerdicts(paths);

    int identical = 0, refused = 0, undetectable = 0, falselyVerified = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!copies[i]) {
            ++refused;
        } else if (*copies[i] == *cleanCopy) {
            ++identical;
        } else if (verdicts[i].empty()) {
            ++undetectable;
        } else {
            ++falselyVerified;
            const fs::path kept = fs::path("damage-sweep-failures") / sweepName(sweep);
            fs::create_directories(kept);
            fs::copy_file(paths[i], kept / paths[i].filename(),
                          fs::copy_options::overwrite_existing);
            ADD_FAILURE() << kind.name << " (seed " << seed << "), " << files[i].what
                          << ": verified with other pixels; " << verdicts[i] << " (kept as "
                          << (kept / paths[i].filename()).string() << ")";
        }
    }
    std::printf("damage sweep %-35s seed %llu: %4zu damaged, %4d identical, %4d refused, "
                "%4d changed undetectably, %4d falsely verified\n",
                sweepName(sweep).c_str(), static_cast<unsigned long long>(seed), files.size(),
                identical, refused, undetectable, falselyVerified);
    std::fflush(stdout);
}

// Damage that independent decoders report and that used to come out verified: each must be
// refused.
TEST(DamageSweep, ReportedDamageIsRefused) {
    const auto kind = [](std::string_view name) -> const Kind& {
        return *std::find_if(std::begin(kinds), std::end(kinds),
                             [&](const Kind& k) { return k.name == name; });
    };
    const auto cutOut = [](Bytes b, std::size_t count) {
        const std::size_t at = b.size() / 2;
        b.erase(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at + count));
        return b;
    };
    const auto randomInserted = [](Bytes b, std::size_t count) {
        std::mt19937 random(42);
        Bytes extra(count);
        for (auto& byte : extra)
            byte = std::uint8_t(random());
        b.insert(b.begin() + std::ptrdiff_t(b.size() / 2), extra.begin(), extra.end());
        return b;
    };
    const auto half = [](Bytes b) {
        b.resize(b.size() / 2);
        return b;
    };
    struct Case {
        const char* kind;
        const char* damage;
        std::function<Bytes(const Bytes&)> apply;
    };
    const Case cases[] = {
        {"jpeg_444", "100 bytes cut out of the middle",
         [&](const Bytes& b) { return cutOut(b, 100); }},
        {"jpeg_grey", "100 bytes cut out of the middle",
         [&](const Bytes& b) { return cutOut(b, 100); }},
        {"jpeg_420", "100 random bytes inserted in the middle",
         [&](const Bytes& b) { return randomInserted(b, 100); }},
        // Every block still decodes from the garbage, which ends in zero bits where the
        // encoder's padding was ones.
        {"jpeg_422", "its last data and its end marker overwritten",
         [](Bytes b) {
             const std::uint8_t garbage[] = {0xAF, 0x4A, 0x4B, 0x84, 0x61, 0xF7, 0x12, 0x36};
             std::copy(std::begin(garbage), std::end(garbage), b.end() - 8);
             return b;
         }},
        {"jpeg_arithmetic", "cut at half", half},
        {"jpeg_arithmetic_444_restart", "cut at half", half},
        // The decoder reads zeros from the marker on, for the last few codes, then skips the
        // segment to the end of the file.
        {"jpeg_arithmetic", "a marker near the end of its data whose segment runs past the end",
         [](Bytes b) {
             const std::uint8_t marker[] = {0xFF, 0xE7, 0x7F, 0xFF};
             std::copy(std::begin(marker), std::end(marker), b.end() - 2 - 5);
             return b;
         }},
        {"jpeg_arithmetic", "its end marker cut off",
         [](Bytes b) {
             b.resize(b.size() - 2);
             return b;
         }},
        {"jpeg_progressive", "cut at half", half},
        {"jpeg_progressive", "cut before its last scan",
         [](Bytes b) {
             const std::uint8_t sos[] = {0xFF, 0xDA};
             auto last = std::find_end(b.begin(), b.end(), std::begin(sos), std::end(sos));
             b.erase(last, b.end());
             return b;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + ", " + c.damage);
        TempDir dir;
        const fs::path path = dir / (std::string("damaged.") + kind(c.kind).extension);
        writeFile(path, c.apply(cleanFile(kind(c.kind), dir.path())));
        ASSERT_NE(independentVerdicts({path}).front(), "") << "no decoder notices the damage";
        EXPECT_FALSE(copyOf(path)) << "verified";
    }
}

// A PNG's image data that fails zlib's own checks, with the chunk's CRC written to match: libpng
// only warns. Stored (level 0) deflate blocks let a pixel byte change without a code changing.
TEST(DamageSweep, ImageDataFailingItsZlibChecksIsRefused) {
    TempDir dir;
    writeFile(dir / "base.png", hostile::drawn("png", 96, 64));
    runShell(dir.path(), CONVERT "base.png -quality 0 PNG24:stored.png");
    const Bytes stored = readFile(dir / "stored.png");
    const Bytes junk = {0x5A, 0x17, 0xC3};
    const std::pair<const char*, std::function<Bytes(Bytes)>> cases[] = {
        {"a pixel byte changed, the Adler-32 left",
         [](Bytes data) {
             data[data.size() / 2] ^= 0x40;
             return data;
         }},
        {"bytes after the end of the stream",
         [&](Bytes data) {
             data.insert(data.end(), junk.begin(), junk.end());
             return data;
         }},
        {"the Adler-32 cut off",
         [](Bytes data) {
             data.resize(data.size() - 4);
             return data;
         }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        const fs::path path = dir / "damaged.png";
        writeFile(path, withImageData(stored, change));
        ASSERT_NE(independentVerdicts({path}).front(), "") << "no decoder notices the damage";
        EXPECT_FALSE(copyOf(path)) << "verified";
    }
}

// libjpeg's arithmetic encoder leaves out the zero bytes at the end of a scan's data, which may
// code many rows of a plain area; the decoder meets the end marker early and reads zeros. Such a
// file is complete and gives its copy.
TEST(DamageSweep, PlainAreasAtTheEndOfArithmeticCodedDataAreRead) {
    TempDir dir;
    runShell(dir.path(),
             CONVERT "-size 96x256 xc:white -fill '#204080' -draw 'rectangle 0,0 95,40' "
                     "ppm:plain.ppm && cjpeg -arithmetic -outfile plain.jpg plain.ppm");
    const fs::path path = dir / "plain.jpg";
    ASSERT_EQ(independentVerdicts({path}).front(), "");
    EXPECT_TRUE(copyOf(path));
}

// ---- JPEG data ends -----------------------------------------------------------------------

// Damage that leaves every marker in its place and, mostly, every block decodable, so that only
// where a run of entropy-coded data ends tells: zeros where data was (a download cut short into
// a file written ahead, a block of the disk lost), and bytes the decoder does not need before a
// marker. Each damaged file must be refused, or give the clean file's copy, or be one that no
// independent decoder finds damaged either (zeros that are as good data as those they replaced,
// as the bits of a refining scan are).
struct DataEndDamage {
    const char* name;
    /// Damages `b`, whose data ends are `ends`; false when the file has no place for it.
    std::function<bool(Bytes& b, const std::vector<JpegDataEnd>& ends, std::mt19937_64& random)>
        apply;
};

// Where the run of data that ends at `end` begins: after the previous restart marker, or after
// the header of its scan.
std::size_t dataStart(const Bytes& b, const std::vector<JpegDataEnd>& ends, std::size_t end) {
    const std::uint8_t sos[] = {0xFF, 0xDA};
    const auto scan =
        std::find_end(b.begin(), b.begin() + std::ptrdiff_t(end), std::begin(sos), std::end(sos));
    std::size_t start = std::size_t(scan - b.begin()) + 2 + (std::size_t(scan[2]) << 8 | scan[3]);
    for (const JpegDataEnd& e : ends)
        if (e.restart() && e.offset + 2 > start && e.offset < end)
            start = e.offset + 2;
    return start;
}

bool zeroedBefore(Bytes& b, const std::vector<JpegDataEnd>& ends, const JpegDataEnd& end,
                  std::size_t most, std::mt19937_64& random) {
    const std::size_t start = dataStart(b, ends, end.offset);
    if (end.offset <= start)
        return false;
    const std::size_t count = std::min(1 + std::size_t(random() % most), end.offset - start);
    std::fill(b.begin() + std::ptrdiff_t(end.offset - count),
              b.begin() + std::ptrdiff_t(end.offset), 0);
    return true;
}

// One of the ends that `which` keeps, drawn at random; nothing when none is kept.
const JpegDataEnd* anyEnd(const std::vector<JpegDataEnd>& ends, std::mt19937_64& random,
                          const std::function<bool(std::size_t)>& which) {
    std::vector<const JpegDataEnd*> kept;
    for (std::size_t i = 0; i < ends.size(); ++i)
        if (which(i))
            kept.push_back(&ends[i]);
    return kept.empty() ? nullptr : kept[std::size_t(random() % kept.size())];
}

const DataEndDamage dataEndDamages[] = {
    {"last scan cut in its last 10 % and zero-filled to the end",
     [](Bytes& b, const std::vector<JpegDataEnd>& ends, std::mt19937_64& random) {
         const std::size_t end = ends.back().offset;
         const std::size_t length = end - dataStart(b, ends, end);
         return length > 0 &&
                zeroedBefore(b, ends, ends.back(), std::max<std::size_t>(1, length / 10), random);
     }},
    {"a scan's end overwritten with zeros",
     [](Bytes& b, const std::vector<JpegDataEnd>& ends, std::mt19937_64& random) {
         const JpegDataEnd* end =
             anyEnd(ends, random, [&](std::size_t i) { return !ends[i].restart(); });
         return end != nullptr && zeroedBefore(b, ends, *end, 16, random);
     }},
    {"zeros before a restart marker",
     [](Bytes& b, const std::vector<JpegDataEnd>& ends, std::mt19937_64& random) {
         const JpegDataEnd* end =
             anyEnd(ends, random, [&](std::size_t i) { return ends[i].restart(); });
         return end != nullptr && zeroedBefore(b, ends, *end, 8, random);
     }},
    {"zeros at the end of a scan before the next",
     [](Bytes& b, const std::vector<JpegDataEnd>& ends, std::mt19937_64& random) {
         const JpegDataEnd* end = anyEnd(ends, random, [&](std::size_t i) {
             return !ends[i].restart() && i + 1 < ends.size();
         });
         return end != nullptr && zeroedBefore(b, ends, *end, 16, random);
     }},
    {"bytes other than zero inserted before a marker",
     [](Bytes& b, const std::vector<JpegDataEnd>& ends, std::mt19937_64& random) {
         const JpegDataEnd* end = anyEnd(ends, random, [](std::size_t) { return true; });
         Bytes junk(1 + std::size_t(random() % 8));
         for (auto& byte : junk)
             byte = std::uint8_t(1 + random() % 254);
         b.insert(b.begin() + std::ptrdiff_t(end->offset), junk.begin(), junk.end());
         return true;
     }},
};

class JpegDataEndSweep : public testing::TestWithParam<Sweep> {};

TEST_P(JpegDataEndSweep, ZerosAndStrayBytesBeforeMarkersAreRefused) {
    const Sweep& sweep = GetParam();
    const Kind& kind = kinds[sweep.kind];
    const std::uint64_t seed = envNumber("BRIMLY_DAMAGE_SEED", 1);
    const int count = damagedCount(sweep);
    TempDir dir;
    const Bytes clean = cleanFile(kind, dir.path(), sweep.sides);
    const std::vector<JpegDataEnd> ends = jpegDataEnds(clean);
    ASSERT_FALSE(ends.empty());
    writeFile(dir / "clean.jpg", clean);
    const std::optional<Bytes> cleanCopy = copyOf(dir / "clean.jpg");
    ASSERT_TRUE(cleanCopy) << "the clean file is refused";
    for (std::size_t d = 0; d < std::size(dataEndDamages); ++d) {
        int damaged = 0, identical = 0, refused = 0, undetectable = 0, falselyVerified = 0;
        for (int i = 0; i < count; ++i) {
            std::seed_seq seeds{std::uint32_t(seed), std::uint32_t(seed >> 32),
                                std::uint32_t(sweep.kind), std::uint32_t(d), std::uint32_t(i)};
            std::mt19937_64 random(seeds);
            Bytes bytes = clean;
            if (!dataEndDamages[d].apply(bytes, ends, random) || bytes == clean)
                continue;
            ++damaged;
            const fs::path path = dir / "damaged.jpg";
            writeFile(path, bytes);
            const std::optional<Bytes> copy = copyOf(path);
            if (!copy) {
                ++refused;
            } else if (*copy == *cleanCopy) {
                ++identical;
            } else if (const std::string verdict = independentVerdicts({path}).front();
                       verdict.empty()) {
                ++undetectable;
            } else {
                ++falselyVerified;
                const fs::path kept = fs::path("damage-sweep-failures") / sweepName(sweep);
                fs::create_directories(kept);
                const fs::path name = std::to_string(d) + "-" + std::to_string(i) + ".jpg";
                fs::copy_file(path, kept / name, fs::copy_options::overwrite_existing);
                ADD_FAILURE() << sweepName(sweep) << " (seed " << seed << "), "
                              << dataEndDamages[d].name << ": verified with other pixels; "
                              << verdict << " (kept as " << (kept / name).string() << ")";
            }
        }
        std::printf("data-end sweep %-28s seed %llu, %-58s: %4d damaged, %4d identical, "
                    "%4d refused, %4d changed undetectably, %4d falsely verified\n",
                    sweepName(sweep).c_str(), static_cast<unsigned long long>(seed),
                    dataEndDamages[d].name, damaged, identical, refused, undetectable,
                    falselyVerified);
    }
    std::fflush(stdout);
}

const auto sweepTestName = [](const testing::TestParamInfo<Sweep>& info) {
    return sweepName(info.param);
};
INSTANTIATE_TEST_SUITE_P(Kinds, DamageSweep, testing::ValuesIn(sweeps(false, smallSides)),
                         sweepTestName);
INSTANTIATE_TEST_SUITE_P(Sealed, DamageSweep, testing::ValuesIn(sweeps(true, smallSides)),
                         sweepTestName);
INSTANTIATE_TEST_SUITE_P(RealSize, DamageSweep, testing::ValuesIn([] {
                             std::vector<Sweep> all =
                                 sweeps(false, realSides,
                                        {"jpeg_420", "jpeg_progressive", "jpeg_restart", "png_rgb",
                                         "png_interlaced", "tiff_lzw", "tiff_deflate",
                                         "tiff_packbits", "tiff_jpeg", "gif", "bmp_rle8", "heic"});
                             for (const Sweep& sealed :
                                  sweeps(true, realSides,
                                         {"png_rgb", "tiff_lzw", "tiff_deflate", "tiff_packbits"}))
                                 all.push_back(sealed);
                             return all;
                         }()),
                         sweepTestName);

std::vector<Sweep> jpegSweeps(Sides sides) {
    std::vector<Sweep> out;
    for (const Sweep& sweep : sweeps(false, sides))
        if (std::string_view(kinds[sweep.kind].extension) == "jpg")
            out.push_back(sweep);
    return out;
}
INSTANTIATE_TEST_SUITE_P(JpegKinds, JpegDataEndSweep, testing::ValuesIn(jpegSweeps(smallSides)),
                         sweepTestName);
INSTANTIATE_TEST_SUITE_P(
    RealSize, JpegDataEndSweep,
    testing::ValuesIn(sweeps(false, realSides, {"jpeg_420", "jpeg_progressive", "jpeg_restart"})),
    sweepTestName);

} // namespace
} // namespace brimly::test
