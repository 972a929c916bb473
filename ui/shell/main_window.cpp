// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "about_box.h"
#include "app_model.h"
#include "content_view.h"
#include "copy_out.h"
#include "dark_button.h"
#include "empty_state.h"
#include "window_action_key.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace brimly {

MainWindow::MainWindow(AppModel& model, AppLinks links, QWidget* parent)
    : QMainWindow(parent), model_(model), links_(std::move(links)) {
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("Brimly"));
    content_ = new ContentView(model_, this);
    // On a screen smaller than the content's minimum the content scrolls, so every region and
    // the footer stay reachable; on any other screen the scroll bars never show.
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("contentScroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(content_);
    setCentralWidget(scroller_);

    QMenu* file = menuBar()->addMenu(tr("&File"));
    add_ = file->addAction(tr("Add Images or Folders…"), this, [this] { model_.chooseFiles(); });
    add_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    fit_ = file->addAction(tr("Fit Remaining Images"), this, [this] { model_.fit(false); });
    fit_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    save_ = file->addAction(tr("Save Fitted Copies…"), this, [this] { model_.exportCopies(); });
    save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    pause_ = file->addAction(tr("Pause"), this, [this] {
        if (model_.busy())
            model_.pause();
        else
            model_.fit(false);
    });
    pause_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator();
    importRecipe_ =
        file->addAction(tr("Import Recipe…"), this, [this] { model_.chooseRecipeFile(); });
    exportRecipe_ =
        file->addAction(tr("Export Recipe…"), this, [this] { model_.exportRequirements(); });
    file->addSeparator();
    quit_ = file->addAction(tr("&Quit"), this, [this] { close(); });
    quit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit_->setMenuRole(QAction::QuitRole);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    // Undoes a Clear, a removal or a recipe deletion while its message offers Undo, wherever
    // the keyboard is: a text field keeps Ctrl+Z for its own typing only while nothing is
    // offered (the offer is the last thing done, and lasts only a moment).
    undo_ = edit->addAction(tr("Undo"), this, [this] { model_.undo(); });
    undo_->setShortcut(QKeySequence::Undo);
    new WindowActionKey(undo_, this);
    edit->addSeparator();
    copy_ = edit->addAction(tr("Copy Fitted Copies"), this, [this] { copyFittedCopies(model_); });
    copy_->setShortcut(QKeySequence::Copy);

    QMenu* helpMenu = menuBar()->addMenu(tr("&Help"));
    help_ = helpMenu->addAction(tr("Brimly Help"), this, [this] { openLink(links_.helpPage()); });
    support_ = helpMenu->addAction(tr("Contact Support"), this,
                                   [this] { openLink(links_.supportMail()); });
    helpMenu->addSeparator();
    about_ = helpMenu->addAction(tr("About Brimly"), this, &MainWindow::showAbout);
    about_->setMenuRole(QAction::AboutRole);
    website_ =
        helpMenu->addAction(tr("Visit Brimly Website"), this, [this] { openLink(links_.website); });

    for (auto signal :
         {&AppModel::busyChanged, &AppModel::exportingChanged, &AppModel::scanningChanged,
          &AppModel::batchChanged, &AppModel::requirementsChanged, &AppModel::exactPixelsChanged,
          &AppModel::selectionChanged, &AppModel::undoAvailableChanged})
        connect(&model_, signal, this, &MainWindow::refreshCommands);
    connect(&model_, &AppModel::exportAgainRequested, this, &MainWindow::askBeforeExportingAgain);
    // A save from the quit question that ends with every copy saved quits; one that fails
    // leaves the window open with the footer saying what was not saved.
    connect(&model_, &AppModel::exportDeclined, this,
            [this] { saveBeforeQuit_ = SaveBeforeQuit::None; });
    connect(&model_, &AppModel::exportingChanged, this, [this] {
        if (model_.exporting()) {
            if (saveBeforeQuit_ == SaveBeforeQuit::Choosing)
                saveBeforeQuit_ = SaveBeforeQuit::Saving;
            return;
        }
        if (saveBeforeQuit_ != SaveBeforeQuit::Saving)
            return;
        saveBeforeQuit_ = SaveBeforeQuit::None;
        if (model_.unexportedCount() == 0)
            QTimer::singleShot(0, this, &MainWindow::close);
    });
    refreshCommands();

    // The content starts at its default size; the menu bar comes on top of it.
    fitToScreen(QSize(defaultWidth, defaultHeight + menuBar()->sizeHint().height()));
}

QSize MainWindow::contentMinimum() const {
    return content_->minimumSizeHint() + QSize(0, menuBar()->sizeHint().height());
}

