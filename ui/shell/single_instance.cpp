// SPDX-License-Identifier: GPL-3.0-or-later
#include "single_instance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QUrl>

#include <optional>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace brimly {

namespace {

constexpr const char* requestHeader = "brimly-open 1";
constexpr const char* requestTrailer = "end";
constexpr int connectTimeoutMs = 1000;
constexpr int answerTimeoutMs = 5000;
constexpr qint64 maxRequestBytes = 8 * 1024 * 1024; // far beyond 500 long paths
constexpr char acceptedReply = 'A';

} // namespace

QByteArray encodeOpenRequest(const QStringList& paths) {
    QByteArray bytes(requestHeader);
    bytes += '\n';
    for (const QString& path : paths) {
        bytes += QUrl::fromLocalFile(path).toEncoded();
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
        paths.append(url.toLocalFile());
    }
    return paths;
}

SingleInstance::SingleInstance(QString folder, QObject* parent)
    : QObject(parent), folder_(folder.isEmpty() ? defaultFolder() : std::move(folder)) {}

SingleInstance::~SingleInstance() {
    if (server_)
        server_->close(); // removes the socket file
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
    // prepared by someone else is never used.
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid()) {
        failure_ = QStringLiteral("the instance folder is not private");
        return false;
    }
    if ((info.st_mode & 0777) != S_IRWXU && ::chmod(native.constData(), S_IRWXU) != 0) {
        failure_ = QStringLiteral("the instance folder is not private");
        return false;
    }
    return true;
}

SingleInstance::Role SingleInstance::claim(const QStringList& paths) {
    failure_.clear();
    if (!preparePrivateFolder())
        return Role::Standalone;
    // Held while checking for a running instance and taking over, so two instances starting
    // together cannot both decide they are first. A lock left by a dead process is taken over.
    QLockFile lock(folder_ + QStringLiteral("/instance.lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(answerTimeoutMs + connectTimeoutMs)) {
        failure_ = QStringLiteral("the instance lock is held");
        return Role::Standalone;
    }
    if (forward(paths))
        return Role::Forwarded;
    if (!listen())
        return Role::Standalone;
    return Role::Primary;
}

bool SingleInstance::forward(const QStringList& paths) {
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(connectTimeoutMs))
        return false; // no socket, or one left behind by a crash: nobody answers
    socket.write(encodeOpenRequest(paths));
    socket.flush();
    // The request ends with its trailer line; the server answers once it has it.
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(answerTimeoutMs))
            return false;
    }
    if (!socket.waitForReadyRead(answerTimeoutMs))
        return false;
    const bool accepted = socket.read(1) == QByteArray(1, acceptedReply);
    socket.disconnectFromServer();
    return accepted;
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
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
        *buffer += socket->readAll();
        if (buffer->size() > maxRequestBytes) {
            socket->abort();
            return;
        }
        // A request is complete once its trailer line is in; an encoded path is never "end".
        if (!buffer->endsWith(QByteArray("\n") + requestTrailer + '\n'))
            return;
        const std::optional<QStringList> paths = decodeOpenRequest(*buffer);
        if (!paths) {
            socket->abort();
            return;
        }
        buffer->clear();
        socket->write(QByteArray(1, acceptedReply));
        socket->flush();
        socket->disconnectFromServer();
        Q_EMIT filesReceived(*paths);
    });
}

} // namespace brimly
