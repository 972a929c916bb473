#include "main_window.h"

#include "about_box.h"
#include "app_model.h"
#include "content_view.h"
#include "copy_out.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>

namespace brimly {

MainWindow::MainWindow(AppModel& model, AppLinks links, QWidget* parent)
    : QMainWindow(parent), model_(model), links_(std::move(links)) {
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("Brimly"));
    content_ = new ContentView(model_, this);
    setCentralWidget(content_);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    add_ = file->addAction(QStringLiteral("Add Images or Folders…"), this,
                           [this] { model_.chooseFiles(); });
    add_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    fit_ = file->addAction(QStringLiteral("Fit Remaining Images"), this,
                           [this] { model_.fit(false); });
    fit_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    save_ = file->addAction(QStringLiteral("Save Fitted Copies…"), this,
                            [this] { model_.exportCopies(); });
    save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    file->addSeparator();
    importRecipe_ = file->addAction(QStringLiteral("Import Recipe…"), this,
                                    [this] { model_.chooseRecipeFile(); });
    exportRecipe_ = file->addAction(QStringLiteral("Export Recipe…"), this,
                                    [this] { model_.exportRequirements(); });
    file->addSeparator();
    quit_ = file->addAction(QStringLiteral("&Quit"), this, [this] { close(); });
    quit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit_->setMenuRole(QAction::QuitRole);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    copy_ = edit->addAction(QStringLiteral("Copy Fitted Copies"), this,
                            [this] { copyFittedCopies(model_); });
    copy_->setShortcut(QKeySequence::Copy);

    QMenu* helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    help_ = helpMenu->addAction(QStringLiteral("Brimly Help"), this,
                                [this] { openLink(links_.helpPage()); });
    support_ = helpMenu->addAction(QStringLiteral("Contact Support"), this,
                                   [this] { openLink(links_.supportMail()); });
    helpMenu->addSeparator();
    about_ = helpMenu->addAction(QStringLiteral("About Brimly"), this, &MainWindow::showAbout);
    about_->setMenuRole(QAction::AboutRole);
    website_ = helpMenu->addAction(QStringLiteral("Visit Brimly Website"), this,
                                   [this] { openLink(links_.website); });

    for (auto signal :
         {&AppModel::busyChanged, &AppModel::exportingChanged, &AppModel::scanningChanged,
          &AppModel::batchChanged, &AppModel::requirementsChanged, &AppModel::exactPixelsChanged,
          &AppModel::selectionChanged})
        connect(&model_, signal, this, &MainWindow::refreshCommands);
    refreshCommands();

    // The content starts at its default size; the menu bar comes on top of it.
    resize(defaultWidth, defaultHeight + menuBar()->sizeHint().height());
}

void MainWindow::refreshCommands() {
    const bool busy = model_.busy();
    const bool exporting = model_.exporting();
    add_->setEnabled(!busy && !exporting);
    fit_->setEnabled(!busy && !exporting && !model_.scanning() && model_.pendingCount() > 0 &&
                     model_.requirementsReady());
    save_->setEnabled(model_.readyCount() > 0 && !busy);
    copy_->setEnabled(model_.canHandOver() && !model_.fittedSelection().isEmpty());
    importRecipe_->setEnabled(!busy && !exporting);
    exportRecipe_->setEnabled(model_.requirementsReady());
}

void MainWindow::openLink(const QUrl& link) {
    if (DesktopServices* services = model_.desktopServices())
        services->openLink(link);
}

void MainWindow::showAbout() {
    if (aboutBox_)
        return;
    auto* box = new AboutBox(QApplication::applicationVersion(), this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    aboutBox_ = box;
    box->open();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        Q_EMIT closed();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (appeared_)
        return;
    appeared_ = true;
    // After the first show has been handled, so the window is on screen when files arrive.
    QTimer::singleShot(0, this, &MainWindow::contentAppeared);
}

} // namespace brimly
