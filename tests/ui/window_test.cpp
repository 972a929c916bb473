// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven through its widgets: empty state, drops, the fit run, saving, the
// list's height and the menu commands.
#include "window_test_support.h"

#include "batch_footer.h"
#include "batch_workspace.h"
#include "bounded_preview.h"
#include "content_view.h"
#include "crop_editor.h"
#include "dark_button.h"
#include "empty_state.h"
#include "image_list.h"
#include "main_window.h"
#include "palette.h"
#include "path_conversion.h"
#include "preview_switch.h"
#include "recipe_manager_view.h"
#include "settings_sidebar.h"
#include "view_text.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace brimly::window_test {
namespace {

class WindowTest : public ::testing::Test, public ModelFixture {
  protected:
    WindowTest() : window(model(), AppLinks{}) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    ContentView& content() { return *window.content(); }
    BatchWorkspace& workspace() { return *content().workspace(); }
    BatchFooter& footer() { return *content().footer(); }
    ImageList& list() { return *workspace().imageList(); }

    /// Lets queued work (deferred drops, layout passes) run.
    void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }

    MainWindow window;
};

bool sendDrag(QWidget& target, QMimeData& mime) {
    QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QCoreApplication::sendEvent(&target, &enter);
    return enter.isAccepted();
}

