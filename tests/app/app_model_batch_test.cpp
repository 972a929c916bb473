// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>

#include <QFileInfo>
#include <QSignalSpy>

#include "app_test_support.h"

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

// Drives an AppModel through the life of a batch: files and folders come in, thumbnails follow,
// and rows are selected, cropped, removed or cleared. Scans, previews and fits run in the
// background, so a test starts one, waits for scanning, importing or busy to drop, and then
// compares rows, counters, messages and signal counts. The fake engine goes by a source's text:
// "IMG" can be fitted, "BAD" fails its fit, and other text is no picture. Holding a named file in
// that engine lets a test act in the middle of a decode.
const QString unreadableText = QStringLiteral("This file isn’t a supported image, or it could not "
                                              "be read. Try a JPEG, PNG, HEIC, TIFF or BMP.");

/// Writes `count` files named <prefix><i>.jpg holding "IMG" and returns their paths.
std::vector<fs::path> images(const fs::path& folder, int count, const std::string& prefix = "p") {
    fs::create_directories(folder);
    std::vector<fs::path> paths;
    for (int i = 0; i < count; ++i) {
        paths.push_back(folder / (prefix + std::to_string(i) + ".jpg"));
        // The size tells the files apart: file 0 has 3 bytes, file 1 has 4. A second call with a
        // higher count rewrites the earlier names and adds the rest, which FolderMessages uses to
        // grow a folder.
        writeText(paths.back(), "IMG" + std::string(size_t(i), 'x'));
    }
    return paths;
}

// The order of the members matters: h is built from fake's engine, and m and dir are references
// into h. Destruction runs backwards, so the harness goes before the fake.
class BatchTest : public ::testing::Test {
  protected:
    FakeEngine fake;
    ModelHarness h{fake.engine()};
    AppModel& m = h.model();
    const test::TempDir& dir = h.dir();
};

TEST_F(BatchTest, AddingFilesLoadsThumbnailsAndMarksUnreadableOnes) {
    const auto paths = images(dir / "in", 2);
    writeText(dir / "in" / "notes.txt", "hello");
    QSignalSpy itemsSpy(&m, &AppModel::itemsChanged);
    QSignalSpy rowSpy(&m, &AppModel::itemChanged);

    h.addAndWait({fileUrl(paths[0]), fileUrl(paths[1]), fileUrl(dir / "in" / "notes.txt")});
    ASSERT_EQ(m.items().size(), 3);
    // All three rows arrive with a single itemsChanged; the thumbnails then come through
    // itemChanged, row by row.
    EXPECT_EQ(itemsSpy.count(), 1);
    EXPECT_EQ(rowSpy.count(), 3) << "one in-place update per thumbnail";
    EXPECT_EQ(m.selected(), m.items()[0].id);
    EXPECT_EQ(m.items()[0].source, qpath(paths[0]));
    EXPECT_FALSE(m.items()[0].thumbnail.isNull());
    // p1.jpg holds "IMG" and one x.
    EXPECT_EQ(m.items()[1].inputBytes, 4);
    EXPECT_EQ(m.items()[0].state, QStringLiteral("Ready"));
    EXPECT_TRUE(m.items()[2].failed);
    EXPECT_EQ(m.items()[2].state, unreadableText);
    EXPECT_EQ(m.items()[2].inputBytes, 5);
    EXPECT_TRUE(m.items()[2].thumbnail.isNull());
    // The unreadable file counts as visited, so this reaches 3 although only two rows have a
    // thumbnail.
    EXPECT_EQ(m.previewsLoaded(), 3);
    EXPECT_EQ(m.pendingCount(), 2);
    EXPECT_EQ(m.failedCount(), 1);
    EXPECT_FALSE(m.message());

    // The same files again, also spelled differently: nothing new.
    m.add({fileUrl(paths[0]), fileUrl(dir / "in" / "." / "p1.jpg"),
           QUrl(QStringLiteral("https://example.com/a.jpg"))});
    // The path with the "." matches p1.jpg, so files are told apart by location and not by
    // spelling. The web address adds no row either.
    EXPECT_EQ(m.items().size(), 3);
    EXPECT_EQ(
        m.message(),
        QStringLiteral("Those images are already in this batch. Use Clear to start a new one."));

    // A thumbnail pass only visits items without a thumbnail.
    const auto more = images(dir / "more", 1);
    h.addAndWait({fileUrl(more[0])});
    EXPECT_EQ(m.items().size(), 4);
    // The counter covers the whole batch: 3 from before and 1 for the new file.
    EXPECT_EQ(m.previewsLoaded(), 4);
    EXPECT_EQ(m.selected(), m.items()[0].id) << "an existing selection is kept";
}

