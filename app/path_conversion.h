// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions at the edge between Qt paths and the engine's std::filesystem paths.
//
// Linux file names are bytes, most but not all of them UTF-8. A QString holds any such name
// without loss: UTF-8 sequences as their characters, and every other byte b (0x80–0xFF) as the
// lone surrogate U+DC00 + b, which no valid text contains (the "surrogate escape" scheme). Names
// that are valid UTF-8 convert exactly as QFile::encodeName() and QFile::decodeName() convert
// them. Any thread may call these functions.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <QFile>
#include <QString>
#include <QUrl>

namespace brimly {

/// The file name bytes of `path` (the inverse of fromPath()).
std::filesystem::path toPath(const QString& path);

/// `path` as text; bytes that are not UTF-8 become escapes that toPath() turns back into them.
QString fromPath(const std::filesystem::path& path);

/// The local path of a file URL, keeping bytes that are not UTF-8 as escapes (QUrl's own
/// toLocalFile() replaces them with U+FFFD, which names another file or none).
QString localPath(const QUrl& location);

/// A file URL for `path` that localPath() turns back into the same path.
QUrl fileUrl(const QString& path);

/// `path` for showing to the user: escaped bytes appear as U+FFFD.
QString displayText(const QString& path);

/// The file name of `path` as displayText() shows it, for messages.
QString fileDisplayName(const QString& path);

/// UTF-8 text from the engine as a QString.
inline QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace brimly
