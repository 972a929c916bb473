// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

#include "app_test_support.h"
#include "fixtures.h"

namespace brimly {
namespace {

namespace fs = std::filesystem;
using test::FakeEngine;
using test::fileUrl;
using test::fileUrls;
using test::ModelHarness;
using test::qpath;
using test::waitUntil;
using test::writeText;

// Takes a batch from its fit through pause, retry and refit to saving, inspecting, undo and
// shutdown. The fake engine answers by a source's text and can be held on a named file, so that a
// test acts at a known moment. Fitted copies land in the model's working folder, and saving writes
// them on to the chosen folder. Runs and saves are asynchronous: tests wait for busy or exporting
// to drop before they compare states, counters and files. The last test uses the standard engine
// on large generated photos.
const QString unreachable =
    QStringLiteral("This image couldn’t fit the limit at a useful size. Try a larger limit.");
// The 1 MB is the limit a new model starts with, so tests that compare with this text must leave
// the limit alone. The fake engine reports 160 × 120 for its results.
const QString verified = QStringLiteral("Verified · 160 × 120 · JPG · ≤ 1 MB");
const QString paused = QStringLiteral("Paused · ready to resume");
const QString pauseMessage =
    QStringLiteral("Paused. Finished copies are safe. Choose Fit remaining to continue.");

// Shared ground for the run and save tests. A file's place in addFiles is its row in an empty
// batch, which lets tests speak of items by index.
class RunTest : public ::testing::Test {
  protected:
    /// Adds files named `names` (in order) with the given contents and waits for the thumbnails.
    void addFiles(const std::vector<std::pair<std::string, std::string>>& files) {
        std::vector<fs::path> paths;
        fs::create_directories(dir / "in");
        for (const auto& [name, text] : files) {
            paths.push_back(dir / "in" / name);
            writeText(paths.back(), text);
        }
        h.addAndWait(fileUrls(paths));
    }
    // All state texts in batch order, so that one comparison also covers the rows that should not
    // have changed.
    QStringList states() const {
        QStringList out;
        for (const auto& item : m.items())
            out.append(item.state);
        return out;
    }

