#include "working_folder.h"

#include "error_text.h"
#include "file_io.h"
#include "path_conversion.h"
#include "unicode_text.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brimly {

namespace {

namespace fs = std::filesystem;

QString freshName(const QString& parent) {
    return parent + QStringLiteral("/Brimly-") + QString::fromStdString(Uuid::random().toString());
}

} // namespace

WorkingFolder::WorkingFolder() : path_(freshName(QDir::tempPath())) {}

std::optional<QString> WorkingFolder::create() {
    const QString temp = QDir::tempPath();
    QDir().mkpath(temp);
    int error = 0;
    for (int attempt = 0; attempt < 16; ++attempt) {
        if (attempt > 0)
            path_ = freshName(temp);
        const std::string native = toPath(path_).native();
        if (::mkdir(native.c_str(), S_IRWXU) == 0) {
            ::chmod(native.c_str(), S_IRWXU); // whatever the umask left
            return std::nullopt;
        }
        error = errno;
        if (error != EEXIST)
            break;
    }
    return systemMessage(error);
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
    std::error_code ignored;
    fs::remove_all(toPath(inspectionFolder()), ignored);
}

void WorkingFolder::removeAll() const {
    std::error_code ignored;
    fs::remove_all(toPath(path_), ignored);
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
