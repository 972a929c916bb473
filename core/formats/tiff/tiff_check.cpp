// SPDX-License-Identifier: GPL-3.0-or-later
#include "tiff_check.h"
#include "png_check.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace brimly::codec {

namespace {

class TiffReports {
  public:
    static TiffReports& instance() {
        static TiffReports reports;
        return reports;
    }

    void listen(const void* handle, std::shared_ptr<std::atomic<bool>> failed) {
        std::lock_guard lock(mutex_);
        listening_[handle] = std::move(failed);
    }
    void stop(const void* handle) {
        std::lock_guard lock(mutex_);
        listening_.erase(handle);
    }
    void report(const void* handle) {
        std::lock_guard lock(mutex_);
        if (const auto found = listening_.find(handle); found != listening_.end())
            found->second->store(true);
    }

  private:
    std::mutex mutex_;
    std::unordered_map<const void*, std::shared_ptr<std::atomic<bool>>> listening_;
};

// Warnings about tags that leave every pixel as it is: the same file without the oddity
// decodes to the same bytes. (Tags out of order are not among them: in a damaged directory the
// flipped tag that broke the order may be one that places or shapes the pixels.) A strip byte count
// that cannot be right is replaced by the one the image's size gives (a strip that is not all in
// the file still fails to read), a page chain that loops back only ends the count of pages, and
// JPEG subsampling tags that disagree with the JPEG data are set from the data. Matched on
// libtiff's format strings.
bool harmlessTiffWarning(const char* format) {
    static constexpr std::string_view harmless[] = {
        "Unknown field with tag",
        "ASCII value for tag",
        "Nonstandard tile width",
        "Nonstandard tile length",
        "Bogus \"StripByteCounts\" field, ignoring and calculating from imagelength",
        "TIFF directory %d has IFD looping to directory",
        "Auto-corrected former libtiff subsampling values",
    };
    const std::string_view text(format == nullptr ? "" : format);
    return std::any_of(std::begin(harmless), std::end(harmless),
                       [&](std::string_view prefix) { return text.starts_with(prefix); });
}

struct TiffFile {
    Bytes bytes;
    std::uint64_t offset = 0;
};

tsize_t readTiffFile(thandle_t handle, tdata_t out, tsize_t size) {
    auto* file = static_cast<TiffFile*>(handle);
    const std::size_t n = file->bytes.read(file->offset, out, std::size_t(size));
    file->offset += n;
    return tsize_t(n);
}
tsize_t writeTiffFile(thandle_t, tdata_t, tsize_t) {
    return -1;
}
toff_t seekTiffFile(thandle_t handle, toff_t offset, int whence) {
    auto* file = static_cast<TiffFile*>(handle);
    const std::uint64_t size = file->bytes.size();
    const std::uint64_t base = whence == SEEK_CUR ? file->offset : whence == SEEK_END ? size : 0;
    file->offset = base + offset;
    return file->offset;
}
int closeTiffFile(thandle_t) {
    return 0;
}
toff_t sizeTiffFile(thandle_t handle) {
    return static_cast<TiffFile*>(handle)->bytes.size();
}
int mapTiffFile(thandle_t, tdata_t*, toff_t*) {
    return 0;
}
void unmapTiffFile(thandle_t, tdata_t, toff_t) {}

TIFF* openTiffFile(TiffFile& file, const char* mode) {
    return TIFFClientOpen("tiff", mode, &file, &readTiffFile, &writeTiffFile, &seekTiffFile,
                          &closeTiffFile, &sizeTiffFile, &mapTiffFile, &unmapTiffFile);
}

bool tiffDirectorySound(TIFF* tiff, const Bytes& bytes) {
    std::uint16_t photometric = 0;
    if (TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric) == 1) {
        static constexpr std::uint16_t defined[] = {
            PHOTOMETRIC_MINISWHITE, PHOTOMETRIC_MINISBLACK, PHOTOMETRIC_RGB,   PHOTOMETRIC_PALETTE,
            PHOTOMETRIC_MASK,       PHOTOMETRIC_SEPARATED,  PHOTOMETRIC_YCBCR, PHOTOMETRIC_CIELAB,
            PHOTOMETRIC_ICCLAB,     PHOTOMETRIC_ITULAB,     PHOTOMETRIC_LOGL,  PHOTOMETRIC_LOGLUV};
        if (std::find(std::begin(defined), std::end(defined), photometric) == std::end(defined))
            return false;
    }
    const bool tiled = TIFFIsTiled(tiff) != 0;
    const std::uint32_t pieces = tiled ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
    const std::uint16_t tables[2][2] = {{TIFFTAG_STRIPOFFSETS, TIFFTAG_STRIPBYTECOUNTS},
                                        {TIFFTAG_TILEOFFSETS, TIFFTAG_TILEBYTECOUNTS}};
    for (const std::uint16_t tag : tables[tiled ? 1 : 0]) {
        const std::optional<std::uint32_t> declared = tiffTagCount(bytes, tag);
        if (declared && *declared != pieces)
            return false;
    }
    return true;
}