    FakeEngine fake;
    ModelHarness h{fake.engine()};
    // Bound once, when the fixture is built. After h.restart() it refers to a model that is gone,
    // and so does states(); addFiles goes through h and keeps working.
    AppModel& m = h.model();
    const test::TempDir& dir = h.dir();
};

// Files that are no image are counted as what they are, beside the image that did not fit.
TEST_F(RunTest, UnreadableFilesAreCountedApart) {
    addFiles({{"a.jpg", "IMG a"}, {"b.jpg", "BAD"}, {"d.jpg", "no picture"}, {"e.jpg", "none"}});
    h.fitAndWait();
    // b.jpg can be read but not fitted, while d.jpg and e.jpg are no pictures. All three are
    // failures, and only the message tells the kinds apart.
    EXPECT_EQ(m.failedCount(), 3);
    EXPECT_EQ(m.message(), QStringLiteral("1 ready to save. 1 couldn’t fit and 2 couldn’t be "
                                          "read; see each image for details."));
    m.clear();
    addFiles({{"d.jpg", "no picture"}});
    // The file has already failed at its thumbnail, and a plain run leaves failed items alone. It
    // takes a retry to reach it.
    h.fitAndWait(true);
    EXPECT_EQ(m.message(), QStringLiteral("1 couldn’t be read; see each image for details."));
}

TEST_F(RunTest, OneFailureAmongThree) {
    addFiles({{"a.jpg", "IMG a"}, {"b.jpg", "BAD"}, {"c.jpg", "IMG c"}});
    m.setSelected(m.items()[1].id);
    QSignalSpy busy(&m, &AppModel::busyChanged);
    h.fitAndWait();
    // Busy changes once at the start and once at the end, not for each item.
    EXPECT_EQ(busy.count(), 2);
    EXPECT_EQ(states(), QStringList({verified, unreachable, verified}));
    EXPECT_EQ(m.completed(), 3);
    EXPECT_EQ(m.readyCount(), 2);
    EXPECT_EQ(m.failedCount(), 1);
    EXPECT_EQ(m.message(),
              QStringLiteral("2 ready to save. 1 couldn’t fit; see each image for details."));
    EXPECT_EQ(m.selected(), m.items()[0].id) << "the first ready item is selected";

    // Working copies: <ID>.jpg in the working folder, with the engine's bytes.
    const ImageItem& a = m.items()[0];
    EXPECT_EQ(*a.output.path, m.workingFolder() + u'/' + QString::fromStdString(a.id.toString()) +
                                  QStringLiteral(".jpg"));
    EXPECT_EQ(test::readFile(a.output.path->toStdString()),
              std::vector<std::uint8_t>({'I', 'M', 'G'}));
    // The fake engine's copy is the three bytes "IMG", made from the five bytes of "IMG a".
    EXPECT_EQ(a.output.bytes, 3);
    EXPECT_EQ(a.inputBytes, 5);
    EXPECT_EQ(a.output.result.width, 160);
    EXPECT_EQ(a.output.result.fileExtension, "jpg");
    // Each of the two copies saves 5 − 3 = 2 bytes; the failed item adds nothing.
    EXPECT_EQ(m.savedBytes(), 2 + 2);
    EXPECT_FALSE(m.items()[1].output.path);

    // Nothing left to do: a second run changes nothing.
    const int calls = fake.fitCalls();
    // b.jpg has failed and is not pending, so a plain run finds no work and does not even become
    // busy.
    m.fit(false);
    EXPECT_FALSE(m.busy());
    EXPECT_EQ(fake.fitCalls(), calls);

    // Retry picks up the failed item only.
    writeText(dir / "in" / "b.jpg", "IMGBIG");
    h.fitAndWait(true);
    // One more call: the two verified items are not fitted again.
    EXPECT_EQ(fake.fitCalls(), calls + 1);
    EXPECT_EQ(states(), QStringList({verified, verified, verified}));
    EXPECT_FALSE(m.message()) << "a fully successful run leaves no message";
    EXPECT_EQ(m.savedBytes(), 4) << "a copy larger than its source adds nothing";
    m.fit(true);
    EXPECT_FALSE(m.busy());
}

TEST_F(RunTest, VerifiedTextUsesTheByteCount) {
    addFiles({{"a.jpg", "IMG"}});
    m.setTargetKB(1500);
    m.settingsChanged();
    h.fitAndWait();
    // 1,500 KB reads as 1.5 MB, so a megabyte is 1,000 KB here; with 1,024 it would come to about
    // 1.46.
    EXPECT_EQ(m.items()[0].state, QStringLiteral("Verified · 160 × 120 · JPG · ≤ 1.5 MB"));
}

TEST_F(RunTest, PauseInTheMiddleAndResume) {
    addFiles(
        {{"1.jpg", "IMG"}, {"2.jpg", "IMG"}, {"3.jpg", "IMG"}, {"4.jpg", "IMG"}, {"5.jpg", "IMG"}});
    // With honourStop the held fit returns when the run is stopped, so the pause can finish
    // without a release.
    fake.hold("2.jpg", /*honourStop=*/true);
    m.fit(false);
    // The engine may be fitting 2.jpg ahead of the run; wait until the run is on it.
    ASSERT_TRUE(waitUntil([&] {
        return fake.waiting("2.jpg") &&
               m.items()[1].state == QStringLiteral("Finding the best fit…");
    }));
    EXPECT_EQ(m.items()[1].state, QStringLiteral("Finding the best fit…"));
    EXPECT_EQ(m.selected(), m.items()[1].id) << "the selection follows the item being fitted";
    m.pause();
    ASSERT_TRUE(waitUntil([&] { return !m.busy(); }));
    // Only the item the run was on is marked as paused. Items 3 to 5 stay Ready, even if the
    // engine has already worked on them ahead of the run.
    EXPECT_EQ(states(), QStringList({verified, paused, "Ready", "Ready", "Ready"}));
    EXPECT_EQ(m.message(), pauseMessage);
    EXPECT_EQ(m.completed(), 1);
    // The selection leaves the paused item and goes to the first one with a copy.
    EXPECT_EQ(m.selected(), m.items()[0].id);
    EXPECT_FALSE(m.items()[1].output.path);
    EXPECT_FALSE(m.items()[1].failed);

    // The hold is lifted before the second run, which would otherwise stop at the same file.
    fake.release("2.jpg");
    // The run fits ahead of the item it is on, so the first run may have reached 3 to 5 too;
    // the second fits 2 to 5 again, and nothing else.
    const std::size_t before = fake.fitted().size();
    h.fitAndWait();
    const std::vector<std::string> all = fake.fitted();
    std::vector<std::string> second(all.begin() + std::ptrdiff_t(before), all.end());
    // Fits may run side by side, so their order is not fixed; sorting leaves just the question of
    // which files were fitted.
    std::sort(second.begin(), second.end());
    EXPECT_EQ(second, std::vector<std::string>({"2.jpg", "3.jpg", "4.jpg", "5.jpg"}));
    EXPECT_EQ(m.readyCount(), 5);
    EXPECT_FALSE(m.message());
}

TEST_F(RunTest, AResultThatArrivesAfterThePauseIsDropped) {
    addFiles({{"1.jpg", "IMG"}, {"2.jpg", "IMG"}, {"3.jpg", "IMG"}});
    fake.hold("2.jpg", /*honourStop=*/false); // the engine finishes anyway
    m.fit(false);
    // The engine may be fitting 2.jpg ahead of the run; wait until the run is on it.
    ASSERT_TRUE(waitUntil([&] {
        return fake.waiting("2.jpg") &&
               m.items()[1].state == QStringLiteral("Finding the best fit…");
    }));
    m.pause();
    EXPECT_TRUE(m.busy()) << "the run ends only once the engine call has returned";
    fake.release("2.jpg");
    ASSERT_TRUE(waitUntil([&] { return !m.busy(); }));
    EXPECT_EQ(states(), QStringList({verified, paused, "Ready"}));
    EXPECT_FALSE(m.items()[1].output.path);
    EXPECT_EQ(m.message(), pauseMessage);
    // The late result is dropped before anything is written, so no file without an owner stays
    // behind.
    EXPECT_FALSE(QFileInfo::exists(m.workingFolder() + u'/' +
                                   QString::fromStdString(m.items()[1].id.toString()) +
                                   QStringLiteral(".jpg")));
    // The one file is the copy of 1.jpg. A result for 3.jpg fitted ahead would have no file
    // either.
    EXPECT_EQ(QDir(m.workingFolder()).entryList(QDir::Files).size(), 1);
}

TEST_F(RunTest, RetriedItemsNotReachedBeforeAPauseArePending) {
    addFiles({{"1.jpg", "BAD"}, {"2.jpg", "BAD"}});
    h.fitAndWait();
    ASSERT_EQ(m.failedCount(), 2);
    // 1.jpg can now be fitted and 2.jpg still cannot, which separates the two at the end.
    writeText(dir / "in" / "1.jpg", "IMG");
    fake.hold("1.jpg", true);
    m.fit(true);
    ASSERT_TRUE(waitUntil([&] { return fake.waiting("1.jpg"); }));
    // A retry resets all failed items when it starts, not each as its turn comes: 2.jpg is no
    // longer failed while 1.jpg is still held.
    EXPECT_EQ(m.failedCount(), 0);
    EXPECT_EQ(m.completed(), 0);
    m.pause();
    ASSERT_TRUE(waitUntil([&] { return !m.busy(); }));
    EXPECT_EQ(states(), QStringList({paused, "Ready"}));
    fake.release("1.jpg");
    m.fit(true);
    EXPECT_FALSE(m.busy()) << "no failed items are left to retry";
    // Both items are pending after the pause, so a plain run takes them up.
    h.fitAndWait(false);
    EXPECT_EQ(states(), QStringList({verified, unreachable}));
}

TEST_F(RunTest, GuardsWhileBusy) {
    addFiles({{"1.jpg", "IMG"}, {"2.jpg", "IMG"}});
    // The limit differs from the 50 tried below, so a setter that got through would show.
    h->setTargetKB(700);
    h->settingsChanged();
    // Saved before the run, since saving is refused during it and the deletion below needs a
    // recipe.
    ASSERT_TRUE(h->saveRecipe(QStringLiteral("Shop")));
    fake.hold("1.jpg", true);
    m.fit(false);
    ASSERT_TRUE(waitUntil([&] { return fake.waiting("1.jpg"); }));
    // A copy of the rows, whose IDs stay at hand for the calls that should be refused.
    const auto before = m.items();

    writeText(dir / "new.jpg", "IMG");
    m.add({fileUrl(dir / "new.jpg")});
    m.clear();
    m.remove(before[0].id);
    m.setExactPixels(true);
    m.setCrop(before[1].id, {0, 0});
    m.setTargetKB(50);
    m.setOutputFormat(OutputFormat::Png);
    m.settingsChanged();
    m.applyRecipe(UploadRecipe::examples()[0]);
    m.fit(true);
    m.exportTo(qpath(dir.path()));
    EXPECT_FALSE(m.saveRecipe(QStringLiteral("Other")));
    // Each call above must have left the batch, the requirements and the scan and export flags as
    // they were.
    EXPECT_EQ(m.items().size(), 2);
    EXPECT_EQ(m.targetKB(), 700);
    EXPECT_EQ(m.outputFormat(), OutputFormat::Auto);
    EXPECT_FALSE(m.exactPixels());
    EXPECT_FALSE(m.exporting());
    EXPECT_FALSE(m.scanning());

    // Deleting a recipe is allowed at any time.
    m.deleteRecipe(m.recipes()[0].id);
    EXPECT_TRUE(m.recipes().isEmpty());

    m.pause();
    ASSERT_TRUE(waitUntil([&] { return !m.busy(); }));
    fake.release("1.jpg");
}

TEST_F(RunTest, RunRefusedWithoutUsableRequirements) {
    m.fit(false);
    EXPECT_FALSE(m.busy()) << "empty batch";
    addFiles({{"1.jpg", "IMG"}});
    // 5 KB is under the smallest limit accepted, which is 10 KB: the save test on current
    // requirements passes with 10 and is refused with 9.
    m.setTargetKB(5);
    m.fit(false);
    EXPECT_FALSE(m.busy());
    m.setTargetKB(500);
    m.setExactPixels(true);
    m.setPixelWidth(QStringLiteral("0"));
    m.setPixelHeight(QStringLiteral("0"));
    m.fit(false);
    EXPECT_FALSE(m.busy());
    // 10 × 0 is still no size: one usable edge does not make up for the other.
    m.setPixelWidth(QStringLiteral("10"));
    m.fit(false);
    EXPECT_FALSE(m.busy());
    // Every refusal came before the engine was asked for anything.
    EXPECT_EQ(fake.fitCalls(), 0);
    EXPECT_EQ(m.items()[0].state, QStringLiteral("Ready"));

    // A folder still being expanded blocks the run too.
    m.setExactPixels(false);
    test::TempDir more;
    writeText(more / "x.jpg", "IMG");
    m.add({fileUrl(more.path())});
    ASSERT_TRUE(m.scanning());
    m.fit(false);
    EXPECT_FALSE(m.busy());
    // The folder is a local that goes away with this function, so the walk and the thumbnails must
    // be done with it first.
    ASSERT_TRUE(waitUntil([&] { return !m.scanning() && !m.importing(); }));
}

TEST_F(RunTest, RequirementChangesDiscardCopies) {
    addFiles({{"1.jpg", "IMG"}, {"2.jpg", "BAD"}});
    h.fitAndWait();
    const QString copy = *m.items()[0].output.path;
    fs::create_directories(dir / "out");
    h.exportAndWait(qpath(dir / "out"));
    ASSERT_TRUE(m.exportedDirectory());

    QSignalSpy items(&m, &AppModel::itemsChanged);
    m.setOutputFormat(OutputFormat::Jpeg);
    m.settingsChanged();
    // The whole reset is announced by one signal, not one for each row.
    EXPECT_EQ(items.count(), 1);
    // The failed item is pending again too, since it may fit under the new requirements.
    EXPECT_EQ(m.pendingCount(), 2);
    EXPECT_EQ(states(), QStringList({"Ready", "Ready"}));
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_EQ(m.completed(), 0);
    EXPECT_FALSE(m.exportedDirectory());
    EXPECT_FALSE(m.message());
    EXPECT_FALSE(m.items()[0].thumbnail.isNull()) << "thumbnails and sizes are kept";
    EXPECT_EQ(m.items()[0].output.result.width, 160);

    // The same working copy name is written again.
    h.fitAndWait();
    // The name comes from the item's ID, which a change of requirements does not touch.
    EXPECT_EQ(*m.items()[0].output.path, copy);
    EXPECT_TRUE(QFileInfo::exists(copy));

    // An edit that ends where it started keeps the copies.
    m.setOutputFormat(OutputFormat::Png);
    m.setOutputFormat(OutputFormat::Jpeg);
    // What counts is the difference from the requirements last applied, not the number of edits.
    // Going to PNG and back to JPEG makes none.
    m.settingsChanged();
    EXPECT_TRUE(m.items()[0].output.path);
}

TEST_F(RunTest, AWorkingCopyThatCannotBeWrittenFailsTheItem) {
    addFiles({{"1.jpg", "IMG"}});
    // With the working folder gone, the fit itself succeeds and writing its copy fails.
    fs::remove_all(m.workingFolder().toStdString());
    h.fitAndWait();
    EXPECT_TRUE(m.items()[0].failed);
    EXPECT_FALSE(m.items()[0].output.path);
    // The item shows the system's own error text, and the run's message counts it among those that
    // couldn’t fit.
    EXPECT_EQ(m.items()[0].state, QStringLiteral("No such file or directory"));
    EXPECT_EQ(m.message(), QStringLiteral("1 couldn’t fit; see each image for details."));
}

// Adds nothing to RunTest. The name of its own lets the saving tests be chosen as a group, as with
// --gtest_filter=SaveTest.*.
class SaveTest : public RunTest {};

TEST_F(SaveTest, SaveThroughTheFolderDialogTwiceIntoOneFolder) {
    addFiles({{"beach.heic", "IMG"}, {"cat.png", "IMG"}, {"bad.jpg", "BAD"}, {"later.jpg", "IMG"}});
    h.fitAndWait();
    ASSERT_EQ(m.readyCount(), 3);
    const fs::path out = dir / "out";
    fs::create_directories(out);
    // A file of that name is already in the folder, so the first copy of cat.png has to move on to
    // another name.
    writeText(out / "cat-brimly.jpg", "someone else's file");

    m.exportCopies();
    ASSERT_TRUE(h.services().folderRequest);
    EXPECT_EQ(h.services().folderRequest->title, QStringLiteral("Save fitted copies"));
    EXPECT_EQ(h.services().folderRequest->acceptLabel, QStringLiteral("Save here"));
    EXPECT_FALSE(h.services().folderRequest->choosesFiles);
    EXPECT_TRUE(h.services().folderRequest->choosesFolders);
    EXPECT_TRUE(h.services().folderRequest->createsFolders);
    // Plays the user's answer to the dialog. Until this call the model has only asked and saved
    // nothing.
    h.services().pendingFolder(qpath(out));
    EXPECT_TRUE(m.exporting());
    ASSERT_TRUE(waitUntil([&] { return !m.exporting(); }));
    EXPECT_EQ(m.message(), QStringLiteral("Saved 3 fitted copies. Your originals are untouched."));
    EXPECT_EQ(m.exportedDirectory(), qpath(out));

    // This goes past the dialog and its question about saving again, and writes a second set
    // beside the first.
    h.exportAndWait(qpath(out));
    EXPECT_EQ(m.message(), QStringLiteral("Saved 3 fitted copies. Your originals are untouched."));
    QStringList names = QDir(qpath(out)).entryList(QDir::Files);
    names.sort();
    // Numbers start at 2 and take the first free name. The first save makes beach-brimly,
    // cat-brimly-2 and later-brimly, the second beach-brimly-2, cat-brimly-3 and later-brimly-2;
    // with the file that was there before, that makes seven.
    EXPECT_EQ(names, QStringList({"beach-brimly-2.jpg", "beach-brimly.jpg", "cat-brimly-2.jpg",
                                  "cat-brimly-3.jpg", "cat-brimly.jpg", "later-brimly-2.jpg",
                                  "later-brimly.jpg"}));
    EXPECT_EQ(test::readFile(out / "cat-brimly.jpg").size(),
              std::string("someone else's file").size());
    EXPECT_EQ(test::readFile(dir / "in" / "beach.heic").size(), 3u) << "the original is untouched";
}

TEST_F(SaveTest, MissingWorkingCopyAndSingleCopyMessages) {
    addFiles({{"a.jpg", "IMG"}, {"b.jpg", "IMG"}, {"c.jpg", "IMG"}});
    h.fitAndWait();
    fs::remove(m.items()[1].output.path->toStdString());
    const fs::path out = dir / "out";
    fs::create_directories(out);
    h.exportAndWait(qpath(out));
    // A copy that cannot be read does not stop the others, and the message names the file
    // concerned.
    EXPECT_EQ(m.message(), QStringLiteral("Saved 2 of 3. b.jpg: No such file or directory"));
    EXPECT_EQ(m.exportedDirectory(), qpath(out));

    m.remove(m.items()[1].id);
    // The same index on purpose: once b.jpg is gone, c.jpg has moved up to row 1. This leaves
    // a.jpg alone.
    m.remove(m.items()[1].id);
    h.exportAndWait(qpath(dir / "missing folder"));
    EXPECT_EQ(m.message(), QStringLiteral("Saved 0 of 1. a.jpg: Couldn’t save into ") +
                               qpath(dir / "missing folder") +
                               QStringLiteral(": No such file or directory"));
    // A save that wrote nothing also takes back the folder remembered from the save before. The
    // missing folder is not created.
    EXPECT_FALSE(m.exportedDirectory());

    h.exportAndWait(qpath(out));
    EXPECT_EQ(m.message(), QStringLiteral("Saved 1 fitted copy. Your originals are untouched."));
}

TEST_F(SaveTest, VerificationAgainstTheCurrentRequirements) {
    addFiles({{"big.jpg", "IMGBIG"}, {"small.jpg", "IMG"}});
    h.fitAndWait();
    // Change the limit without applying it (as a view could between two edits): the save checks
    // every copy against the requirements of the moment.
    m.setTargetKB(10);
    h.exportAndWait(qpath(dir.path()));
    EXPECT_EQ(m.message(),
              QStringLiteral("Saved 1 of 2. big.jpg: The export didn’t pass its size, pixel or "
                             "format check. No copy was marked ready."));
    // A copy that fails its check leaves no file in the folder, while the smaller one is saved
    // beside it.
    EXPECT_FALSE(fs::exists(dir / "big-brimly.jpg"));
    EXPECT_TRUE(fs::exists(dir / "small-brimly.jpg"));
    // One below the smallest accepted limit.
    m.setTargetKB(9);
    m.exportTo(qpath(dir.path()));
    EXPECT_FALSE(m.exporting()) << "refused silently: invalid requirements";
}

TEST_F(SaveTest, DialogAnswersAfterTheBatchChanged) {
    addFiles({{"a.jpg", "IMG"}});
    h.fitAndWait();
    const fs::path out = dir / "out";
    fs::create_directories(out);

    m.exportCopies();
    m.clear();
    h.services().pendingFolder(qpath(out));
    // The answer arrives for an empty batch: the save starts, finds no copies and ends with a
    // count of zero.
    ASSERT_TRUE(waitUntil([&] { return !m.exporting(); }));
    EXPECT_EQ(m.message(), QStringLiteral("Saved 0 fitted copies. Your originals are untouched."));
    // With no copy written, the folder does not count as saved into.
    EXPECT_FALSE(m.exportedDirectory());

    addFiles({{"b.jpg", "IMG"}, {"c.jpg", "IMG"}});
    h.fitAndWait();
    m.exportCopies();
    // Keeps the run going until the answer has been given.
    fake.hold("c.jpg", true);
    m.setTargetKB(900);
    // The new limit discards both copies. Without that the run would find nothing to do and would
    // not be busy.
    m.settingsChanged();
    m.fit(false);
    ASSERT_TRUE(m.busy());
    h.services().pendingFolder(qpath(out));
    EXPECT_FALSE(m.exporting()) << "a run started meanwhile: the answer does nothing";
    m.pause();
    ASSERT_TRUE(waitUntil([&] { return !m.busy(); }));
    fake.release("c.jpg");
    // Neither of the two answers has put a file here.
    EXPECT_TRUE(QDir(qpath(out)).entryList(QDir::Files).isEmpty());

    // Refused while nothing is ready.
    h.services().folderRequest.reset();
    m.clear();
    m.exportCopies();
    EXPECT_FALSE(h.services().folderRequest);
}

TEST_F(SaveTest, InspectionCopiesAndCleanUp) {
    addFiles({{"Holiday at the beach with a very long name indeed.HEIC", "IMG"}, {"b.jpg", "BAD"}});
    h.fitAndWait();
    const Uuid id = m.items()[0].id;
    const QString first = m.inspectionCopy(id);
    const QString second = m.inspectionCopy(id);
    ASSERT_FALSE(first.isEmpty());
    // Each call makes a file of its own, so a second look does not replace one that may still be
    // open.
    EXPECT_NE(first, second);
    const QString name = QFileInfo(first).fileName();
    EXPECT_EQ(QFileInfo(first).absolutePath(), m.workingFolder() + QStringLiteral("/Inspection"));
    // The name is a 36-character ID, a hyphen, at most 40 characters of the source's name and
    // ".jpg", 81 in all. Here the source's name is cut after "long na".
    EXPECT_EQ(name.size(), 36 + 1 + 40 + 4);
    EXPECT_TRUE(name.endsWith(QStringLiteral("-Holiday at the beach with a very long na.jpg")))
        << name.toStdString();
    EXPECT_EQ(test::readFile(first.toStdString()),
              test::readFile(m.items()[0].output.path->toStdString()));

    m.setSelected(id);
    m.inspect();
    ASSERT_EQ(h.services().opened.size(), 1);
    EXPECT_TRUE(
        h.services().opened[0].startsWith(m.workingFolder() + QStringLiteral("/Inspection/")));
    // The viewer gets a separate file, so changes made there do not reach the copy that is to be
    // saved.
    EXPECT_NE(h.services().opened[0], *m.items()[0].output.path);

    QString error;
    // The item failed its fit and has no copy, so the path is empty and the reason comes back
    // through the pointer.
    EXPECT_TRUE(m.inspectionCopy(m.items()[1].id, &error).isEmpty());
    EXPECT_EQ(error, QStringLiteral("No such file or directory"));
    m.setSelected(m.items()[1].id);
    m.inspect();
    EXPECT_EQ(m.message(),
              QStringLiteral("Couldn’t open an inspection copy: No such file or directory"));
    // Still the one file from before: a failed inspection opens nothing.
    EXPECT_EQ(h.services().opened.size(), 1);

    const fs::path out = dir / "out";
    fs::create_directories(out);
    h.exportAndWait(qpath(out));
    const QString folder = m.workingFolder();
    m.cleanUp();
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(QDir(qpath(out)).entryList(QDir::Files).size(), 1) << "saved copies remain";
}

TEST_F(SaveTest, ClearCanBeUndoneUntilTheNextChangeThenRemovesCopies) {
    addFiles({{"a.jpg", "IMG"}, {"b.jpg", "IMG"}, {"c.jpg", "BAD"}});
    h.fitAndWait();
    const fs::path out = dir / "out";
    fs::create_directories(out);
    h.exportAndWait(qpath(out));
    const QList<ImageItem> before = m.items();
    // Not the first row, so the undo must restore the selection and cannot get it right by falling
    // back to the first item.
    m.setSelected(before[1].id);
    ASSERT_FALSE(m.inspectionCopy(before[0].id).isEmpty());
    // Lists the working folder's top level, folders included, so that the Inspection folder shows
    // up beside the copies.
    auto workingEntries = [&] {
        QStringList entries =
            QDir(m.workingFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        entries.sort();
        return entries;
    };

    m.clear();
    EXPECT_TRUE(m.items().isEmpty());
    EXPECT_EQ(m.completed(), 0);
    EXPECT_EQ(m.message(), QStringLiteral("Cleared 3 images."));
    EXPECT_TRUE(m.undoAvailable());
    // Inspection copies go at once; an undo does not bring them back.
    EXPECT_FALSE(workingEntries().contains(QStringLiteral("Inspection")));
    // Two copies for three items, as c.jpg failed.
    EXPECT_EQ(workingEntries().size(), 2) << "the copies wait for the undo";

    m.undo();
    EXPECT_FALSE(m.undoAvailable());
    EXPECT_FALSE(m.message());
    ASSERT_EQ(m.items().size(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_EQ(m.items()[i].id, before[i].id);
        // The same paths as before, so the undo puts back the very files and does not need another
        // fit.
        EXPECT_EQ(m.items()[i].output.path, before[i].output.path);
        EXPECT_EQ(m.items()[i].state, before[i].state);
    }
    EXPECT_EQ(m.selected(), before[1].id);
    EXPECT_EQ(m.readyCount(), 2);
    EXPECT_EQ(m.completed(), 3);
    EXPECT_EQ(m.unexportedCount(), 0) << "the copies were saved before the Clear";
    EXPECT_EQ(m.exportedDirectory(), qpath(out));
    EXPECT_TRUE(m.exportedInto(qpath(out)));

    // The next change ends the undo, and the copies go.
    m.clear();
    addFiles({{"d.jpg", "IMG"}});
    EXPECT_FALSE(m.undoAvailable());
    // Empty, since the old copies are deleted and d.jpg has not been fitted.
    EXPECT_TRUE(workingEntries().isEmpty());
    m.undo();
    EXPECT_EQ(m.items().size(), 1);

    EXPECT_EQ(m.items().size(), 1) << "an undo that ended does nothing";

    // A Clear of an empty batch offers nothing to undo.
    m.clear();
    EXPECT_EQ(m.message(), QStringLiteral("Cleared 1 image."));
    m.clear();
    EXPECT_FALSE(m.undoAvailable());
    // Clearing an empty batch also takes away the message and the undo left by the Clear before
    // it.
    EXPECT_FALSE(m.message());
}

// Removing one image follows the rule of Clear: it is set aside with its copy and offered back.
TEST_F(SaveTest, RemovalCanBeUndoneUntilTheNextChangeThenRemovesTheCopy) {
    addFiles({{"a.jpg", "IMG"}, {"b.jpg", "IMG"}, {"c.jpg", "IMG"}});
    h.fitAndWait();
    const fs::path out = dir / "out";
    fs::create_directories(out);
    h.exportAndWait(qpath(out));
    const QList<ImageItem> before = m.items();
    m.setSelected(before[1].id);

    m.remove(before[1].id);
    EXPECT_EQ(m.items().size(), 2);
    // The selection goes to the first item, not to c.jpg, which has moved into the free row.
    EXPECT_EQ(m.selected(), before[0].id);
    EXPECT_EQ(m.message(), QStringLiteral("Removed b.jpg."));
    EXPECT_TRUE(m.undoAvailable());
    EXPECT_TRUE(fs::exists(before[1].output.path->toStdString())) << "the copy waits for the undo";
    m.undo();
    ASSERT_EQ(m.items().size(), 3);
    EXPECT_EQ(m.items()[1].id, before[1].id) << "back in its place";
    EXPECT_EQ(m.items()[1].output.path, before[1].output.path);
    EXPECT_EQ(m.selected(), before[1].id);
    EXPECT_FALSE(m.message());
    EXPECT_EQ(m.unexportedCount(), 0) << "it was saved before it was removed";
    EXPECT_TRUE(m.exportedInto(qpath(out)));

    // The last item: the batch is empty, and comes back.
    m.remove(before[2].id);
    m.remove(before[0].id);
    // Each removal takes the place of the undo before it, so only this last one can be taken back.
    m.remove(before[1].id);
    EXPECT_TRUE(m.items().isEmpty());
    EXPECT_FALSE(m.selected());
    EXPECT_EQ(m.message(), QStringLiteral("Removed b.jpg."));
    m.undo();
    // One item and not three: a and c are gone for good.
    ASSERT_EQ(m.items().size(), 1);
    EXPECT_EQ(m.selected(), before[1].id);

    // The next change ends the undo, and the copy goes.
    m.remove(before[1].id);
    addFiles({{"d.jpg", "IMG"}});
    EXPECT_FALSE(m.undoAvailable());
    // Adding a file ended the undo, and with it the reason to keep the copy.
    EXPECT_FALSE(fs::exists(before[1].output.path->toStdString()));
    m.undo();
    EXPECT_EQ(m.items().size(), 1);
}

// Whether a copy is saved belongs to that copy: a fit after a save writes a new copy under the
// same working name, and that one is not saved.
TEST_F(SaveTest, ACopyFittedAgainAfterASaveIsNotSaved) {
    addFiles({{"a.jpg", "IMG"}, {"b.jpg", "IMG"}});
    h.fitAndWait();
    const fs::path out = dir / "out";
    fs::create_directories(out);
    h.exportAndWait(qpath(out));
    ASSERT_EQ(m.unexportedCount(), 0);
    const QString firstPath = *m.items()[0].output.path;

    // Sources that now make other bytes (the engine here fits them by their text).
    writeText(dir / "in" / "a.jpg", "IMGBIG");
    writeText(dir / "in" / "b.jpg", "IMGBIG");
    // This applies the new limit by itself, with no settingsChanged needed; the copies are dropped
    // and the run has both items to do.
    m.chooseLimit(200);
    h.fitAndWait();
    ASSERT_EQ(m.readyCount(), 2);
    ASSERT_EQ(*m.items()[0].output.path, firstPath) << "the refit reuses the working name";
    EXPECT_EQ(m.unexportedCount(), 2);
    // The folder still holds files from these items, but not these copies. A record kept by item
    // or by path would get this wrong.
    EXPECT_FALSE(m.exportedInto(qpath(out)));

    // Saved, then undone Clear: still saved; saved again elsewhere: saved there.
    h.exportAndWait(qpath(out));
    EXPECT_EQ(m.unexportedCount(), 0);
    m.clear();
    m.undo();
    EXPECT_EQ(m.unexportedCount(), 0);
    EXPECT_TRUE(m.exportedInto(qpath(out)));
}

TEST_F(SaveTest, SavesRememberTheFolderAndKnowWhatIsSaved) {
    addFiles({{"a.jpg", "IMG"}, {"b.jpg", "IMG"}});
    h.fitAndWait();
    EXPECT_EQ(m.unexportedCount(), 2);
    m.exportCopies();
    ASSERT_TRUE(h.services().folderRequest);
    // Nothing has been saved yet, so there is no folder to suggest.
    EXPECT_TRUE(h.services().folderRequest->startFolder.isEmpty());
    const fs::path out = dir / "out";
    fs::create_directories(out);
    h.services().pendingFolder(qpath(out));
    ASSERT_TRUE(waitUntil([&] { return !m.exporting(); }));
    EXPECT_EQ(m.unexportedCount(), 0);
    EXPECT_TRUE(m.exportedInto(qpath(out)));
    // A slash at the end does not make it another folder.
    EXPECT_TRUE(m.exportedInto(qpath(out) + QStringLiteral("/")));
    EXPECT_FALSE(m.exportedInto(qpath(dir.path())));

    // The dialog starts in the folder saved into, after a restart too; choosing it again asks
    // first and writes nothing.
    h.restart();
    AppModel& again = h.model(); // the model before the restart is gone
    // The batch does not come back with the restart, while the preferences do; the files are added
    // and fitted anew.
    addFiles({{"a.jpg", "IMG"}, {"b.jpg", "IMG"}});
    h.fitAndWait();
    h.exportAndWait(qpath(out));
    QSignalSpy asked(&again, &AppModel::exportAgainRequested);
    again.exportCopies();
    EXPECT_EQ(h.services().folderRequest->startFolder, qpath(out));
    h.services().pendingFolder(qpath(out));
    // All copies are in that folder already, so the model sends the question with the folder's
    // path and waits instead of saving.
    EXPECT_FALSE(again.exporting());
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0][0].toString(), qpath(out));

    // Another folder, or a batch with a copy not saved yet, is saved without a question.
    const fs::path other = dir / "other";
    fs::create_directories(other);
    again.exportCopies();
    h.services().pendingFolder(qpath(other));
    EXPECT_TRUE(again.exporting());
    ASSERT_TRUE(waitUntil([&] { return !again.exporting(); }));
    addFiles({{"c.jpg", "IMG"}});
    h.fitAndWait();
    EXPECT_EQ(again.unexportedCount(), 1);
    // One unsaved copy is enough to make the answer no for the whole batch.
    EXPECT_FALSE(again.exportedInto(qpath(other)));
    // Still the one question from before: the save into the other folder did not ask.
    EXPECT_EQ(asked.size(), 1);
}

TEST_F(RunTest, CleanUpDuringARunStopsTheEngine) {
    addFiles({{"1.jpg", "IMG"}, {"2.jpg", "IMG"}});
    m.setFitWindow(1); // nothing fitted ahead: the run must not go on to 2.jpg
    // The held fit gives way to a stop, so cleanUp can end the run without a release.
    fake.hold("1.jpg", true);
    m.fit(false);
    ASSERT_TRUE(waitUntil([&] { return fake.waiting("1.jpg"); }));
    m.cleanUp();
    // The run's end is still waited for, as the model may report busy for a while after cleanUp.
    ASSERT_TRUE(waitUntil([&] { return !m.busy(); }));
    EXPECT_EQ(fake.fitCalls(), 1);
    // The stopped run must not create the folder again on its way out.
    EXPECT_FALSE(QFileInfo::exists(m.workingFolder()));
}

TEST(AppModelLifetime, DestroyingTheModelStopsItsWorkers) {
    FakeEngine fake;
    test::TempDir dir;
    writeText(dir / "1.jpg", "IMG");
    // Declared outside the block, so that the settings outlive the model that was given them.
    QSettings settings(qpath(dir / "preferences.ini"), QSettings::IniFormat);
    QString folder;
    {
        AppModel model(settings, nullptr, fake.engine());
        folder = model.workingFolder();
        fake.holdPreview("1.jpg");
        model.add({fileUrl(dir / "1.jpg")});
        ASSERT_TRUE(waitUntil([&] { return fake.waiting("1.jpg"); }));
        // The destructor cancels the held preview and waits for it.
    }
    EXPECT_FALSE(fake.waiting("1.jpg"));
    EXPECT_TRUE(QFileInfo::exists(folder)) << "only cleanUp() deletes the working folder";
    // No cleanUp was called, so the test removes the folder itself.
    QDir(folder).removeRecursively();
}

} // namespace
// Quitting mid-run: the shell cleans the model up and destroys it. Both together must not wait
// for the engine to finish large decodes and encodings, neither the fit nor the thumbnails.
TEST(AppModelLifetime, QuittingDuringARunOfLargeImagesIsPrompt) {
    test::TempDir dir;
    std::vector<fs::path> files;
    for (const char* name : {"1.png", "2.png", "3.jpg"}) {
        test::PhotoOptions options;
        // The seeds are 1, 2 and 3, since the path joins the list after this line.
        options.seed = unsigned(files.size() + 1);
        files.push_back(dir / name);
        test::writePhoto(files.back(), 5000, 3600, options);
    }
    QSettings settings(qpath(dir / "preferences.ini"), QSettings::IniFormat);
    QString folder;
    double seconds = 0;
    {
        // Held by pointer so that its destruction can be timed together with cleanUp.
        auto model = std::make_unique<AppModel>(settings, nullptr, FitEngine::standard());
        folder = model->workingFolder();
        model->add(fileUrls(files));
        // Waits for the rows and not for the thumbnails, so that the run starts while these are
        // still being decoded.
        ASSERT_TRUE(waitUntil([&] { return model->items().size() == 3; }));
        model->fit(false);
        ASSERT_TRUE(model->busy());
        // Let the fit and the thumbnail pass get well into their decodes.
        waitUntil([] { return false; }, 700);
        const auto start = std::chrono::steady_clock::now();
        model->cleanUp();
        model.reset();
        // The time covers both steps: work that cleanUp left running would be waited for in the
        // destructor and show up here.
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::cout << "cleanUp and destruction mid-run took " << seconds << " s\n";
    EXPECT_LT(seconds, 5.0) << "a stop reaches every decode and encoding under way";
    EXPECT_FALSE(QFileInfo::exists(folder));
}

} // namespace brimly
