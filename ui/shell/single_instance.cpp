// SPDX-License-Identifier: GPL-3.0-or-later
#include "single_instance.h"

#include "path_conversion.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brimly {

namespace {

constexpr const char* requestHeader = "brimly-open 2";
constexpr const char* requestTrailer = "end";
constexpr int connectTimeoutMs = 1000;
constexpr int retryPauseMs = 100;
constexpr qint64 maxRequestBytes = 8 * 1024 * 1024; // far beyond 500 long paths
constexpr char acceptedReply = 'A';                 // the running instance will take the request...
constexpr char confirmedReply = 'C'; // ...once the sender confirms it is still waiting

int remainingOf(const QElapsedTimer& clock, int timeoutMs) {
    return int(std::max<qint64>(0, timeoutMs - clock.elapsed()));
}

} // namespace

QByteArray encodeOpenRequest(const QStringList& paths) {
    QByteArray bytes(requestHeader);
    bytes += '\n';
    for (const QString& path : paths) {
        bytes += fileUrl(path).toEncoded();
        bytes += '\n';
    }
    bytes += requestTrailer;
    bytes += '\n';
    return bytes;
}

std::optional<QStringList> decodeOpenRequest(const QByteArray& bytes) {
    if (!bytes.endsWith('\n'))
        return std::nullopt;
    QList<QByteArray> lines = bytes.chopped(1).split('\n');
    if (lines.size() < 2 || lines.first() != requestHeader || lines.last() != requestTrailer)
        return std::nullopt;
    QStringList paths;
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        const QUrl url = QUrl::fromEncoded(lines[i], QUrl::StrictMode);
        if (!url.isValid() || !url.isLocalFile())
            return std::nullopt;
        paths.append(localPath(url));
    }
    return paths;
}

SingleInstance::SingleInstance(QString folder, QObject* parent)
    : QObject(parent), folder_(folder.isEmpty() ? defaultFolder() : std::move(folder)) {}

SingleInstance::~SingleInstance() {
    if (server_)
        server_->close(); // removes the socket file, while the lock still says it is ours
    unlock();
}

QString SingleInstance::defaultFolder() {
    // Qt makes sure the runtime folder exists, belongs to the user and has mode 0700.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return {};
    return runtime + QStringLiteral("/brimly");
}

QString SingleInstance::socketPath() const {
    return folder_ + QStringLiteral("/instance");
}

bool SingleInstance::preparePrivateFolder() {
    if (folder_.isEmpty()) {
        failure_ = QStringLiteral("no runtime folder");
        return false;
    }
    const QByteArray native = QFile::encodeName(folder_);
    if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST) {
        failure_ = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    // The folder must be a real folder of ours that nobody else can enter; a link or a folder
    // prepared by someone else is never used. It is checked through the handle that is locked.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
        ((info.st_mode & 0777) != S_IRWXU && ::fchmod(fd, S_IRWXU) != 0)) {
        if (fd >= 0)
            ::close(fd);
        failure_ = QStringLiteral("the instance folder is not private");
        return false;
    }
    lockFd_ = fd;
    return true;
}

bool SingleInstance::tryLock() {
    return ::flock(lockFd_, LOCK_EX | LOCK_NB) == 0;
}

void SingleInstance::unlock() {
    if (lockFd_ >= 0)
        ::close(lockFd_); // lets go of the lock
    lockFd_ = -1;
}

SingleInstance::Role SingleInstance::claim(const QStringList& paths) {
    failure_.clear();
    unlock();
    if (!preparePrivateFolder())
        return Role::Standalone;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (tryLock()) {
            // Nobody holds the folder: a socket found here was left by an instance that ended.
            if (listen())
                return Role::Primary;
            unlock();
            return Role::Standalone;
        }
        const int left = remainingOf(clock, answerTimeoutMs_);
        switch (left > 0 ? forward(paths, left) : Forward::NoAnswer) {
        case Forward::Accepted:
            unlock();
            return Role::Forwarded;
        case Forward::NoAnswer:
            unlock();
            failure_ = QStringLiteral("the running Brimly did not answer");
            return Role::Unreachable;
        case Forward::Gone:
            // Still starting (not listening yet) or just ending (the lock is let go soon).
            QThread::msleep(retryPauseMs);
            break;
        }
    }
}

SingleInstance::Forward SingleInstance::forward(const QStringList& paths, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(std::min(connectTimeoutMs, timeoutMs)))
        return Forward::Gone;
    socket.write(encodeOpenRequest(paths));
    // The request ends with its trailer line; the instance acknowledges it once it has it.
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remainingOf(clock, timeoutMs)))
            return socket.state() == QLocalSocket::ConnectedState ? Forward::NoAnswer
                                                                  : Forward::Gone;
    }
    while (socket.bytesAvailable() == 0) {
        if (!socket.waitForReadyRead(remainingOf(clock, timeoutMs)))
            return socket.state() == QLocalSocket::ConnectedState ? Forward::NoAnswer
                                                                  : Forward::Gone;
    }
    if (socket.read(1) != QByteArray(1, acceptedReply))
        return Forward::Gone;
    // Once written, the confirmation reaches the instance even after this process has ended.
    socket.write(QByteArray(1, confirmedReply));
    if (!socket.waitForBytesWritten(connectTimeoutMs))
        return Forward::NoAnswer;
    socket.disconnectFromServer();
    return Forward::Accepted;
}

bool SingleInstance::listen() {
    QLocalServer::removeServer(socketPath()); // a stale socket of a crashed instance
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(socketPath())) {
        failure_ = server->errorString();
        delete server;
        return false;
    }
    connect(server, &QLocalServer::newConnection, this, [this, server] {
        while (QLocalSocket* socket = server->nextPendingConnection())
            serve(socket);
    });
    server_ = server;
    return true;
}

void SingleInstance::serve(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    struct Exchange {
        QByteArray buffer;
        std::optional<QStringList> paths; // set once acknowledged
    };
    auto exchange = std::make_shared<Exchange>();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, exchange] {
        exchange->buffer += socket->readAll();
        if (exchange->paths) {
            // Acknowledged: only the sender's confirmation may follow. A sender that gave up
            // closes without it, and its request is dropped.
            if (exchange->buffer != QByteArray(1, confirmedReply)) {
                socket->abort();
                return;
            }
            const QStringList paths = *std::exchange(exchange->paths, std::nullopt);
            socket->disconnectFromServer();
            Q_EMIT filesReceived(paths);
            return;
        }
        if (exchange->buffer.size() > maxRequestBytes) {
            socket->abort();
            return;
        }
        // A request is complete once its trailer line is in; an encoded path is never "end".
        if (!exchange->buffer.endsWith(QByteArray("\n") + requestTrailer + '\n'))
            return;
        exchange->paths = decodeOpenRequest(exchange->buffer);
        exchange->buffer.clear();
        if (!exchange->paths) {
            socket->abort();
            return;
        }
        socket->write(QByteArray(1, acceptedReply));
        socket->flush();
    });
}

} // namespace brimly
