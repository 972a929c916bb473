// SPDX-License-Identifier: GPL-3.0-or-later
// The application shell: the one model, the window and the desktop's requests.
#pragma once

#include "app_links.h"
#include "app_model.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <memory>

class QSettings;

namespace brimly {

class AppModel;
class DesktopServices;
class MainWindow;

/// Receives the desktop's requests to open files. Until a model is handed over, the files
/// wait in pendingFiles(); handing over a model adds them as one selection. Requests that come
/// while the model takes no images (a fit run, a save or a folder scan is in progress) wait
/// in waitingFiles() and are added one request after another, in order, as soon as it takes
/// images again. The delegate refers to the model weakly. Main thread only.
class AppDelegate : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    /// Opens `paths` (turned into file locations in order): added at once when the model is
    /// known and takes images, otherwise kept until it does.
    void openFiles(const QStringList& paths);

    AppModel* model() const { return model_; }
    void setModel(AppModel* model);
    const QList<QUrl>& pendingFiles() const { return pendingFiles_; }
    const QList<QList<QUrl>>& waitingFiles() const { return waitingFiles_; }

    /// A path from the command line or another instance as a file location: absolute paths as
    /// they are, relative ones against the current folder, "file:" URLs decoded. Names that are
    /// not UTF-8 keep their bytes (see path_conversion.h).
    static QUrl locationFor(const QString& path);

    /// `arguments` as paths that keep their bytes. Qt decodes the command line lossily (bytes
    /// that are not UTF-8 become U+FFFD, which names another file or none), so each argument
    /// is taken from its own entry of `argv`, searched in order.
    static QStringList commandLinePaths(const QStringList& arguments, int argc,
                                        const char* const* argv);

  private:
    void addWaitingFiles();

    QList<QUrl> pendingFiles_;
    QList<QList<QUrl>> waitingFiles_;
    QPointer<AppModel> model_;
};

/// Owns the model for the life of the process and the window that shows it. Closing the window
/// ends the application; the model's working folder is removed once, before the process ends
/// (shutDown(), also run by the destructor). Main thread only.
class BrimlyApp : public QObject {
    Q_OBJECT
  public:
    /// `defaults` is the preferences store and `services` the desktop services; both must
    /// outlive this object.
    BrimlyApp(QSettings& defaults, DesktopServices& services, QObject* parent = nullptr);
    ~BrimlyApp() override;

    AppModel& model() const { return *model_; }
    MainWindow& window() const { return *window_; }
    AppDelegate& delegate() { return delegate_; }

    /// Shows the window and brings it to the front. The model is handed to the delegate once
    /// the window's content has appeared.
    void start();
    /// Brings the window to the front (a second start of the application asks for this).
    void activate();
    /// Stops the model's background work and deletes its working folder. Runs once.
    void shutDown();

  private:
    AppDelegate delegate_;
    std::unique_ptr<AppModel> model_;
    std::unique_ptr<MainWindow> window_;
    bool shutDown_ = false;
};

} // namespace brimly
