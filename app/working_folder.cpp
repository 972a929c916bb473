// SPDX-License-Identifier: GPL-3.0-or-later
#include "working_folder.h"

#include "error_text.h"
#include "file_io.h"
#include "owned_folder.h"
#include "path_conversion.h"
#include "unicode_text.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brimly {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view namePrefix = "Brimly-";

QString freshName(const QString& parent) {
    return parent + u'/' + QLatin1StringView(namePrefix.data(), qsizetype(namePrefix.size())) +
           QString::fromStdString(Uuid::random().toString());
}

// A name a working folder can have: the prefix and an upper-case identifier.
bool isWorkingFolderName(std::string_view name) {
    return name.starts_with(namePrefix) && isIdentifierName(name.substr(namePrefix.size()));
}

// The names of earlier versions' working copies: "<identifier>.<ext>", and the hidden temporary
// ".<identifier>.<ext>.XXXXXX" of writeCopy().
bool isCopyName(std::string_view name) {
    if (name.starts_with('.'))
        name = name.substr(1);
    return name.size() > 37 && name[36] == '.' && isIdentifierName(name.substr(0, 36));
}

// An inspection copy: "<identifier>-<stem>.<ext>".
bool isInspectionCopyName(std::string_view name) {
    return name.size() > 37 && name[36] == '-' && isIdentifierName(name.substr(0, 36));
}

const OwnedFolderKind workingFolderKind{isWorkingFolderName, ".brimly-working-folder", "Inspection",
                                        isCopyName, isInspectionCopyName};

// Where the temporary folder may hold a private folder: a folder that only its owner (this
// user or root) can change, or one where the sticky bit keeps others from renaming what is
// not theirs.
std::optional<QString> unsafeTemporaryFolder(const std::string& temporary) {
    struct stat info {};
    if (::stat(temporary.c_str(), &info) != 0)
        return systemMessage(errno);
    if (!S_ISDIR(info.st_mode))
        return systemMessage(ENOTDIR);
    const bool othersWrite = (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    const bool ownerTrusted = info.st_uid == ::geteuid() || info.st_uid == 0;
    if (!ownerTrusted || (othersWrite && (info.st_mode & S_ISVTX) == 0))
        return QCoreApplication::translate("brimly::WorkingFolder",
                                           "%1 can be changed by other users")
            .arg(QString::fromStdString(temporary));
    return std::nullopt;
}

} // namespace

WorkingFolder::WorkingFolder() : path_(freshName(temporaryFolder())) {}

WorkingFolder::~WorkingFolder() {
    if (lock_ >= 0)
        ::close(lock_);
}

QString WorkingFolder::temporaryFolder() {
    const QString given = fromPath(qgetenv("TMPDIR").toStdString());
    return given.startsWith(u'/') ? QDir::cleanPath(given) : QStringLiteral("/tmp");
}

std::optional<QString> WorkingFolder::create() {
    if (lock_ >= 0)
        return std::nullopt;
    const QString temp = temporaryFolder();
    if (const auto unsafe = unsafeTemporaryFolder(toPath(temp).native()))
        return unsafe;
    int error = 0;
    for (int attempt = 0; attempt < 16; ++attempt) {
        if (attempt > 0 || !path_.startsWith(temp + u'/'))
            path_ = freshName(temp);
        const std::string native = toPath(path_).native();
        if (::mkdir(native.c_str(), S_IRWXU) != 0) {
            error = errno;
            if (error != EEXIST)
                break;
            continue;
        }
        ::chmod(native.c_str(), S_IRWXU); // whatever the umask left
        // Held from now on. A start sweeping abandoned folders may have taken this one in the
        // instant before the lock: then it is locked by that start or already gone, and a new
        // name is tried.
        const int fd = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            error = errno;
            continue;
        }
        struct stat open {};
        struct stat named {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &open) == 0 && open.st_nlink > 0 &&
            ::lstat(native.c_str(), &named) == 0 && sameFile(open, named)) {
            lock_ = fd;
            // Without its marker (a full disk) the folder still works; it is then told by its
            // copies' names alone, as earlier versions' folders are.
            writeMarker(fd, toPath(path_).filename().native(), workingFolderKind);
            return std::nullopt;
        }
        error = EEXIST;
        ::close(fd);
    }
    return systemMessage(error);
}