/// A drag that enters and is released over `target` (the toolkit delivers a drop only to the
/// widget that accepted the drag's entry). True when the drop was accepted.
bool sendDrop(QWidget& target, QMimeData& mime) {
    sendDrag(target, mime);
    QDropEvent drop(QPointF(300, 300), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    QCoreApplication::sendEvent(&target, &drop);
    return drop.isAccepted();
}

TEST_F(WindowTest, EmptyWindowBecomesTheWorkspaceOnceImagesArrive) {
    EXPECT_EQ(content().size(), QSize(900, 640));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Brimly"));
    EXPECT_TRUE(content().emptyState()->isVisible());
    EXPECT_FALSE(workspace().isVisible());
    EXPECT_FALSE(content().addButton()->isVisible());
    EXPECT_FALSE(content().clearButton()->isVisible());
    EXPECT_TRUE(footer().fitButton()->isVisible());
    EXPECT_FALSE(footer().fitButton()->isEnabled());
    screenshot(window, QStringLiteral("empty-state"));

    // "Choose images or folders…" opens the dialog; the chosen files enter the batch.
    QTest::mouseClick(content().emptyState()->chooseButton(), Qt::LeftButton);
    ASSERT_EQ(services().filesDialogs, 1);
    services().pendingFiles(fileUrls(photos(2)));
    ASSERT_TRUE(waitFor([&] { return model().items().size() == 2 && !model().importing(); }));

    EXPECT_FALSE(content().emptyState()->isVisible());
    EXPECT_TRUE(workspace().isVisible());
    EXPECT_TRUE(content().addButton()->isVisible() && content().addButton()->isEnabled());
    EXPECT_TRUE(content().clearButton()->isVisible() && content().clearButton()->isEnabled());
    EXPECT_EQ(workspace().countLabel()->text(), QStringLiteral("2 IMAGES"));
    EXPECT_EQ(list().rowCount(), 2);
    // Before the first fit: the original is shown, nothing is checked or saved yet.
    EXPECT_TRUE(workspace().previewCard()->originalLabel()->isVisible());
    EXPECT_FALSE(workspace().previewCard()->previewSwitch()->isVisible());
    EXPECT_FALSE(workspace().checkStrip()->isVisible());
    EXPECT_FALSE(workspace().savedLabel()->isVisible());
    EXPECT_FALSE(footer().saveButton()->isVisible());
    EXPECT_EQ(footer().fitButton()->text(), QStringLiteral("Make it fit"));
    EXPECT_TRUE(footer().fitButton()->isEnabled());
    EXPECT_EQ(workspace().previewCard()->preview()->url(), toPath(model().items()[0].source));

    // "Add images" opens the dialog again; "Clear" brings the empty state back.
    QTest::mouseClick(content().addButton(), Qt::LeftButton);
    EXPECT_EQ(services().filesDialogs, 2);
    QTest::mouseClick(content().clearButton(), Qt::LeftButton);
    EXPECT_TRUE(model().items().isEmpty());
    EXPECT_TRUE(content().emptyState()->isVisible());
    EXPECT_FALSE(content().addButton()->isVisible());
}

TEST_F(WindowTest, FolderScanIntoAnEmptyBatchKeepsTheEmptyStateAndOffersClear) {
    photos(3);
    model().add({fileUrl(dir().path())});
    // The scan has started; its result has not been delivered yet.
    ASSERT_TRUE(model().scanning());
    EXPECT_TRUE(content().emptyState()->isVisible());
    EXPECT_TRUE(content().addButton()->isVisible());
    EXPECT_FALSE(content().addButton()->isEnabled());
    EXPECT_TRUE(content().clearButton()->isVisible());
    EXPECT_TRUE(content().clearButton()->isEnabled());
    EXPECT_TRUE(footer().progressLine()->isVisible());
    EXPECT_EQ(footer().progressLine()->text(),
              QStringLiteral("Finding images in folders… · Clear cancels importing"));
    EXPECT_FALSE(footer().fitButton()->isEnabled());

    ASSERT_TRUE(waitFor([&] { return !model().scanning(); }));
    EXPECT_EQ(model().items().size(), 3);
    EXPECT_TRUE(workspace().isVisible());
    EXPECT_EQ(footer().messageLabel()->text(),
              QStringLiteral("Added 3 images, including subfolders."));
    ASSERT_TRUE(waitFor([&] { return !model().importing(); }));
    EXPECT_FALSE(footer().progressLine()->isVisible());
}

TEST_F(WindowTest, DropTakesFileLocationsInOrderAndIgnoresOtherDrags) {
    const auto files = photos(2);

    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    EXPECT_FALSE(sendDrag(content(), text));
    EXPECT_FALSE(content().targeted());
    EXPECT_FALSE(sendDrop(content(), text));
    settle();
    EXPECT_TRUE(model().items().isEmpty());

    QMimeData drag;
    drag.setUrls(
        {fileUrl(files[1]), QUrl(QStringLiteral("https://example.com/a.jpg")), fileUrl(files[0])});
    EXPECT_TRUE(sendDrag(content(), drag));
    EXPECT_TRUE(content().targeted());
    EXPECT_TRUE(content().dropOverlay()->isVisible());
    EXPECT_TRUE(content().dropOverlay()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(content().dropOverlay()->geometry(), content().rect());
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&content(), &leave);
    EXPECT_FALSE(content().targeted());
    EXPECT_FALSE(content().dropOverlay()->isVisible());

    EXPECT_TRUE(sendDrop(content(), drag));
    EXPECT_FALSE(content().targeted());
    ASSERT_TRUE(waitFor([&] { return model().items().size() == 2; }));
    EXPECT_EQ(model().items()[0].source, qpath(files[1]));
    EXPECT_EQ(model().items()[1].source, qpath(files[0]));

    // Dropping the same files again reaches the batch, which says they are there already.
    EXPECT_TRUE(sendDrop(content(), drag));
    ASSERT_TRUE(waitFor([&] { return model().message().has_value(); }));
    EXPECT_EQ(
        *model().message(),
        QStringLiteral("Those images are already in this batch. Use Clear to start a new one."));
}

// A recipe file dropped with a photo applies its rules and keeps the recipe; the photo joins the
// batch. The File menu imports and exports recipe files.
TEST_F(WindowTest, RecipeFilesDropAndTheFileMenuImportsAndExports) {
    const auto files = photos(1);
    const auto recipe = dir().path() / "visa.brimly-recipe";
    test::writeText(recipe, R"({"brimlyRecipe":1,"name":"US visa","limit":"240 KB",)"
                            R"("exact":"1200 × 1200 px","format":"jpeg"})");
    QMimeData drag;
    drag.setUrls({fileUrl(recipe), fileUrl(files[0])});
    EXPECT_TRUE(sendDrop(content(), drag));
    ASSERT_TRUE(waitFor([&] { return model().items().size() == 1; }));
    EXPECT_EQ(model().activeRecipeName(), QStringLiteral("US visa"));
    EXPECT_EQ(model().fitSettings(), FitSettings(240'000, 2560, OutputFormat::Jpeg, 1200, 1200));
    ASSERT_EQ(model().recipes().size(), 1);

    QAction* import = window.importRecipeAction();
    QAction* exportRecipe = window.exportRecipeAction();
    EXPECT_EQ(import->text(), QStringLiteral("Import Recipe…"));
    EXPECT_EQ(exportRecipe->text(), QStringLiteral("Export Recipe…"));
    import->trigger();
    ASSERT_EQ(services().filesDialogs, 1);
    EXPECT_EQ(services().filesRequest->allowedMimeTypes,
              QStringList{QStringLiteral("application/x-brimly-recipe")});
    EXPECT_TRUE(exportRecipe->isEnabled());
    exportRecipe->trigger();
    EXPECT_EQ(services().suggestedSaveName, QStringLiteral("US visa.brimly-recipe"));
    model().editLimit(QStringLiteral("5"));
    settle();
    EXPECT_FALSE(exportRecipe->isEnabled()) << "requirements that are not ready";
}

TEST_F(WindowTest, DropIsRefusedDuringAFitRun) {
    const auto files = photos(2);
    addAndWait({fileUrl(files[0])});
    engine().hold("photo-1.jpg");
    model().fit(false);
    ASSERT_TRUE(model().busy());

    QMimeData drag;
    drag.setUrls({fileUrl(files[1])});
    EXPECT_FALSE(sendDrop(content(), drag));
    settle();
    EXPECT_EQ(model().items().size(), 1);

    model().pause();
    engine().release("photo-1.jpg");
    ASSERT_TRUE(waitFor([&] { return !model().busy(); }));
}

TEST_F(WindowTest, FitRunShowsItsProgressAndPauseKeepsFinishedCopies) {
    addAndWait(fileUrls(photos(3, 1600, 1067)));
    engine().hold("photo-2.jpg");
    // The keyboard goes with the actions: Make it fit hands it to Pause, Pause to Fit remaining.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    footer().fitButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(footer().fitButton(), Qt::Key_Space);
    ASSERT_TRUE(model().busy());
    EXPECT_EQ(QApplication::focusWidget(), footer().pauseButton());
    // photo-2 may be fitted ahead of the run; wait until the run is on it.
    ASSERT_TRUE(waitFor(
        [&] {
            return engine().waiting("photo-2.jpg") &&
                   model().items()[1].state == QStringLiteral("Finding the best fit…");
        },
        120'000));
    settle();

    // Mid-run: one copy done, the bar at 1 of 3, only the pause action, editing locked.
    EXPECT_TRUE(model().items()[0].output.path.has_value());
    EXPECT_TRUE(footer().progressBar()->isVisible());
    EXPECT_EQ(footer().progressBar()->maximum(), 3);
    EXPECT_EQ(footer().progressBar()->value(), 1);
    EXPECT_TRUE(footer().pauseButton()->isVisible());
    EXPECT_TRUE(footer().pauseButton()->isEnabled());
    EXPECT_FALSE(footer().fitButton()->isVisible());
    EXPECT_FALSE(footer().saveButton()->isVisible());
    EXPECT_FALSE(footer().retryButton()->isVisible());
    EXPECT_FALSE(content().addButton()->isEnabled());
    EXPECT_FALSE(content().clearButton()->isEnabled());
    for (int i = 0; i < list().rowCount(); ++i)
        EXPECT_FALSE(list().row(i)->removeButton()->isEnabled());
    // The row being fitted is the current one.
    EXPECT_TRUE(list().row(1)->isCurrent());
    EXPECT_EQ(list().row(1)->item().state, QStringLiteral("Finding the best fit…"));
    ASSERT_TRUE(waitFor([&] { return workspace().previewCard()->preview()->hasImage(); }));
    screenshot(window, QStringLiteral("batch-mid-run"));

    EXPECT_EQ(window.pauseAction()->text(), QStringLiteral("Pause"));
    EXPECT_EQ(window.pauseAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_TRUE(window.pauseAction()->isEnabled());
    QTest::mouseClick(footer().pauseButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !model().busy(); }));
    engine().release("photo-2.jpg");
    settle();
    EXPECT_EQ(window.pauseAction()->text(), QStringLiteral("Resume"));
    EXPECT_TRUE(window.pauseAction()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), footer().fitButton());

    EXPECT_EQ(
        footer().messageLabel()->text(),
        QStringLiteral("Paused. Finished copies are safe. Choose Fit remaining to continue."));
    EXPECT_TRUE(footer().messageBox()->isVisible());
    EXPECT_FALSE(footer().progressBar()->isVisible());
    EXPECT_FALSE(footer().pauseButton()->isVisible());
    EXPECT_EQ(footer().fitButton()->text(), QStringLiteral("Fit remaining"));
    EXPECT_TRUE(footer().fitButton()->isEnabled());
    EXPECT_TRUE(footer().saveButton()->isVisible());
    EXPECT_EQ(footer().saveButton()->text(), QStringLiteral("Save 1 image…"));
    EXPECT_EQ(list().row(1)->item().state, QStringLiteral("Paused · ready to resume"));
    EXPECT_TRUE(list().row(0)->removeButton()->isEnabled());
    // A message caps the list at two rows.
    EXPECT_EQ(list().height(), 121);

    // Ctrl+P resumes: the rest of the batch is fitted.
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(model().busy());
    ASSERT_TRUE(waitFor([&] { return !model().busy(); }, 120'000));
    EXPECT_EQ(model().readyCount(), 3);
}

// Make it fit pressed before the thumbnails are in: the run takes the cores from them, and each
// row shows the thumbnail its fit drew from its own decode; nothing is left loading.
TEST_F(WindowTest, MakeItFitBeforeTheThumbnailsFillsTheRowsFromTheFits) {
    model().add(fileUrls(photos(6, 1600, 1067)));
    ASSERT_EQ(model().items().size(), 6);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(model().busy());
    settle();
    EXPECT_FALSE(model().importing());
    EXPECT_FALSE(footer().progressLine()->isVisible());
    ASSERT_TRUE(waitFor([&] { return !model().busy(); }, 120'000));
    settle();
    EXPECT_FALSE(model().importing());
    ASSERT_EQ(model().readyCount(), 6);
    for (int i = 0; i < list().rowCount(); ++i) {
        const QImage& thumbnail = list().row(i)->item().thumbnail;
        ASSERT_FALSE(thumbnail.isNull()) << i;
        EXPECT_EQ(thumbnail.size(), QSize(400, 267)) << i;
    }
    screenshot(window, QStringLiteral("batch-fitted-before-its-thumbnails"));
}

// The large preview follows a run that moves quickly without decoding every image it passes:
// only where the run rests, one decode at a time, and the rows still show every outcome.
TEST_F(WindowTest, FitRunDecodesTheLargePreviewOnlyWhereItRests) {
    addAndWait(fileUrls(photos(40, 480, 320)));
    BoundedPreview& preview = *workspace().previewCard()->preview();
    ASSERT_TRUE(waitFor([&] { return preview.hasImage(); }));
    const int before = engine().largePreviews();

    QList<qsizetype> rowsChanged;
    QObject::connect(&model(), &AppModel::itemChanged,
                     [&](qsizetype row) { rowsChanged.append(row); });
    fitAndWait();
    ASSERT_TRUE(waitFor([&] { return preview.hasImage() && !preview.isLoading(); }));
    settle();

    EXPECT_LE(engine().largePreviews() - before, 4);
    EXPECT_EQ(engine().mostLargePreviewsAtOnce(), 1);
    // The run rests on the first copy, decoded at full preview size.
    ASSERT_TRUE(model().items()[0].output.path.has_value());
    EXPECT_EQ(preview.url(), toPath(*model().items()[0].output.path));
    EXPECT_EQ(preview.image().size(), QSize(480, 320));
    for (qsizetype row = 0; row < 40; ++row) {
        EXPECT_TRUE(rowsChanged.contains(row)) << row;
        EXPECT_EQ(list().row(int(row))->item().state, model().items()[row].state);
        EXPECT_TRUE(list().row(int(row))->item().output.path.has_value()) << row;
    }
}

TEST_F(WindowTest, FittedBatchIsComparedAndSavedThroughTheFolderDialog) {
    const auto files = photos(3, 1600, 1067);
    addAndWait(fileUrls(files));
    fitAndWait();
    settle();
    ASSERT_EQ(model().readyCount(), 3);

    const ImageItem first = model().items()[0];
    PreviewCard& card = *workspace().previewCard();
    EXPECT_TRUE(workspace().checkStrip()->isVisible());
    EXPECT_EQ(workspace().summaryLabel()->text(), model().requirementSummary());
    EXPECT_TRUE(workspace().savedLabel()->isVisible());
    EXPECT_EQ(workspace().savedLabel()->text(),
              byteCountText(model().savedBytes()) + QStringLiteral(" lighter"));
    EXPECT_TRUE(card.previewSwitch()->isVisible());
    EXPECT_TRUE(card.inspectButton()->isVisible());
    EXPECT_FALSE(card.cropButton()->isVisible());
    EXPECT_EQ(card.sizeLabel()->text(), QStringLiteral("%1 × %2 · JPG")
                                            .arg(first.output.result.width)
                                            .arg(first.output.result.height));
    EXPECT_EQ(card.preview()->url(), toPath(*first.output.path));
    EXPECT_EQ(list().row(0)->item().output.bytes, first.output.bytes);

    // "Original" shows the source and its size, and stays on while another row is chosen.
    QTest::mouseClick(card.previewSwitch()->originalSegment(), Qt::LeftButton);
    EXPECT_TRUE(model().previewOriginal());
    EXPECT_EQ(card.sizeLabel()->text(),
              QStringLiteral("Original · ") + byteCountText(first.inputBytes));
    EXPECT_EQ(card.preview()->url(), toPath(first.source));
    QTest::mouseClick(list().row(2)->selectButton(), Qt::LeftButton);
    EXPECT_EQ(model().selected(), model().items()[2].id);
    EXPECT_TRUE(list().row(2)->isCurrent());
    EXPECT_FALSE(list().row(0)->isCurrent());
    EXPECT_EQ(card.preview()->url(), toPath(model().items()[2].source));
    QTest::mouseClick(card.previewSwitch()->fittedSegment(), Qt::LeftButton);
    EXPECT_FALSE(model().previewOriginal());
    EXPECT_EQ(card.preview()->url(), toPath(*model().items()[2].output.path));

    // Inspecting hands a copy in the working folder to the image viewer.
    QTest::mouseClick(card.inspectButton(), Qt::LeftButton);
    ASSERT_EQ(services().opened.size(), 1);
    EXPECT_TRUE(
        services().opened[0].startsWith(model().workingFolder() + QStringLiteral("/Inspection/")));

    // Saving: the folder dialog, "Saving…" while it runs, then the message and its folder.
    EXPECT_EQ(footer().saveButton()->text(), QStringLiteral("Save 3 images…"));
    EXPECT_FALSE(footer().fitButton()->isVisible());
    QTest::mouseClick(footer().saveButton(), Qt::LeftButton);
    ASSERT_EQ(services().folderDialogs, 1);
    const test::TempDir out;
    services().pendingFolder(qpath(out.path()));
    ASSERT_TRUE(model().exporting());
    EXPECT_EQ(footer().saveButton()->text(), QStringLiteral("Saving…"));
    EXPECT_FALSE(footer().saveButton()->isEnabled());
    EXPECT_FALSE(list().row(0)->removeButton()->isEnabled());
    EXPECT_TRUE(window.saveAction()->isEnabled());
    ASSERT_TRUE(waitFor([&] { return !model().exporting(); }));

    EXPECT_EQ(footer().messageLabel()->text(),
              QStringLiteral("Saved 3 fitted copies. Your originals are untouched."));
    EXPECT_TRUE(footer().messageLabel()->textInteractionFlags() & Qt::TextSelectableByMouse);
    for (const char* name : {"photo-1-brimly.jpg", "photo-2-brimly.jpg", "photo-3-brimly.jpg"})
        EXPECT_TRUE(std::filesystem::exists(out.path() / name)) << name;
    ASSERT_TRUE(footer().showInFolderButton()->isVisible());
    EXPECT_EQ(footer().showInFolderButton()->text(), QStringLiteral("Show in Folder"));
    QTest::mouseClick(footer().showInFolderButton(), Qt::LeftButton);
    EXPECT_EQ(services().revealed, QStringList{qpath(out.path())});
    settle();
    EXPECT_TRUE(list().row(2)->isVisible());
    ASSERT_TRUE(waitFor([&] { return card.preview()->hasImage(); }));
    screenshot(window, QStringLiteral("finished-batch"));

    // A second save: the button says so, the dialog starts in the folder saved into, and the
    // same folder asks first. Cancel writes nothing; Save Again writes a second set.
    EXPECT_EQ(footer().saveButton()->text(), QStringLiteral("Save again…"));
    QTest::mouseClick(footer().saveButton(), Qt::LeftButton);
    ASSERT_EQ(services().folderDialogs, 2);
    EXPECT_EQ(services().folderRequest->startFolder, qpath(out.path()));
    services().pendingFolder(qpath(out.path()));
    ASSERT_TRUE(waitFor([&] { return window.question() && window.question()->isVisible(); }));
    EXPECT_FALSE(model().exporting());
    EXPECT_EQ(window.question()->text(),
              QStringLiteral("These 3 copies are already saved in “%1”.")
                  .arg(QString::fromStdString(out.path().filename().string())));
    screenshot(*window.question(), QStringLiteral("save-again-question"));
    QTest::keyClick(window.question(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !window.question(); }));
    EXPECT_FALSE(model().exporting());
    EXPECT_FALSE(std::filesystem::exists(out.path() / "photo-1-brimly-2.jpg"));

    QTest::mouseClick(footer().saveButton(), Qt::LeftButton);
    services().pendingFolder(qpath(out.path()));
    ASSERT_TRUE(waitFor([&] { return window.question() && window.question()->isVisible(); }));
    QAbstractButton* again = nullptr;
    for (QAbstractButton* button : window.question()->buttons()) {
        if (button->text() == QStringLiteral("Save Again"))
            again = button;
    }
    ASSERT_NE(again, nullptr);
    QTest::mouseClick(again, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !model().exporting() && !window.question(); }));
    EXPECT_TRUE(std::filesystem::exists(out.path() / "photo-1-brimly-2.jpg"));

    // No file manager to show the folder: the message says where the copies are.
    services().revealWorks = false;
    QTest::mouseClick(footer().showInFolderButton(), Qt::LeftButton);
    EXPECT_EQ(footer().messageLabel()->text(),
              QStringLiteral("Brimly couldn’t open a file manager. Your copies are in ") +
                  qpath(out.path()) + QStringLiteral("."));
    // The folder is offered beside the save's report only: a later message of its own, here a
    // recipe file that is no recipe, stands alone.
    EXPECT_FALSE(footer().showInFolderButton()->isVisible());
    const test::TempDir other;
    const std::filesystem::path notARecipe = other.path() / "notes.brimly-recipe";
    test::writeFile(notARecipe, std::string("notes"));
    model().openRecipeFile(qpath(notARecipe));
    settle();
    ASSERT_TRUE(footer().messageLabel()->text().startsWith(QStringLiteral("Couldn’t open")));
    EXPECT_TRUE(model().exportedDirectory().has_value());
    EXPECT_FALSE(footer().showInFolderButton()->isVisible());
    screenshot(window, QStringLiteral("message-without-folder"));
    // A save begins: what was said before goes, and its own report brings the folder back.
    QTest::mouseClick(footer().saveButton(), Qt::LeftButton);
    services().pendingFolder(qpath(other.path()));
    EXPECT_FALSE(model().message().has_value());
    ASSERT_TRUE(waitFor([&] { return !model().exporting(); }));
    settle();
    EXPECT_EQ(footer().messageLabel()->text(),
              QStringLiteral("Saved 3 fitted copies. Your originals are untouched."));
    EXPECT_TRUE(footer().showInFolderButton()->isVisible());
}

TEST_F(WindowTest, ClearCanBeUndoneAndQuittingAsksWhileCopiesAreUnsaved) {
    addAndWait(fileUrls(photos(2, 900, 600)));
    fitAndWait();
    settle();
    ASSERT_EQ(model().readyCount(), 2);

    // Clear: the batch goes, the message offers Undo, and Undo brings the fitted copies back.
    QTest::mouseClick(content().clearButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(content().emptyState()->isVisible());
    EXPECT_EQ(footer().messageLabel()->text(), QStringLiteral("Cleared 2 images."));
    ASSERT_TRUE(footer().undoButton()->isVisible());
    EXPECT_EQ(footer().undoButton()->text(), QStringLiteral("Undo"));
    screenshot(window, QStringLiteral("cleared-with-undo"));
    QTest::mouseClick(footer().undoButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(model().readyCount(), 2);
    EXPECT_TRUE(workspace().isVisible());
    EXPECT_FALSE(footer().messageBox()->isVisible());
    EXPECT_FALSE(footer().undoButton()->isVisible());
    // Ctrl+Z undoes as well.
    QTest::mouseClick(content().clearButton(), Qt::LeftButton);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(model().readyCount(), 2);

    // Quitting with unsaved copies asks first; Cancel keeps the window.
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(waitFor([&] { return window.question() && window.question()->isVisible(); }));
    QMessageBox& question = *window.question();
    EXPECT_EQ(question.text(), QStringLiteral("2 fitted copies aren’t saved yet."));
    QStringList buttons;
    for (QAbstractButton* button : question.buttons())
        buttons << button->text();
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"Cancel", "Quit Anyway", "Save…"}));
    EXPECT_EQ(question.defaultButton()->text(), QStringLiteral("Save…"));
    screenshot(question, QStringLiteral("quit-question"));
    QTest::keyClick(&question, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !window.question(); }));
    EXPECT_TRUE(window.isVisible());

    // Save… asks for a folder; closing that dialog keeps the window.
    bool closed = false;
    QObject::connect(&window, &MainWindow::closed, [&] { closed = true; });
    const auto saveFromTheQuestion = [&] {
        window.close();
        ASSERT_TRUE(waitFor([&] { return window.question() && window.question()->isVisible(); }));
        QTest::keyClick(window.question(), Qt::Key_Return);
        ASSERT_TRUE(waitFor([&] { return !window.question(); }));
        EXPECT_TRUE(window.isVisible());
    };
    saveFromTheQuestion();
    EXPECT_EQ(services().folderDialogs, 1);
    services().pendingFolder(QString());
    settle();
    EXPECT_TRUE(window.isVisible());

    // A save from the question that fails stays, and the footer says what was not saved.
    const std::filesystem::path lost = toPath(*model().items()[0].output.path);
    const std::filesystem::path keep = dir().path() / "kept-copy";
    std::filesystem::rename(lost, keep);
    saveFromTheQuestion();
    const test::TempDir out;
    services().pendingFolder(qpath(out.path()));
    ASSERT_TRUE(waitFor([&] { return !model().exporting(); }));
    settle();
    EXPECT_FALSE(closed);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(footer().messageLabel()->text().startsWith(QStringLiteral("Saved 1 of 2. ")))
        << footer().messageLabel()->text().toStdString();
    screenshot(window, QStringLiteral("save-before-quit-failed"));

    // One that saves every copy quits.
    std::filesystem::rename(keep, lost);
    saveFromTheQuestion();
    services().pendingFolder(qpath(out.path()));
    ASSERT_TRUE(waitFor([&] { return closed; }));
    EXPECT_EQ(model().unexportedCount(), 0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.question());
}

// Whether a copy is saved belongs to that copy: a fit after a save makes copies that are not
// saved yet, though they take the place of saved ones.
TEST_F(WindowTest, CopiesFittedAgainAfterASaveAreUnsavedUntilSaved) {
    addAndWait(fileUrls(photos(13, 1600, 1000)));
    fitAndWait();
    const test::TempDir out;
    QTest::mouseClick(footer().saveButton(), Qt::LeftButton);
    services().pendingFolder(qpath(out.path()));
    ASSERT_TRUE(waitFor([&] { return !model().exporting(); }));
    settle();
    EXPECT_EQ(model().unexportedCount(), 0);
    EXPECT_EQ(footer().saveButton()->text(), QStringLiteral("Save again…"));

    // Another edge: every copy is made afresh, and none of the new ones is in the folder.
    model().chooseMaxEdge(800);
    QTest::mouseClick(footer().fitButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !model().busy(); }, 120'000));
    settle();
    ASSERT_EQ(model().readyCount(), 13);
    EXPECT_EQ(model().unexportedCount(), 13);
    EXPECT_EQ(footer().saveButton()->text(), QStringLiteral("Save 13 images…"));
    screenshot(window, QStringLiteral("fitted-again-after-a-save"));

    // Quitting asks, and saving into the same folder again is no repeat: no question, a new set.
    bool closed = false;
    QObject::connect(&window, &MainWindow::closed, [&] { closed = true; });
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(waitFor([&] { return window.question() && window.question()->isVisible(); }));
    EXPECT_FALSE(closed);
    EXPECT_EQ(window.question()->text(), QStringLiteral("13 fitted copies aren’t saved yet."));
    screenshot(*window.question(), QStringLiteral("quit-question-after-a-refit"));
    QTest::keyClick(window.question(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !window.question(); }));
    EXPECT_FALSE(model().exportedInto(qpath(out.path())));
    model().exportTo(qpath(out.path()));
    ASSERT_TRUE(waitFor([&] { return !model().exporting(); }));
    EXPECT_TRUE(std::filesystem::exists(out.path() / "photo-13-brimly-2.jpg"));
    EXPECT_EQ(model().unexportedCount(), 0);
    window.quitAction()->trigger();
    EXPECT_TRUE(closed);
}

