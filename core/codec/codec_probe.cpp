// SPDX-License-Identifier: GPL-3.0-or-later
// Probing: a file's or a buffer's header read through its loader without decoding pixels, with
// the formats' own limits checked first, and the error told for a source that is damaged.
//
// Loaders are chosen by what the file's bytes say, never by its name, and only the loaders
// for the accepted containers are ever called; every other vips loader stays blocked.
#include "bmp_header.h"
#include "codec.h"
#include "codec_private.h"
#include "codec_startup.h"
#include "containers.h"
#include "jpeg_segments.h"
#include "png_chunks.h"
#include "tiff_check.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <string_view>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vips/vips8>

namespace brimly::codec {

namespace {

using vips::VError;
using vips::VImage;
using vips::VSource;

int intField(const VImage& image, const char* name, int fallback) {
    if (image.get_typeof(name) == 0)
        return fallback;
    try {
        return image.get_int(name);
    } catch (const VError&) {
        forgetError();
        return fallback;
    }
}

// The most pixels one byte of GIF image data can describe (4096 pixels per 12-bit code).
constexpr double gifPixelsPerByte = 4096.0 * 8.0 / 12.0;

std::optional<Header> probe(const Bytes& bytes,
                            const std::function<VImage(bool liftHeifLimits)>& open) {
    Header header;
    header.type = sniff(bytes);
    switch (header.type) {
    case Container::Unknown:
        return std::nullopt;
    case Container::Bmp:
        return bmpHeader(bytes);
    default:
        break;
    }
    // libjpeg's reads of a JPEG's markers cost the square of their count (see
    // jpegSegmentLimit), with no way to stop them: a file of absurdly many is damaged, and
    // refused before libjpeg sees it.
    if (header.type == Container::Jpeg && jpegSegmentCount(bytes) > jpegSegmentLimit)
        return std::nullopt;
    std::optional<PngFacts> png;
    if (header.type == Container::Png) {
        png = pngFacts(bytes);
        if (!png)
            return std::nullopt;
        // A header that claims more pixels than could ever be processed is answered from IHDR
        // alone, so the decoder never sees it.
        if (png->width > maxSourceSide || png->height > maxSourceSide ||
            png->width * png->height > maxSourcePixels) {
            header.width = png->width;
            header.height = png->height;
            header.frames = png->frames;
            return header;
        }
    }
    try {
        VImage image;
        try {
            image = open(false);
        } catch (const VError&) {
            // A HEIF larger than libheif's default cap is read again with the cap lifted, and
            // accepted only if it really states such a size.
            if (header.type != Container::Heif)
                throw;
            forgetError();
            image = open(true);
            if (std::max(image.width(), image.height()) <= heifDefaultLimit)
                return std::nullopt;
        }
        header.width = image.width();
        header.height = image.height();
        header.frames = std::max(1, intField(image, VIPS_META_N_PAGES, 1));
        if (header.type == Container::Tiff && header.frames > 1)
            if (const std::int64_t pictures = tiffPictures(bytes); pictures > 0)
                header.frames = pictures;
        header.orientation = intField(image, VIPS_META_ORIENTATION, 1);
        header.pixelBytes = image.bands() * int(vips_format_sizeof(image.format()));
        if (header.type == Container::Heif) {
            const char* compression = nullptr;
            if (image.get_typeof("heif-compression") == 0 ||
                vips_image_get_string(image.get_image(), "heif-compression", &compression) != 0 ||
                std::string_view(compression) != "hevc")
                return std::nullopt;
        }
        if (png) {
            header.width = png->width;
            header.height = png->height;
            header.frames = png->frames;
        }
        // GIF decoders paint every frame on a canvas of the full size and read missing data as
        // empty. LZW codes at most 4096 pixels in 12 bits, so a file smaller than that allows
        // cannot hold its picture: it is cut short, and is refused before a canvas is made.
        if (header.type == Container::Gif && header.frames == 1 &&
            double(header.width) * double(header.height) >
                gifPixelsPerByte * double(bytes.size()) + 1'000'000.0)
            return std::nullopt;
    } catch (const VError&) {
        forgetError();
        return std::nullopt;
    }
    return header;
}

} // namespace

// ---- headers ----------------------------------------------------------------------------

const Header& Source::header() const {
    return impl_->header;
}

namespace {

// The source read through `impl->fd`, once its header is read.
std::optional<Source> openDescriptor(std::shared_ptr<Source::Impl> impl) {
    struct stat st {};
    if (::fstat(impl->fd, &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    const int fd = impl->fd;
    const Bytes bytes(fd);
    const auto header = probe(bytes, [&](bool lift) {
        return loadSource(sourceAt(fd, sniff(bytes)), sniff(bytes), VIPS_ACCESS_SEQUENTIAL, 1, {},
                          lift);
    });
    if (!header)
        return std::nullopt;
    impl->header = *header;
    return Source(std::move(impl));
}

} // namespace

std::optional<Source> openFile(const std::filesystem::path& path) {
    initialise();
    auto impl = std::make_shared<Source::Impl>();
    // Non-blocking, so that a name swapped for a FIFO cannot stall the open; only regular
    // files are read.
    impl->fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (impl->fd < 0)
        return std::nullopt;
    return openDescriptor(std::move(impl));
}

std::optional<Source> openBytes(const std::uint8_t* data, std::size_t size) {
    initialise();
    if (data == nullptr || size == 0)
        return std::nullopt;
    auto impl = std::make_shared<Source::Impl>();
    // An anonymous file of these bytes, sealed, so that what is decoded is what was handed in.
    impl->fd = ::memfd_create("brimly-bytes", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (impl->fd < 0)
        return std::nullopt;
    for (std::size_t written = 0; written < size;) {
        const ssize_t n = ::write(impl->fd, data + written, size - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return std::nullopt;
        written += std::size_t(n);
    }
    ::fcntl(impl->fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL);
    return openDescriptor(std::move(impl));
}

std::optional<Header> probeBuffer(const std::uint8_t* data, std::size_t size) {
    initialise();
    if (data == nullptr || size == 0)
        return std::nullopt;
    const Bytes bytes(data, size);
    return probe(bytes, [&](bool lift) {
        return loadSource(VSource::new_from_memory(data, size), sniff(bytes),
                          VIPS_ACCESS_SEQUENTIAL, 1, {}, lift);
    });
}

namespace {

FitError damagedError(const Bytes& bytes, Container type) {
    const char* format = ""; // unknown: the text names no format
    switch (type) {
    case Container::Jpeg:
        format = "JPEG";
        break;
    case Container::Png:
        format = "PNG";
        break;
    case Container::Heif:
        format = "HEIC";
        break;
    case Container::Tiff:
        format = "TIFF";
        break;
    case Container::Bmp:
        format = "BMP";
        break;
    case Container::Gif:
        format = "GIF";
        break;
    case Container::Unknown:
        break;
    }
    switch (cutShort(bytes, type)) {
    case CutShort::LowerPart:
        return FitError::damaged(format, FitError::Missing::lowerPart);
    case CutShort::End:
        return FitError::damaged(format, FitError::Missing::end);
    case CutShort::Unknown:
        break;
    }
    return FitError::damaged(format);
}

} // namespace

FitError damagedSourceError(const Source& source) {
    return damagedError(Bytes(source.impl().fd), source.header().type);
}

FitError unopenedFileError(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return FitError(FitError::Kind::unreadable);
    struct stat st {};
    std::optional<FitError> error;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        const Bytes bytes(fd);
        const Container type = sniff(bytes);
        if (type != Container::Unknown && cutShort(bytes, type) != CutShort::Unknown)
            error = damagedError(bytes, type);
    }
    ::close(fd);
    return error.value_or(FitError(FitError::Kind::unreadable));
}

} // namespace brimly::codec
