// SPDX-License-Identifier: GPL-3.0-or-later
#include "handover_folder.h"

#include <cerrno>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>

#include "error_text.h"
#include "owned_folder.h"
#include "path_conversion.h"
#include "uuid.h"

namespace brimly {

namespace {

bool isNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The names a save gives in a hand-over folder: "<stem>-brimly.<ext>", "<stem>-brimly-<n>.<ext>",
// and its hidden temporary ".brimly-<identifier>.part".
bool isCopyName(std::string_view name) {
    constexpr std::string_view temporaryPrefix = ".brimly-";
    constexpr std::string_view temporarySuffix = ".part";
    if (name.starts_with(temporaryPrefix) && name.ends_with(temporarySuffix))
        return isIdentifierName(name.substr(
            temporaryPrefix.size(), name.size() - temporaryPrefix.size() - temporarySuffix.size()));
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || name.starts_with('.'))
        return false;
    const std::string_view extension = name.substr(dot + 1);
    if (extension.empty() || extension.size() > 5 ||
        extension.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") !=
            std::string_view::npos)
        return false;
    std::string_view stem = name.substr(0, dot);
    if (const auto dash = stem.rfind('-');
        dash != std::string_view::npos && isNumber(stem.substr(dash + 1)))
        stem = stem.substr(0, dash);
    constexpr std::string_view suffix = "-brimly";
    return stem.size() > suffix.size() && stem.ends_with(suffix);
}

const OwnedFolderKind handoverKind{isIdentifierName, ".brimly-handover", {}, isCopyName, nullptr};

// The hand-overs this process made, which no sweep removes whatever their age.
struct MadeHere {
    std::mutex mutex;
    std::unordered_set<std::string> names;

    void add(const std::string& name) {
        const std::lock_guard lock(mutex);
        names.insert(name);
    }
    bool contains(const std::string& name) {
        const std::lock_guard lock(mutex);
        return names.contains(name);
    }
};

MadeHere& madeHere() {
    static MadeHere made;
    return made;
}

FileHandle openRoot(bool create) {
    return openLevels(toPath(HandoverFolder::cacheFolder()).native(), {"Brimly", "Handed over"},
                      create);
}

int sweep(std::chrono::seconds age, std::stop_token stop, const std::function<void()>& beforeEach) {
    const FileHandle root = openRoot(false);
    if (!root)
        return 0;
    const auto now = std::chrono::system_clock::now();
    return removeOwnedFolders(
        root.get(), handoverKind,
        [&](const std::string& name, int, const struct stat& info) {
            if (beforeEach)
                beforeEach();
            const auto changed =
                std::chrono::system_clock::time_point(std::chrono::seconds(info.st_mtim.tv_sec));
            return now - changed > age && !madeHere().contains(name);
        },
        stop);
}

} // namespace

QString HandoverFolder::cacheFolder() {
    const QString given = fromPath(qgetenv("XDG_CACHE_HOME").toStdString());
    if (given.startsWith(u'/'))
        return QDir::cleanPath(given);
    return QDir::homePath() + QStringLiteral("/.cache");
}

QString HandoverFolder::root() {
    return cacheFolder() + QStringLiteral("/Brimly/Handed over");
}

std::optional<QString> HandoverFolder::makeFresh(QString& error) {
    const FileHandle base = openRoot(true);
    if (!base) {
        error = systemMessage(errno);
        return std::nullopt;
    }
    for (int attempt = 0; attempt < 4; ++attempt) {
        const std::string name = Uuid::random().toString();
        if (::mkdirat(base.get(), name.c_str(), S_IRWXU) != 0) {
            if (errno == EEXIST)
                continue;
            error = systemMessage(errno);
            return std::nullopt;
        }
        const FileHandle folder = openOwnFolder(base.get(), name.c_str());
        int failure = !folder ? errno : ::fchmod(folder.get(), S_IRWXU) != 0 ? errno : 0;
        if (failure == 0)
            failure = writeMarker(folder.get(), name, handoverKind);
        if (failure != 0) {
            ::unlinkat(base.get(), name.c_str(), AT_REMOVEDIR);
            error = systemMessage(failure);
            return std::nullopt;
        }
        madeHere().add(name);
        return root() + u'/' + QString::fromStdString(name);
    }
    error = systemMessage(EEXIST);
    return std::nullopt;
}

void HandoverFolder::discard(const QString& path) {
    const QString name = path.section(u'/', -1);
    const FileHandle base = openRoot(false);
    if (base && path == root() + u'/' + name)
        removeOwnedFolder(base.get(), name.toStdString(), handoverKind);
}

int HandoverFolder::removeOlderThan(std::chrono::seconds age, std::stop_token stop) {
    return sweep(age, std::move(stop), {});
}

HandoverSweep::HandoverSweep(std::chrono::seconds age, std::function<void()> beforeEach)
    : thread_([this, age, beforeEach = std::move(beforeEach)](std::stop_token stop) {
          ::setpriority(PRIO_PROCESS, ::gettid(), 19); // this thread only
          removed_ = sweep(age, std::move(stop), beforeEach);
      }) {}

int HandoverSweep::wait() {
    if (thread_.joinable())
        thread_.join();
    return removed_;
}

} // namespace brimly
