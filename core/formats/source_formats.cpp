// SPDX-License-Identifier: GPL-3.0-or-later
#include "source_formats.h"

#include <algorithm>
#include <array>
#include <span>

namespace brimly {

namespace {

using namespace std::string_view_literals;

/// One format of source image.
struct SourceFormat {
    std::string_view name;                        ///< as texts name it, e.g. "JPEG"
    std::span<const std::string_view> extensions; ///< lower case, without the dot
    // A view like `extensions`, so the array behind it must outlive the table; the constexpr
    // arrays below have static storage.
    std::span<const std::string_view> mimeTypes;
    bool inShortList; ///< named in the window's one-line list of formats
};

constexpr std::array jpegExtensions{"jpg"sv, "jpeg"sv, "jpe"sv, "jfif"sv};
constexpr std::array jpegTypes{"image/jpeg"sv};
constexpr std::array pngExtensions{"png"sv};
constexpr std::array pngTypes{"image/png"sv};
constexpr std::array heicExtensions{"heic"sv};
constexpr std::array heicTypes{"image/heic"sv};
constexpr std::array heifExtensions{"heif"sv};
constexpr std::array heifTypes{"image/heif"sv};
constexpr std::array tiffExtensions{"tif"sv, "tiff"sv};
constexpr std::array tiffTypes{"image/tiff"sv};
constexpr std::array bmpExtensions{"bmp"sv};
constexpr std::array bmpTypes{"image/bmp"sv};
constexpr std::array gifExtensions{"gif"sv};
constexpr std::array gifTypes{"image/gif"sv};

// Both lists of names and the MIME types come out in this order. The size is written out: a row
// removed without lowering it would leave an empty entry, and a blank name in sourceFormatList().
const std::array<SourceFormat, 7> formats{{
    {"JPEG", jpegExtensions, jpegTypes, true},
    {"PNG", pngExtensions, pngTypes, true},
    {"HEIC", heicExtensions, heicTypes, true},
    {"HEIF", heifExtensions, heifTypes, false},
    {"TIFF", tiffExtensions, tiffTypes, true},
    {"BMP", bmpExtensions, bmpTypes, true},
    {"GIF", gifExtensions, gifTypes, false},
}};

// Changes ASCII letters only, whatever the locale, so the bytes of a UTF-8 name pass through as
// they are.
char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

} // namespace

// Goes by the name alone, in any case: "photo.JPG" is looked up as "jpg".
bool hasSourceExtension(std::string_view fileName) {
    const auto dot = fileName.rfind('.');
    // The last dot counts, so "scan.tiff.png" gives "png"; a name without a dot has no extension.
    if (dot == std::string_view::npos)
        return false;
    // A copy, since a view cannot be lowered in place. A name ending in a dot gives an empty
    // string, which matches no entry.
    std::string extension(fileName.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(), lower);
    return std::any_of(formats.begin(), formats.end(), [&](const SourceFormat& format) {
        return std::find(format.extensions.begin(), format.extensions.end(), extension) !=
               format.extensions.end();
    });
}

// The views point at string literals, so they stay valid for the whole run.
std::vector<std::string_view> sourceMimeTypes() {
    std::vector<std::string_view> types;
    for (const SourceFormat& format : formats)
        types.insert(types.end(), format.mimeTypes.begin(), format.mimeTypes.end());
    return types;
}

std::string sourceFormatList() {
    std::string list;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        // With seven formats, i = 6 takes " or ": "JPEG, PNG, HEIC, HEIF, TIFF, BMP or GIF".
        if (i > 0)
            list += i + 1 == formats.size() ? " or " : ", ";
        list += formats[i].name;
    }
    return list;
}

std::string shortSourceFormatList() {
    std::string list;
    for (const SourceFormat& format : formats) {
        if (!format.inShortList)
            continue;
        // Tests the text, not an index, so a skipped format leaves no stray separator.
        if (!list.empty())
            list += " · ";
        list += format.name;
    }
    return list;
}

} // namespace brimly
