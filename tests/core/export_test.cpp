// SPDX-License-Identifier: GPL-3.0-or-later
// exportResult() and resultStem(): result names derived from the source name, exclusive
// creation that never touches an existing entry, and file-system errors passed on.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <sys/mount.h>
#include <thread>
#include <unistd.h>

#include "crafted_files.h"
#include "export_naming.h"
#include "failure_text.h"
#include "fixtures.h"
#include "image_fitter.h"

namespace brimly {
namespace {

namespace fs = std::filesystem;
using namespace brimly::test;

// Exports small made-up results into temporary folders and checks the names they get, their bytes
// and what else is in the folder afterwards. No real image is needed, since the data is written as
// it is and only the extension and the source name shape the file name. The first tests cover the
// stem alone; the others go through exportResult(), given either a path or an OutputFolder that is
// already open. Entries made beforehand, tiny or read-only mounts and parallel threads bring about
// the collisions and failures, and counting the entries shows that nothing extra was left behind.
FitResult resultWith(std::string extension, Bytes data = {1, 2, 3, 4, 5}) {
    FitResult r;
    r.data = std::move(data);
    r.width = 10;
    r.height = 10;
    r.fileExtension = std::move(extension);
    return r;
}

std::string repeat(std::string_view s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// Counts the direct entries only, without entering subfolders. Links count as entries themselves,
// even when they lead nowhere.
std::size_t entriesIn(const fs::path& dir) {
    return std::size_t(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

/// A tmpfs mounted for one test; nothing when mounting is not allowed here.
class ScratchMount {
  public:
    // The mount point has to exist first. A failed mount is only recorded, and its errno is still
    // there for the caller's skip message.
    ScratchMount(const fs::path& at, unsigned long flags, const char* options) : at_(at) {
        fs::create_directories(at);
        mounted_ = ::mount("tmpfs", at.c_str(), "tmpfs", flags, options) == 0;
    }
    // The tests declare their mount after the TempDir, so it is released first, before the folder
    // around it goes. MNT_DETACH takes the mount out of the tree even if something still holds it
    // open.
    ~ScratchMount() {
        if (mounted_)
            ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }

  private:
    fs::path at_;
    bool mounted_ = false;
};

TEST(ResultStem, ShortensByComposedLengthAtCharacterBoundaries) {
    const std::string eAcuteNfc = "\xC3\xA9";                // é, U+00E9
    const std::string eAcuteNfd = "e\xCC\x81";               // e + U+0301
    // The marks are typed in the order that normalization does not keep: the dot below sorts
    // before the acute, so it is the dot that joins the e and the acute that stays separate.
    const std::string eDotAcute = "e\xCC\x81\xCC\xA3";       // e + U+0301 + U+0323
    const std::string eDotAcuteNfc = "\xE1\xBA\xB9\xCC\x81"; // U+1EB9 + U+0301: no single letter
    const std::string han = "\xED\x95\x9C";                  // 한, U+D55C
    const std::string hanNfd = "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB"; // three jamo
    // Three emoji of 4 bytes held together by two joiners of 3 bytes: 18 in all. After 190 letters
    // that would be 208 bytes, so the whole group goes.
    const std::string family =
        "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
    const std::string acute = "\xCC\x81";

    // Each name with the stem wanted for it. The extension goes before the leading dots do:
    // ".secret.jpg" leaves ".secret" and then "secret", but ".hidden" is all extension and leaves
    // nothing, so "image" stands in. The limit is 200 bytes, not letters: 66 Hangul syllables of 3
    // bytes make 198, and a 67th would make 201.
    const std::pair<std::string, std::string> cases[] = {
        {"beach.jpg", "beach"},
        {"IMG_0001.HEIC", "IMG_0001"},
        {"archive.tar.gz", "archive.tar"},
        {"no-extension", "no-extension"},
        {"/home/someone/Pictures/holiday.png", "holiday"},
        {"", "image"},
        // Leading dots would hide the copy.
        {".secret.jpg", "secret"},
        {"/photos/..two.dots.png", "two.dots"},
        {"....jpg", "image"},
        {".hidden", "image"},
        {repeat("a", 300) + ".jpg", repeat("a", 200)},
        {repeat("a", 200) + ".jpg", repeat("a", 200)},
        // Composed whichever way the source was typed.
        {"caf" + eAcuteNfc + ".jpg", "caf" + eAcuteNfc},
        {"caf" + eAcuteNfd + ".jpg", "caf" + eAcuteNfc},
        // 150 accented letters are 300 bytes composed: 100 whole letters make 200 bytes.
        {repeat(eAcuteNfd, 150) + ".jpg", repeat(eAcuteNfc, 100)},
        // Two marks per letter, one of them composed in: 5 bytes each, exactly 40 letters.
        {repeat(eDotAcute, 50) + ".png", repeat(eDotAcuteNfc, 40)},
        // The 200th byte falls inside "é": the letter goes as a whole.
        {repeat("a", 199) + eAcuteNfc + ".jpg", repeat("a", 199)},
        // A family emoji is one character of 18 bytes; nothing after it is kept either.
        {repeat("a", 190) + family + "b.jpg", repeat("a", 190)},
        // Jamo compose into syllables before the length is measured: 270 bytes become 90.
        {repeat(hanNfd, 30) + ".jpg", repeat(han, 30)},
        {repeat(han, 70) + ".jpg", repeat(han, 66)},
        // One character of 201 bytes cannot be kept at all.
        {"x" + repeat(acute, 100) + ".jpg", "image"},
    };
    for (const auto& [name, stem] : cases) {
        const auto got = ImageFitter::resultStem(name);
        // The message gives lengths because many of these names are hundreds of bytes long or look
        // alike when printed.
        EXPECT_EQ(got, stem) << "for a name of " << name.size() << " bytes: got " << got.size()
                             << " bytes";
        EXPECT_LE(got.size(), 200u);
    }
}

TEST(ResultStem, BrokenUtf8GivesAValidName) {
    // Two of the literals are split after their escapes. In the first this is needed: a hex escape
    // takes as many hex digits as follow, so the letters of "bad" would become part of it.
    const std::string names[] = {
        "\xFF\xFE"
        "bad.jpg",
        "caf\xC3.jpg",                    // cut in the middle of a character
        "\xED\xA0\x80surrogate.png",      // an encoded surrogate
        repeat("\xE2\x82", 150) + ".jpg", // many incomplete characters
        "\xC0\xAF"
        "overlong.jpg",
    };
    for (const auto& name : names) {
        std::string stem;
        ASSERT_NO_THROW(stem = ImageFitter::resultStem(name));
        EXPECT_TRUE(isValidUtf8(stem)) << name.size();
        // The exact replacement is left open: the stem only has to be valid UTF-8, not empty and
        // within the limit.
        EXPECT_FALSE(stem.empty());
        EXPECT_LE(stem.size(), 200u);
    }
    TempDir dir;
    fs::path written;
    // The same kind of name taken through a real export, to show that the file system gets the
    // repaired name and not the raw bytes.
    ASSERT_NO_THROW(written = ImageFitter::exportResult(resultWith("jpg"),
                                                        "\xFF\xFE"
                                                        "bad.jpg",
                                                        dir.path()));
    EXPECT_TRUE(isValidUtf8(written.filename().string()));
    EXPECT_TRUE(written.filename().string().ends_with("-brimly.jpg"));
    EXPECT_TRUE(fs::is_regular_file(written));
}

TEST(Export, NamesComeFromTheSourceAndTheResult) {
    TempDir dir;
    struct Case {
        std::string originalName;
        std::string extension;
        std::string fileName;
    };
    // The rows share one folder and build on each other, so their order matters. The first three
    // all lead to "IMG_0001-brimly.jpg" and get the plain name, -2 and -3, though the third has
    // another source extension. The PNG row starts again without a number, because numbering runs
    // per full name.
    const Case cases[] = {
        {"IMG_0001.HEIC", "jpg", "IMG_0001-brimly.jpg"},
        {"IMG_0001.HEIC", "jpg", "IMG_0001-brimly-2.jpg"},
        {"IMG_0001.jpg", "jpg", "IMG_0001-brimly-3.jpg"},
        {"IMG_0001.HEIC", "png", "IMG_0001-brimly.png"},
        {"scan.tiff", "jpg", "scan-brimly.jpg"},
        {"archive.tar.gz", "png", "archive.tar-brimly.png"},
        {"", "jpg", "image-brimly.jpg"},
        {"/somewhere/else/beach.jpg", "jpg", "beach-brimly.jpg"},
        {"caf\xC3\xA9.jpg", "jpg", "caf\xC3\xA9-brimly.jpg"},
        {".secret.jpg", "jpg", "secret-brimly.jpg"},
        {repeat("a", 300) + ".png", "jpg", repeat("a", 200) + "-brimly.jpg"},
    };
    int i = 0;
    for (const auto& c : cases) {
        // A braced list is evaluated from left to right, so both outer bytes take `i` before it is
        // raised: the third row writes 2, 0xAB, 2. Each file thus has contents of its own.
        const Bytes data{std::uint8_t(i), 0xAB, std::uint8_t(i++)};
        const auto written =
            ImageFitter::exportResult(resultWith(c.extension, data), c.originalName, dir.path());
        EXPECT_EQ(written, dir / c.fileName);
        EXPECT_EQ(readFile(dir / c.fileName), data) << c.fileName;
    }
    // One entry per row: no name was used twice and no temporary file stayed behind.
    EXPECT_EQ(entriesIn(dir.path()), std::size(cases));
}

// Four kinds of entry hold the first four names, so the first export must land on -5. The second
// comes from "photo.jpeg", which has the same stem and result extension, and so moves on to -6.
TEST(Export, ExistingEntriesAreSkippedAndNeverTouched) {
    TempDir dir;
    writeFile(dir / "photo-brimly.jpg", std::string("keep me"));
    writeFile(dir / "target.txt", std::string("linked file"));
    fs::create_symlink(dir / "target.txt", dir / "photo-brimly-2.jpg");
    // A check that follows links would take this name for free, and a create that follows them
    // would write nowhere.jpg instead.
    fs::create_symlink(dir / "nowhere.jpg", dir / "photo-brimly-3.jpg"); // dangling
    fs::create_directory(dir / "photo-brimly-4.jpg");

    const Bytes data{9, 8, 7, 6};
    EXPECT_EQ(ImageFitter::exportResult(resultWith("jpg", data), "photo.jpg", dir.path()),
              dir / "photo-brimly-5.jpg");
    EXPECT_EQ(ImageFitter::exportResult(resultWith("jpg", data), "photo.jpeg", dir.path()),
              dir / "photo-brimly-6.jpg");
    EXPECT_EQ(readFile(dir / "photo-brimly-5.jpg"), data);

    EXPECT_EQ(readFile(dir / "photo-brimly.jpg"), Bytes({'k', 'e', 'e', 'p', ' ', 'm', 'e'}));
    // The 11 bytes of "linked file": nothing was written through the link at -2.
    EXPECT_EQ(readFile(dir / "target.txt").size(), 11u);
    EXPECT_TRUE(fs::is_symlink(dir / "photo-brimly-2.jpg"));
    EXPECT_TRUE(fs::is_symlink(dir / "photo-brimly-3.jpg"));
    EXPECT_FALSE(fs::exists(dir / "nowhere.jpg")) << "a dangling link was followed";
    EXPECT_TRUE(fs::is_directory(dir / "photo-brimly-4.jpg"));
    EXPECT_TRUE(fs::is_empty(dir / "photo-brimly-4.jpg"));
}

// The plain name counts as the first and the numbers run from 2 to 10000, which makes 10,000
// files. The search must then end with an error instead of going on to 10001 or reusing a name.
TEST(Export, AllTenThousandNamesTaken) {
    TempDir dir;
    writeFile(dir / "photo-brimly.jpg", std::string());
    for (int n = 2; n <= 10'000; ++n)
        writeFile(dir / ("photo-brimly-" + std::to_string(n) + ".jpg"), std::string());
    try {
        ImageFitter::exportResult(resultWith("jpg"), "photo.jpg", dir.path());
        ADD_FAILURE() << "exported although every name is taken";
    } catch (const ExportError& e) {
        EXPECT_EQ(e.code(), std::errc::file_exists) << e.what();
        EXPECT_EQ(exportErrorText(e), "Couldn’t save into " + dir.path().string() +
                                          ": every name from photo-brimly.jpg to "
                                          "photo-brimly-10000.jpg is taken");
    }
    EXPECT_EQ(entriesIn(dir.path()), 10'000u);
    // The files made here are empty, so a size of 0 shows that the last candidate was not
    // overwritten.
    EXPECT_EQ(fs::file_size(dir / "photo-brimly-10000.jpg"), 0u);
    // Another extension is a different set of names.
    EXPECT_EQ(ImageFitter::exportResult(resultWith("png"), "photo.jpg", dir.path()),
              dir / "photo-brimly.png");
}

TEST(Export, FileSystemErrorsArePassedOn) {
    TempDir dir;
    writeFile(dir / "plain-file", std::string("not a folder"));
    struct Case {
        fs::path directory;
        std::errc code;
    };
    // A missing folder is an error and is not created, whether one level or two are absent. A
    // plain file in the folder's place gives its own error.
    const Case cases[] = {
        {dir / "missing", std::errc::no_such_file_or_directory},
        {dir / "missing" / "deeper", std::errc::no_such_file_or_directory},
        {dir / "plain-file", std::errc::not_a_directory},
    };
    for (const auto& c : cases) {
        try {
            ImageFitter::exportResult(resultWith("jpg"), "photo.jpg", c.directory);
            ADD_FAILURE() << "exported into " << c.directory;
        } catch (const ExportError& e) {
            EXPECT_EQ(e.code(), c.code) << e.what();
            // The system's own description reaches the caller, saying which folder is at fault.
            EXPECT_EQ(exportErrorText(e), "Couldn’t save into " + c.directory.string() + ": " +
                                              std::make_error_code(c.code).message());
        }
    }
    EXPECT_FALSE(fs::exists(dir / "missing"));
    // Still the 12 bytes of "not a folder".
    EXPECT_EQ(readFile(dir / "plain-file").size(), 12u);
}

TEST(Export, ReadOnlyFolder) {
    TempDir dir;
    const auto folder = dir / "read-only";
    // Stays empty for an ordinary user. It is declared outside the branch so that the mount lasts
    // until the last check, and after `dir` so that it is undone first.
    std::optional<ScratchMount> mount;
    if (::geteuid() == 0) {
        // Permissions do not stop root; a read-only file system does.
        mount.emplace(folder, MS_RDONLY, "size=64k");
        if (!mount->mounted())
            GTEST_SKIP() << "cannot mount a read-only file system here: " << std::strerror(errno);
    } else {
        fs::create_directory(folder);
        // Replaces the permissions, which takes away writing. Reading and entering stay, because
        // the entries are counted below.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    }
    try {
        ImageFitter::exportResult(resultWith("jpg"), "photo.jpg", folder);
        ADD_FAILURE() << "exported into a read-only folder";
    } catch (const fs::filesystem_error& e) {
        // The code depends on the branch above: root meets the read-only file system, another user
        // the missing permission.
        EXPECT_TRUE(e.code() == std::errc::read_only_file_system ||
                    e.code() == std::errc::permission_denied)
            << e.what();
        EXPECT_NE(std::string(e.what()).find(e.code().message()), std::string::npos) << e.what();
    }
    EXPECT_EQ(entriesIn(folder), 0u);
}

// The 400,000 bytes cannot fit in 64 KiB, so the write runs out of room after the file has been
// given its name. The export then has to remove that file before it reports the error.
TEST(Export, FullDiskLeavesNoPartialFile) {
    TempDir dir;
    const auto folder = dir / "small-disk";
    ScratchMount mount(folder, 0, "size=64k");
    if (!mount.mounted())
        GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
    try {
        ImageFitter::exportResult(resultWith("jpg", Bytes(400'000, 0x5A)), "photo.jpg", folder);
        ADD_FAILURE() << "a 400 KB copy fit on a 64 KB disk";
    } catch (const fs::filesystem_error& e) {
        EXPECT_EQ(e.code(), std::errc::no_space_on_device) << e.what();
    }
    EXPECT_EQ(entriesIn(folder), 0u) << "a partial file was left behind";
    // The name is free again for a copy that fits.
    EXPECT_EQ(ImageFitter::exportResult(resultWith("jpg"), "photo.jpg", folder),
              folder / "photo-brimly.jpg");
}

// The folder is opened once: what its path names afterwards does not redirect the copies.
TEST(Export, AnOpenFolderKeepsItsCopiesWhenItsPathIsSwappedForALink) {
    TempDir dir;
    const fs::path out = dir / "out";
    const fs::path elsewhere = dir / "elsewhere";
    fs::create_directory(out);
    fs::create_directory(elsewhere);
    // Holds the folder itself from here on; the steps below change only what the path `out` leads
    // to.
    const OutputFolder folder(out);
    EXPECT_EQ(ImageFitter::exportResult(resultWith("jpg"), "a.jpg", folder), out / "a-brimly.jpg");

    fs::rename(out, dir / "moved");
    fs::create_directory_symlink(elsewhere, out);
    // By path this would land in `elsewhere`. Through the open folder it joins the first copy in
    // the directory now called "moved", which makes two entries there.
    ImageFitter::exportResult(resultWith("jpg"), "b.jpg", folder);
    EXPECT_TRUE(fs::is_empty(elsewhere)) << "a copy followed the link put in the folder's place";
    EXPECT_EQ(entriesIn(dir / "moved"), 2u);
    EXPECT_TRUE(fs::exists(dir / "moved" / "b-brimly.jpg"));

    // Opening names the folder in its errors too.
    try {
        OutputFolder missing(dir / "missing");
        ADD_FAILURE() << "opened a missing folder";
    } catch (const ExportError& e) {
        EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
        // The error carries the folder as a path too, so a caller can name it without taking the
        // message apart.
        EXPECT_EQ(e.path1(), dir / "missing");
    }
}

// Subfolders are made step by step inside the open folder; a link, a file or a step that leaves
// the folder is refused, and nothing is made outside it.
TEST(Export, SubfoldersAreMadeInsideTheOpenFolderNeverThroughALink) {
    TempDir dir;
    const fs::path root = dir / "out";
    fs::create_directories(root / "made");
    fs::create_directories(dir / "elsewhere");
    fs::create_directory_symlink(dir / "elsewhere", root / "link");
    writeFile(root / "file", std::string("x"));
    const OutputFolder folder(root);

    // "made" is there already and is reused, while "new" and "deeper" are created. The result is a
    // folder in its own right that exports take like the first one.
    const OutputFolder deep = folder.subfolder("made/new/deeper");
    EXPECT_EQ(deep.path(), root / "made/new/deeper");
    EXPECT_EQ(ImageFitter::exportResult(resultWith("jpg"), "a.jpg", deep),
              root / "made/new/deeper/a-brimly.jpg");
    EXPECT_TRUE(fs::is_regular_file(root / "made/new/deeper/a-brimly.jpg"));

    // The link is refused both as the last step and on the way to another. EINVAL goes to paths
    // refused for their form: one climbs out of the root, since "made/.." is back at the root and
    // the next ".." leaves it, and the other is absolute.
    const std::pair<const char*, int> refused[] = {
        {"link", ELOOP},        {"link/inside", ELOOP}, {"file", ENOTDIR},
        {"made/../..", EINVAL}, {"/tmp", EINVAL},
    };
    for (const auto& [relative, error] : refused) {
        try {
            folder.subfolder(relative);
            ADD_FAILURE() << relative << " was opened";
        } catch (const ExportError& e) {
            EXPECT_EQ(e.code().value(), error) << relative << ": " << e.what();
        }
    }
    // Shows that "link/inside" was stopped before anything was made at the link's target.
    EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));
}

// All threads want "same-brimly.jpg" at the same moment. If looking for a free name and creating
// the file were separate steps, two threads could pick the same one, and a copy would be lost or
// overwritten.
TEST(Export, ConcurrentExportsNeverShareAName) {
    TempDir dir;
    constexpr int threads = 8, perThread = 10;
    // One list per thread, all in place before the threads start. Each worker appends only to its
    // own, so no lock is needed.
    std::vector<std::vector<fs::path>> written(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // `t` is captured by value because the loop changes it while the workers run.
        workers.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                const Bytes data{std::uint8_t(t), std::uint8_t(i)};
                fs::path path;
                // An exception that left the thread function would end the whole test program. The
                // empty path is still stored, which keeps position `i` in step with the data
                // written for it.
                try {
                    path =
                        ImageFitter::exportResult(resultWith("jpg", data), "same.jpg", dir.path());
                } catch (const std::exception&) {
                    // Left empty; the checks below report it.
                }
                written[std::size_t(t)].push_back(path);
            }
        });
    }
    // The lists may be read only once the workers are done.
    for (auto& w : workers)
        w.join();
    std::set<fs::path> names;
    for (int t = 0; t < threads; ++t) {
        for (int i = 0; i < perThread; ++i) {
            const auto& path = written[std::size_t(t)][std::size_t(i)];
            names.insert(path);
            // The pair (thread, turn) is different for each export, so a file overwritten by
            // another thread shows up here.
            EXPECT_EQ(readFile(path), Bytes({std::uint8_t(t), std::uint8_t(i)})) << path;
        }
    }
    // 8 × 10 = 80 different paths; two exports given the same name would make the set smaller.
    EXPECT_EQ(names.size(), std::size_t(threads * perThread));
    EXPECT_EQ(entriesIn(dir.path()), std::size_t(threads * perThread));
    EXPECT_TRUE(names.count(dir / "same-brimly.jpg"));
    // With 80 copies the plain name counts as the first, so the last number handed out is 80.
    EXPECT_TRUE(names.count(dir / ("same-brimly-" + std::to_string(threads * perThread) + ".jpg")));
}

} // namespace
} // namespace brimly