TEST_F(BatchTest, ItemsKnowTheirFileSizeFromTheMomentTheyAreAdded) {
    // Files and a folder: both roads give every new row its size before any thumbnail.
    const auto loose = images(dir / "loose", 2);
    images(dir / "trip", 3, "t");
    QList<qint64> sizesWhenAdded;
    // The slot runs inside the signal, which is the one moment to see the rows as they were added.
    // It starts from an empty list each time, so the list reflects the latest itemsChanged.
    const auto watch = QObject::connect(&m, &AppModel::itemsChanged, &m, [&] {
        sizesWhenAdded.clear();
        for (const ImageItem& item : m.items()) {
            EXPECT_TRUE(item.thumbnail.isNull()) << "seen before the thumbnail pass";
            sizesWhenAdded.append(item.inputBytes);
        }
    });
    m.add(fileUrls(loose));
    // No wait comes before this check: loose files have their rows when add returns.
    EXPECT_EQ(sizesWhenAdded, (QList<qint64>{3, 4}));
    ASSERT_TRUE(waitUntil([&] { return !m.importing(); }));
    m.clear();
    m.add({fileUrl(dir / "trip")});
    // A folder's rows appear when its walk ends, so this wait is needed where the loose files
    // needed none.
    ASSERT_TRUE(waitUntil([&] { return !m.scanning(); }));
    EXPECT_EQ(sizesWhenAdded, (QList<qint64>{3, 4, 5}));
    // The slot refers to a local list, while the model belongs to the fixture and outlives this
    // function.
    QObject::disconnect(watch);
}

TEST_F(BatchTest, BatchLimitForFilesAndFolders) {
    const auto first = images(dir / "first", 498);
    h.addAndWait(fileUrls(first));
    ASSERT_EQ(m.items().size(), 498);

    const auto three = images(dir / "three", 3);
    m.add(fileUrls(three));
    // The limit is all or nothing: 498 + 3 = 501, so the two images that would still fit are left
    // out as well.
    EXPECT_EQ(m.items().size(), 498);
    EXPECT_EQ(m.message(), QStringLiteral("Add up to 500 images per batch."));

    // The same three images by way of their folder are counted by the walk, which has its own
    // message for the limit.
    h.addAndWait({fileUrl(dir / "three")});
    EXPECT_EQ(m.items().size(), 498);
    EXPECT_EQ(m.message(),
              QStringLiteral("This selection exceeds the 500-image batch limit. No images were "
                             "added. Choose a smaller folder."));
    EXPECT_FALSE(m.scanning());

    h.addAndWait({fileUrl(three[0]), fileUrl(three[1])});
    // Exactly 500 is within the limit, and an add that succeeds removes the earlier refusal from
    // view.
    EXPECT_EQ(m.items().size(), 500);
    EXPECT_FALSE(m.message());
}

