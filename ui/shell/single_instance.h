// SPDX-License-Identifier: GPL-3.0-or-later
// One Brimly per user session: a later start hands its files to the running one.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class QLocalServer;
class QLocalSocket;

namespace brimly {

/// Claims the per-user instance socket or hands a request to the instance that holds it.
///
/// The socket lives in a private folder (mode 0700, owned by the user) inside the user's
/// runtime folder, so no other account can reach it. The instance that serves the socket holds
/// a lock on that folder for its whole life; the kernel lets go of it when the process ends, so
/// the lock alone tells a live instance from a socket left behind by a crash. Only a start that
/// holds the lock ever removes or replaces the socket. A start that finds the lock held hands
/// its files to the holder, waiting for it as long as answerTimeout(); if the holder does not
/// answer in that time, nothing is handed over and the start ends (Role::Unreachable).
///
/// A hand-over is complete only when both sides agree: the running instance acknowledges the
/// request, and the new start confirms it has seen the acknowledgement. A request whose sender
/// gave up waiting is dropped, so the files never arrive after their sender reported failure.
/// Main thread only.
class SingleInstance : public QObject {
    Q_OBJECT
  public:
    enum class Role {
        Primary,    ///< this process serves the socket; requests arrive through filesReceived()
        Forwarded,  ///< a running instance accepted the request; this process should end
        Standalone, ///< no private socket folder could be used; run without one
        Unreachable ///< a running instance holds the socket but did not answer in time
    };

    /// `folder` is the private folder for the socket; empty uses defaultFolder().
    explicit SingleInstance(QString folder = {}, QObject* parent = nullptr);
    ~SingleInstance() override;

    /// The runtime folder's "brimly" subfolder.
    static QString defaultFolder();

    /// Hands `paths` (absolute) to a running instance, or becomes the instance. Blocks while
    /// talking to another instance, at most about answerTimeout(); call before the window is
    /// shown.
    Role claim(const QStringList& paths);

    /// How long a start waits for a running instance that is busy (its window may be frozen
    /// for a while by a long task). 30 seconds unless set.
    int answerTimeout() const { return answerTimeoutMs_; }
    void setAnswerTimeout(int milliseconds) { answerTimeoutMs_ = milliseconds; }

    QString socketPath() const;
    /// Why the last claim() ran standalone.
    QString failure() const { return failure_; }

  Q_SIGNALS:
    /// Another start asked this instance to open `paths` (possibly none: just come forward).
    void filesReceived(const QStringList& paths);

  private:
    enum class Forward { Accepted, NoAnswer, Gone };

    bool preparePrivateFolder();
    bool tryLock();
    void unlock();
    Forward forward(const QStringList& paths, int timeoutMs);
    bool listen();
    void serve(QLocalSocket* socket);

    QString folder_;
    QString failure_;
    QPointer<QLocalServer> server_;
    int lockFd_ = -1; ///< the private folder, opened and locked while this is the instance
    int answerTimeoutMs_ = 30'000;
};

/// The request format between instances: a version line, one absolute path per line, each
/// a file URL of the path's bytes (names that are not UTF-8 arrive byte for byte), and a
/// closing "end" line. Exposed for tests.
QByteArray encodeOpenRequest(const QStringList& paths);
/// The paths of a request, or no value when it is not a well-formed request.
std::optional<QStringList> decodeOpenRequest(const QByteArray& bytes);

} // namespace brimly
