// SPDX-License-Identifier: GPL-3.0-or-later
// Fixtures for the tests, drawn on the fly into a temporary folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace brimly::test {

/// A fresh temporary folder, removed with everything in it when the object goes away.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

/// Points TMPDIR at a fresh folder of this test program's own for the rest of the process (it is
/// removed at exit). The models under test make their working folders there and, at start,
/// remove the abandoned ones they find, so they never meet those of other programs running
/// beside them. Call once, at the start of main().
void usePrivateTemporaryFolder();

std::vector<std::uint8_t> readFile(const std::filesystem::path& path);
/// The file's bytes as a string (empty when it cannot be read).
std::string readText(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
void writeFile(const std::filesystem::path& path, const std::string& text);

} // namespace brimly::test

namespace brimly::test {

/// How a drawn test photo looks and is stored.
struct PhotoOptions {
    bool alpha = false;           ///< add an alpha channel (opaque everywhere unless below)
    int transparentPixels = 0;    ///< this many pixels in the top-left row get alpha 254
    bool transparentHalf = false; ///< right half fully transparent
    int orientation = 1;          ///< EXIF orientation tag written into JPEG/TIFF
    bool sixteenBit = false;      ///< 16 bits per channel (PNG, TIFF)
    int transparentAlpha16 = 0;   ///< with sixteenBit: the 16-bit alpha of the
                                  ///< transparentPixels, when not 254 × 257
    bool lab = false;             ///< 8-bit CIELab (TIFF)
    bool grey = false;            ///< one grey channel
    bool cmyk = false;            ///< CMYK (JPEG, TIFF)
    int quality = 92;             ///< JPEG quality of the fixture itself
    bool progressive = false;     ///< a progressive JPEG (baseline otherwise)
    int pages = 1;                ///< pages (TIFF) or frames (GIF)
    bool detailed = true;         ///< noisy, photo-like detail; false gives smooth gradients
    int plainBands = 0;           ///< when set, the detail only in every other band of this
                                  ///< many rows, starting with a plain band at the top
    bool withExif = false;        ///< write EXIF and GPS-like metadata (JPEG)
    std::string tiffCompression = "deflate"; ///< TIFF: none, deflate, lzw, packbits, jpeg, or
                                             ///< ccittfax4 (one bit a pixel, grey)
    bool tiffTiled = false;                  ///< TIFF in tiles of 64 × 64 (else strips)
    const char* tiffLevels = nullptr;        ///< TIFF: "pyramid" (tiled, with reduced copies of the
                                             ///< picture in the pages after it) or "subifd" (in
                                             ///< directories below it)
    int restartInterval = 0;                 ///< JPEG: a restart marker every this many MCUs
    const char* profile = nullptr; ///< convert to this built-in profile ("srgb", "p3") and embed it
    unsigned seed = 1;
};

/// Draws a photo-like image of `width` × `height` and saves it in the format named by the
/// extension of `path` (jpg, png, tif, heic, gif, bmp, webp).
void writePhoto(const std::filesystem::path& path, int width, int height,
                const PhotoOptions& options = {});

/// A decoded view of an encoded file, for checking results (drawn with the imaging library, not
/// the engine).
struct Decoded {
    int width = 0;
    int height = 0;
    int bands = 0;
    std::string loader;               ///< e.g. "jpegload_buffer"
    std::vector<std::uint8_t> pixels; ///< 8-bit interleaved
    std::vector<std::string>
        metadata;    ///< names of metadata fields present (exif-data, xmp-data, …)
    double xres = 0; ///< horizontal resolution as the imaging library reads it, pixels per mm
    int pixel(int x, int y, int band) const {
        return pixels[(std::size_t(y) * width + x) * bands + band];
    }
};
Decoded decode(const std::vector<std::uint8_t>& bytes);

/// A BMP as ImageMagick decodes it (through libvips), in 8-bit sRGB: the reference that the
/// engine's own BMP decoder is held to.
Decoded decodeWithImageMagick(const std::vector<std::uint8_t>& bytes);

} // namespace brimly::test
