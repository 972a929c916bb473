// Conversions at the edge between Qt paths and the engine's std::filesystem paths.
// Local file names are bytes on Linux; QFile's encoding keeps them round-tripping.
#pragma once

#include <filesystem>

#include <QFile>
#include <QString>

namespace brimly {

inline std::filesystem::path toPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

inline QString fromPath(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

inline QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace brimly
