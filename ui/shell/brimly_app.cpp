// SPDX-License-Identifier: GPL-3.0-or-later
#include "brimly_app.h"

#include "app_model.h"
#include "main_window.h"
#include "path_conversion.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <filesystem>
#include <system_error>

namespace brimly {

// ---------------------------------------------------------------------------------------------
// AppDelegate

QUrl AppDelegate::locationFor(const QString& path) {
    if (path.startsWith(QLatin1String("file:"))) {
        const QUrl url(path);
        if (url.isLocalFile())
            return url;
    }
    // Relative paths are taken from the current folder; "." and ".." stay as given, the model
    // compares normalised locations.
    if (QDir::isAbsolutePath(path))
        return fileUrl(path);
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return fileUrl(error ? QDir::current().absoluteFilePath(path)
                         : fromPath(current / toPath(path)));
}

QStringList AppDelegate::commandLinePaths(const QStringList& arguments, int argc,
                                          const char* const* argv) {
    QStringList paths;
    int next = 1;
    for (const QString& argument : arguments) {
        int at = next;
        while (at < argc && QString::fromLocal8Bit(argv[at]) != argument)
            ++at;
        if (at < argc) {
            paths.append(fromPath(std::filesystem::path(argv[at])));
            next = at + 1;
        } else {
            paths.append(argument);
        }
    }
    return paths;
}

void AppDelegate::openFiles(const QStringList& paths) {
    QList<QUrl> locations;
    for (const QString& path : paths) {
        if (!path.isEmpty())
            locations.append(locationFor(path));
    }
    if (!model_) {
        pendingFiles_.append(locations);
        return;
    }
    if (!locations.isEmpty())
        waitingFiles_.append(locations);
    addWaitingFiles();
}

void AppDelegate::setModel(AppModel* model) {
    if (model_)
        disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (!model_)
        return;
    // Each change of these may let the model take images again. The waiting files go in once
    // the model has finished the change (a run writes its last results after clearing busy).
    for (auto changed :
         {&AppModel::busyChanged, &AppModel::exportingChanged, &AppModel::scanningChanged})
        connect(model_, changed, this, &AppDelegate::addWaitingFiles, Qt::QueuedConnection);
    if (!pendingFiles_.isEmpty())
        waitingFiles_.prepend(std::exchange(pendingFiles_, {}));
    addWaitingFiles();
}

void AppDelegate::addWaitingFiles() {
    // One request at a time: a request with a folder starts a scan, and the next waits for it.
    while (model_ && model_->acceptsImages() && !waitingFiles_.isEmpty())
        model_->add(waitingFiles_.takeFirst());
}

// ---------------------------------------------------------------------------------------------
// BrimlyApp

BrimlyApp::BrimlyApp(QSettings& defaults, DesktopServices& services, QObject* parent)
    : QObject(parent), delegate_(this) {
    model_ = std::make_unique<AppModel>(defaults, &services);
    window_ = std::make_unique<MainWindow>(*model_, AppLinks::fromSettings(defaults));
    connect(window_.get(), &MainWindow::contentAppeared, this,
            [this] { delegate_.setModel(model_.get()); });
    connect(
        window_.get(), &MainWindow::closed, this, [] { QCoreApplication::quit(); },
        Qt::QueuedConnection);
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &BrimlyApp::shutDown);
}

BrimlyApp::~BrimlyApp() {
    shutDown();
    window_.reset(); // the views go before the model they read
    model_.reset();
}

void BrimlyApp::start() {
    window_->show();
    activate();
}

void BrimlyApp::activate() {
    if (window_->isMinimized())
        window_->showNormal();
    window_->raise();
    window_->activateWindow();
}

void BrimlyApp::shutDown() {
    if (shutDown_)
        return;
    shutDown_ = true;
    model_->cleanUp();
}

} // namespace brimly
