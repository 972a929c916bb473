// SPDX-License-Identifier: GPL-3.0-or-later
// How the window looks where a glance must tell the truth: controls that are disabled look it,
// the empty state's stack is centred, sheets dim the window and keep the keyboard to
// themselves, and About is a sheet of its own.
#include "window_test_support.h"

#include "about_box.h"
#include "batch_footer.h"
#include "batch_workspace.h"
#include "content_view.h"
#include "crop_editor.h"
#include "dark_button.h"
#include "empty_state.h"
#include "main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace brimly::window_test {
namespace {

class WindowLookTest : public ::testing::Test, public ModelFixture {
  protected:
    WindowLookTest() : window(model(), AppLinks{}) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    MainWindow window;
};

int colorDistance(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

/// Pixels whose colour differs by more than a faint shade between two renderings of a widget.
int changedPixels(const QImage& a, const QImage& b) {
    int changed = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            changed += colorDistance(a.pixelColor(x, y), b.pixelColor(x, y)) > 24;
    return changed;
}

TEST_F(WindowLookTest, EveryControlThatCanBeDisabledLooksDisabledInEveryPaletteGroup) {
    addAndWait(fileUrls(photos(1)));
    ContentView& content = *window.content();
    const std::vector<std::pair<const char*, QAbstractButton*>> controls = {
        {"Clear", static_cast<QAbstractButton*>(content.clearButton())},
        {"Add images", static_cast<QAbstractButton*>(content.addButton())},
        {"Retry failed", static_cast<QAbstractButton*>(content.footer()->retryButton())},
        {"Make it fit", static_cast<QAbstractButton*>(content.footer()->fitButton())},
        {"Show in Folder", static_cast<QAbstractButton*>(content.footer()->showInFolderButton())},
    };
    for (const bool active : {true, false}) {
        // The Active and the Inactive group: the window with and without the focus.
        if (active)
            window.activateWindow();
        else
            QApplication::setActiveWindow(nullptr);
        QCoreApplication::processEvents();
        for (const auto& [name, button] : controls) {
            SCOPED_TRACE(std::string(name) + (active ? ", active window" : ", inactive window"));
            // The footer's buttons show only in some states.
            button->parentWidget()->show();
            button->show();
            button->resize(button->sizeHint());
            button->setEnabled(true);
            const QImage enabled = button->grab().toImage();
            button->setEnabled(false);
            const QImage disabled = button->grab().toImage();
            button->setEnabled(true);
            // The label alone changes a few dozen pixels; a look that stays put changes none.
            EXPECT_GT(changedPixels(enabled, disabled), 20);
        }
    }
    // During a fit run the header's buttons are disabled, and look it.
    engine().hold("photo-1.jpg");
    model().fit(false);
    ASSERT_TRUE(waitFor([&] { return engine().waiting("photo-1.jpg"); }));
    EXPECT_FALSE(content.clearButton()->isEnabled());
    screenshot(*content.header(), QStringLiteral("header-fit-running"));
    model().pause();
    engine().release("photo-1.jpg");
    ASSERT_TRUE(waitFor([&] { return !model().busy(); }));
    screenshot(*content.header(), QStringLiteral("header-idle"));
}

TEST_F(WindowLookTest, EmptyStateStackIsCentredOnTheDropCard) {
    EmptyState& empty = *window.content()->emptyState();
    QWidget* card = empty.dropCard();
    ASSERT_EQ(empty.cardStack().size(), 5);
    for (QWidget* part : empty.cardStack()) {
        SCOPED_TRACE(part->metaObject()->className());
        const QRect onCard(part->mapTo(card, QPoint(0, 0)), part->size());
        EXPECT_LE(std::abs(onCard.center().x() - card->rect().center().x()), 1);
        if (auto* label = qobject_cast<QLabel*>(part)) {
            EXPECT_TRUE(label->alignment() & Qt::AlignHCenter) << label->text().toStdString();
            EXPECT_LE(label->width(), label->sizeHint().width() + 1) << "no wider than its text";
        }
    }
    screenshot(window, QStringLiteral("empty-state-centred"));
}

TEST_F(WindowLookTest, CropSheetDimsTheWindowAndKeepsTheKeyboard) {
    model().setExactPixels(true);
    model().setPixelWidth(QStringLiteral("600"));
    model().setPixelHeight(QStringLiteral("600"));
    model().settingsChanged();
    addAndWait(fileUrls(photos(1, 1200, 800)));
    const QColor paperBefore = window.grab().toImage().pixelColor(700, 20);
    // Opened from the keyboard: the sheet gives the keyboard back to "Adjust crop" once closed.
    QPushButton* adjust = window.content()->workspace()->previewCard()->cropButton();
    ASSERT_TRUE(adjust->isVisible());
    adjust->setFocus(Qt::TabFocusReason);
    QTest::keyClick(adjust, Qt::Key_Space);
    CropEditor* editor = window.content()->cropEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(waitFor([&] { return !editor->isLoading(); }));

    // A card inside the window, over a dimmed window, whatever draws the window's frame.
    EXPECT_FALSE(editor->isWindow());
    QWidget* scrim = editor->scrim();
    ASSERT_NE(scrim, nullptr);
    EXPECT_TRUE(scrim->isVisible());
    EXPECT_EQ(scrim->geometry(), window.rect());
    EXPECT_TRUE(window.rect().contains(editor->mapTo(&window, editor->rect().bottomRight())));
    const QImage shot = screenshot(window, QStringLiteral("crop-sheet"));
    const QColor dimmed = shot.pixelColor(700, 20); // the main column's header, behind
    // Ink (0.16, 0.15, 0.23) at the dimming opacity over what was there.
    const QColor ink(41, 38, 59);
    const auto over = [](int under, int top) {
        return qRound(under + (top - under) * Sheet::dimming);
    };
    const QColor expected(over(paperBefore.red(), ink.red()),
                          over(paperBefore.green(), ink.green()),
                          over(paperBefore.blue(), ink.blue()));
    EXPECT_LE(colorDistance(dimmed, expected), 6)
        << dimmed.name().toStdString() << " " << expected.name().toStdString();
    const QPoint cardCorner = editor->mapTo(&window, QPoint(1, 1));
    EXPECT_NE(shot.pixelColor(cardCorner), QColor(255, 255, 255)) << "corners are rounded";
    EXPECT_EQ(shot.pixelColor(editor->mapTo(&window, QPoint(30, 8))), QColor(255, 255, 255));

    // Tab goes round the sheet's controls only; the window's shortcuts wait.
    QWidget* first = QApplication::focusWidget();
    ASSERT_TRUE(editor->isAncestorOf(first));
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(editor->isAncestorOf(QApplication::focusWidget()));
    }
    const int dialogs = services().filesDialogs;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(services().filesDialogs, dialogs);
    // A click on the dimmed window does nothing.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      window.content()->clearButton()->mapTo(&window, QPoint(5, 5)));
    EXPECT_EQ(model().items().size(), 1);

    // Escape closes it and the window is as before, shortcuts included.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return window.content()->cropEditor() == nullptr; }));
    EXPECT_FALSE(window.content()->cropItem().has_value());
    EXPECT_TRUE(waitFor([&] { return !window.findChild<QWidget*>(QStringLiteral("sheetScrim")); }));
    EXPECT_EQ(QApplication::focusWidget(), adjust) << "the keyboard is back where it was";
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(services().filesDialogs, dialogs + 1);
}

TEST_F(WindowLookTest, AboutIsASheetWithItsTextOnFullLinesAndAPlainOk) {
    window.aboutAction()->trigger();
    AboutBox* about = window.aboutBox();
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(about->isWindow());
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(about->okButton()->icon().isNull());
    // Two lines at most, across the sheet's width.
    QLabel* text = about->textLabel();
    EXPECT_GE(text->width(), AboutBox::sheetWidth - 60);
    EXPECT_LE(text->height(), 2 * text->fontMetrics().lineSpacing() + 2);
    screenshot(window, QStringLiteral("about-sheet"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(waitFor([&] { return window.aboutBox() == nullptr; }));
}

} // namespace
} // namespace brimly::window_test
