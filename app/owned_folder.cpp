// SPDX-License-Identifier: GPL-3.0-or-later
#include "owned_folder.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_io.h"
#include "uuid.h"

namespace brimly {

namespace {

std::optional<std::uint64_t> mountId(int fd) {
    struct statx info {};
    if (::statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &info) != 0 ||
        (info.stx_mask & STATX_MNT_ID) == 0)
        return std::nullopt;
    return info.stx_mnt_id;
}

bool isOwnFile(const struct stat& info) {
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

// The names in the open folder `folder` other than "." and "..", or nothing when it cannot be
// read to the end.
std::optional<std::vector<std::string>> names(int folder) {
    const int listed = ::dup(folder);
    if (listed < 0)
        return std::nullopt;
    DIR* dir = ::fdopendir(listed);
    if (dir == nullptr) {
        ::close(listed);
        return std::nullopt;
    }
    ::rewinddir(dir);
    std::vector<std::string> found;
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            found.emplace_back(name);
    }
    const bool complete = errno == 0;
    ::closedir(dir);
    if (!complete)
        return std::nullopt;
    return found;
}

// Whether the open folder `folder` holds the marker of `kind` written for the name `name`.
bool holdsMarker(int folder, std::string_view name, const OwnedFolderKind& kind) {
    const std::string marker(kind.marker);
    const FileHandle fd(::openat(folder, marker.c_str(),
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    const std::string expected = markerText(name);
    if (!fd || ::fstat(fd.get(), &info) != 0 || !isOwnFile(info) ||
        info.st_size != off_t(expected.size()))
        return false;
    std::string text(expected.size(), '\0');
    return ::read(fd.get(), text.data(), text.size()) == ssize_t(text.size()) && text == expected;
}

// The files of the open folder `folder` when it holds nothing else: regular files of this user,
// each of a name `allowed` takes (any name when `allowed` is null), or with `held` anything but a
// folder. `skip` names entries the caller looks at itself.
std::optional<std::vector<std::string>>
ownFiles(int folder, bool (*allowed)(std::string_view), bool held,
         const std::function<bool(const std::string&, const struct stat&)>& skip = {}) {
    auto found = names(folder);
    if (!found)
        return std::nullopt;
    std::vector<std::string> files;
    for (std::string& name : *found) {
        struct stat info {};
        if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            return std::nullopt;
        if (skip && skip(name, info))
            continue;
        if (held ? S_ISDIR(info.st_mode)
                 : !isOwnFile(info) || (allowed != nullptr && !allowed(name)))
            return std::nullopt;
        files.push_back(std::move(name));
    }
    return files;
}

// Unlinks the files `files` of the open folder `folder`. Unlinking a name never follows it nor
// removes a folder, so a name changed since it was checked takes nothing else with it.
bool unlinkAll(int folder, const std::vector<std::string>& files) {
    bool all = true;
    for (const std::string& name : files)
        all = ::unlinkat(folder, name.c_str(), 0) == 0 && all;
    return all;
}

} // namespace

bool isIdentifierName(std::string_view name) {
    const auto parsed = Uuid::parse(name);
    return parsed && parsed->toString() == name;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void FileHandle::reset() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool sameMount(int a, int b) {
    struct stat first {};
    struct stat second {};
    if (::fstat(a, &first) != 0 || ::fstat(b, &second) != 0 || first.st_dev != second.st_dev)
        return false;
    const auto firstMount = mountId(a);
    const auto secondMount = mountId(b);
    return !firstMount || !secondMount || *firstMount == *secondMount;
}

FileHandle openOwnFolder(int parent, const char* name, struct stat* info) {
    FileHandle fd(
        ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd)
        return fd;
    struct stat own {};
    if (::fstat(fd.get(), &own) != 0)
        return {};
    if (own.st_uid != ::geteuid()) {
        errno = EPERM;
        return {};
    }
    if (!sameMount(parent, fd.get())) {
        errno = EXDEV;
        return {};
    }
    if (info != nullptr)
        *info = own;
    return fd;
}

FileHandle openLevels(const std::string& path, std::initializer_list<const char*> levels,
                      bool create) {
    if (create) {
        std::error_code code;
        std::filesystem::create_directories(path, code);
        if (code) {
            errno = code.value();
            return {};
        }
    }
    FileHandle at(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (const char* level : levels) {
        if (!at)
            break;
        if (create && ::mkdirat(at.get(), level, S_IRWXU) != 0 && errno != EEXIST)
            return {};
        at = openOwnFolder(at.get(), level);
    }
    return at;
}

std::string markerText(std::string_view folderName) {
    return "Brimly\n" + std::string(folderName) + "\n";
}

int writeMarker(int folder, std::string_view name, const OwnedFolderKind& kind) {
    const std::string marker(kind.marker);
    const int fd = ::openat(folder, marker.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    const std::string text = markerText(name);
    int failure = writeAll(fd, text.data(), text.size());
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure != 0)
        ::unlinkat(folder, marker.c_str(), 0);
    return failure;
}

bool removeOwnedFolder(int parent, const std::string& name, const OwnedFolderKind& kind,
                       const std::function<bool(int folder, const struct stat& info)>& accept,
                       bool held) {
    if (kind.folderName != nullptr && !kind.folderName(name))
        return false;
    struct stat info {};
    const FileHandle folder = openOwnFolder(parent, name.c_str(), &info);
    if (!folder || (info.st_mode & 07777) != S_IRWXU || (accept && !accept(folder.get(), info)))
        return false;

    // Everything is looked at before anything is removed: a folder that is not all Brimly's
    // stays whole.
    const bool marked = holdsMarker(folder.get(), name, kind);
    bool hasSubfolder = false;
    const auto files = ownFiles(
        folder.get(), marked ? nullptr : kind.earlierFileName, held && marked,
        [&](const std::string& entry, const struct stat& entryInfo) {
            if (marked && entry == kind.marker)
                return true;
            if (!kind.subfolder.empty() && entry == kind.subfolder && S_ISDIR(entryInfo.st_mode)) {
                hasSubfolder = true;
                return true;
            }
            return false;
        });
    if (!files)
        return false;
    FileHandle subfolder;
    std::optional<std::vector<std::string>> subfolderFiles;
    if (hasSubfolder) {
        subfolder = openOwnFolder(folder.get(), std::string(kind.subfolder).c_str());
        if (!subfolder)
            return false;
        subfolderFiles = ownFiles(subfolder.get(), marked ? nullptr : kind.earlierSubfolderFileName,
                                  held && marked);
        if (!subfolderFiles)
            return false;
    }

    if (subfolder &&
        (!unlinkAll(subfolder.get(), *subfolderFiles) ||
         ::unlinkat(folder.get(), std::string(kind.subfolder).c_str(), AT_REMOVEDIR) != 0))
        return false;
    if (!unlinkAll(folder.get(), *files))
        return false;
    // The marker goes last, so that a folder left half removed is still known next time.
    if (marked)
        ::unlinkat(folder.get(), std::string(kind.marker).c_str(), 0);
    struct stat named {};
    if (::fstatat(parent, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        sameFile(named, info) && ::unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0)
        return true;
    if (marked)
        writeMarker(folder.get(), name, kind);
    return false;
}

int removeOwnedFolders(
    int parent, const OwnedFolderKind& kind,
    const std::function<bool(const std::string& name, int folder, const struct stat& info)>& accept,
    std::stop_token stop) {
    const auto found = names(parent);
    if (!found)
        return 0;
    int removed = 0;
    for (const std::string& name : *found) {
        if (stop.stop_requested())
            break;
        if (kind.folderName != nullptr && !kind.folderName(name))
            continue;
        if (removeOwnedFolder(parent, name, kind, [&](int folder, const struct stat& info) {
                return !accept || accept(name, folder, info);
            }))
            ++removed;
    }
    return removed;
}

bool removeOwnedSubfolder(int folder, const OwnedFolderKind& kind) {
    const std::string name(kind.subfolder);
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(info.st_mode)) // placed there by something else; the name alone goes
        return ::unlinkat(folder, name.c_str(), 0) == 0;
    const FileHandle subfolder = openOwnFolder(folder, name.c_str());
    if (!subfolder)
        return false;
    const auto files = ownFiles(subfolder.get(), nullptr, true);
    return files && unlinkAll(subfolder.get(), *files) &&
           ::unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0;
}

} // namespace brimly