// Undo is one command of the window: in the Edit menu, and Ctrl+Z reaches it wherever the
// keyboard is while an undo is on offer, the recipe manager's name field included. The message
// that offered it goes when the offer does.
TEST_F(WindowTest, UndoIsTheWindowsCommandWhereverTheKeyboardIs) {
    QAction* undo = nullptr;
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
        if (menu->title() == QStringLiteral("&Edit") && !menu->actions().isEmpty())
            undo = menu->actions().first();
    }
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo, window.undoAction());
    EXPECT_EQ(undo->text(), QStringLiteral("Undo"));
    EXPECT_EQ(undo->shortcut(), QKeySequence(QKeySequence::Undo));
    EXPECT_FALSE(undo->isEnabled());

    ASSERT_TRUE(model().saveRecipe(QStringLiteral("Forum avatar")));
    auto& sidebar = *static_cast<SettingsSidebar*>(content().sidebar());
    sidebar.setShowRecipes(true);
    RecipeManagerView* sheet = sidebar.recipeManager();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(waitFor([&] { return sheet->isVisible(); }));

    // Typing with nothing on offer: Ctrl+Z is the field's own.
    QLineEdit* name = sheet->nameField();
    name->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(name, QStringLiteral("Shop"));
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(name->text().isEmpty());
    QTest::keyClicks(name, QStringLiteral("Shop"));

    // A deletion is on offer: Ctrl+Z in the field undoes it, and the typing stays.
    const auto trash = [&]() -> QAbstractButton* {
        for (auto* button : sheet->findChildren<QAbstractButton*>()) {
            if (button->accessibleName() == QStringLiteral("Delete recipe Forum avatar"))
                return button;
        }
        return nullptr;
    };
    ASSERT_NE(trash(), nullptr);
    QTest::mouseClick(trash(), Qt::LeftButton);
    ASSERT_TRUE(model().recipes().isEmpty());
    EXPECT_TRUE(undo->isEnabled());
    screenshot(window, QStringLiteral("recipe-deleted-with-undo"));
    name->setFocus(Qt::TabFocusReason);
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(model().recipes().size(), 1);
    EXPECT_EQ(name->text(), QStringLiteral("Shop"));
    EXPECT_FALSE(model().undoAvailable());
    EXPECT_FALSE(undo->isEnabled());

    // An offer that runs out takes its message with it, in the sheet and in the footer.
    model().setUndoWindow(50);
    ASSERT_NE(trash(), nullptr);
    QTest::mouseClick(trash(), Qt::LeftButton);
    EXPECT_EQ(model().message(), QStringLiteral("Deleted the recipe “Forum avatar”."));
    ASSERT_TRUE(waitFor([&] { return !model().undoAvailable(); }));
    settle();
    EXPECT_FALSE(model().message());
    EXPECT_TRUE(sheet->feedback().isEmpty());
    screenshot(window, QStringLiteral("recipe-undo-ran-out"));
    QTest::keyClick(sheet, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !sidebar.showRecipes(); }));
    settle();
    EXPECT_FALSE(footer().messageBox()->isVisible());
    EXPECT_TRUE(model().recipes().isEmpty());
}