void MainWindow::fitToScreen(QSize wanted) {
    const QScreen* shown = screen();
    if (!shown) {
        setMinimumSize(contentMinimum());
        resize(wanted);
        return;
    }
    const QRect available = shown->availableGeometry();
    // The frame the window manager adds is known once the window is on screen; before that a
    // title bar's worth is kept free.
    QMargins frame(0, 0, 0, 0);
    if (isVisible() && frameGeometry() != geometry())
        frame = QMargins(geometry().left() - frameGeometry().left(),
                         geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    else
        frame = QMargins(4, 32, 4, 4);
    const QSize room =
        available.size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    // On a screen too small for the usual minimum, the regions' own minimum is what counts:
    // more of the window fits, the footer first of all.
    content_->setCompact(false);
    const QSize usual = contentMinimum();
    content_->setCompact(usual.width() > room.width() || usual.height() > room.height());
    setMinimumSize(contentMinimum().boundedTo(room));
    const QSize size = wanted.boundedTo(room);
    resize(size);
    if (isVisible() && !available.contains(frameGeometry())) {
        // Keep the whole frame, title bar included, within the screen's available area.
        const int x =
            std::clamp(frameGeometry().left(), available.left(),
                       available.right() + 1 - size.width() - frame.left() - frame.right());
        const int y =
            std::clamp(frameGeometry().top(), available.top(),
                       available.bottom() + 1 - size.height() - frame.top() - frame.bottom());
        move(x, y);
    }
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
    // Resuming is fitting the rest of a batch that a pause stopped.
    pause_->setText(busy ? tr("Pause") : tr("Resume"));
    pause_->setEnabled(busy || (model_.hasPausedItems() && fit_->isEnabled()));
    undo_->setEnabled(model_.undoAvailable() && !busy && !exporting);
}

void MainWindow::askBeforeQuitting(qint64 unsaved) {
    if (question_) {
        question_->raise();
        return;
    }
    auto* box = new QMessageBox(this);
    box->setObjectName(QStringLiteral("quitQuestion"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(QStringLiteral("Brimly"));
    box->setText(unsaved == 1 ? tr("%Ln fitted copy isn’t saved yet.", nullptr, 1)
                              : tr("%Ln fitted copies aren’t saved yet.", nullptr, int(unsaved)));
    box->setInformativeText(
        tr("Fitted copies are kept only until Brimly quits. Your originals are untouched."));
    QPushButton* save = box->addButton(tr("Save…"), QMessageBox::AcceptRole);
    QPushButton* quit = box->addButton(tr("Quit Anyway"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box->addButton(tr("Cancel"), QMessageBox::RejectRole);
    // A save cannot start while a fit run or another save goes on: Save… waits for it to end.
    const auto offerSave = [this, box, save, cancel] {
        const bool can = !model_.busy() && !model_.exporting();
        save->setEnabled(can);
        box->setDefaultButton(can ? save : cancel);
    };
    offerSave();
    connect(&model_, &AppModel::busyChanged, box, offerSave);
    connect(&model_, &AppModel::exportingChanged, box, offerSave);
    box->setEscapeButton(cancel);
    connect(box, &QMessageBox::buttonClicked, this, [this, save, quit](QAbstractButton* button) {
        if (button == save) {
            saveBeforeQuit_ = SaveBeforeQuit::Choosing;
            model_.exportCopies();
        } else if (button == quit) {
            quitConfirmed_ = true;
            // After the question has gone.
            QTimer::singleShot(0, this, &MainWindow::close);
        }
    });
    question_ = box;
    box->open();
}

void MainWindow::askBeforeExportingAgain(const QString& folder) {
    if (question_)
        return;
    auto* box = new QMessageBox(this);
    box->setObjectName(QStringLiteral("saveAgainQuestion"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(QMessageBox::Question);
    box->setWindowTitle(QStringLiteral("Brimly"));
    const qint64 count = model_.readyCount();
    box->setText(count == 1 ? tr("This copy is already saved in “%1”.").arg(QDir(folder).dirName())
                            : tr("These %Ln copies are already saved in “%1”.", nullptr, int(count))
                                  .arg(QDir(folder).dirName()));
    box->setInformativeText(tr("Saving again adds a second set beside them, named …-brimly-2. "
                               "Nothing is overwritten."));
    QPushButton* again = box->addButton(tr("Save Again"), QMessageBox::AcceptRole);
    QPushButton* cancel = box->addButton(tr("Cancel"), QMessageBox::RejectRole);
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    connect(box, &QMessageBox::buttonClicked, this, [this, again, folder](QAbstractButton* button) {
        if (button == again)
            model_.exportTo(folder);
        if (!model_.exporting())
            saveBeforeQuit_ = SaveBeforeQuit::None;
    });
    question_ = box;
    box->open();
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
    // Fitted copies live in the working folder, which goes when the application ends.
    if (const qint64 unsaved = model_.unexportedCount(); unsaved > 0 && !quitConfirmed_) {
        event->ignore();
        askBeforeQuitting(unsaved);
        return;
    }
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        Q_EMIT closed();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (appeared_)
        return;
    appeared_ = true;
    // The keyboard starts on the empty state's button (Return opens the file dialog); the ring
    // shows once the keyboard moves.
    if (!focusWidget() && content_->emptyState()->isVisibleTo(this))
        content_->emptyState()->chooseButton()->setFocus(Qt::OtherFocusReason);
    if (QWindow* window = windowHandle())
        connect(window, &QWindow::screenChanged, this, [this] { fitToScreen(size()); });
    // Once the window manager has framed the window, the frame is known: keep it on screen.
    QTimer::singleShot(0, this, [this] { fitToScreen(size()); });
    // After the first show has been handled, so the window is on screen when files arrive.
    QTimer::singleShot(0, this, &MainWindow::contentAppeared);
}

} // namespace brimly