// Whether every strip or tile of a deflate-compressed TIFF's first page is a complete zlib
// stream whose Adler-32 holds. libtiff stops inflating once a piece has given the bytes it
// needs, so data damaged into a stream that gives as many bytes (or more) is never checked.
bool tiffDeflateComplete(TIFF* tiff, const Bytes& bytes, const std::stop_token& stop) {
    const bool tiled = TIFFIsTiled(tiff) != 0;
    const std::uint32_t pieces = tiled ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
    std::vector<std::uint8_t> in(1 << 16), out(1 << 16);
    std::uint64_t made = 0;
    for (std::uint32_t i = 0; i < pieces && !stop.stop_requested(); ++i) {
        const std::uint64_t offset = TIFFGetStrileOffset(tiff, i);
        const std::uint64_t size = TIFFGetStrileByteCount(tiff, i);
        z_stream zs{};
        if (size == 0 || inflateInit(&zs) != Z_OK)
            return false;
        int state = Z_OK;
        // The piece is read a little at a time: one strip may hold the whole page.
        for (std::uint64_t done = 0; state == Z_OK && done < size;) {
            const std::size_t n = std::size_t(std::min<std::uint64_t>(in.size(), size - done));
            if (bytes.read(offset + done, in.data(), n) != n)
                break;
            done += n;
            zs.next_in = in.data();
            zs.avail_in = uInt(n);
            state = inflateHeld(zs, out, made, stop);
        }
        inflateEnd(&zs);
        if (state != Z_STREAM_END)
            return false;
    }
    return !stop.stop_requested();
}

} // namespace

void onTiffError(thandle_t handle, const char*, const char*, va_list) {
    TiffReports::instance().report(handle);
}

void onTiffWarning(thandle_t handle, const char*, const char* format, va_list) {
    if (!harmlessTiffWarning(format))
        TiffReports::instance().report(handle);
}

TiffListener::TiffListener(const void* handle, const std::shared_ptr<std::atomic<bool>>& failed)
    : handle_(failed ? handle : nullptr) {
    if (handle_ != nullptr)
        TiffReports::instance().listen(handle_, failed);
}

TiffListener::~TiffListener() {
    if (handle_ != nullptr)
        TiffReports::instance().stop(handle_);
}