TEST_F(BatchTest, FolderMessages) {
    const auto root = dir / "shoot";
    images(root, 4);
    images(root / "sub", 3, "s");
    writeText(root / "a.txt", "x");
    writeText(root / "b.doc", "x");
    writeText(root / ".hidden.jpg", "IMG");
    fs::create_symlink(root / "p0.jpg", root / "link.jpg");
    writeText(dir / "loose.txt", "plain text");

    QSignalSpy scanningSpy(&m, &AppModel::scanningChanged);
    // A folder and a loose file: both go through the expansion, the loose file whatever its type;
    // a location that is no local file is left out without a word.
    h.addAndWait({fileUrl(root), QUrl(QStringLiteral("https://example.com/cat.jpg")),
                  fileUrl(dir / "loose.txt")});
    // One signal when the scan starts and one when it ends, for the folder and the loose file
    // together.
    EXPECT_EQ(scanningSpy.count(), 2);
    // Four images in the root, three in sub and the loose text file. The root also holds a.txt,
    // b.doc, a hidden file and a link; the message counts 3 skipped, so one of these four goes
    // unmentioned.
    EXPECT_EQ(m.items().size(), 8);
    EXPECT_EQ(m.message(),
              QStringLiteral("Added 8 images, including subfolders. Skipped 3 unsupported or "
                             "unreadable entries."));
    // The rows follow the order of their paths, not that of the URLs: "loose.txt" sorts before
    // "shoot", although it was added last.
    EXPECT_EQ(m.items()[0].source, qpath(dir / "loose.txt"));
    EXPECT_EQ(m.items()[1].source, qpath(root / "p0.jpg"));
    EXPECT_EQ(m.items()[7].source, qpath(root / "sub" / "s2.jpg"));
    // The loose text file got a row whatever its type, and failed when its thumbnail was tried.
    EXPECT_EQ(m.failedCount(), 1);

    h.addAndWait({fileUrl(root)});
    EXPECT_EQ(m.items().size(), 8);
    EXPECT_EQ(m.message(),
              QStringLiteral("No new supported images found. Hidden files, links and app "
                             "packages are skipped."));

    images(dir / "clean", 1, "c");
    h.addAndWait({fileUrl(dir / "clean")});
    EXPECT_EQ(m.message(), QStringLiteral("Added 1 images, including subfolders."));

    // Images already in the batch are said to be left out, one or several.
    images(root, 5);
    h.addAndWait({fileUrl(root)});
    // Only p4.jpg is new: 8 rows, one from the clean folder and this one make 10. The 7 left out
    // are p0 to p3 and the three in sub.
    EXPECT_EQ(m.items().size(), 10);
    EXPECT_EQ(m.message(),
              QStringLiteral("Added 1 images, including subfolders. Skipped 3 unsupported or "
                             "unreadable entries. Left out 7 images already in this batch."));
    images(dir / "clean", 2, "c");
    h.addAndWait({fileUrl(dir / "clean")});
    EXPECT_EQ(m.message(), QStringLiteral("Added 1 images, including subfolders. Left out 1 "
                                          "image already in this batch."));
}

TEST_F(BatchTest, FolderWithAnUnreadableSubfolder) {
    const auto root = dir / "shoot";
    images(root, 7);
    writeText(root / "one.txt", "x");
    writeText(root / "two.txt", "x");
    images(root / "locked", 2, "hidden");
    // The files inside are written first, since nothing can be created here once the permissions
    // are gone.
    fs::permissions(root / "locked", fs::perms::none);

    // The walk runs on the model's worker threads; they are started from this thread and
    // inherit its permission checks.
    test::PermissionChecksEnforced enforced;
    if (!enforced.permissionsApply())
        GTEST_SKIP() << "cannot make a folder unreadable for this process";
    // The fixture's model was built before the checks were enforced, so a new one is made under
    // them. Being declared after enforced, it is also destroyed before the checks are lifted.
    FakeEngine engine;
    ModelHarness fresh(engine.engine());
    fresh.addAndWait({fileUrl(root)});
    // The skipped 3 are the two text files and the locked folder itself, which counts once; the
    // two images in it stay unknown to the walk.
    EXPECT_EQ(fresh->items().size(), 7);
    EXPECT_EQ(fresh->message(),
              QStringLiteral("Added 7 images, including subfolders. Skipped 3 unsupported or "
                             "unreadable entries."));
}

