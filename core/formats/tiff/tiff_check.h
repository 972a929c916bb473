// SPDX-License-Identifier: GPL-3.0-or-later
// TIFF's own rules, read through libtiff: the reports libtiff gives while a decode reads a
// source, the pictures a file holds, and the soundness pass over its first page.
//
// Internal to the codec layer, and free of libvips.
#pragma once

#include "containers.h"

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <memory>
#include <stop_token>

#include <tiffio.h>

namespace brimly::codec {

// libtiff reports much of the damage it meets only through its error and warning handlers and
// then goes on: a fax decoder that finds a bad code word fills the rest of the row and decodes
// the next one, and a JPEG-in-TIFF strip that ends early is padded by libjpeg. libvips' own
// handlers merely log these. So every TIFF decode registers its source here, and any error or
// warning libtiff reports for that source while its pixels are read marks the decode failed,
// except the few warnings about tags that never change a pixel.
//
// libvips hands its source object to libtiff as the handle's client data, which libtiff passes
// to the extended handlers; handles of anyone else (a TIFF read by Qt's image plugin, say) are
// never registered and so never looked at.
void onTiffError(thandle_t handle, const char* module, const char* format, va_list);
void onTiffWarning(thandle_t handle, const char* module, const char* format, va_list);

/// Listens for libtiff's reports about one client handle (a source, or a file read through
/// libtiff directly) for as long as it lives: a report that counts sets `failed`. Nothing is
/// listened for without a flag.
class TiffListener {
  public:
    TiffListener(const void* handle, const std::shared_ptr<std::atomic<bool>>& failed);
    TiffListener(const TiffListener&) = delete;
    TiffListener& operator=(const TiffListener&) = delete;
    ~TiffListener();

  private:
    const void* handle_;
};

/// The directories past the first that are not reduced-resolution copies of it (thumbnails and
/// pyramid levels: NewSubfileType says reduced and not a page of its own, neither side is larger
/// than the first page's and one is smaller), plus one for the first page: the pictures a TIFF
/// holds. Only the first page is ever decoded, so a file whose other directories are all such
/// copies is one picture. A first page that is itself marked reduced counts every directory;
/// nothing when the file cannot be opened.
std::int64_t tiffPictures(const Bytes& bytes);

/// What libtiff lets pass in a first directory but a careful reader refuses: a photometric
/// interpretation no TIFF defines (libvips would read the samples as some other kind), and
/// strip or tile tables whose declared length is not the number of strips or tiles the image
/// has (a damaged count, with the tables' places read from elsewhere).
///
/// And libvips decodes the tiles of a JPEG-compressed tiled TIFF with libjpeg itself, not
/// through libtiff, and libjpeg's warnings about them go unheard. So such a TIFF is also read
/// through libtiff alone, every tile of its first page, while listening to libtiff's reports as
/// a decode does; the file is damaged when a tile fails or anything but a harmless warning is
/// reported. Other TIFFs' pixels need no second read: libtiff decodes them for libvips. The file
/// is read through pread at an offset of its own, so this may run beside the decode. The strips
/// or tiles of a deflate-compressed first page must each be a complete zlib stream whose
/// Adler-32 holds.
bool tiffSound(int fd, const std::stop_token& stop);

/// The count a classic TIFF's first directory declares for `tag` (how many values it holds),
/// read from the bytes themselves; nothing when the tag is absent, the file is BigTIFF or the
/// directory cannot be read.
std::optional<std::uint32_t> tiffTagCount(const Bytes& bytes, std::uint16_t tag);

} // namespace brimly::codec
