// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include <QDir>

#include "app_test_support.h"
#include "fit_types.h"
#include "image_import.h"

namespace brimly {
namespace {

namespace fs = std::filesystem;
using test::qpath;
using test::TempDir;
using test::writeText;

// Gives each path relative to `base`, in the order `expand` returned them, so a comparison with
// the result checks the sorting as well as which files were found.
QStringList names(const std::vector<fs::path>& files, const fs::path& base) {
    QStringList out;
    for (const auto& file : files)
        out.append(QDir(qpath(base)).relativeFilePath(qpath(file)));
    return out;
}

TEST(ImageImport, WalkAcceptsImagesAndCountsWhatItPassesOver) {
    TempDir dir;
    const auto root = dir / "photos";
    fs::create_directories(root / "trip" / "day 2");
    fs::create_directories(root / ".cache");
    // Extensions match whatever their case: "JPG" and "Tiff" here both end up in the expected
    // list.
    writeText(root / "IMG_0001.JPG", "x");
    writeText(root / "scan.Tiff", "x");
    writeText(root / "trip" / "beach.heic", "x");
    writeText(root / "trip" / "day 2" / "a.jfif", "x");
    writeText(root / "notes.txt", "x");   // skipped
    writeText(root / "raw.cr2", "x");     // skipped
    writeText(root / "README", "x");      // skipped: no extension
    writeText(root / "photo.", "x");      // skipped: empty extension
    writeText(root / ".hidden.jpg", "x"); // not counted
    writeText(root / ".cache" / "inside.jpg", "x");
    fs::create_symlink(root / "IMG_0001.JPG", root / "link.jpg"); // skipped, not followed
    fs::create_directories(dir / "elsewhere");
    writeText(dir / "elsewhere" / "far.png", "x");
    fs::create_directory_symlink(dir / "elsewhere", root / "linked folder"); // skipped, not entered
    // The name ends in an accepted extension, so only the file type can rule it out. Opening a
    // FIFO for reading normally blocks until a writer appears.
    ASSERT_EQ(::mkfifo((root / "pipe.png").c_str(), 0600), 0); // not a regular file: skipped

    const auto selection = ImageImport::expand({root}, {}, 500);
    EXPECT_EQ(names(selection.files, root),
              QStringList({"IMG_0001.JPG", "scan.Tiff", "trip/beach.heic", "trip/day 2/a.jfif"}));
    // Four plain files (notes.txt, raw.cr2, README, "photo."), two links and the pipe make 7. The
    // linked folder counts once, with nothing for far.png inside it, and the two hidden entries
    // add nothing.
    EXPECT_EQ(selection.skipped, 7);
    EXPECT_EQ(selection.unreadable, 0);
    EXPECT_FALSE(selection.stoppedAtLimit);
}

// Digit runs compare as numbers, so a9 comes before a10 and img2 before img10. Byte order would
// put "Img1.png" ahead of "b/a.png", because capitals sort first there.
TEST(ImageImport, NaturalCaseInsensitiveOrder) {
    TempDir dir;
    for (const char* name :
         {"img10.png", "img2.png", "Img1.png", "b/a.png", "A1/z.png", "a10/z.png", "a9/z.png"}) {
        fs::create_directories((dir / name).parent_path());
        writeText(dir / name, "x");
    }
    const auto selection = ImageImport::expand({dir.path()}, {}, 500);
    EXPECT_EQ(names(selection.files, dir.path()),
              QStringList({"A1/z.png", "a9/z.png", "a10/z.png", "b/a.png", "Img1.png", "img2.png",
                           "img10.png"}));
}

TEST(ImageImport, DuplicatesAppearOnceAndAreNotCounted) {
    TempDir dir;
    fs::create_directories(dir / "a" / "b");
    writeText(dir / "a" / "one.jpg", "x");
    writeText(dir / "a" / "b" / "two.jpg", "x");
    writeText(dir / "a" / "b" / "three.jpg", "x");
    // Already in the batch, given in a different spelling of the same location.
    const QSet<QString> excluding{normalisedPath(qpath(dir / "a" / "b" / "." / "three.jpg"))};
    // The choices overlap: `a` already covers everything, `a/b` reaches two.jpg again, and the
    // last one spells one.jpg through "..". Each file must still come out once, and neither the
    // repeats nor the excluded three.jpg count as skipped.
    const std::vector<fs::path> selection{dir / "a", dir / "a" / "b",
                                          dir / "a" / ".." / "a" / "one.jpg"};
    const auto result = ImageImport::expand(selection, excluding, 500);
    EXPECT_EQ(names(result.files, dir.path()), QStringList({"a/b/two.jpg", "a/one.jpg"}));
    EXPECT_EQ(result.skipped, 0);
    EXPECT_EQ(result.unreadable, 0);
}

TEST(ImageImport, FilesChosenDirectly) {
    TempDir dir;
    writeText(dir / "notes.txt", "x");
    writeText(dir / "real.png", "x");
    fs::create_symlink(dir / "real.png", dir / "alias.png");
    fs::create_directories(dir / "folder");
    writeText(dir / "folder" / "inside.gif", "x");
    const std::vector<fs::path> selection{
        dir / "folder",
        dir / "notes.txt", // any extension is kept when chosen directly
        dir / "alias.png", // a link is skipped
        dir / "gone.jpg",  // properties unreadable: still kept
    };
    const auto result = ImageImport::expand(selection, {}, 500);
    // The result is sorted and does not follow the order of the choices: gone.jpg was given last
    // but comes second.
    EXPECT_EQ(names(result.files, dir.path()),
              QStringList({"folder/inside.gif", "gone.jpg", "notes.txt"}));
    EXPECT_EQ(result.skipped, 1);
}

TEST(ImageImport, StopsOnceMoreThanTheLimitIsFound) {
    TempDir dir;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        writeText(dir / name, "x");
    // The search ends at one file over the limit, which is enough to know the limit was passed:
    // limit 0 returns one file.
    const auto none = ImageImport::expand({dir.path()}, {}, 0);
    EXPECT_TRUE(none.stoppedAtLimit);
    EXPECT_EQ(none.files.size(), 1u);

    // The folder alone gives three files, one over the limit of 2. later.txt does not exist, but a
    // direct choice is kept even so, and reaching it would make four.
    const auto two = ImageImport::expand({dir.path(), dir / "later.txt"}, {}, 2);
    EXPECT_TRUE(two.stoppedAtLimit);
    EXPECT_EQ(two.files.size(), 3u);

    // Finding exactly as many files as the limit allows does not count as stopping.
    const auto enough = ImageImport::expand({dir.path()}, {}, 3);
    EXPECT_FALSE(enough.stoppedAtLimit);
    EXPECT_EQ(enough.files.size(), 3u);
}

TEST(ImageImport, EntryCap) {
    TempDir dir;
    const auto root = dir / "big";
    fs::create_directories(root / "sub");
    // 19,998 files + 1 subfolder + 1 file inside it = 20,000 entries; hidden ones do not count.
    for (int i = 0; i < 19'998; ++i)
        writeText(root / ("f" + std::to_string(i) + ".txt"), "");
    // Sits one level down, so the cap has to count the whole tree and not each folder separately.
    writeText(root / "sub" / "last.jpg", "");
    writeText(root / ".DS_Store", "");
    // Exactly 20,000 entries still pass. Only one is an image, so the file limit of 500 plays no
    // part.
    const auto full = ImageImport::expand({root}, {}, 500);
    EXPECT_EQ(full.files.size(), 1u);
    EXPECT_EQ(full.skipped, 19'998);

    // Entry 20,001 is a file the walk would merely skip, which shows that the cap counts entries
    // and not accepted images.
    writeText(root / "one-more.txt", "");
    // Caught by hand because the wording of the message is checked too, not just the exception
    // type.
    try {
        ImageImport::expand({root}, {}, 500);
        FAIL() << "expected the entries error";
    } catch (const ImportTooLarge& error) {
        EXPECT_STREQ(error.what(), "This folder has more than 20,000 entries. Choose a smaller "
                                   "folder. No images were added.");
    }
}

TEST(ImageImport, UnreadableFoldersAreCountedAndTheWalkGoesOn) {
    TempDir dir;
    const auto root = dir / "shoot";
    fs::create_directories(root / "locked");
    for (int i = 1; i <= 7; ++i)
        writeText(root / ("p" + std::to_string(i) + ".jpg"), "x");
    writeText(root / "a.txt", "x");
    writeText(root / "b.txt", "x");
    writeText(root / "locked" / "secret.jpg", "x");
    fs::create_directories(dir / "closed");
    writeText(dir / "after.png", "x");
    // Permissions go last, since secret.jpg could not be written into a folder that is already
    // locked.
    fs::permissions(root / "locked", fs::perms::none);
    fs::permissions(dir / "closed", fs::perms::none);

    // Mode bits do not hold back a process with root's privileges. There the locked folder would
    // open, secret.jpg would make nine files and nothing would be unreadable, so the test is
    // skipped.
    test::PermissionChecksEnforced enforced;
    if (!enforced.permissionsApply())
        GTEST_SKIP() << "cannot make a folder unreadable for this process";
    const auto result = ImageImport::expand({root, dir / "closed", dir / "after.png"}, {}, 500);
    // Seven photos from `shoot` plus after.png, which is listed after the closed folder and so
    // shows that the walk went on. secret.jpg appears in no count; its folder is one of the two
    // unreadable ones.
    EXPECT_EQ(result.files.size(), 8u);
    EXPECT_EQ(result.skipped, 2);
    EXPECT_EQ(result.unreadable, 2);
}

TEST(ImageImport, Cancelled) {
    TempDir dir;
    writeText(dir / "a.jpg", "x");
    std::stop_source stop;
    // Stopping before the call keeps the test free of timing: `expand` has to notice the request
    // itself and throw, not return a partial selection.
    stop.request_stop();
    EXPECT_THROW(ImageImport::expand({dir.path()}, {}, 500, stop.get_token()), Cancelled);
}

} // namespace
} // namespace brimly
