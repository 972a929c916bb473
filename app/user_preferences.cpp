// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_preferences.h"

#include "path_conversion.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QVariant>

#include "file_io.h"

namespace brimly {

namespace {

constexpr const char* checkedProperty = "brimlyForeignKeysChecked";

// Why the file at `path` must not be opened, or nothing when it may.
std::optional<QString> refusal(const std::string& path) {
    // Qt writes under a lock file beside it, which it opens and reads when it is there: a pipe
    // or a link there would stop the first write for ever.
    struct stat lock {};
    if (::lstat((path + ".lock").c_str(), &lock) == 0 && !S_ISREG(lock.st_mode))
        return QCoreApplication::translate("brimly::UserPreferences",
                                           "its lock file Brimly.conf.lock isn’t a regular file");
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0)
        return errno == ENOENT
                   ? std::nullopt
                   : std::optional<QString>(QString::fromLocal8Bit(std::strerror(errno)));
    if (S_ISREG(entry.st_mode))
        return std::nullopt;
    if (!S_ISLNK(entry.st_mode))
        return QCoreApplication::translate("brimly::UserPreferences", "it isn’t a regular file");
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0)
        return QCoreApplication::translate("brimly::UserPreferences", "it’s a link to nothing");
    if (!S_ISREG(target.st_mode))
        return QCoreApplication::translate("brimly::UserPreferences",
                                           "it’s a link to something that isn’t a regular file");
    if (target.st_uid != ::geteuid())
        return QCoreApplication::translate("brimly::UserPreferences",
                                           "it’s a link to a file of another user");
    return std::nullopt;
}

// Copies the file at `path` to a new file beside it, never replacing one. Returns false when no
// copy could be made.
bool backUp(const std::string& path) {
    const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (in < 0)
        return errno == ENOENT; // nothing to keep
    struct stat info {};
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(in);
        return false;
    }
    int out = -1;
    std::string name;
    for (int n = 1; out < 0 && n <= 100; ++n) {
        name = path + ".bak" + (n > 1 ? "-" + std::to_string(n) : std::string());
        out = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (out < 0 && errno != EEXIST)
            break;
    }
    if (out < 0) {
        ::close(in);
        return false;
    }
    std::vector<char> buffer(1 << 16);
    int error = 0;
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            error = errno;
        if (got <= 0)
            break;
        if ((error = writeAll(out, buffer.data(), std::size_t(got))) != 0)
            break;
    }
    if (error == 0 && ::fsync(out) != 0)
        error = errno;
    ::close(in);
    if (::close(out) != 0 && error == 0)
        error = errno;
    if (error != 0)
        ::unlink(name.c_str());
    return error == 0;
}

} // namespace

QString userPreferencesPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Brimly/Brimly.conf");
}

UserPreferences openPreferences(const QString& path) {
    UserPreferences opened;
    if (const auto why = refusal(toPath(path).native())) {
        opened.problem =
            QCoreApplication::translate("brimly::UserPreferences",
                                        "%1 isn’t used (%2): starting with the default settings; "
                                        "changes are kept until Brimly quits.")
                .arg(path, *why);
        // Under a device no folder can be made, so Qt neither finds a file to read nor makes
        // one to write: the values stay in the object.
        opened.settings = std::make_unique<QSettings>(QStringLiteral("/dev/null/Brimly.conf"),
                                                      QSettings::IniFormat);
        opened.settings->setProperty(checkedProperty, true);
        return opened;
    }
    opened.settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    return opened;
}

void dropForeignKeys(QSettings& store) {
    if (store.property(checkedProperty).toBool())
        return;
    store.setProperty(checkedProperty, true);
    QStringList keep;
    for (const char* key : PreferenceKeys::all)
        keep.append(QLatin1StringView(key));
    bool foreign = false;
    for (const QString& key : store.allKeys()) {
        if (!keep.contains(key)) {
            foreign = true;
            break;
        }
    }
    if (!foreign)
        return;
    // The original stays beside it; without that copy nothing is dropped.
    if (!backUpPreferences(store))
        return;
    std::vector<std::pair<QString, QVariant>> kept;
    for (const QString& key : std::as_const(keep)) {
        if (store.contains(key))
            kept.emplace_back(key, store.value(key));
    }
    store.clear();
    for (const auto& [key, value] : kept)
        store.setValue(key, value);
}

bool backUpPreferences(QSettings& store) {
    return backUp(toPath(store.fileName()).native());
}

} // namespace brimly
