// SPDX-License-Identifier: GPL-3.0-or-later
// The image formats Brimly opens: one table for the file extensions a folder walk takes, the
// MIME types a file dialog offers and the lists of formats that texts name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brimly {

/// The file name ends in a dot and the extension of a source format, in any letter case.
bool hasSourceExtension(std::string_view fileName);

/// The MIME types of every format, in table order.
std::vector<std::string_view> sourceMimeTypes();

/// "JPEG, PNG, HEIC, HEIF, TIFF, BMP or GIF".
std::string sourceFormatList();

/// The formats of the short list joined by " · ": "JPEG · PNG · HEIC · TIFF · BMP".
std::string shortSourceFormatList();

} // namespace brimly
