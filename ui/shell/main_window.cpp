#include "main_window.h"

#include "about_box.h"
#include "app_model.h"
#include "content_view.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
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
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(content_);
    setCentralWidget(scroller_);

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
    quit_ = file->addAction(QStringLiteral("&Quit"), this, [this] { close(); });
    quit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit_->setMenuRole(QAction::QuitRole);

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
          &AppModel::batchChanged, &AppModel::requirementsChanged, &AppModel::exactPixelsChanged})
        connect(&model_, signal, this, &MainWindow::refreshCommands);
    refreshCommands();

    // The content starts at its default size; the menu bar comes on top of it.
    fitToScreen(QSize(defaultWidth, defaultHeight + menuBar()->sizeHint().height()));
}

QSize MainWindow::contentMinimum() const {
    return content_->minimumSize() + QSize(0, menuBar()->sizeHint().height());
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
    if (QWindow* window = windowHandle())
        connect(window, &QWindow::screenChanged, this, [this] { fitToScreen(size()); });
    // Once the window manager has framed the window, the frame is known: keep it on screen.
    QTimer::singleShot(0, this, [this] { fitToScreen(size()); });
    // After the first show has been handled, so the window is on screen when files arrive.
    QTimer::singleShot(0, this, &MainWindow::contentAppeared);
}

} // namespace brimly
