// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidebar_test_support.h"

#include "export_naming.h"
#include "palette.h"

#include <QAbstractButton>
#include <QDir>
#include <QHBoxLayout>
#include <QPainter>
#include <QTest>

#include <condition_variable>
#include <mutex>

namespace brimly::test {

// Hosts the sidebar in a shown window over a model whose engine can be stopped at two points: the
// fake engine holds a fit by file name, and a gate around the export function holds a save. A
// startHeld call waits until the work is blocked, and its finishHeld partner opens the hold and
// waits for the model to finish. The free functions read accessibility state or send input, then
// drain the event queue.
QString accessibleText(QWidget* widget, QAccessible::Text text) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(text) : QString();
}

bool accessibleChecked(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface && iface->state().checked;
}

// Holds the engine's export step (the write of a save) until opened.
struct SidebarHarness::SaveGate {
    // Guards both flags. The export has to run off the test's thread, which keeps polling while
    // the export blocks.
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    bool waiting = false;
};

FitEngine SidebarHarness::gatedEngine() {
    FitEngine engine = engine_.engine();
    // The lambda shares ownership, so the gate outlives the harness if a copy of the engine does.
    auto gate = saveGate_;
    auto exportResult = engine.exportResult;
    engine.exportResult = [gate, exportResult](const FitResult& result, std::string_view name,
                                               const OutputFolder& directory) {
        {
            std::unique_lock lock(gate->mutex);
            gate->waiting = true;
            gate->changed.notify_all();
            // Gives up the mutex while blocked, so the test can read waiting and clear held. With
            // held false it passes straight through.
            gate->changed.wait(lock, [&] { return !gate->held; });
            gate->waiting = false;
        }
        return exportResult(result, name, directory);
    };
    return engine;
}

// Members are built in the header's order, engine_, saveGate_, then models_. gatedEngine() uses
// the first two, so models_ must stay after them.
SidebarHarness::SidebarHarness() : saveGate_(std::make_shared<SaveGate>()), models_(gatedEngine()) {
    window_ = std::make_unique<QWidget>();
    window_->setObjectName(QStringLiteral("testWindow"));
    auto* row = new QHBoxLayout(window_.get());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    sidebar_ = new SettingsSidebar(models_.model(), window_.get());
    row->addWidget(sidebar_);
    auto* main = new QWidget(window_.get());
    main->setAutoFillBackground(true);
    QPalette p = main->palette();
    p.setColor(QPalette::Window, Palette::paper());
    main->setPalette(p);
    row->addWidget(main, 1);
    window_->resize(520, 600);
    window_->move(0, 0);
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

// Opens both holds first, so a test that ended early leaves nothing blocked, then pauses any run
// still going. The window goes while the model its sidebar uses still exists.
SidebarHarness::~SidebarHarness() {
    engine_.release("held.jpg");
    finishHeldSave();
    if (model().busy()) {
        model().pause();
        waitUntil([&] { return !model().busy(); });
    }
    window_.reset();
}

void SidebarHarness::startHeldFitRun() {
    const auto file = models_.dir() / "held.jpg";
    writeText(file, "IMG held");
    models_.addAndWait({fileUrl(file)});
    // Set before fit(), or the engine could get past the file before the hold exists.
    engine_.hold("held.jpg", true);
    model().fit();
    ASSERT_TRUE(waitUntil([&] { return engine_.waiting("held.jpg"); }));
    ASSERT_TRUE(model().busy());
}

void SidebarHarness::finishHeldFitRun() {
    engine_.release("held.jpg");
    ASSERT_TRUE(waitUntil([&] { return !model().busy(); }));
}

void SidebarHarness::startHeldSave() {
    const auto file = models_.dir() / "saved.jpg";
    writeText(file, "IMG saved");
    models_.addAndWait({fileUrl(file)});
    models_.fitAndWait();
    ASSERT_EQ(model().readyCount(), 1);
    {
        // Closed before exportTo(), so the save cannot slip through.
        std::lock_guard lock(saveGate_->mutex);
        saveGate_->held = true;
    }
    const auto folder = models_.dir() / "out";
    std::filesystem::create_directories(folder);
    model().exportTo(qpath(folder));
    ASSERT_TRUE(waitUntil([&] {
        std::lock_guard lock(saveGate_->mutex);
        return saveGate_->waiting;
    }));
    ASSERT_TRUE(model().exporting());
}

void SidebarHarness::finishHeldSave() {
    {
        std::lock_guard lock(saveGate_->mutex);
        saveGate_->held = false;
    }
    saveGate_->changed.notify_all();
    EXPECT_TRUE(waitUntil([&] { return !model().exporting(); }));
}

QImage SidebarHarness::scene(const QString& name, std::initializer_list<QWidget*> popups) {
    QCoreApplication::processEvents();
    // Screen coordinates, so popups must be top-level too. A popup starting at x = -40 moves the
    // left bound there, and the window is then drawn at x = 40.
    QRect bounds = window_->geometry();
    for (QWidget* popup : popups) {
        if (popup && popup->isVisible())
            bounds = bounds.united(popup->geometry());
    }
    QImage image(bounds.size(), QImage::Format_ARGB32);
    image.fill(QColor(128, 128, 128));
    {
        QPainter painter(&image);
        painter.drawPixmap(window_->geometry().topLeft() - bounds.topLeft(), window_->grab());
        for (QWidget* popup : popups) {
            if (popup && popup->isVisible())
                painter.drawPixmap(popup->geometry().topLeft() - bounds.topLeft(), popup->grab());
        }
    }
    const QString dir = QStringLiteral(BRIMLY_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    return image;
}

void settle() {
    QCoreApplication::processEvents();
    // processEvents() leaves deleteLater() deletions pending when no event loop is running, so
    // they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    QWidget* top = widget->window();
    QWindow* handle = top->windowHandle();
    ASSERT_NE(handle, nullptr) << "the widget's window is not shown";
    const QPoint at = widget->mapTo(top, widget->rect().center());
    // Sent to the window, so Qt picks the widget under the point; one covered at its centre does
    // not get the click.
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, at);
    settle();
}

void typeInto(QLineEdit* field, const QString& text) {
    ASSERT_NE(field, nullptr);
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    if (!text.isEmpty())
        QTest::keyClicks(field, text);
    settle();
}

} // namespace brimly::test
