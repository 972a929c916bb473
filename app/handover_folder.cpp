// SPDX-License-Identifier: GPL-3.0-or-later
#include "handover_folder.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

#include <QDir>
#include <QStandardPaths>

#include "error_text.h"
#include "path_conversion.h"
#include "uuid.h"

namespace brimly {

namespace fs = std::filesystem;

QString HandoverFolder::root() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/Brimly/Handed over");
}

std::optional<QString> HandoverFolder::makeFresh(QString& error) {
    const fs::path base = toPath(root());
    std::error_code code;
    fs::create_directories(base, code);
    if (code) {
        error = QString::fromStdString(code.message());
        return std::nullopt;
    }
    for (int attempt = 0; attempt < 4; ++attempt) {
        const fs::path folder = base / Uuid::random().toString();
        if (::mkdir(folder.c_str(), 0700) == 0)
            return fromPath(folder);
        if (errno != EEXIST) {
            error = systemMessage(errno);
            return std::nullopt;
        }
    }
    error = systemMessage(EEXIST);
    return std::nullopt;
}

void HandoverFolder::removeOlderThan(std::chrono::seconds age) {
    const fs::path base = toPath(root());
    std::error_code code;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(base, code), end; !code && it != end; it.increment(code)) {
        std::error_code entryCode;
        if (!it->is_directory(entryCode) || it->is_symlink(entryCode))
            continue;
        const auto written = fs::last_write_time(it->path(), entryCode);
        if (!entryCode && now - written > age)
            fs::remove_all(it->path(), entryCode);
    }
}

} // namespace brimly
