// The main window driven through its widgets: empty state, drops, the fit run, saving, the
// list's height and the menu commands.
#include "window_test_support.h"

#include "batch_footer.h"
#include "batch_workspace.h"
#include "bounded_preview.h"
#include "content_view.h"
#include "dark_button.h"
#include "empty_state.h"
#include "image_list.h"
#include "main_window.h"
#include "path_conversion.h"
#include "preview_switch.h"
#include "view_text.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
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
    QTest::mouseClick(footer().fitButton(), Qt::LeftButton);
    ASSERT_TRUE(model().busy());
    // photo-2 may be fitted ahead of the run; wait until the run is on it.
    ASSERT_TRUE(waitFor(
        [&] {
            return engine().waiting("photo-2.jpg") &&
                   model().items()[1].state == QStringLiteral("Finding the best fit…");
        },
        120'000));
    settle();

    // Mid-run: one copy done, the bar at 1 of 3, only the pause action, editing locked.
    EXPECT_TRUE(model().items()[0].output.has_value());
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

    QTest::mouseClick(footer().pauseButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !model().busy(); }));
    engine().release("photo-2.jpg");
    settle();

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
    ASSERT_TRUE(model().items()[0].output.has_value());
    EXPECT_EQ(preview.url(), toPath(*model().items()[0].output));
    EXPECT_EQ(preview.image().size(), QSize(480, 320));
    for (qsizetype row = 0; row < 40; ++row) {
        EXPECT_TRUE(rowsChanged.contains(row)) << row;
        EXPECT_EQ(list().row(int(row))->item().state, model().items()[row].state);
        EXPECT_TRUE(list().row(int(row))->item().output.has_value()) << row;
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
    EXPECT_EQ(card.sizeLabel()->text(),
              QStringLiteral("%1 × %2 · JPG").arg(first.width).arg(first.height));
    EXPECT_EQ(card.preview()->url(), toPath(*first.output));
    EXPECT_EQ(list().row(0)->item().outputBytes, first.outputBytes);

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
    EXPECT_EQ(card.preview()->url(), toPath(*model().items()[2].output));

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
    EXPECT_EQ(footer().saveButton()->text(), QStringLiteral("Save 3 images…"));
    settle();
    EXPECT_TRUE(list().row(2)->isVisible());
    ASSERT_TRUE(waitFor([&] { return card.preview()->hasImage(); }));
    screenshot(window, QStringLiteral("finished-batch"));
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

} // namespace
} // namespace brimly::window_test
