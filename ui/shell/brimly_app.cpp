// SPDX-License-Identifier: GPL-3.0-or-later
#include "brimly_app.h"

#include "app_model.h"
#include "main_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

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
    return QUrl::fromLocalFile(QDir::isAbsolutePath(path) ? path
                                                          : QDir::current().absoluteFilePath(path));
}

void AppDelegate::openFiles(const QStringList& paths) {
    QList<QUrl> locations;
    for (const QString& path : paths) {
        if (!path.isEmpty())
            locations.append(locationFor(path));
    }
    if (model_) {
        if (!locations.isEmpty())
            model_->add(locations);
        return;
    }
    pendingFiles_.append(locations);
}

void AppDelegate::setModel(AppModel* model) {
    model_ = model;
    if (model_ && !pendingFiles_.isEmpty()) {
        const QList<QUrl> taken = std::exchange(pendingFiles_, {});
        model_->add(taken);
    }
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