std::int64_t tiffPictures(const Bytes& bytes) {
    TiffFile file{bytes};
    TIFF* tiff = openTiffFile(file, "rm");
    if (tiff == nullptr)
        return 0;
    const auto facts = [tiff] {
        std::uint32_t kind = 0, width = 0, height = 0;
        TIFFGetFieldDefaulted(tiff, TIFFTAG_SUBFILETYPE, &kind);
        TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
        TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
        return std::tuple(kind, width, height);
    };
    const auto [firstKind, firstWidth, firstHeight] = facts();
    std::int64_t directories = 1, pictures = 1;
    // libtiff ends a chain that loops back on itself; the bound only ends a very long one.
    for (; directories < 65'536 && TIFFReadDirectory(tiff) == 1; ++directories) {
        const auto [kind, width, height] = facts();
        const bool reduced =
            (kind & (FILETYPE_REDUCEDIMAGE | FILETYPE_PAGE)) == FILETYPE_REDUCEDIMAGE &&
            width >= 1 && height >= 1 && width <= firstWidth && height <= firstHeight &&
            (width < firstWidth || height < firstHeight);
        if (!reduced)
            ++pictures;
    }
    TIFFClose(tiff);
    return (firstKind & FILETYPE_REDUCEDIMAGE) != 0 ? directories : pictures;
}

bool tiffSound(int fd, const std::stop_token& stop) {
    TiffFile file{Bytes(fd)};
    // "c": strips as the file stores them, not cut into smaller ones as libtiff does by default
    // for one large uncompressed strip, so that their number is the file's own.
    TIFF* tiff = openTiffFile(file, "rmc");
    if (tiff == nullptr)
        return false;
    std::uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    bool sound = tiffDirectorySound(tiff, Bytes(fd));
    if (sound && TIFFIsTiled(tiff) && compression == COMPRESSION_JPEG) {
        const auto failed = std::make_shared<std::atomic<bool>>(false);
        const TiffListener listener(&file, failed);
        // A JPEG tile is at most 65,535 pixels a side; anything claiming more is broken.
        constexpr tmsize_t largestTile = tmsize_t(256) << 20;
        const tmsize_t size = TIFFTileSize(tiff);
        std::vector<std::uint8_t> tile;
        if (size > 0 && size <= largestTile)
            tile.resize(std::size_t(size));
        const std::uint32_t tiles = TIFFNumberOfTiles(tiff);
        for (std::uint32_t i = 0; i < tiles && sound && !stop.stop_requested(); ++i)
            sound = !tile.empty() && TIFFReadEncodedTile(tiff, i, tile.data(), size) >= 0 &&
                    !failed->load();
        sound = sound && !stop.stop_requested();
    }
    if (sound && (compression == COMPRESSION_ADOBE_DEFLATE || compression == COMPRESSION_DEFLATE))
        sound = tiffDeflateComplete(tiff, file.bytes, stop);
    TIFFClose(tiff);
    return sound;
}

std::optional<std::uint32_t> tiffTagCount(const Bytes& bytes, std::uint16_t tag) {
    std::uint8_t head[8];
    if (bytes.read(0, head, sizeof head) != sizeof head)
        return std::nullopt;
    const bool little = head[0] == 'I' && head[1] == 'I';
    if (!little && !(head[0] == 'M' && head[1] == 'M'))
        return std::nullopt;
    const auto u16 = [little](const std::uint8_t* p) {
        return little ? le16(p) : std::uint16_t((p[0] << 8) | p[1]);
    };
    const auto u32 = [little](const std::uint8_t* p) { return little ? le32(p) : be32(p); };
    if (u16(head + 2) != 42) // 43 is BigTIFF, whose entries are laid out otherwise
        return std::nullopt;
    const std::uint32_t directory = u32(head + 4);
    std::uint8_t count[2];
    if (bytes.read(directory, count, sizeof count) != sizeof count)
        return std::nullopt;
    const std::uint16_t entries = u16(count);
    for (std::uint32_t i = 0; i < entries; ++i) {
        std::uint8_t entry[12];
        if (bytes.read(std::uint64_t(directory) + 2 + 12 * i, entry, sizeof entry) != sizeof entry)
            return std::nullopt;
        if (u16(entry) == tag)
            return u32(entry + 4);
    }
    return std::nullopt;
}

} // namespace brimly::codec
