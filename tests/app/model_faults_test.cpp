// SPDX-License-Identifier: GPL-3.0-or-later
// Faults around the batch model, driven through AppModel with real photos and the real engine:
// sources and working copies that change behind its back, destinations that vanish, turn
// read-only or fill up, names taken by links or by other writers, the privacy of the working
// folder, and hostile file names. Nothing may hang, nothing partial may be left behind, and
// nothing outside the working folder may be written except the saved copies.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QUrl>

#include "app_test_support.h"
#include "crafted_files.h"
#include "export_naming.h"
#include "path_conversion.h"
#include "recipe_store.h"
#include "user_preferences.h"

// ---------------------------------------------------------------------------------------------
// The working folder gets a random name, so nothing can be placed at it in advance. This mkdir()
// stands in for the C library's in the whole test program: while a test has queued squatters,
// each attempt to create a folder named "Brimly-…" first runs the next one, which takes the name
// as another program winning the race for it would.

namespace {
std::mutex squatMutex;
std::vector<std::function<void(const char*)>> squatters;

int realMkdir(const char* path, mode_t mode) {
    return int(::syscall(SYS_mkdirat, AT_FDCWD, path, mode));
}
} // namespace

extern "C" int mkdir(const char* path, mode_t mode) noexcept {
    std::function<void(const char*)> squat;
    {
        const std::string_view text(path);
        const auto slash = text.rfind('/');
        const std::string_view name = slash == text.npos ? text : text.substr(slash + 1);
        std::lock_guard lock(squatMutex);
        if (!squatters.empty() && name.substr(0, 7) == "Brimly-") {
            squat = std::move(squatters.front());
            squatters.erase(squatters.begin());
        }
    }
    if (squat)
        squat(path);
    return realMkdir(path, mode);
}

