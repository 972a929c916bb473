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
/// runtime folder, so no other account can reach it. A socket left behind by an instance that
/// crashed is detected (nothing answers) and replaced. A lock file in the same folder makes
/// the check-and-claim atomic when two instances start at once. Main thread only.
class SingleInstance : public QObject {
    Q_OBJECT
  public:
    enum class Role {
        Primary,   ///< this process serves the socket; requests arrive through filesReceived()
        Forwarded, ///< a running instance accepted the request; this process should end
        Standalone ///< no private socket folder could be used; run without one
    };

    /// `folder` is the private folder for the socket; empty uses defaultFolder().
    explicit SingleInstance(QString folder = {}, QObject* parent = nullptr);
    ~SingleInstance() override;

    /// The runtime folder's "brimly" subfolder.
    static QString defaultFolder();

    /// Hands `paths` (absolute) to a running instance, or becomes the instance. Blocks for at
    /// most a few seconds while talking to another instance; call before the window is shown.
    Role claim(const QStringList& paths);

    QString socketPath() const;
    /// Why the last claim() ran standalone.
    QString failure() const { return failure_; }

  Q_SIGNALS:
    /// Another start asked this instance to open `paths` (possibly none: just come forward).
    void filesReceived(const QStringList& paths);

  private:
    bool preparePrivateFolder();
    bool forward(const QStringList& paths);
    bool listen();
    void serve(QLocalSocket* socket);

    QString folder_;
    QString failure_;
    QPointer<QLocalServer> server_;
};

/// The request format between instances: a version line, one absolute path per line, each
/// percent-encoded as a file URL, and a closing "end" line. Exposed for tests.
QByteArray encodeOpenRequest(const QStringList& paths);
/// The paths of a request, or no value when it is not a well-formed request.
std::optional<QStringList> decodeOpenRequest(const QByteArray& bytes);

} // namespace brimly