int WorkingFolder::removeAbandoned(const QString& temporary) {
    const FileHandle parent(::open(toPath(temporary).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent)
        return 0;
    // Held by a running process while it is locked.
    return removeOwnedFolders(parent.get(), workingFolderKind,
                              [](const std::string&, int folder, const struct stat&) {
                                  return ::flock(folder, LOCK_EX | LOCK_NB) == 0;
                              });
}

QString WorkingFolder::copyStem(const Uuid& id) const {
    return path_ + u'/' + QString::fromStdString(id.toString());
}

QString WorkingFolder::inspectionFolder() const {
    return path_ + QStringLiteral("/Inspection");
}

QString WorkingFolder::makeInspectionCopy(const QString& copy, const QString& source,
                                          const QString& extension, QString& error) const {
    auto fail = [&](const QString& text) {
        error = text;
        return QString();
    };
    const std::optional<QByteArray> bytes = readCopy(copy, error);
    if (!bytes)
        return QString();

    // The inspection folder is used only when it is a folder of its own, never through a link.
    const std::string folder = toPath(inspectionFolder()).native();
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        return fail(systemMessage(errno));
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folderFd < 0)
        return fail(systemMessage(errno == ELOOP ? ENOTDIR : errno));
    const QString stem = QString::fromStdString(
        graphemePrefix(displayText(QFileInfo(source).completeBaseName()).toStdString(), 40));
    const QString name =
        QString::fromStdString(Uuid::random().toString()) + u'-' + stem + u'.' + extension;
    const std::string native = toPath(name).native();
    const int fd = ::openat(folderFd, native.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    int failure = fd < 0 ? errno : writeAll(fd, bytes->constData(), std::size_t(bytes->size()));
    if (fd >= 0 && ::close(fd) != 0 && failure == 0)
        failure = errno;
    if (fd >= 0 && failure != 0)
        ::unlinkat(folderFd, native.c_str(), 0);
    ::close(folderFd);
    if (failure != 0)
        return fail(systemMessage(failure));
    return inspectionFolder() + u'/' + name;
}

void WorkingFolder::removeInspectionCopies() const {
    if (lock_ >= 0)
        removeOwnedSubfolder(lock_, workingFolderKind);
}

void WorkingFolder::removeAll() {
    if (lock_ < 0)
        return;
    const fs::path path = toPath(path_);
    const FileHandle parent(::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat held {};
    if (parent && ::fstat(lock_, &held) == 0)
        removeOwnedFolder(
            parent.get(), path.filename().native(), workingFolderKind,
            [&](int, const struct stat& info) { return sameFile(info, held); }, true);
    ::close(lock_);
    lock_ = -1;
}

std::optional<QString> WorkingFolder::writeCopy(const QString& path,
                                                const std::vector<std::uint8_t>& data) {
    const fs::path target = toPath(path);
    std::string temporary =
        (target.parent_path() / ("." + target.filename().native() + ".XXXXXX")).native();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return systemMessage(errno);
    // Not flushed to the disk: the rename alone makes the name hold the complete file for every
    // reader, and the folder does not outlive the run, so surviving a power cut buys nothing
    // (saving flushes the copies it writes into the user's folder).
    int error = writeAll(fd, reinterpret_cast<const char*>(data.data()), data.size());
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return systemMessage(error);
    }
    return std::nullopt;
}

std::optional<QByteArray> WorkingFolder::readCopy(const QString& path, QString& error) {
    const int fd =
        ::open(toPath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        error = systemMessage(errno == ELOOP ? ENOENT : errno);
        return std::nullopt;
    }
    struct stat info {};
    QByteArray bytes;
    int failure = 0;
    if (::fstat(fd, &info) != 0) {
        failure = errno;
    } else if (!S_ISREG(info.st_mode)) {
        failure = ENOENT;
    } else {
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                failure = errno;
            if (got <= 0)
                break;
            bytes.append(buffer, got);
        }
    }
    ::close(fd);
    if (failure != 0) {
        error = systemMessage(failure);
        return std::nullopt;
    }
    return bytes;
}

void WorkingFolder::removeCopy(const QString& path) {
    QFile::remove(path);
}

QByteArray WorkingFolder::digest(const char* data, std::size_t size) {
    return QCryptographicHash::hash(QByteArrayView(data, qsizetype(size)),
                                    QCryptographicHash::Sha256);
}

} // namespace brimly