TEST_F(BatchTest, TooManyEntries) {
    const auto root = dir / "huge";
    fs::create_directories(root);
    // The loop includes 20,000, which makes 20,001 files, one over the limit. They are empty and
    // have no image extension: the limit is on entries of whatever kind, not on images.
    for (int i = 0; i <= 20'000; ++i)
        writeText(root / ("n" + std::to_string(i)), "");
    h.addAndWait({fileUrl(root)});
    EXPECT_TRUE(m.items().isEmpty());
    EXPECT_EQ(m.message(),
              QStringLiteral("This folder has more than 20,000 entries. Choose a smaller folder. "
                             "No images were added."));
}

TEST_F(BatchTest, ClearDuringAScanDropsItsOutcome) {
    const auto root = dir / "big";
    images(root, 300);
    const auto first = images(dir / "first", 1, "f");
    h.addAndWait({fileUrl(first[0])});

    m.add({fileUrl(root)});
    ASSERT_TRUE(m.scanning());
    m.add({fileUrl(dir / "first")}); // refused while scanning
    m.clear();
    // Clear takes effect at once. The walk may still be running behind it, but the model no longer
    // reports a scan.
    EXPECT_FALSE(m.scanning());
    EXPECT_FALSE(m.importing());
    EXPECT_TRUE(m.items().isEmpty());
    EXPECT_FALSE(m.selected());

    // Let the cancelled walk finish and deliver whatever it had: nothing changes.
    QSignalSpy messages(&m, &AppModel::messageChanged);
    // Both spies start after clear, so a count of zero means that nothing from the cancelled walk
    // came through.
    QSignalSpy items(&m, &AppModel::itemsChanged);
    m.waitForBackgroundWork();
    EXPECT_TRUE(m.items().isEmpty());
    EXPECT_EQ(m.message(), QStringLiteral("Cleared 1 image."));
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(items.count(), 0);
    EXPECT_FALSE(m.scanning());

    // The model is usable again.
    h.addAndWait({fileUrl(root)});
    // The cancelled scan left no trace: its images are not taken for ones already in the batch.
    EXPECT_EQ(m.items().size(), 300);
}

// The memory the thumbnails' decodes, a run or a batch let go is handed back to the system a
// moment after the thumbnails are in, after the run and after Clear, once for each.
TEST(BatchMemory, IsHandedBackAfterTheThumbnailsARunAndClear) {
    FakeEngine fake;
    FitEngine engine = fake.engine();
    // The engine's callback keeps its own share of the counter, and the counter is atomic because
    // the release may come from another thread.
    const auto releases = std::make_shared<std::atomic<int>>(0);
    engine.releaseMemory = [releases] { ++*releases; };
    ModelHarness h(engine);
    h.addAndWait(fileUrls(images(h.dir() / "in", 5)));
    ASSERT_TRUE(waitUntil([&] { return *releases == 1; }, 10'000));

    h.fitAndWait();
    ASSERT_EQ(h->readyCount(), 5);
    ASSERT_TRUE(waitUntil([&] { return *releases == 2; }, 10'000));
    h->clear();
    ASSERT_TRUE(waitUntil([&] { return *releases == 3; }, 10'000));
    h->waitForBackgroundWork();
    // With the background work drained first, a late fourth release would show up here.
    EXPECT_EQ(*releases, 3);
}

TEST_F(BatchTest, RemovingAnItemWhilePreviewIsMade) {
    const auto paths = images(dir / "in", 3);
    fake.holdPreview("p1.jpg");
    m.add(fileUrls(paths));
    // The removal has to come while p1.jpg is being decoded, so the test waits until the engine
    // holds it.
    ASSERT_TRUE(waitUntil([&] { return fake.waiting("p1.jpg"); }));
    const Uuid removed = m.items()[1].id;
    m.remove(removed);
    EXPECT_EQ(m.items().size(), 2);
    fake.release("p1.jpg");
    ASSERT_TRUE(waitUntil([&] { return !m.importing(); }));
    EXPECT_EQ(m.previewsLoaded(), 3) << "the dropped preview still counts";
    // Row 1 is now p2.jpg. Its thumbnail arrived although the row moved up during the pass, so
    // results must find their item by more than the old row number.
    EXPECT_FALSE(m.items()[1].thumbnail.isNull());
}

TEST_F(BatchTest, ThumbnailsDecodedSideBySideAreAppliedInBatchOrder) {
    auto paths = images(dir / "in", 4);
    // A failure in the middle of the batch has to keep its turn like the others.
    writeText(paths[2], "not a picture");
    fake.holdPreview("p0.jpg");
    QSignalSpy rowSpy(&m, &AppModel::itemChanged);
    m.add(fileUrls(paths));
    ASSERT_TRUE(waitUntil([&] { return fake.waiting("p0.jpg"); }));
    // The later previews may be decoded meanwhile, but none is shown before the first.
    waitUntil([] { return false; }, 200);
    // The condition above cannot become true, so that wait is a plain pause of 200 ms in which a
    // preview shown out of turn would be caught.
    EXPECT_EQ(m.previewsLoaded(), 0);
    EXPECT_EQ(rowSpy.count(), 0);
    for (const ImageItem& item : m.items())
        EXPECT_TRUE(item.thumbnail.isNull());
    EXPECT_TRUE(m.importing());

    fake.release("p0.jpg");
    ASSERT_TRUE(waitUntil([&] { return !m.importing(); }));
    EXPECT_EQ(m.previewsLoaded(), 4);
    QList<qsizetype> rows;
    for (const auto& call : rowSpy)
        rows.append(call[0].value<qsizetype>());
    // One update per row, in batch order, with the failed row 2 among them.
    EXPECT_EQ(rows, QList<qsizetype>({0, 1, 2, 3}));
    EXPECT_TRUE(m.items()[2].failed);
    EXPECT_EQ(m.items()[2].state, unreadableText);
    EXPECT_FALSE(m.items()[3].thumbnail.isNull());
}

TEST(BatchThumbnails, YieldToARunWhoseFitsDrawThemOrDecodeThemOnceItIsOver) {
    // The run starts while the thumbnails are decoding: they are cut short, and none is decoded
    // again before every fit has started. Fits that draw their items' thumbnails leave nothing
    // to decode; where they draw none, the thumbnails are decoded once the run is over.
    for (const bool fitsDraw : {true, false}) {
        SCOPED_TRACE(fitsDraw ? "the fits draw the thumbnails" : "the fits draw none");
        FakeEngine fake;
        fake.setFitsDrawThumbnails(fitsDraw);
        ModelHarness h(fake.engine());
        // Up to two fits run side by side.
        h->setFitWindow(2);
        const auto paths = images(h.dir() / "in", 6);
        for (const auto& path : paths)
            fake.holdPreview(path.filename().string());
        h->add(fileUrls(paths));
        ASSERT_TRUE(waitUntil([&] { return fake.waiting("p0.jpg"); }));
        waitUntil([] { return false; }, 200); // every decode started has begun
        // The log already holds the decodes begun before the run. Its length is kept so that they
        // can be cut off below.
        const std::size_t before = fake.calls().size();

        h->fit(false);
        // The decodes are let go after the run has started, so none can finish ahead of it.
        for (const auto& path : paths)
            fake.release(path.filename().string());
        ASSERT_TRUE(waitUntil([&] { return !h->busy() && !h->importing(); }));
        EXPECT_EQ(h->readyCount(), 6);
        EXPECT_EQ(h->previewsLoaded(), 6);

        std::vector<std::string> calls = fake.calls();
        calls.erase(calls.begin(), calls.begin() + std::ptrdiff_t(before));
        // The slices below step six entries into the log, which would run past its end if fewer
        // calls were made.
        ASSERT_GE(calls.size(), paths.size());
        // The fits start in pairs, so in any order among themselves.
        std::vector<std::string> fits(calls.begin(), calls.begin() + std::ptrdiff_t(paths.size()));
        std::vector<std::string> after(calls.begin() + std::ptrdiff_t(paths.size()), calls.end());
        std::sort(fits.begin(), fits.end());
        std::sort(after.begin(), after.end());
        std::vector<std::string> expectedFits;
        std::vector<std::string> expectedAfter;
        for (const auto& path : paths) {
            expectedFits.push_back("fit " + path.filename().string());
            if (!fitsDraw)
                expectedAfter.push_back("thumbnail " + path.filename().string());
        }
        // The first six calls must all be fits. A thumbnail decoded too early would take the place
        // of one and break this comparison.
        EXPECT_EQ(fits, expectedFits);
        EXPECT_EQ(after, expectedAfter);
        for (const ImageItem& item : h->items()) {
            ASSERT_FALSE(item.thumbnail.isNull());
            // The two sources paint different values, so the pixel tells whether the fit or a
            // separate decode made the thumbnail.
            EXPECT_EQ(qRed(item.thumbnail.pixel(0, 0)),
                      fitsDraw ? FakeEngine::fitThumbnailValue : 200);
        }
    }
}

TEST_F(BatchTest, RemoveKeepsOrMovesTheSelection) {
    const auto paths = images(dir / "in", 3);
    h.addAndWait(fileUrls(paths));
    // The IDs are taken up front because the rows shift with each removal.
    const Uuid a = m.items()[0].id, b = m.items()[1].id, c = m.items()[2].id;
    m.setSelected(b);
    m.remove(c);
    EXPECT_EQ(m.selected(), b);
    m.remove(b);
    // Only a is left when the selected b goes, so the selection moves to it instead of becoming
    // empty.
    EXPECT_EQ(m.selected(), a);
    m.setSelected(Uuid::random());
    EXPECT_EQ(m.current()->id, a) << "an unknown selection falls back to the first item";
    m.setSelected(a);
    m.remove(a);
    EXPECT_TRUE(m.items().isEmpty());
    EXPECT_FALSE(m.selected());
    EXPECT_FALSE(m.current());
}

TEST_F(BatchTest, CropChanges) {
    const auto paths = images(dir / "in", 2);
    writeText(dir / "in" / "bad.jpg", "BAD");
    h.addAndWait({fileUrl(paths[0]), fileUrl(paths[1]), fileUrl(dir / "in" / "bad.jpg")});
    const Uuid ready = m.items()[0].id;
    const Uuid failed = m.items()[2].id;

    // Flexible mode: crops do nothing.
    m.setCrop(ready, {0.2, 0.3});
    // The crop is ignored, not stored for later: it is still the centre while exact pixels are
    // off.
    EXPECT_EQ(m.items()[0].crop, CropPosition::center);

    m.setExactPixels(true);
    m.settingsChanged();
    h.fitAndWait();
    ASSERT_TRUE(m.items()[0].output.path);
    ASSERT_TRUE(m.items()[2].failed);
    const QString copy = *m.items()[0].output.path;
    ASSERT_TRUE(QFileInfo::exists(copy));
    // Failures count as completed: two copies and one failed item.
    EXPECT_EQ(m.completed(), 3);
    m.setPreviewOriginal(true);

    // Both coordinates must lie from 0 to 1. NaN needs its own case, because a test such as x < 0
    // || x > 1 is false for it and would let it in.
    for (const CropPosition bad : {CropPosition(1.5, 0.5), CropPosition(0.5, -0.01),
                                   CropPosition(std::nan(""), 0.5), CropPosition(0.5, INFINITY)}) {
        m.setCrop(ready, bad);
        EXPECT_EQ(m.items()[0].crop, CropPosition::center);
    }
    m.setCrop(Uuid::random(), {0.1, 0.1});

    m.setCrop(ready, {0.0, 1.0});
    // The ends of the range are valid, so a crop may sit right at an edge.
    EXPECT_EQ(m.items()[0].crop, CropPosition(0.0, 1.0));
    EXPECT_FALSE(m.items()[0].output.path);
    // The copy was cut at the old position, so its file goes along with the path.
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_EQ(m.items()[0].state, QStringLiteral("Crop adjusted · ready to fit"));
    EXPECT_EQ(m.items()[0].output.result.width, 160) << "the last fitted size is kept";
    EXPECT_EQ(m.completed(), 2);
    EXPECT_FALSE(m.previewOriginal());
    EXPECT_EQ(m.message(),
              QStringLiteral("Crop updated for this image. Fit it again to check the export."));

    // The same position again changes nothing.
    QSignalSpy rows(&m, &AppModel::itemChanged);
    QSignalSpy messages(&m, &AppModel::messageChanged);
    m.setCrop(ready, {0.0, 1.0});
    EXPECT_EQ(rows.count(), 0);
    EXPECT_EQ(messages.count(), 0);

    // A failed item becomes pending.
    m.setCrop(failed, {0.5, 0.0});
    EXPECT_FALSE(m.items()[2].failed);
    EXPECT_EQ(m.items()[2].state, QStringLiteral("Crop adjusted · ready to fit"));
    // Only the untouched p1.jpg still counts; the two cropped items are the pending ones.
    EXPECT_EQ(m.completed(), 1);
    EXPECT_EQ(m.pendingCount(), 2);
}

} // namespace
} // namespace brimly