TEST_F(WindowTest, QuitAnywayClosesTheWindow) {
    addAndWait(fileUrls(photos(1, 900, 600)));
    fitAndWait();
    bool closed = false;
    QObject::connect(&window, &MainWindow::closed, [&] { closed = true; });
    window.close();
    ASSERT_TRUE(waitFor([&] { return window.question() && window.question()->isVisible(); }));
    EXPECT_EQ(window.question()->text(), QStringLiteral("1 fitted copy isn’t saved yet."));
    EXPECT_FALSE(closed);
    for (QAbstractButton* button : window.question()->buttons()) {
        if (button->text() == QStringLiteral("Quit Anyway"))
            QTest::mouseClick(button, Qt::LeftButton);
    }
    ASSERT_TRUE(waitFor([&] { return closed; }));
    EXPECT_FALSE(window.isVisible());
}

// While a fit run goes on no save can start, so the question offers Save… only once it ends.
TEST_F(WindowTest, QuittingDuringAFitRunOffersSaveOnceTheRunEnds) {
    addAndWait(fileUrls(photos(2, 900, 600)));
    engine().hold("photo-2.jpg");
    model().fit(false);
    ASSERT_TRUE(waitFor([&] { return model().readyCount() == 1; }, 120'000));
    ASSERT_TRUE(model().busy());
    window.close();
    ASSERT_TRUE(waitFor([&] { return window.question() && window.question()->isVisible(); }));
    QMessageBox& question = *window.question();
    QAbstractButton* save = nullptr;
    for (QAbstractButton* button : question.buttons()) {
        if (button->text() == QStringLiteral("Save…"))
            save = button;
    }
    ASSERT_TRUE(save);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(question.defaultButton()->text(), QStringLiteral("Cancel"));
    screenshot(question, QStringLiteral("quit-question-during-a-run"));

    engine().release("photo-2.jpg");
    ASSERT_TRUE(waitFor([&] { return !model().busy(); }, 120'000));
    EXPECT_TRUE(save->isEnabled());
    EXPECT_EQ(question.defaultButton(), save);
    QTest::keyClick(&question, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !window.question(); }));
    EXPECT_TRUE(window.isVisible());
}

// A photo that already fits is kept as it stands and its row says so; one larger than the
// maximum edge is encoded. Turning the sidebar's option off makes both copies afresh.
TEST_F(WindowTest, RowsTellKeptPhotosFromEncodedOnes) {
    const auto fits = photos(1, 1200, 800, "fits")[0];
    const auto large = photos(1, 3000, 2000, "large")[0];
    addAndWait(fileUrls({fits, large}));
    fitAndWait();
    settle();
    const QString kept = QStringLiteral("Verified · Original kept · 1200 × 800 · JPG · ≤ 1 MB");
    EXPECT_EQ(list().row(0)->item().state, kept);
    EXPECT_EQ(list().row(0)->selectButton()->accessibleName(),
              QStringLiteral("fits-1.jpg, ") + kept);
    EXPECT_EQ(list().row(1)->item().state, QStringLiteral("Verified · 2560 × 1707 · JPG · ≤ 1 MB"));
    const ImageItem first = model().items()[0];
    EXPECT_LE(first.output.bytes, first.inputBytes);
    EXPECT_EQ(workspace().savedLabel()->text(),
              byteCountText(model().savedBytes()) + QStringLiteral(" lighter"));
    ASSERT_TRUE(waitFor([&] { return workspace().previewCard()->preview()->hasImage(); }));
    screenshot(window, QStringLiteral("kept-and-encoded-rows"));

    auto* chip = window.findChild<QAbstractButton*>(QStringLiteral("keepFittingChip"));
    ASSERT_NE(chip, nullptr);
    QTest::mouseClick(chip, Qt::LeftButton);
    EXPECT_EQ(model().readyCount(), 0) << "copies made the other way are discarded";
    fitAndWait();
    settle();
    EXPECT_EQ(list().row(0)->item().state, QStringLiteral("Verified · 1200 × 800 · JPG · ≤ 1 MB"));
    screenshot(window, QStringLiteral("every-photo-encoded-rows"));
}

// Removing one row follows the rule of Clear: the message says what went and offers Undo.
TEST_F(WindowTest, RemovingARowCanBeUndone) {
    addAndWait(fileUrls(photos(3, 900, 600)));
    fitAndWait();
    settle();
    const QList<ImageItem> before = model().items();

    QTest::mouseClick(list().row(1)->removeButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(list().rowCount(), 2);
    EXPECT_EQ(footer().messageLabel()->text(), QStringLiteral("Removed photo-2.jpg."));
    ASSERT_TRUE(footer().undoButton()->isVisible());
    screenshot(window, QStringLiteral("removed-with-undo"));
    QTest::mouseClick(footer().undoButton(), Qt::LeftButton);
    settle();
    ASSERT_EQ(list().rowCount(), 3);
    EXPECT_EQ(list().row(1)->item().id, before[1].id);
    EXPECT_EQ(model().readyCount(), 3);
    EXPECT_FALSE(footer().undoButton()->isVisible());

    // Delete in the list, then Ctrl+Z.
    list().row(0)->selectButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list().row(0)->selectButton(), Qt::Key_Delete);
    settle();
    EXPECT_EQ(footer().messageLabel()->text(), QStringLiteral("Removed photo-1.jpg."));
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    settle();
    ASSERT_EQ(model().items().size(), 3);
    EXPECT_EQ(model().items()[0].id, before[0].id);
    EXPECT_EQ(model().unexportedCount(), 3) << "quitting still asks for all three";
}

TEST_F(WindowTest, FailedImagesOfferRetryAndKeepTheirRowHeight) {
    const auto broken = dir() / "holiday-with-a-rather-long-name-that-keeps-going.jpg";
    test::writeFile(broken, std::string("not an image"));
    addAndWait(fileUrls({broken, photos(1)[0]}));
    ASSERT_TRUE(model().items()[0].failed);
    fitAndWait();
    settle();

    RowSelectButton& failed = *list().row(0)->selectButton();
    EXPECT_EQ(list().row(0)->height(), 58);
    EXPECT_GE(failed.stateLineCount(), 1);
    EXPECT_LE(failed.stateLineCount(), 2);
    EXPECT_EQ(failed.accessibleName(),
              QStringLiteral("holiday-with-a-rather-long-name-that-keeps-going.jpg, ") +
                  model().items()[0].state);
    EXPECT_EQ(failed.toolTip(), qpath(broken));
    EXPECT_TRUE(footer().retryButton()->isVisible());
    EXPECT_TRUE(footer().retryButton()->isEnabled());
    // The failed one is not pending, so only the save action follows "Retry failed".
    EXPECT_FALSE(footer().fitButton()->isVisible());

    // Removing goes through the row's own button.
    EXPECT_EQ(list().row(0)->removeButton()->accessibleName(),
              QStringLiteral("Remove holiday-with-a-rather-long-name-that-keeps-going.jpg"));
    QTest::mouseClick(list().row(0)->removeButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(model().items().size(), 1);
    EXPECT_EQ(list().rowCount(), 1);
    EXPECT_FALSE(footer().retryButton()->isVisible());
}

// A photo cut short reads as damaged in its row and counts as unreadable in the run's message.
TEST_F(WindowTest, ACutPhotoSaysItIsDamaged) {
    const auto files = photos(2);
    std::vector<std::uint8_t> bytes = test::readFile(files[0]);
    bytes.resize(bytes.size() / 2);
    test::writeFile(files[0], bytes);
    addAndWait(fileUrls(files));
    fitAndWait();
    settle();
    EXPECT_EQ(list().row(0)->item().state,
              QStringLiteral("This JPEG is damaged or incomplete: its lower part is missing. Copy "
                             "or download it again."));
    EXPECT_EQ(footer().messageLabel()->text(),
              QStringLiteral("1 ready to save. 1 couldn’t be read; see each image for details."));
    screenshot(window, QStringLiteral("damaged-photo-row"));
}

TEST_F(WindowTest, ListHeightFollowsTheRowCountAndTheMessage) {
    struct Case {
        int items;
        bool message;
        int height;
        const char* count;
    };
    const Case cases[] = {
        {1, false, 58, "1 IMAGE"},    {1, true, 58, "1 IMAGE"},   {2, false, 121, "2 IMAGES"},
        {3, false, 184, "3 IMAGES"},  {3, true, 121, "3 IMAGES"}, {10, false, 184, "10 IMAGES"},
        {10, true, 121, "10 IMAGES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.items << " items, message " << c.message);
        model().clear();
        std::vector<std::filesystem::path> files;
        for (int i = 0; i < c.items; ++i) {
            files.push_back(dir() / ("item-" + std::to_string(i) + ".png"));
            test::writeFile(files.back(), std::string("x"));
        }
        addAndWait(fileUrls(files));
        if (c.message)
            model().add({fileUrl(files[0])}); // already there: the batch says so
        settle();
        ASSERT_EQ(model().message().has_value(), c.message);
        EXPECT_EQ(workspace().visibleRows(), std::min(c.items, c.message ? 2 : 3));
        EXPECT_EQ(list().height(), c.height);
        EXPECT_EQ(workspace().countLabel()->text(), QString::fromLatin1(c.count));
        EXPECT_EQ(list().rowCount(), c.items);
    }
}

TEST_F(WindowTest, MenuCommandsFollowTheModel) {
    auto states = [&] {
        return std::string(window.addImagesAction()->isEnabled() ? "A" : "-") +
               (window.fitAction()->isEnabled() ? "F" : "-") +
               (window.saveAction()->isEnabled() ? "S" : "-");
    };
    EXPECT_EQ(window.addImagesAction()->text(), QStringLiteral("Add Images or Folders…"));
    EXPECT_EQ(window.addImagesAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(window.fitAction()->text(), QStringLiteral("Fit Remaining Images"));
    EXPECT_EQ(window.fitAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
    EXPECT_EQ(window.saveAction()->text(), QStringLiteral("Save Fitted Copies…"));
    EXPECT_EQ(window.saveAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(window.quitAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

    EXPECT_EQ(states(), "A--"); // empty batch
    const auto files = photos(2);
    addAndWait({fileUrl(files[0])});
    EXPECT_EQ(states(), "AF-");

    // Requirements that are not ready disable fitting.
    model().setTargetKB(9);
    model().settingsChanged();
    EXPECT_EQ(states(), "A--");
    model().setTargetKB(25'001);
    EXPECT_EQ(states(), "A--");
    model().setTargetKB(500);
    model().setExactPixels(true);
    model().setPixelWidth(QStringLiteral("abc"));
    EXPECT_EQ(states(), "A--");
    EXPECT_FALSE(workspace().previewCard()->cropButton()->isVisible());
    model().setPixelWidth(QStringLiteral("600"));
    EXPECT_EQ(states(), "AF-");
    EXPECT_TRUE(workspace().previewCard()->cropButton()->isVisible());
    model().setExactPixels(false);
    model().settingsChanged();

    // A folder scan: adding stays possible (the dialog opens), fitting does not.
    model().add({fileUrl(dir().path())});
    ASSERT_TRUE(model().scanning());
    EXPECT_EQ(states(), "A--");
    window.addImagesAction()->trigger();
    EXPECT_EQ(services().filesDialogs, 1);
    ASSERT_TRUE(waitFor([&] { return !model().scanning() && !model().importing(); }));
    EXPECT_EQ(states(), "AF-");

    // A fit run locks everything but leaves nothing to save yet.
    engine().hold("photo-2.jpg");
    window.fitAction()->trigger();
    ASSERT_TRUE(model().busy());
    EXPECT_EQ(states(), "---");
    // photo-2 may be fitted ahead of the run; wait until the run is on it.
    ASSERT_TRUE(waitFor(
        [&] {
            return engine().waiting("photo-2.jpg") &&
                   model().items()[1].state == QStringLiteral("Finding the best fit…");
        },
        120'000));
    EXPECT_EQ(states(), "---");
    engine().release("photo-2.jpg");
    ASSERT_TRUE(waitFor([&] { return !model().busy(); }, 120'000));
    // Everything ready: nothing left to fit, something to save.
    EXPECT_EQ(model().readyCount(), 2);
    EXPECT_EQ(states(), "A-S");
    window.saveAction()->trigger();
    EXPECT_EQ(services().folderDialogs, 1);
}

TEST_F(WindowTest, HelpCommandsOpenTheProductLinks) {
    window.helpAction()->trigger();
    window.supportAction()->trigger();
    window.websiteAction()->trigger();
    ASSERT_EQ(services().links.size(), 3);
    EXPECT_EQ(services().links[0].toString(QUrl::FullyEncoded),
              QStringLiteral("https://brimly.app#faq"));
    EXPECT_EQ(services().links[1].toString(QUrl::FullyEncoded),
              QStringLiteral("mailto:support@brimly.app?subject=Brimly%20support"));
    EXPECT_EQ(services().links[2].toString(QUrl::FullyEncoded),
              QStringLiteral("https://brimly.app"));
    EXPECT_EQ(window.helpAction()->text(), QStringLiteral("Brimly Help"));
    EXPECT_EQ(window.supportAction()->text(), QStringLiteral("Contact Support"));
    EXPECT_EQ(window.websiteAction()->text(), QStringLiteral("Visit Brimly Website"));
}

TEST_F(WindowTest, WindowNeverShrinksBelowItsMinimumAndTheSidebarKeepsItsWidth) {
    for (const QSize size : {QSize(500, 300), QSize(860, 600), QSize(1400, 900)}) {
        window.resize(size.width(), size.height() + (window.height() - content().height()));
        settle();
        EXPECT_GE(content().width(), 860);
        EXPECT_GE(content().height(), 600);
        EXPECT_EQ(content().sidebar()->width(), 246);
    }
}

TEST_F(WindowTest, ASaveThatFailsForEveryImageSaysItOnceAndKeepsEachRegion) {
    addAndWait(fileUrls(photos(12, 600, 400)));
    fitAndWait();
    ASSERT_EQ(model().readyCount(), 12);
    const std::filesystem::path gone = dir().path() / "gone";
    model().exportTo(qpath(gone));
    ASSERT_TRUE(waitFor([&] { return !model().exporting(); }));
    settle();

    const QString reason = QStringLiteral("Couldn’t save into ") + qpath(gone) +
                           QStringLiteral(": No such file or directory");
    EXPECT_EQ(footer().messageLabel()->text(),
              QStringLiteral("Saved 0 of 12. photo-1.jpg and 11 more: ") + reason);
    EXPECT_EQ(list().row(5)->item().state, QStringLiteral("Not saved · ") + reason);
    // Every region keeps its room: the card its minimum, the list two rows, and the footer's
    // button stays in view without scrolling.
    EXPECT_GE(workspace().previewCard()->height(), 140);
    EXPECT_EQ(list().height(), ImageList::heightFor(2));
    EXPECT_LE(footer().messageLabel()->height(),
              footer().messageLabel()->fontMetrics().lineSpacing() * BatchFooter::messageLines + 2);
    auto* scroller = window.findChild<QScrollArea*>(QStringLiteral("contentScroller"));
    ASSERT_NE(scroller, nullptr);
    EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());
    const QRect save(footer().saveButton()->mapTo(&window, QPoint(0, 0)),
                     footer().saveButton()->size());
    EXPECT_TRUE(window.rect().contains(save));
    screenshot(window, QStringLiteral("save-failed-everywhere"));

    // A row whose save failed looks failed: no green check. The folder that failed is not where
    // the next save starts; one that was saved into is.
    const auto showsCheck = [&](int row) {
        const QImage shot = list().row(row)->grab().toImage();
        const QColor green = Palette::rowCheckGreen();
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                if (std::abs(pixel.red() - green.red()) + std::abs(pixel.green() - green.green()) +
                        std::abs(pixel.blue() - green.blue()) <
                    24)
                    return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(list().row(5)->item().output.exportFailed);
    EXPECT_FALSE(showsCheck(5));
    screenshot(*list().row(5), QStringLiteral("row-save-failed"));
    EXPECT_TRUE(model().lastExportFolder().isEmpty());
    EXPECT_FALSE(settings().contains(QStringLiteral("lastSaveFolder")));
    const test::TempDir out;
    model().exportTo(qpath(out.path()));
    ASSERT_TRUE(waitFor([&] { return !model().exporting(); }));
    settle();
    EXPECT_FALSE(list().row(5)->item().output.exportFailed);
    EXPECT_TRUE(showsCheck(5));
    EXPECT_EQ(settings().value(QStringLiteral("lastSaveFolder")).toString(), qpath(out.path()));
    model().exportTo(qpath(gone));
    ASSERT_TRUE(waitFor([&] { return !model().exporting(); }));
    EXPECT_EQ(model().lastExportFolder(), qpath(out.path()));
}

/// The names of the widgets Tab visits from the window's first stop until it comes round again.
QStringList tabStops(MainWindow& window, QList<QWidget*>* widgets = nullptr) {
    QStringList stops;
    QWidget* first = nullptr;
    for (int i = 0; i < 200; ++i) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &window, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        if (!next || next == first)
            break;
        if (!first)
            first = next;
        stops << (next->objectName().isEmpty()
                      ? QString::fromLatin1(next->metaObject()->className())
                      : next->objectName());
        if (widgets)
            widgets->append(next);
    }
    return stops;
}

TEST_F(WindowTest, TabVisitsEveryControlOnceInReadingOrder) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // At start the keyboard is on the empty state's button, without a ring yet; once images
    // arrive it is on the footer's main action.
    EXPECT_EQ(QApplication::focusWidget(), content().emptyState()->chooseButton());
    addAndWait(fileUrls(photos(3, 900, 600)));
    settle();
    EXPECT_EQ(QApplication::focusWidget(), footer().fitButton());
    fitAndWait();
    settle();
    QList<QWidget*> widgets;
    const QStringList stops = tabStops(window, &widgets);
    for (QWidget* widget : widgets) {
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_TRUE(widget->isVisible()) << "every Tab stop can be seen";
        if (widget != &list()) {
            EXPECT_EQ(qobject_cast<QScrollArea*>(widget), nullptr) << "no scroll area is a stop";
        }
    }
    // A segmented control is one stop; its segments are not. So is the image list: its rows
    // and their × buttons are not.
    EXPECT_EQ(stops.count(QStringLiteral("dimensionControl")), 1);
    EXPECT_EQ(stops.count(QStringLiteral("formatControl")), 1);
    for (const char* segment : {"flexibleSegment", "exactSegment", "formatSegmentAuto",
                                "formatSegmentJPEG", "formatSegmentPNG"})
        EXPECT_FALSE(stops.contains(QString::fromLatin1(segment))) << segment;
    EXPECT_EQ(widgets.count(&list()), 1);
    for (int i = 0; i < list().rowCount(); ++i) {
        EXPECT_FALSE(widgets.contains(list().row(i)->selectButton())) << i;
        EXPECT_FALSE(widgets.contains(list().row(i)->removeButton())) << i;
    }
    // Reading order: sidebar, header, the workspace with its list, then the footer.
    auto at = [&](QWidget* widget) { return widgets.indexOf(widget); };
    const int format = int(stops.indexOf(QStringLiteral("formatControl")));
    const int add = at(content().addButton());
    const int rows = at(&list());
    const int save = at(footer().saveButton());
    ASSERT_GE(format, 0);
    ASSERT_GE(rows, 0);
    EXPECT_LT(format, add);
    EXPECT_LT(add, rows);
    EXPECT_LT(rows, save);
}

TEST_F(WindowTest, TheListIsOneStopWhoseKeysMoveRemoveAndOpenTheRowMenu) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    addAndWait(fileUrls(photos(6, 900, 600)));
    settle();
    const QList<ImageItem> items = model().items();
    auto ringRows = [&] {
        QList<int> shown;
        for (int i = 0; i < list().rowCount(); ++i) {
            if (list().row(i)->isFocusShown())
                shown << i;
        }
        return shown;
    };

    list().setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ringRows(), QList<int>{0}) << "the focused row shows the ring";
    struct Step {
        Qt::Key key;
        int row;
    };
    // A page is the rows in view.
    const int page = workspace().visibleRows();
    ASSERT_GE(page, 2);
    for (const Step& step :
         {Step{Qt::Key_Down, 1}, Step{Qt::Key_Down, 2}, Step{Qt::Key_Up, 1}, Step{Qt::Key_End, 5},
          Step{Qt::Key_Down, 5}, Step{Qt::Key_PageUp, 5 - page}, Step{Qt::Key_Home, 0},
          Step{Qt::Key_Up, 0}, Step{Qt::Key_PageDown, page}}) {
        QTest::keyClick(&list(), step.key);
        EXPECT_EQ(model().selected(), items[step.row].id) << step.key;
        EXPECT_EQ(QApplication::focusWidget(), &list());
        EXPECT_EQ(ringRows(), QList<int>{step.row}) << step.key;
    }
    settle();
    screenshot(window, QStringLiteral("list-row-focused"));

    // Delete takes the focused image out; the focus stays on the row in its place.
    QTest::keyClick(&list(), Qt::Key_Delete);
    settle();
    ASSERT_EQ(model().items().size(), 5);
    EXPECT_EQ(model().selected(), items[4].id);
    EXPECT_EQ(QApplication::focusWidget(), &list());
    QTest::keyClick(&list(), Qt::Key_Backspace);
    settle();
    ASSERT_EQ(model().items().size(), 4);
    EXPECT_EQ(model().selected(), items[5].id);

    // The menu key and Shift+F10 open the row's menu: what its × does.
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        QTest::keyClick(&list(), key, modifiers);
        ASSERT_TRUE(waitFor([&] { return list().rowMenu() && list().rowMenu()->isVisible(); }))
            << key;
        const QList<QAction*> actions = list().rowMenu()->actions();
        ASSERT_EQ(actions.size(), 1);
        EXPECT_EQ(actions[0]->text(), list().row(3)->removeButton()->accessibleName());
        if (key == Qt::Key_Menu) {
            screenshot(*list().rowMenu(), QStringLiteral("list-row-menu"));
            list().rowMenu()->close();
            continue;
        }
        actions[0]->trigger();
        settle();
    }
    ASSERT_EQ(model().items().size(), 3);
    EXPECT_EQ(model().selected(), items[2].id) << "the row before the last takes its place";
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), &list()) << "the keyboard is back in the list";

    // A click on a row gives the list the keyboard (without a ring), so the keys that follow
    // act on that row, not on the control focused before.
    auto* sizeField = content().sidebar()->findChild<QLineEdit*>();
    ASSERT_NE(sizeField, nullptr);
    sizeField->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(list().row(0)->selectButton(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), &list());
    EXPECT_EQ(model().selected(), items[0].id);
    EXPECT_TRUE(ringRows().isEmpty()) << "a click shows no ring";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(model().selected(), items[1].id);
    EXPECT_EQ(ringRows(), QList<int>{1}) << "the keyboard brings the ring";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    settle();
    EXPECT_EQ(model().items().size(), 2);
}

TEST_F(WindowTest, ArrowKeysChooseInTheSegments) {
    // The segmented controls: arrows choose, as clicks do, and stop at the ends.
    auto* format = content().sidebar()->findChild<QWidget*>(QStringLiteral("formatControl"));
    format->setFocus(Qt::TabFocusReason);
    QTest::keyClick(format, Qt::Key_Right);
    EXPECT_EQ(model().outputFormat(), OutputFormat::Jpeg);
    QTest::keyClick(format, Qt::Key_End);
    EXPECT_EQ(model().outputFormat(), OutputFormat::Png);
    QTest::keyClick(format, Qt::Key_Right);
    EXPECT_EQ(model().outputFormat(), OutputFormat::Png);
    QTest::keyClick(format, Qt::Key_Home);
    EXPECT_EQ(model().outputFormat(), OutputFormat::Auto);
    auto* dimensions = content().sidebar()->findChild<QWidget*>(QStringLiteral("dimensionControl"));
    dimensions->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dimensions, Qt::Key_Right);
    EXPECT_TRUE(model().exactPixels());
    screenshot(*content().sidebar(), QStringLiteral("segments-focused"));
    QTest::keyClick(dimensions, Qt::Key_Left);
    EXPECT_FALSE(model().exactPixels());
}

// On a screen smaller than the content's minimum (700 × 500 here) the window opens within the
// screen's available area, the content needs only its regions' own room and scrolls below it:
// the footer's buttons can still be reached.
TEST(WindowOnASmallScreen, OpensWithinTheScreenAndScrollsToTheFooter) {
    QScreen* small = nullptr;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().width() < 860)
            small = screen;
    }
    if (!small)
        GTEST_SKIP() << "the platform has no small screen";
    ModelFixture fixture;
    MainWindow window(fixture.model(), AppLinks{});
    window.setScreen(small);
    window.move(small->availableGeometry().topLeft());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(20);
    const QRect available = small->availableGeometry();
    EXPECT_TRUE(available.contains(window.frameGeometry()))
        << window.frameGeometry().width() << " × " << window.frameGeometry().height();
    ContentView& content = *window.content();
    EXPECT_TRUE(content.isCompact());
    EXPECT_GE(content.width(), content.layout()->minimumSize().width());
    EXPECT_GE(content.height(), content.layout()->minimumSize().height());

    fixture.addAndWait(fileUrls(fixture.photos(3)));
    auto* scroller = window.findChild<QScrollArea*>(QStringLiteral("contentScroller"));
    ASSERT_NE(scroller, nullptr);
    QPushButton* fit = content.footer()->fitButton();
    // The list keeps to one row and the preview shrinks, so the footer is in view at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    EXPECT_EQ(content.workspace()->visibleRows(), 1);
    EXPECT_TRUE(scroller->viewport()->rect().contains(
        QRect(fit->mapTo(scroller->viewport(), QPoint(0, 0)), fit->size())))
        << "the footer is below the fold";
    fit->setFocus(Qt::TabFocusReason);
    scroller->ensureWidgetVisible(fit);
    QCoreApplication::processEvents();
    const QRect shown(fit->mapTo(scroller->viewport(), QPoint(0, 0)), fit->size());
    EXPECT_TRUE(scroller->viewport()->rect().contains(shown));
    // The width fits without scrolling sideways.
    EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
    screenshot(window, QStringLiteral("small-screen-footer"));
}

// The same small screen, as a 1400 × 1000 screen at double scale gives: the header's texts
// are whole (wrapped where need be) and the crop sheet fits the window, buttons and all, its
// picture area smaller.
TEST(WindowOnASmallScreen, HeaderTextsAreWholeAndTheCropSheetFitsTheWindow) {
    QScreen* small = nullptr;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().width() < 860)
            small = screen;
    }
    if (!small)
        GTEST_SKIP() << "the platform has no small screen";
    ModelFixture fixture;
    AppModel& model = fixture.model();
    model.setExactPixels(true);
    model.setPixelWidth(QStringLiteral("600"));
    model.setPixelHeight(QStringLiteral("600"));
    model.settingsChanged();
    MainWindow window(model, AppLinks{});
    window.setScreen(small);
    window.move(small->availableGeometry().topLeft());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    fixture.addAndWait(fileUrls(fixture.photos(2, 1200, 800)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    ContentView& content = *window.content();

    // Every line of the title and subtitle fits its label: nothing is cut or elided.
    for (QLabel* label : {content.titleLabel(), content.subtitleLabel()}) {
        SCOPED_TRACE(label->text().toStdString());
        if (label->hasHeightForWidth()) { // it wraps: it has the height its lines need
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        } else { // one line: it must be whole
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        }
        for (const QString& word : label->text().split(u' '))
            EXPECT_LE(label->fontMetrics().horizontalAdvance(word), label->width());
        const QRect shown(label->mapTo(&content, QPoint(0, 0)), label->size());
        EXPECT_FALSE(shown.intersects(QRect(content.addButton()->mapTo(&content, QPoint(0, 0)),
                                            content.addButton()->size())));
    }
    EXPECT_EQ(content.titleLabel()->text(), QStringLiteral("One recipe. Every image."));
    EXPECT_EQ(content.subtitleLabel()->text(),
              QStringLiteral("Set the upload rules. Save checked copies for the whole batch."));
    screenshot(window, QStringLiteral("small-screen-header"));

    content.openCropEditor(model.items()[0]);
    CropEditor* editor = content.cropEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(waitFor([&] { return !editor->isLoading(); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    const QRect sheet(editor->mapTo(&window, QPoint(0, 0)), editor->size());
    EXPECT_TRUE(window.rect().contains(sheet))
        << sheet.height() << " high in a window " << window.height() << " high";
    for (QWidget* button : {static_cast<QWidget*>(editor->cancelButton()),
                            static_cast<QWidget*>(editor->useButton())}) {
        const QRect shown(button->mapTo(&window, QPoint(0, 0)), button->size());
        EXPECT_TRUE(window.rect().contains(shown)) << button->objectName().toStdString();
    }
    EXPECT_LT(editor->area()->height(), 280) << "the picture area gave way";
    EXPECT_GE(editor->area()->height(), 120);
    screenshot(window, QStringLiteral("small-screen-crop-sheet"));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(waitFor([&] { return content.cropEditor() == nullptr; }));
}

} // namespace
} // namespace brimly::window_test