namespace brimly {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::fileUrl;
using test::fileUrls;
using test::ModelHarness;
using test::qpath;
using test::readFile;
using test::snapshot;
using test::waitUntil;
using test::writeFile;

const QString unreadable = QStringLiteral("This file isn’t a supported image, or it could not be "
                                          "read. Try a JPEG, PNG, HEIC, TIFF or BMP.");
const QString notVerified = QStringLiteral(
    "The export didn’t pass its size, pixel or format check. No copy was marked ready.");
// The fixtures already fit the default requirements, so their copies are the originals kept.
const QString verified = QStringLiteral("Verified · Original kept · 320 × 240 · JPG · ≤ 1 MB");
const QString noSuchFile = QStringLiteral("No such file or directory");

/// Every entry of a folder by name, hidden ones included; empty when it does not exist.
std::set<std::string> names(const fs::path& folder) {
    std::set<std::string> out;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        out.insert(it->path().filename().string());
    return out;
}

/// A tmpfs (or a bind mount) mounted for one test and detached at its end.
class ScratchMount {
  public:
    ScratchMount(const fs::path& at, const char* options, unsigned long flags = 0) : at_(at) {
        fs::create_directories(at);
        mounted_ = ::mount("tmpfs", at.c_str(), "tmpfs", flags, options) == 0;
        if (!mounted_)
            why_ = std::strerror(errno);
    }
    /// `source` bound at `at` (flags MS_BIND).
    ScratchMount(const fs::path& at, const fs::path& source, unsigned long flags) : at_(at) {
        fs::create_directories(at);
        mounted_ = ::mount(source.c_str(), at.c_str(), nullptr, flags, nullptr) == 0;
        if (!mounted_)
            why_ = std::strerror(errno);
    }
    ~ScratchMount() {
        if (mounted_)
            ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    bool makeReadOnly() const {
        return ::mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

  private:
    fs::path at_;
    bool mounted_ = false;
    std::string why_;
};

/// Sets TMPDIR (which the model's working folder follows) until destroyed.
class TemporaryFolderOverride {
  public:
    explicit TemporaryFolderOverride(const fs::path& folder) : saved_(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", QByteArray::fromStdString(folder.native()));
    }
    ~TemporaryFolderOverride() {
        if (saved_.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", saved_);
    }

  private:
    QByteArray saved_;
};

/// Opens and closes the writing end of a named pipe, freeing a reader stuck on it.
void unblockPipe(const fs::path& pipe) {
    const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
}

/// Makes `file` and grows it until its file system has no byte left.
void fillUp(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    const std::vector<char> block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
}

/// A path whose last component holds arbitrary bytes, as a local-file URL that keeps them.
QUrl rawFileUrl(const std::string& path) {
    return QUrl::fromEncoded("file://" + QByteArray::fromStdString(path).toPercentEncoding("/"));
}

/// The fixture: a model over the real engine whose export can run a hook first (on the save's
/// worker, with the source's file name), for faults that strike in the middle of a save.
class ModelFaults : public ::testing::Test {
  protected:
    FitEngine hookedEngine() {
        FitEngine engine = FitEngine::standard();
        engine.exportResult = [this, real = engine.exportResult](const FitResult& result,
                                                                 std::string_view name,
                                                                 const OutputFolder& folder) {
            if (beforeExport)
                beforeExport(std::string(name));
            return real(result, name, folder);
        };
        return engine;
    }

    /// A photo in the input folder; small photos fit at full size in an instant.
    fs::path photo(const std::string& name, int width = 320, int height = 240, unsigned seed = 1) {
        fs::create_directories(dir / "in");
        test::PhotoOptions options;
        options.seed = seed;
        test::writePhoto(dir / "in" / name, width, height, options);
        return dir / "in" / name;
    }

    QStringList states() const {
        QStringList out;
        for (const auto& item : m.items())
            out.append(item.state);
        return out;
    }

    /// The working folder holds exactly the working copies of the ready items: no temporary
    /// or stray files.
    void expectOnlyWorkingCopies() const {
        std::set<std::string> expected{".brimly-working-folder"};
        for (const auto& item : m.items()) {
            if (item.output.path)
                expected.insert(item.id.toString() + "." + item.output.result.fileExtension);
        }
        EXPECT_EQ(names(m.workingFolder().toStdString()), expected);
    }

    std::function<void(const std::string&)> beforeExport;
    ModelHarness h{hookedEngine()};
    AppModel& m = h.model();
    const test::TempDir& dir = h.dir();
};

// ---------------------------------------------------------------------------------------------
// Files that change under the model

TEST_F(ModelFaults, SourcesChangedBetweenAddingAndFitting) {
    std::vector<fs::path> sources;
    for (const char* name :
         {"a.jpg", "deleted.jpg", "truncated.jpg", "folder.jpg", "pipe.jpg", "f.jpg"})
        sources.push_back(photo(name));
    h.addAndWait(fileUrls(sources));
    ASSERT_EQ(m.items().size(), 6u);
    ASSERT_EQ(m.failedCount(), 0);

    fs::remove(sources[1]);
    const Bytes whole = readFile(sources[2]);
    const Bytes half(whole.begin(), whole.begin() + std::ptrdiff_t(whole.size() / 2));
    writeFile(sources[2], half);
    fs::remove(sources[3]);
    fs::create_directory(sources[3]);
    fs::remove(sources[4]);
    ASSERT_EQ(::mkfifo(sources[4].c_str(), 0600), 0);

    m.fit(false);
    const bool ended = waitUntil([&] { return !m.busy(); }, 20'000);
    if (!ended)
        unblockPipe(sources[4]);
    ASSERT_TRUE(ended || waitUntil([&] { return !m.busy(); })) << "the run hangs";
    EXPECT_TRUE(ended) << "the run blocked on a named pipe";
    // A JPEG cut in half is told as one: damaged, its lower rows missing.
    const QString truncated =
        QStringLiteral("This JPEG is damaged or incomplete: its lower part is "
                       "missing. Copy or download it again.");
    EXPECT_EQ(states(),
              QStringList({verified, unreadable, truncated, unreadable, unreadable, verified}));
    EXPECT_EQ(m.completed(), 6);
    EXPECT_EQ(m.message(),
              QStringLiteral("2 ready to save. 4 couldn’t be read; see each image for details."));
    expectOnlyWorkingCopies();
    EXPECT_EQ(readFile(sources[2]), half) << "a source is only read";

    const fs::path out = dir / "out";
    fs::create_directory(out);
    h.exportAndWait(qpath(out));
    EXPECT_EQ(m.message(), QStringLiteral("Saved 2 fitted copies. Your originals are untouched."));
    EXPECT_EQ(names(out), std::set<std::string>({"a-brimly.jpg", "f-brimly.jpg"}));
}

TEST_F(ModelFaults, ThumbnailFollowsASourceReplacedBeforeItsFit) {
    const fs::path replaced = photo("replaced.jpg", 320, 240);
    const fs::path kept = photo("kept.jpg", 320, 240);
    h.addAndWait(fileUrls({replaced, kept}));
    ASSERT_EQ(m.items()[0].thumbnail.size(), QSize(320, 240));
    const qint64 keptThumbnail = m.items()[1].thumbnail.cacheKey();

    // Another picture, of another shape, under the same name.
    fs::remove(replaced);
    test::PhotoOptions options;
    options.seed = 9;
    test::writePhoto(replaced, 200, 400, options);
    h.fitAndWait();
    ASSERT_EQ(m.readyCount(), 2);
    EXPECT_EQ(m.items()[0].output.result.width, 200);
    ASSERT_TRUE(waitUntil([&] { return m.items()[0].thumbnail.size() == QSize(200, 400); }))
        << "the thumbnail shows what was fitted";
    EXPECT_EQ(m.items()[1].thumbnail.cacheKey(), keptThumbnail) << "an unchanged source keeps it";

    // Fitted again, unchanged since: the thumbnail stays.
    const qint64 refreshed = m.items()[0].thumbnail.cacheKey();
    m.setTargetKB(900);
    m.settingsChanged();
    h.fitAndWait();
    m.waitForBackgroundWork();
    EXPECT_EQ(m.items()[0].thumbnail.cacheKey(), refreshed);
}

TEST_F(ModelFaults, WorkingCopiesChangedBeforeSaving) {
    const std::vector<std::string> files = {"kept.jpg", "deleted.jpg", "garbage.jpg", "other.jpg",
                                            "link.jpg", "pipe.jpg",    "folder.jpg"};
    std::vector<fs::path> sources;
    for (const auto& name : files)
        sources.push_back(photo(name));
    h.addAndWait(fileUrls(sources));
    h.fitAndWait();
    ASSERT_EQ(m.readyCount(), 7);
    auto copyOf = [&](int row) { return fs::path(m.items()[row].output.path->toStdString()); };

    // Outside the working folder: a file that would pass every check if it were followed.
    const fs::path outside = dir / "outside";
    fs::create_directory(outside);
    fs::copy_file(copyOf(4), outside / "private.jpg");
    const Bytes privateBytes = readFile(outside / "private.jpg");
    // A different photo of the same size and format: it passes the size, pixel and format checks.
    const fs::path lookalike = photo("lookalike.jpg", 320, 240, 7);

    fs::remove(copyOf(1));
    writeFile(copyOf(2), std::string("not the copy that was verified"));
    fs::copy_file(lookalike, copyOf(3), fs::copy_options::overwrite_existing);
    fs::remove(copyOf(4));
    fs::create_symlink(outside / "private.jpg", copyOf(4));
    fs::remove(copyOf(5));
    ASSERT_EQ(::mkfifo(copyOf(5).c_str(), 0600), 0);
    fs::remove(copyOf(6));
    fs::create_directory(copyOf(6));

    const fs::path out = dir / "out";
    fs::create_directory(out);
    m.exportTo(qpath(out));
    const bool ended = waitUntil([&] { return !m.exporting(); }, 20'000);
    if (!ended)
        unblockPipe(copyOf(5));
    ASSERT_TRUE(ended || waitUntil([&] { return !m.exporting(); })) << "the save hangs";
    EXPECT_TRUE(ended) << "the save blocked on a named pipe";
    // Each reason is given once, with the first file and how many more; the rows hold the rest.
    EXPECT_EQ(m.message(), QStringLiteral("Saved 1 of 7. deleted.jpg and 3 more: ") + noSuchFile +
                               QStringLiteral(" • garbage.jpg and 1 more: ") + notVerified);
    for (const ImageItem& item : m.items()) {
        SCOPED_TRACE(item.source.toStdString());
        if (item.source.endsWith(QStringLiteral("kept.jpg"))) {
            EXPECT_FALSE(item.state.startsWith(QStringLiteral("Not saved")));
        } else if (item.source.endsWith(QStringLiteral("other.jpg"))) {
            EXPECT_EQ(item.state, QStringLiteral("Not saved · ") + notVerified);
        } else if (item.source.endsWith(QStringLiteral("pipe.jpg"))) {
            EXPECT_EQ(item.state, QStringLiteral("Not saved · ") + noSuchFile);
        }
    }
    EXPECT_EQ(names(out), std::set<std::string>({"kept-brimly.jpg"}));
    EXPECT_EQ(readFile(outside / "private.jpg"), privateBytes);
    EXPECT_EQ(names(outside), std::set<std::string>({"private.jpg"}));

    // The inspection copy reads the working copy the same way and never follows the link.
    QString error;
    EXPECT_TRUE(m.inspectionCopy(m.items()[4].id, &error).isEmpty());
    EXPECT_EQ(error, noSuchFile);
    EXPECT_TRUE(m.inspectionCopy(m.items()[5].id, &error).isEmpty()) << "nor blocks on a pipe";
    EXPECT_EQ(error, noSuchFile);
    EXPECT_TRUE(names(m.workingFolder().toStdString() + "/Inspection").empty());
}

TEST_F(ModelFaults, LinksPlacedInTheWorkingFolderAreNeverFollowedOut) {
    const auto a = photo("a.jpg"), b = photo("b.jpg"), c = photo("c.jpg");
    h.addAndWait(fileUrls({a, b, c}));
    const fs::path working = m.workingFolder().toStdString();
    const fs::path outside = dir / "outside";
    fs::create_directory(outside);
    writeFile(outside / "notes.txt", std::string("keep me"));

    // Names the first fit will write: a link out, and a folder.
    fs::create_symlink(outside / "notes.txt", working / (m.items()[0].id.toString() + ".jpg"));
    fs::create_directory(working / (m.items()[1].id.toString() + ".jpg"));
    h.fitAndWait();
    EXPECT_EQ(states(), QStringList({verified, QStringLiteral("Is a directory"), verified}));
    EXPECT_EQ(readFile(outside / "notes.txt").size(), 7u) << "the link was followed out";
    const auto copy = fs::symlink_status(m.items()[0].output.path->toStdString());
    EXPECT_EQ(copy.type(), fs::file_type::regular) << "the link was replaced by the copy";
    fs::remove(working / (m.items()[1].id.toString() + ".jpg"));
    expectOnlyWorkingCopies();

    // An inspection folder that is a link out is refused, not written through.
    fs::create_symlink(outside, working / "Inspection");
    QString error;
    EXPECT_TRUE(m.inspectionCopy(m.items()[0].id, &error).isEmpty());
    EXPECT_EQ(error, QStringLiteral("Not a directory"));
    EXPECT_EQ(names(outside), std::set<std::string>({"notes.txt"}));

    const fs::path out = dir / "out";
    fs::create_directory(out);
    h.exportAndWait(qpath(out));
    EXPECT_EQ(m.message(), QStringLiteral("Saved 2 fitted copies. Your originals are untouched."));
    EXPECT_EQ(readFile(out / "a-brimly.jpg"), readFile(m.items()[0].output.path->toStdString()));
    m.clear();
    EXPECT_EQ(names(outside), std::set<std::string>({"notes.txt"})) << "clearing stays inside";
    m.cleanUp();
    EXPECT_FALSE(fs::exists(fs::symlink_status(working)));
    EXPECT_EQ(names(outside), std::set<std::string>({"notes.txt"})) << "clean-up stays inside";
}

// ---------------------------------------------------------------------------------------------
// Destinations that fail

TEST_F(ModelFaults, DestinationMissingOrRemovedWhileSaving) {
    h.addAndWait(fileUrls({photo("a.jpg"), photo("b.jpg"), photo("c.jpg")}));
    h.fitAndWait();
    ASSERT_EQ(m.readyCount(), 3);

    // Export failures name the folder, so they do not read as faults of the sources; a folder
    // that is not there is one failure, not one per copy.
    const fs::path gone = dir / "gone";
    h.exportAndWait(qpath(gone));
    const QString goneFolder =
        QStringLiteral("Couldn’t save into ") + qpath(gone) + QStringLiteral(": ") + noSuchFile;
    EXPECT_EQ(m.message(), QStringLiteral("Saved 0 of 3. a.jpg and 2 more: ") + goneFolder);
    EXPECT_FALSE(m.exportedDirectory());
    EXPECT_FALSE(fs::exists(gone)) << "a missing destination is not made";

    const fs::path out = dir / "out";
    fs::create_directory(out);
    beforeExport = [&](const std::string& name) {
        if (name == "b.jpg")
            fs::remove_all(out);
    };
    h.exportAndWait(qpath(out));
    const QString outGone =
        QStringLiteral("Couldn’t save into ") + qpath(out) + QStringLiteral(": ") + noSuchFile;
    EXPECT_EQ(m.message(), QStringLiteral("Saved 1 of 3. b.jpg and 1 more: ") + outGone)
        << "a deleted folder ends the save with one reason";
    // A row saved this time says so again: its state is back to the verified text; the rows
    // that could not go there say why.
    EXPECT_EQ(m.items()[0].state.startsWith(QStringLiteral("Not saved")), false);
    EXPECT_EQ(m.items()[1].state, QStringLiteral("Not saved · ") + outGone);
    EXPECT_EQ(m.items()[2].state, QStringLiteral("Not saved · ") + outGone);
    EXPECT_FALSE(m.exportedDirectory()) << "a deleted folder is not offered to be shown";
    EXPECT_FALSE(fs::exists(out));
    expectOnlyWorkingCopies();

    // Made again under the same name while the save runs: the copies still go nowhere else.
    fs::create_directory(out);
    const fs::path remade = dir / "remade";
    beforeExport = [&](const std::string& name) {
        if (name == "b.jpg") {
            fs::remove_all(out);
            fs::create_directory(remade);
            fs::create_directory_symlink(remade, out);
        }
    };
    h.exportAndWait(qpath(out));
    EXPECT_EQ(m.message(), QStringLiteral("Saved 1 of 3. b.jpg and 1 more: ") + outGone);
    EXPECT_TRUE(names(remade).empty()) << "a copy went through the link put in the folder's place";
}

TEST_F(ModelFaults, FolderSwappedForALinkWhileSavingKeepsEveryCopyInIt) {
    std::vector<fs::path> photos;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"})
        photos.push_back(photo(name));
    h.addAndWait(fileUrls(photos));
    h.fitAndWait();
    ASSERT_EQ(m.readyCount(), 4);
    const fs::path out = dir / "out";
    const fs::path moved = dir / "moved away";
    const fs::path elsewhere = dir / "elsewhere";
    fs::create_directory(out);
    fs::create_directory(elsewhere);
    // After the first copy the folder is moved away and a link to another folder takes its
    // name.
    beforeExport = [&](const std::string& name) {
        if (name == "b.jpg") {
            fs::rename(out, moved);
            fs::create_directory_symlink(elsewhere, out);
        }
    };
    h.exportAndWait(qpath(out));
    EXPECT_EQ(m.message(), QStringLiteral("Saved 4 fitted copies. Your originals are untouched."));
    EXPECT_TRUE(names(elsewhere).empty()) << "copies went outside the chosen folder";
    EXPECT_EQ(names(moved), std::set<std::string>(
                                {"a-brimly.jpg", "b-brimly.jpg", "c-brimly.jpg", "d-brimly.jpg"}));
    EXPECT_EQ(m.exportedDirectory(), qpath(moved))
        << "the folder revealed is the one with the copies";
}

TEST_F(ModelFaults, DestinationReadOnlyBeforeOrWhileSaving) {
    h.addAndWait(fileUrls({photo("a.jpg"), photo("b.jpg"), photo("c.jpg")}));
    h.fitAndWait();
    ASSERT_EQ(m.readyCount(), 3);
    const QString readOnly = QStringLiteral("Read-only file system");

    // Permission bits do not stop root; a read-only file system stops everyone.
    const fs::path locked = dir / "locked";
    ScratchMount lockedMount(locked, "size=1m", MS_RDONLY);
    if (!lockedMount.mounted())
        GTEST_SKIP() << "cannot mount a read-only file system here: " << lockedMount.why();
    h.exportAndWait(qpath(locked));
    const QString lockedFolder =
        QStringLiteral("Couldn’t save into ") + qpath(locked) + QStringLiteral(": ") + readOnly;
    EXPECT_EQ(m.message(), QStringLiteral("Saved 0 of 3. a.jpg and 2 more: ") + lockedFolder);
    EXPECT_FALSE(m.exportedDirectory());
    EXPECT_TRUE(names(locked).empty());

    const fs::path out = dir / "out";
    ScratchMount outMount(out, "size=1m");
    ASSERT_TRUE(outMount.mounted()) << outMount.why();
    int remountError = -1;
    beforeExport = [&](const std::string& name) {
        if (name == "b.jpg")
            remountError = outMount.makeReadOnly() ? 0 : errno;
    };
    h.exportAndWait(qpath(out));
    ASSERT_EQ(remountError, 0) << std::strerror(remountError);
    const QString outReadOnly =
        QStringLiteral("Couldn’t save into ") + qpath(out) + QStringLiteral(": ") + readOnly;
    EXPECT_EQ(m.message(), QStringLiteral("Saved 1 of 3. b.jpg and 1 more: ") + outReadOnly);
    EXPECT_EQ(m.exportedDirectory(), qpath(out));
    EXPECT_EQ(names(out), std::set<std::string>({"a-brimly.jpg"}));
    expectOnlyWorkingCopies();
}

TEST_F(ModelFaults, FullDestinationKeepsNoPartialCopy) {
    const fs::path out = dir / "small disk";
    ScratchMount mount(out, "size=256k");
    if (!mount.mounted())
        GTEST_SKIP() << "cannot mount a small file system here: " << mount.why();
    h.addAndWait(fileUrls({photo("a.jpg"), photo("big.jpg", 1600, 1200), photo("c.jpg")}));
    h.fitAndWait();
    ASSERT_EQ(m.readyCount(), 3);
    ASSERT_GT(m.items()[1].output.bytes, 300'000) << "the big copy must not fit on the disk";

    h.exportAndWait(qpath(out));
    EXPECT_EQ(m.message(), QStringLiteral("Saved 2 of 3. big.jpg: Couldn’t save into ") +
                               qpath(out) + QStringLiteral(": No space left on device"));
    EXPECT_EQ(names(out), std::set<std::string>({"a-brimly.jpg", "c-brimly.jpg"}));
    EXPECT_EQ(readFile(out / "c-brimly.jpg"), readFile(m.items()[2].output.path->toStdString()));
    expectOnlyWorkingCopies();
}

TEST(ModelFaultsWorkingDisk, FullWorkingFolderDisk) {
    test::TempDir dir; // photos, preferences and the destination live on an ordinary disk
    const fs::path temp = dir / "small temp";
    ScratchMount mount(temp, "size=256k");
    if (!mount.mounted())
        GTEST_SKIP() << "cannot mount a small file system here: " << mount.why();
    QSettings settings(qpath(dir / "preferences.ini"), QSettings::IniFormat);
    std::optional<AppModel> model;
    {
        TemporaryFolderOverride override(temp);
        model.emplace(settings);
    }
    AppModel& m = *model;
    const fs::path working = m.workingFolder().toStdString();
    ASSERT_EQ(working.parent_path(), temp);
    ASSERT_FALSE(m.message());

    test::writePhoto(dir / "a.jpg", 320, 240);
    test::writePhoto(dir / "big.jpg", 1600, 1200);
    test::writePhoto(dir / "c.jpg", 320, 240);
    m.add(fileUrls({dir / "a.jpg", dir / "big.jpg", dir / "c.jpg"}));
    ASSERT_TRUE(waitUntil([&] { return !m.importing(); }));
    m.fit(false);
    ASSERT_TRUE(waitUntil([&] { return !m.busy(); }));
    QStringList states;
    for (const auto& item : m.items())
        states.append(item.state);
    EXPECT_EQ(states, QStringList({verified, QStringLiteral("No space left on device"), verified}));
    EXPECT_EQ(m.message(),
              QStringLiteral("2 ready to save. 1 couldn’t fit; see each image for details."));
    EXPECT_EQ(names(working),
              std::set<std::string>({".brimly-working-folder", m.items()[0].id.toString() + ".jpg",
                                     m.items()[2].id.toString() + ".jpg"}))
        << "no partial or temporary file is left";

    // With the disk full to the last byte, an inspection copy fails whole.
    fillUp(temp / "filler");
    QString error;
    EXPECT_TRUE(m.inspectionCopy(m.items()[0].id, &error).isEmpty());
    EXPECT_EQ(error, QStringLiteral("No space left on device"));
    EXPECT_TRUE(names(working / "Inspection").empty());

    // Saving only reads the working folder.
    const fs::path out = dir / "out";
    fs::create_directory(out);
    m.exportTo(qpath(out));
    ASSERT_TRUE(waitUntil([&] { return !m.exporting(); }));
    EXPECT_EQ(m.message(), QStringLiteral("Saved 2 fitted copies. Your originals are untouched."));
    m.cleanUp();
    EXPECT_EQ(names(temp), std::set<std::string>({"filler"}));
}

TEST_F(ModelFaults, TakenNamesInTheDestinationAreNeverOverwritten) {
    h.addAndWait(fileUrls({photo("a.jpg"), photo("b.jpg"), photo("c.jpg"), photo("d.jpg")}));
    h.fitAndWait();
    ASSERT_EQ(m.readyCount(), 4);
    const fs::path outside = dir / "outside";
    fs::create_directory(outside);
    writeFile(outside / "private.jpg", std::string("someone else's"));
    const fs::path out = dir / "out";
    fs::create_directory(out);
    fs::create_symlink(outside / "private.jpg", out / "a-brimly.jpg");
    fs::create_symlink(outside / "nothing.jpg", out / "b-brimly.jpg"); // dangling
    fs::create_directory(out / "d-brimly.jpg");
    // Another program takes c's first two names just before the model gets there.
    beforeExport = [&](const std::string& name) {
        if (name == "c.jpg") {
            writeFile(out / "c-brimly.jpg", std::string("writer 1"));
            writeFile(out / "c-brimly-2.jpg", std::string("writer 2"));
        }
    };

    h.exportAndWait(qpath(out));
    EXPECT_EQ(m.message(), QStringLiteral("Saved 4 fitted copies. Your originals are untouched."));
    EXPECT_EQ(names(out),
              std::set<std::string>({"a-brimly.jpg", "a-brimly-2.jpg", "b-brimly.jpg",
                                     "b-brimly-2.jpg", "c-brimly.jpg", "c-brimly-2.jpg",
                                     "c-brimly-3.jpg", "d-brimly.jpg", "d-brimly-2.jpg"}));
    EXPECT_EQ(readFile(outside / "private.jpg").size(), 14u);
    EXPECT_FALSE(fs::exists(outside / "nothing.jpg")) << "a dangling link was written through";
    EXPECT_TRUE(fs::is_symlink(out / "b-brimly.jpg"));
    EXPECT_EQ(readFile(out / "c-brimly.jpg").size(), 8u);
    EXPECT_EQ(readFile(out / "c-brimly-2.jpg").size(), 8u);
    EXPECT_TRUE(names(out / "d-brimly.jpg").empty());
    for (const auto& [saved, row] : std::vector<std::pair<std::string, int>>{{"a-brimly-2.jpg", 0},
                                                                             {"b-brimly-2.jpg", 1},
                                                                             {"c-brimly-3.jpg", 2},
                                                                             {"d-brimly-2.jpg", 3}})
        EXPECT_EQ(readFile(out / saved), readFile(m.items()[row].output.path->toStdString()))
            << saved;
}

// ---------------------------------------------------------------------------------------------
// The working folder

TEST(ModelFaultsWorkingFolder, ATakenNameIsNeverUsed) {
    test::TempDir dir;
    const fs::path outside = dir / "outside";
    fs::create_directory(outside);
    std::vector<fs::path> squatted;
    {
        std::lock_guard lock(squatMutex);
        squatters.push_back([&](const char* path) {
            // Someone else's open folder holding a file.
            squatted.emplace_back(path);
            realMkdir(path, 0777);
            ::chmod(path, 0777);
            writeFile(squatted.back() / "planted.jpg", std::string("planted"));
        });
        squatters.push_back([&](const char* path) {
            squatted.emplace_back(path);
            fs::create_symlink(outside, path);
        });
    }
    ModelHarness h;
    AppModel& m = h.model();
    {
        std::lock_guard lock(squatMutex);
        ASSERT_TRUE(squatters.empty());
    }
    ASSERT_EQ(squatted.size(), 2u);
    const fs::path working = m.workingFolder().toStdString();
    EXPECT_FALSE(m.message()) << m.message()->toStdString();
    EXPECT_NE(working, squatted[0]);
    EXPECT_NE(working, squatted[1]);
    struct stat info {};
    ASSERT_EQ(::lstat(working.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_EQ(info.st_uid, ::geteuid());

    test::writePhoto(dir / "a.jpg", 320, 240);
    h.addAndWait({fileUrl(dir / "a.jpg")});
    h.fitAndWait();
    ASSERT_EQ(m.readyCount(), 1);
    EXPECT_FALSE(m.inspectionCopy(m.items()[0].id).isEmpty());
    m.cleanUp();
    EXPECT_FALSE(fs::exists(fs::symlink_status(working)));
    EXPECT_EQ(names(squatted[0]), std::set<std::string>({"planted.jpg"}));
    EXPECT_TRUE(fs::is_symlink(squatted[1]));
    EXPECT_TRUE(names(outside).empty());
    fs::remove_all(squatted[0]);
    fs::remove(squatted[1]);
}

// A temporary folder that is missing or read-only: no working folder can be made there, so
// fitting waits with that reason shown (and never falls back to a folder at the root), until
// the folder can be made.
TEST(ModelFaultsWorkingFolder, MissingOrReadOnlyTemporaryFolderHoldsFittingWithItsReason) {
    test::TempDir dir;
    test::writePhoto(dir / "a.jpg", 320, 240);
    const fs::path readOnly = dir / "read-only";
    ScratchMount mount(readOnly, "size=1m", MS_RDONLY);
    const struct {
        const char* name;
        fs::path temp;
        QString reason;
        std::function<void()> repair;
    } cases[] = {
        {"missing", dir / "missing", noSuchFile, [&] { fs::create_directory(dir / "missing"); }},
        {"read-only", readOnly, QStringLiteral("Read-only file system"),
         [&] {
             ASSERT_EQ(::mount(nullptr, readOnly.c_str(), nullptr, MS_REMOUNT, nullptr), 0)
                 << std::strerror(errno);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.temp == readOnly && !mount.mounted()) {
            std::cerr << "skipped the read-only case: cannot mount here: " << mount.why() << "\n";
            continue;
        }
        QSettings settings(qpath(dir / (std::string(c.name) + ".ini")), QSettings::IniFormat);
        std::optional<AppModel> model;
        {
            TemporaryFolderOverride override(c.temp);
            model.emplace(settings);
        }
        AppModel& m = *model;
        const QString problem = QStringLiteral("Couldn’t create a working folder: ") + c.reason;
        EXPECT_EQ(m.message(), problem);
        EXPECT_EQ(fs::path(m.workingFolder().toStdString()).parent_path(), c.temp);

        m.add({fileUrl(dir / "a.jpg")});
        ASSERT_TRUE(waitUntil([&] { return !m.importing(); }));
        EXPECT_EQ(m.message(), problem) << "adding hides the reason";
        m.fit(false);
        EXPECT_FALSE(m.busy());
        EXPECT_EQ(m.message(), problem);
        EXPECT_EQ(m.pendingCount(), 1) << "the image is neither fitted nor failed";

        c.repair();
        m.fit(false);
        ASSERT_TRUE(waitUntil([&] { return !m.busy(); }));
        EXPECT_EQ(m.readyCount(), 1);
        EXPECT_FALSE(m.message());
        EXPECT_EQ(fs::path(m.workingFolder().toStdString()).parent_path(), c.temp);
        m.cleanUp();
        EXPECT_TRUE(names(c.temp).empty());
    }
}

// A run that was killed leaves its working folder; the next start removes it, and nothing else:
// folders still held by a running process, folders that are not this user's or not made the
// way working folders are, links (nor what they lead to), folders holding a link or another
// mount, and folders of earlier versions holding anything but working copies.
TEST(ModelFaultsWorkingFolder, ANextStartRemovesTheFoldersOfKilledRunsOnly) {
    test::TempDir dir;
    const fs::path temp = dir / "temp";
    fs::create_directory(temp);
    const TemporaryFolderOverride override(temp);
    const auto freshName = [] { return "Brimly-" + Uuid::random().toString(); };

    // A process that made its working folder, put a copy in it and was killed.
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string paths;
        std::vector<std::unique_ptr<WorkingFolder>> folders;
        for (int i = 0; i < 3; ++i) {
            folders.push_back(std::make_unique<WorkingFolder>());
            if (folders.back()->create())
                _exit(1);
            writeFile(toPath(folders.back()->path()) / "copy.jpg", std::string("copy"));
            fs::create_directory(toPath(folders.back()->inspectionFolder()));
            paths += folders.back()->path().toStdString() + "\n";
        }
        [[maybe_unused]] const auto written = ::write(pipe[1], paths.data(), paths.size());
        ::close(pipe[1]);
        ::pause();
        _exit(0);
    }
    ::close(pipe[1]);
    char buffer[4096];
    const ssize_t got = ::read(pipe[0], buffer, sizeof buffer);
    ::close(pipe[0]);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_GT(got, 0);
    std::vector<fs::path> killedFolders;
    for (const QString& line : QString::fromStdString(std::string(buffer, std::size_t(got)))
                                   .split(u'\n', Qt::SkipEmptyParts))
        killedFolders.emplace_back(line.toStdString());
    ASSERT_EQ(killedFolders.size(), 3u);
    const fs::path killed = killedFolders[0];

    WorkingFolder running; // another Brimly, still running
    ASSERT_FALSE(running.create());
    const fs::path open = temp / freshName();
    fs::create_directory(open);
    fs::permissions(open, fs::perms(0755));
    const fs::path misnamed = temp / "Brimly-not-an-identifier";
    fs::create_directory(misnamed);
    fs::permissions(misnamed, fs::perms(0700));
    const fs::path outside = dir / "outside";
    fs::create_directory(outside);
    writeFile(outside / "keep.jpg", std::string("keep"));
    const fs::path link = temp / freshName();
    fs::create_directory_symlink(outside, link);
    // Killed runs' folders holding what no run puts there: a link out, or an inspection
    // folder that is a bind mount of the user's folder.
    fs::create_directory_symlink(outside, killedFolders[1] / "link");
    const ScratchMount bound(killedFolders[2] / "Inspection", outside, MS_BIND);
    // Folders of versions before the marker: working copies go, anything else stays.
    const fs::path earlier = temp / freshName(), earlierOdd = temp / freshName();
    for (const fs::path& path : {earlier, earlierOdd}) {
        fs::create_directories(path / "Inspection");
        fs::permissions(path, fs::perms::owner_all);
        writeFile(path / (Uuid::random().toString() + ".jpg"), std::string("copy"));
        writeFile(path / ("." + Uuid::random().toString() + ".png.a1B2c3"), std::string("co"));
        writeFile(path / "Inspection" / (Uuid::random().toString() + "-beach.jpg"),
                  std::string("copy"));
    }
    writeFile(earlierOdd / "notes.txt", std::string("notes"));
    const auto outsideBefore = test::snapshot(outside);
    std::optional<fs::path> foreign;
    if (const fs::path path = temp / freshName(); fs::create_directory(path) &&
                                                  ::chmod(path.c_str(), 0700) == 0 &&
                                                  ::chown(path.c_str(), 65534, 65534) == 0)
        foreign = path;

    ModelHarness h;
    h.model().waitForBackgroundWork();
    EXPECT_FALSE(fs::exists(killed)) << "the killed run's folder is still there";
    EXPECT_TRUE(fs::is_directory(toPath(running.path())));
    EXPECT_TRUE(fs::is_directory(toPath(h.model().workingFolder())));
    EXPECT_TRUE(fs::is_directory(open));
    EXPECT_TRUE(fs::is_directory(misnamed));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(names(outside), std::set<std::string>({"keep.jpg"}));
    EXPECT_EQ(test::snapshot(outside), outsideBefore);
    EXPECT_TRUE(fs::is_symlink(killedFolders[1] / "link"));
    EXPECT_FALSE(fs::exists(earlier));
    EXPECT_TRUE(fs::exists(earlierOdd / "notes.txt"));
    if (bound.mounted())
        EXPECT_TRUE(fs::is_directory(killedFolders[2]));
    else
        std::cerr << "no bind mount could be made here: " << bound.why() << "\n";
    if (foreign)
        EXPECT_TRUE(fs::is_directory(*foreign));
    else
        std::cerr << "no folder of another user could be made here\n";
    running.removeAll();

    // A relative TMPDIR names a different folder in each working folder: it is ignored.
    const TemporaryFolderOverride relative("temp");
    EXPECT_EQ(WorkingFolder::temporaryFolder(), QStringLiteral("/tmp"));
}

TEST(ModelFaultsWorkingFolder, NothingOutsideItIsWrittenButTheSavedCopies) {
    test::TempDir preferences;
    test::TempDir sandbox;
    const fs::path in = sandbox / "in", out = sandbox / "out", temp = sandbox / "tmp";
    fs::create_directories(in / "sub");
    fs::create_directories(out);
    fs::create_directories(temp);
    test::writePhoto(in / "a.jpg", 320, 240);
    test::PhotoOptions alpha;
    alpha.alpha = true;
    alpha.transparentHalf = true;
    test::writePhoto(in / "b.png", 300, 200, alpha);
    test::writePhoto(in / "sub" / "c.jpg", 240, 320);
    writeFile(in / "broken.jpg", std::string("not a picture"));
    fs::create_symlink(out / "a-brimly.jpg", in / "link.jpg");
    writeFile(out / "a-brimly.jpg", std::string("an earlier copy"));
    writeFile(temp / "other-program.tmp", std::string("not ours"));
    const auto before = snapshot(sandbox.path());

    QSettings settings(qpath(preferences / "preferences.ini"), QSettings::IniFormat);
    test::FakeServices services;
    std::optional<AppModel> model;
    {
        TemporaryFolderOverride override(temp);
        model.emplace(settings, &services);
    }
    AppModel& m = *model;
    const fs::path working = m.workingFolder().toStdString();
    ASSERT_EQ(working.parent_path(), temp);

    m.add({fileUrl(in)});
    ASSERT_TRUE(waitUntil([&] { return !m.importing(); }));
    ASSERT_EQ(m.items().size(), 4u);
    m.fit(false);
    ASSERT_TRUE(waitUntil([&] { return !m.busy(); }));
    ASSERT_EQ(m.readyCount(), 3);
    m.inspect();
    ASSERT_EQ(services.opened.size(), 1);
    std::set<std::string> expectedWorking{".brimly-working-folder", "Inspection"};
    for (const auto& item : m.items()) {
        if (item.output.path)
            expectedWorking.insert(item.id.toString() + "." + item.output.result.fileExtension);
    }
    EXPECT_EQ(names(working), expectedWorking);
    for (int round = 0; round < 2; ++round) {
        m.exportTo(qpath(out));
        ASSERT_TRUE(waitUntil([&] { return !m.exporting(); }));
        EXPECT_EQ(m.message(),
                  QStringLiteral("Saved 3 fitted copies. Your originals are untouched."));
    }
    m.cleanUp();
    EXPECT_FALSE(fs::exists(fs::symlink_status(working)));

    auto after = snapshot(sandbox.path());
    const std::set<std::string> saved = {"out/a-brimly-2.jpg", "out/a-brimly-3.jpg",
                                         "out/b-brimly.png",   "out/b-brimly-2.png",
                                         "out/c-brimly.jpg",   "out/c-brimly-2.jpg"};
    for (const auto& name : saved) {
        const auto found = after.find(name);
        if (found == after.end()) {
            ADD_FAILURE() << name << " was not saved";
            continue;
        }
        struct stat info {};
        ::lstat((sandbox.path() / name).c_str(), &info);
        EXPECT_TRUE(S_ISREG(info.st_mode)) << name;
        EXPECT_EQ(info.st_mode & 0111, 0u) << name << " is executable";
        after.erase(found);
    }
    // The destination and the temporary folder changed only in their modification times (an
    // entry was made in each).
    for (const char* folder : {"out", "tmp"}) {
        EXPECT_EQ(after.count(folder), 1u);
        after[folder] = before.at(folder);
    }
    EXPECT_EQ(after, before);
}

// ---------------------------------------------------------------------------------------------
// Hostile names

TEST_F(ModelFaults, HostileNamesThroughTheWholeRun) {
    const std::string folder = (dir / "in").string();
    const std::string longName = std::string(246, 'a') + ".jpg"; // 250 bytes, NAME_MAX is 255
    const std::vector<std::string> files = {"new\nline.jpg", "-rf.jpg",     "--help.jpg",
                                            longName,        "caf\xe9.jpg", "x\xff.jpg",
                                            "x\xfe.jpg",     "100% #1?.jpg"};
    for (const auto& name : files)
        photo(name);

    h.addAndWait({fileUrl(dir / "in")});
    EXPECT_EQ(m.message(), QStringLiteral("Added 8 images, including subfolders."));
    ASSERT_EQ(m.items().size(), 8u) << "names that differ only in bytes that are not UTF-8";
    EXPECT_EQ(m.failedCount(), 0) << "every source is found again by its name";
    h.fitAndWait();
    EXPECT_EQ(m.readyCount(), 8);
    EXPECT_FALSE(m.message()) << m.message()->toStdString();

    const fs::path out = dir / "out";
    fs::create_directory(out);
    h.exportAndWait(qpath(out));
    EXPECT_EQ(m.message(), QStringLiteral("Saved 8 fitted copies. Your originals are untouched."));
    EXPECT_EQ(names(out),
              std::set<std::string>({"new\nline-brimly.jpg", "-rf-brimly.jpg", "--help-brimly.jpg",
                                     std::string(200, 'a') + "-brimly.jpg",
                                     "caf\xEF\xBF\xBD-brimly.jpg", "x\xEF\xBF\xBD-brimly.jpg",
                                     "x\xEF\xBF\xBD-brimly-2.jpg", "100% #1?-brimly.jpg"}));

    // Names in messages are text: bytes that are not UTF-8 show as replacement characters.
    const auto row = std::find_if(m.items().cbegin(), m.items().cend(), [](const ImageItem& i) {
        return i.source.endsWith(QStringLiteral(".jpg")) &&
               i.source.contains(QStringLiteral("caf"));
    });
    ASSERT_NE(row, m.items().cend());
    fs::remove(row->output.path->toStdString());
    h.exportAndWait(qpath(out));
    EXPECT_EQ(m.message(), QStringLiteral("Saved 7 of 8. caf\uFFFD.jpg: ") + noSuchFile);
    const QString inspected = m.inspectionCopy(m.items().last().id);
    EXPECT_FALSE(inspected.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(inspected));

    // The same bytes handed in as a single file (as a drop's URI list carries them).
    m.clear();
    h.addAndWait({rawFileUrl(folder + "/x\xff.jpg"), rawFileUrl(folder + "/x\xfe.jpg")});
    ASSERT_EQ(m.items().size(), 2u);
    h.fitAndWait();
    EXPECT_EQ(m.readyCount(), 2);
}

TEST(ModelFaultsNames, EveryByteStringSurvivesTheRoundTrip) {
    struct Case {
        std::string bytes;
        bool utf8;
    };
    const Case cases[] = {
        {"/plain/ascii.jpg", true},
        {"/caf\xC3\xA9 \xE2\x80\x93 \xF0\x9F\x93\xB7.jpg", true}, // é, en dash, camera emoji
        {"/latin1 caf\xE9.jpg", false},
        {"/lone \x80 continuation", false},
        {"/cut \xE2\x80", false},                    // a sequence that stops early
        {"/overlong \xC0\xAF slash", false},         // "/" in two bytes
        {"/surrogate \xED\xB2\x80 as UTF-8", false}, // what an escape would encode to
        {"/beyond \xF4\x90\x80\x80 U+10FFFF", false},
        {"/bytes \xF5\xFE\xFF", false},
        {"/pair then byte \xF0\x9F\x93\xB7\xFF", false},
        {std::string("/nul-free\n\t\x7F ctrl"), true},
    };
    for (const Case& c : cases) {
        const QString text = fromPath(fs::path(c.bytes));
        EXPECT_EQ(toPath(text).native(), c.bytes) << c.bytes;
        EXPECT_EQ(localPath(brimly::fileUrl(text)), text) << c.bytes;
        EXPECT_TRUE(brimly::fileUrl(text).isLocalFile()) << c.bytes;
        if (c.utf8) {
            EXPECT_EQ(text, QString::fromStdString(c.bytes)) << "valid names convert as Qt does";
            EXPECT_EQ(brimly::fileUrl(text), QUrl::fromLocalFile(text));
        }
        const QString shown = displayText(text);
        EXPECT_EQ(shown.toUtf8().toStdString(), QString::fromUtf8(c.bytes).toStdString())
            << "shown with replacement characters: " << c.bytes;
    }
}

TEST_F(ModelFaults, SpecialFilesAndImpossibleNamesNamedLikeImages) {
    const fs::path pipe = dir / "in" / "pipe.jpg";
    // Longer than any file name may be (255 bytes), as a drop or a typed path can still carry.
    const fs::path tooLong = dir / "in" / (std::string(296, 'b') + ".jpg");
    fs::create_directories(dir / "in" / "folder.jpg");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto a = photo("a.jpg");

    // In a folder, the pipe is passed over and the folder named like an image is walked.
    h.addAndWait({fileUrl(dir / "in")});
    EXPECT_EQ(m.message(), QStringLiteral("Added 1 images, including subfolders. Skipped 1 "
                                          "unsupported or unreadable entries."));
    m.clear();

    // Chosen directly, these are the engine's to refuse, without blocking anything.
    m.add({fileUrl(pipe), fileUrl(tooLong), fileUrl(a)});
    const bool loaded = waitUntil([&] { return !m.importing(); }, 20'000);
    if (!loaded)
        unblockPipe(pipe);
    ASSERT_TRUE(loaded || waitUntil([&] { return !m.importing(); }));
    EXPECT_TRUE(loaded) << "the thumbnail pass blocked on a named pipe";
    ASSERT_EQ(m.items().size(), 3u);
    for (int row : {0, 1}) {
        EXPECT_TRUE(m.items()[row].failed) << row;
        EXPECT_EQ(m.items()[row].state, unreadable) << row;
        EXPECT_EQ(m.items()[row].inputBytes, 0) << row;
    }
    h.fitAndWait(true);
    EXPECT_EQ(states(), QStringList({unreadable, unreadable, QStringLiteral("Ready")}));
    h.fitAndWait();
    EXPECT_EQ(m.items()[2].state, verified);
    EXPECT_EQ(m.message(),
              QStringLiteral("1 ready to save. 2 couldn’t be read; see each image for details."));
}

// ---------------------------------------------------------------------------------------------
// The preferences file

// Opens the preferences on a thread of its own, so that a start that would hang fails the test
// instead of stopping it.
std::optional<UserPreferences> openWithin(const fs::path& path, std::chrono::seconds limit) {
    auto opening = std::async(std::launch::async, [path] { return openPreferences(qpath(path)); });
    if (opening.wait_for(limit) != std::future_status::ready) {
        unblockPipe(path);
        opening.wait();
        return std::nullopt;
    }
    return opening.get();
}

// Preferences that are no regular file are neither read (a pipe would block the start for
// ever) nor written (a link to a device would be replaced by a file): the model starts with its
// defaults, its changes stay in memory, and nothing on the disk changes.
TEST(ModelFaultsPreferences, NoRegularFileIsReadOrWritten) {
    test::TempDir dir;
    writeFile(dir / "other user's.conf", std::string("[General]\nkey=value\n"));
    const bool otherUser = ::chown((dir / "other user's.conf").c_str(), 65534, 65534) == 0;
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"link to a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"link to nothing", [&](const fs::path& p) { fs::create_symlink(dir / "nothing", p); }},
        {"link to a pipe",
         [&](const fs::path& p) {
             ASSERT_EQ(::mkfifo((dir / "a pipe").c_str(), 0600), 0);
             fs::create_symlink(dir / "a pipe", p);
         }},
        {"link to another user's file",
         [&](const fs::path& p) { fs::create_symlink(dir / "other user's.conf", p); }},
        {"lock file that is a pipe",
         [](const fs::path& p) {
             writeFile(p, std::string("[General]\n"));
             ASSERT_EQ(::mkfifo((p.native() + ".lock").c_str(), 0600), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string_view(c.name) == "link to another user's file" && !otherUser) {
            std::cerr << "skipped the case of another user's file: cannot give one away here\n";
            continue;
        }
        const fs::path config = dir / c.name;
        fs::create_directory(config);
        const fs::path file = config / "Brimly.conf";
        c.make(file);
        const auto before = snapshot(dir.path());

        const std::optional<UserPreferences> opened = openWithin(file, std::chrono::seconds(30));
        ASSERT_TRUE(opened) << "opening the preferences hung";
        EXPECT_TRUE(opened->problem.startsWith(qpath(file) + QStringLiteral(" isn’t used (")))
            << opened->problem.toStdString();
        {
            AppModel m(*opened->settings);
            EXPECT_EQ(m.targetKB(), FitSettings::defaultTargetKB);
            m.setTargetKB(700);
            m.setCustomKB(QStringLiteral("700"));
            m.settingsChanged();
            EXPECT_TRUE(m.saveRecipe(QStringLiteral("Shop")));
            m.cleanUp();
        }
        EXPECT_TRUE(loadLastSettings(*opened->settings)) << "changes are kept while it runs";
        EXPECT_EQ(loadRecipes(*opened->settings).size(), 1);
        EXPECT_EQ(snapshot(dir.path()), before) << "something on the disk changed";
    }
}

// A file grown to 50 MB of lines that are not Brimly's: the first write keeps a copy of it
// beside it and drops those lines, so every later write is small again; Brimly's own values
// stay.
// Every key Brimly writes is its own: the next session keeps it and makes no backup.
TEST(ModelFaultsPreferences, TheLastSaveFolderOutlivesTheNextSessionsFirstWrite) {
    test::TempDir dir;
    const fs::path file = dir / "Brimly.conf";
    const fs::path out = dir / "out";
    fs::create_directory(out);
    {
        // What a save into `out` leaves in the preferences.
        QSettings store(qpath(file), QSettings::IniFormat);
        AppModel m(store);
        m.settingsChanged();
        store.setValue(QLatin1String(PreferenceKeys::lastSaveFolder), qpath(out));
        m.cleanUp();
    }
    QSettings store(qpath(file), QSettings::IniFormat);
    AppModel m(store);
    m.setOutputFormat(OutputFormat::Png);
    m.settingsChanged();
    EXPECT_EQ(m.lastExportFolder(), qpath(out));
    m.cleanUp();
    store.sync();
    EXPECT_EQ(names(dir.path()), std::set<std::string>({"Brimly.conf", "out"})) << "no backup";
    QSettings reread(qpath(file), QSettings::IniFormat);
    EXPECT_EQ(AppModel(reread).lastExportFolder(), qpath(out));
}

// The folder a save went into is written like any other value: before it, a key that is not
// Brimly's is dropped once the file is backed up.
TEST(ModelFaultsPreferences, TheSaveFolderIsWrittenLikeEveryOtherValue) {
    test::TempDir dir;
    const fs::path file = dir / "Brimly.conf";
    const fs::path out = dir / "out";
    fs::create_directory(out);
    test::writeText(file, "[General]\nstray=1\n");
    test::writePhoto(dir / "a.jpg", 320, 240);
    {
        QSettings store(qpath(file), QSettings::IniFormat);
        AppModel m(store);
        m.add({fileUrl(dir / "a.jpg")});
        m.waitForBackgroundWork();
        m.fit();
        m.waitForBackgroundWork();
        ASSERT_EQ(m.readyCount(), 1);
        m.exportTo(qpath(out));
        m.waitForBackgroundWork();
        m.cleanUp();
        EXPECT_TRUE(fs::exists(dir / "Brimly.conf.bak")) << "backed up at the write itself";
    }
    QSettings reread(qpath(file), QSettings::IniFormat);
    EXPECT_EQ(reread.allKeys(), QStringList({QString::fromLatin1(PreferenceKeys::lastSaveFolder)}));
    EXPECT_EQ(loadLastSaveFolder(reread), qpath(out));
}

TEST(ModelFaultsPreferences, ForeignKeysAreDroppedAtTheFirstWriteAfterOneBackup) {
    test::TempDir dir;
    const fs::path file = dir / "Brimly.conf";
    {
        QSettings seed(qpath(file), QSettings::IniFormat);
        storeLastSettings(seed, FitSettings(1'500'000, 1080, OutputFormat::Jpeg, 0, 0),
                          std::nullopt);
    }
    {
        std::ofstream garbage(file, std::ios::app);
        std::mt19937 random(7);
        std::string line;
        while (fs::file_size(file) < 50'000'000) {
            for (int i = 0; i < 2000; ++i) {
                line = "junk" + std::to_string(random()) + "=" + std::to_string(random()) +
                       std::string(40, char('a' + random() % 26)) + "\n";
                garbage << line;
            }
            garbage.flush();
        }
    }
    const Bytes original = readFile(file);
    const fs::path outside = dir / "outside";
    fs::create_directory(outside);

    const std::optional<UserPreferences> opened = openWithin(file, std::chrono::seconds(60));
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->problem.isEmpty());
    AppModel m(*opened->settings);
    EXPECT_EQ(m.targetKB(), 1500) << "Brimly's values are read";
    EXPECT_EQ(m.maxEdge(), 1080);

    m.setOutputFormat(OutputFormat::Png);
    m.settingsChanged();
    EXPECT_EQ(readFile(dir / "Brimly.conf.bak"), original);
    EXPECT_LT(fs::file_size(file), 2'000u);
    m.setOutputFormat(OutputFormat::Jpeg);
    m.settingsChanged();
    m.cleanUp();
    EXPECT_EQ(names(dir.path()),
              std::set<std::string>({"Brimly.conf", "Brimly.conf.bak", "outside"}))
        << "one backup, made once";

    QSettings reread(qpath(file), QSettings::IniFormat);
    const auto restored = loadLastSettings(reread);
    ASSERT_TRUE(restored);
    EXPECT_EQ(*restored, FitSettings(1'500'000, 1080, OutputFormat::Jpeg, 0, 0));
    EXPECT_EQ(reread.allKeys(), QStringList({QString::fromLatin1(PreferenceKeys::lastSettings)}));
}

} // namespace
} // namespace brimly
