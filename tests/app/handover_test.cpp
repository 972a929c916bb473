// SPDX-License-Identifier: GPL-3.0-or-later
// Picking rows and handing their fitted copies to other programs (drag and clipboard): the
// files handed over are the working copies under their result names, checked again first.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <future>
#include <thread>

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>
#include <QSignalSpy>

#include "app_test_support.h"
#include "handover_folder.h"

namespace brimly {
namespace {

namespace fs = std::filesystem;
using test::FakeEngine;
using test::fileUrls;
using test::ModelHarness;
using test::qpath;
using test::snapshot;
using test::writeText;

class Handover : public ::testing::Test {
  protected:
    void SetUp() override {
        qputenv("XDG_CACHE_HOME", QByteArray::fromStdString((h.dir().path() / "cache").string()));
        for (const char* name : {"a/beach.jpg", "b/beach.jpg", "c/dunes.jpg", "d/broken.jpg"}) {
            fs::create_directories((h.dir().path() / name).parent_path());
            sources.push_back(h.dir().path() / name);
            writeText(sources.back(), std::string(name[0] == 'd' ? "BAD" : "IMG") + name);
        }
        h.addAndWait(fileUrls(sources));
        h.fitAndWait();
        ASSERT_EQ(m.readyCount(), 3);
    }
    void TearDown() override { qunsetenv("XDG_CACHE_HOME"); }
    Uuid id(int row) const { return m.items()[row].id; }

    FakeEngine fake;
    ModelHarness h{fake.engine()};
    AppModel& m = h.model();
    std::vector<fs::path> sources;
};

TEST_F(Handover, PickingRowsWithToggleAndRange) {
    QSignalSpy changed(&m, &AppModel::selectionChanged);
    m.setSelected(std::nullopt);
    EXPECT_TRUE(m.selection().isEmpty());
    // Nothing picked: the current (first) item is what a copy hands over.
    EXPECT_EQ(m.fittedSelection(), QList<Uuid>{id(0)});

    m.setSelected(id(1));
    EXPECT_EQ(m.selection(), QList<Uuid>{id(1)});
    m.toggleSelection(id(3));
    EXPECT_EQ(m.selection(), (QList<Uuid>{id(1), id(3)}));
    EXPECT_EQ(m.selected(), id(3));
    // Only fitted rows are handed over, in batch order.
    EXPECT_EQ(m.fittedSelection(), QList<Uuid>{id(1)});
    m.toggleSelection(id(3));
    EXPECT_EQ(m.selection(), QList<Uuid>{id(1)});
    EXPECT_EQ(m.selected(), id(1));

    m.extendSelection(id(3));
    EXPECT_EQ(m.selection(), (QList<Uuid>{id(1), id(2), id(3)}));
    EXPECT_EQ(m.fittedSelection(), (QList<Uuid>{id(1), id(2)}));

    // A plain choice picks one row again; removed rows leave the selection.
    m.remove(id(2));
    EXPECT_EQ(m.selection(), (QList<Uuid>{id(1), id(2)})) << "ids of rows 1 and (former) 3";
    m.setSelected(id(0));
    EXPECT_EQ(m.selection(), QList<Uuid>{id(0)});
    m.clear();
    EXPECT_TRUE(m.selection().isEmpty());
    EXPECT_GE(changed.count(), 8);
}

TEST_F(Handover, HandsOverTheWorkingCopiesUnderTheirResultNames) {
    QString error;
    const QStringList files = m.handOverCopies({id(0), id(1), id(2)}, &error);
    ASSERT_EQ(files.size(), 3) << error.toStdString();
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        names.append(QFileInfo(files[i]).fileName());
        EXPECT_EQ(test::readFile(files[i].toStdString()),
                  test::readFile(m.items()[i].output.path->toStdString()));
        EXPECT_TRUE(files[i].startsWith(HandoverFolder::root() + QLatin1Char('/')));
    }
    // Two sources of one name get two names, as a save into one folder gives them.
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("beach-brimly.jpg"), QStringLiteral("beach-brimly-2.jpg"),
                           QStringLiteral("dunes-brimly.jpg")}));
    // Each hand-over has a folder of its own, private to the user.
    const QStringList again = m.handOverCopies({id(0)}, &error);
    ASSERT_EQ(again.size(), 1);
    EXPECT_NE(QFileInfo(again[0]).path(), QFileInfo(files[0]).path());
    EXPECT_EQ(QFileInfo(again[0]).fileName(), QStringLiteral("beach-brimly.jpg"));
    EXPECT_EQ(fs::status(QFileInfo(again[0]).path().toStdString()).permissions() & fs::perms::all,
              fs::perms::owner_all);
}

TEST_F(Handover, RefusedForChangedCopiesUnfittedRowsAndDuringASave) {
    const fs::path root = HandoverFolder::root().toStdString();
    auto handOverCount = [&] {
        std::error_code ignored;
        return std::distance(fs::directory_iterator(root, ignored), fs::directory_iterator());
    };
    QString error;
    // A working copy changed after it was verified is not handed over, and nothing is left.
    writeText(m.items()[1].output.path->toStdString(), "IMG but not the bytes that were checked");
    EXPECT_TRUE(m.handOverCopies({id(0), id(1)}, &error).isEmpty());
    EXPECT_TRUE(error.startsWith(QStringLiteral("beach.jpg: "))) << error.toStdString();
    EXPECT_EQ(handOverCount(), 0);
    // A row without a copy.
    EXPECT_TRUE(m.handOverCopies({id(3)}, &error).isEmpty());
    // While a save runs.
    fs::create_directories(h.dir().path() / "out");
    m.exportTo(qpath(h.dir().path() / "out"));
    ASSERT_TRUE(m.exporting());
    EXPECT_FALSE(m.canHandOver());
    EXPECT_TRUE(m.handOverCopies({id(0)}, &error).isEmpty());
    EXPECT_EQ(handOverCount(), 0);
    m.waitForBackgroundWork();
}

/// A cache folder of its own (XDG_CACHE_HOME) and a user's folder beside it, with hand-overs
/// made by an earlier run (another process) and aged at will.
class HandoverCleanUp : public ::testing::Test {
  protected:
    void SetUp() override {
        qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(cache.native()));
        fs::create_directories(documents / "Taxes");
        writeText(documents / "Taxes" / "2025.pdf", "return");
        writeText(documents / "a-brimly.jpg", "a photo of the user's");
        // A folder of the user's that looks like a hand-over in every way, marker included.
        const fs::path lookalike = documents / Uuid::random().toString();
        fs::create_directory(lookalike);
        fs::permissions(lookalike, fs::perms::owner_all);
        writeText(lookalike / "b-brimly.jpg", "another photo");
        writeText(lookalike / ".brimly-handover",
                  "Brimly\n" + lookalike.filename().string() + "\n");
        for (const fs::path& folder : {documents / "Taxes", lookalike, documents})
            makeOld(folder);
    }
    void TearDown() override { qunsetenv("XDG_CACHE_HOME"); }

    fs::path root() const { return HandoverFolder::root().toStdString(); }
    static void makeOld(const fs::path& path) {
        fs::last_write_time(path, fs::file_time_type::clock::now() - HandoverFolder::keepFor -
                                      std::chrono::hours(48));
    }
    /// `count` hand-overs made by another process, each holding `file`, made old.
    std::vector<fs::path> earlierHandOvers(int count, const std::string& file = "a-brimly.jpg") {
        int pipe[2];
        EXPECT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            for (int i = 0; i < count; ++i) {
                QString error;
                const auto folder = HandoverFolder::makeFresh(error);
                const std::string path = folder ? folder->toStdString() : std::string();
                if (!path.empty())
                    writeText(path + "/" + file, "IMG");
                [[maybe_unused]] const auto written =
                    ::write(pipe[1], (path + "\n").data(), path.size() + 1);
            }
            _exit(0);
        }
        ::close(pipe[1]);
        std::string text;
        char buffer[4096];
        for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, std::size_t(got));
        ::close(pipe[0]);
        ::waitpid(child, nullptr, 0);
        std::vector<fs::path> folders;
        for (const QString& line : QString::fromStdString(text).split(u'\n', Qt::SkipEmptyParts))
            folders.emplace_back(line.toStdString());
        EXPECT_EQ(folders.size(), std::size_t(count));
        for (const fs::path& folder : folders)
            makeOld(folder);
        return folders;
    }

    test::TempDir dir;
    const fs::path cache = dir / "cache";
    const fs::path documents = dir / "Documents";
};

TEST_F(HandoverCleanUp, OnlyOldHandOversOfEarlierRunsGo) {
    const std::vector<fs::path> old = earlierHandOvers(2);
    QString error;
    const auto recent = HandoverFolder::makeFresh(error);
    const auto thisRun = HandoverFolder::makeFresh(error);
    ASSERT_TRUE(recent && thisRun) << error.toStdString();
    // A fresh hand-over holds its marker and nothing else.
    EXPECT_EQ(snapshot(recent->toStdString()).size(), 1u);
    // A drag of this run, however old it looks, is never taken from under its drop target.
    makeOld(thisRun->toStdString());
    // Hand-overs of versions before the marker: copies and a save's hidden temporary go...
    const fs::path earlier = root() / Uuid::random().toString();
    fs::create_directory(earlier);
    fs::permissions(earlier, fs::perms::owner_all);
    writeText(earlier / "beach-brimly.jpg", "IMG");
    writeText(earlier / "beach-brimly-2.png", "IMG");
    writeText(earlier / (".brimly-" + Uuid::random().toString() + ".part"), "IM");
    makeOld(earlier);
    // ...but one holding anything else stays, as does whatever is not made as hand-overs are.
    std::vector<fs::path> kept{root() / "Taxes", root() / Uuid::random().toString(),
                               root() / Uuid::random().toString(), root() / "notes.txt"};
    fs::create_directory(kept[0]);
    fs::create_directory(kept[1]);
    fs::permissions(kept[1], fs::perms::owner_all);
    writeText(kept[1] / "2025.pdf", "return");
    fs::create_directory(kept[2]);
    fs::permissions(kept[2], fs::perms(0755));
    writeText(kept[3], "notes");
    // Marked hand-overs holding a link out, a folder, or a link where a file was.
    std::vector<fs::path> odd = earlierHandOvers(3);
    fs::create_directory_symlink(documents, odd[0] / "link");
    fs::create_directory(odd[1] / "sub");
    fs::remove(odd[2] / "a-brimly.jpg");
    fs::create_symlink(documents / "a-brimly.jpg", odd[2] / "a-brimly.jpg");
    for (const fs::path& path : {kept[0], kept[1], kept[2], kept[3], odd[0], odd[1], odd[2]})
        makeOld(path);
    auto expected = snapshot(dir.path());

    EXPECT_EQ(HandoverFolder::removeOlderThan(HandoverFolder::keepFor), 3);
    const auto relative = [&](const fs::path& path) {
        return fs::relative(path, dir.path()).string();
    };
    std::erase_if(expected, [&](const auto& entry) {
        return std::ranges::any_of(std::vector{old[0], old[1], earlier}, [&](const fs::path& gone) {
            return entry.first == relative(gone) || entry.first.starts_with(relative(gone) + "/");
        });
    });
    auto after = snapshot(dir.path());
    expected.erase(relative(root()));
    after.erase(relative(root()));
    EXPECT_EQ(after, expected) << "only the three old hand-overs of earlier runs may go";
}

// The clean-up walks from the cache folder down through real folders only: a link anywhere on
// the way, or in the place of a hand-over, leads it nowhere, and a new hand-over is refused
// rather than made through it.
TEST_F(HandoverCleanUp, LinksOnTheWayAreNeverFollowed) {
    const fs::path userHandOvers = documents / "Handed over";
    const fs::path inside = userHandOvers / Uuid::random().toString();
    fs::create_directories(inside);
    fs::permissions(inside, fs::perms::owner_all);
    writeText(inside / ".brimly-handover", "Brimly\n" + inside.filename().string() + "\n");
    writeText(inside / "a-brimly.jpg", "a photo of the user's");
    makeOld(inside);
    for (const bool brimlyLinked : {false, true}) {
        SCOPED_TRACE(brimlyLinked ? "\"Brimly\" linked" : "\"Handed over\" linked");
        fs::remove_all(cache);
        fs::create_directories(cache / "Brimly");
        if (brimlyLinked) {
            fs::remove(cache / "Brimly");
            fs::create_directory_symlink(documents, cache / "Brimly");
        } else {
            fs::create_directory_symlink(documents, cache / "Brimly" / "Handed over");
        }
        const auto before = snapshot(documents);
        EXPECT_EQ(HandoverFolder::removeOlderThan(HandoverFolder::keepFor), 0);
        QString error;
        EXPECT_FALSE(HandoverFolder::makeFresh(error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(snapshot(documents), before);
    }

    // A hand-over folder replaced by a link to a folder of the user's.
    fs::remove_all(cache);
    const std::vector<fs::path> old = earlierHandOvers(1);
    fs::remove_all(old[0]);
    fs::create_directory_symlink(documents / "Taxes", old[0]);
    const auto before = snapshot(documents);
    EXPECT_EQ(HandoverFolder::removeOlderThan(HandoverFolder::keepFor), 0);
    EXPECT_TRUE(fs::is_symlink(old[0]));
    EXPECT_EQ(snapshot(documents), before);
}

/// A mount made for one test (a tmpfs, or `source` bound at `at`), detached at its end.
class TestMount {
  public:
    TestMount(const fs::path& at, const fs::path& source = {}) : at_(at) {
        mounted_ = source.empty()
                       ? ::mount("tmpfs", at.c_str(), "tmpfs", 0, "mode=0700") == 0
                       : ::mount(source.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) == 0;
        if (!mounted_)
            why_ = std::strerror(errno);
    }
    ~TestMount() {
        if (mounted_)
            ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }

  private:
    fs::path at_;
    bool mounted_ = false;
    std::string why_;
};

// A hand-over folder (or a whole "Handed over") that is another mount is never entered: a bind
// mount of the user's folder shares its device, so the mount itself is compared.
TEST_F(HandoverCleanUp, AnotherMountIsNeverEntered) {
    const std::vector<fs::path> old = earlierHandOvers(3);
    // A folder of the user's made to pass for old[0] in all but its mount.
    const fs::path bound = documents / "Bound";
    fs::create_directory(bound);
    fs::permissions(bound, fs::perms::owner_all);
    writeText(bound / ".brimly-handover", "Brimly\n" + old[0].filename().string() + "\n");
    writeText(bound / "d-brimly.jpg", "a photo of the user's");
    const TestMount bind(old[0], bound);
    if (!bind.mounted())
        GTEST_SKIP() << "cannot mount here: " << bind.why();
    const TestMount tmpfs(old[1]);
    ASSERT_TRUE(tmpfs.mounted()) << tmpfs.why();
    const fs::path name = old[1].filename();
    writeText(old[1] / ".brimly-handover", "Brimly\n" + name.string() + "\n");
    writeText(old[1] / "c-brimly.jpg", "on another file system");
    for (const fs::path& path : {old[0], old[1]})
        makeOld(path);
    const auto before = snapshot(documents);

    EXPECT_EQ(HandoverFolder::removeOlderThan(HandoverFolder::keepFor), 1);
    EXPECT_FALSE(fs::exists(old[2]));
    EXPECT_EQ(snapshot(documents), before);
    EXPECT_TRUE(fs::exists(old[1] / "c-brimly.jpg"));

    // The whole "Handed over" on another mount: nothing in it is looked at.
    const TestMount handedOver(root(), documents);
    ASSERT_TRUE(handedOver.mounted()) << handedOver.why();
    EXPECT_EQ(HandoverFolder::removeOlderThan(HandoverFolder::keepFor), 0);
    EXPECT_EQ(snapshot(documents), before);
}

// A relative XDG_CACHE_HOME names a different folder in each working folder: it is ignored.
TEST_F(HandoverCleanUp, ARelativeCacheHomeIsIgnored) {
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString((dir / "home").native()));
    qputenv("XDG_CACHE_HOME", "cache");
    const fs::path working = fs::current_path();
    fs::current_path(dir.path());
    QString error;
    const auto folder = HandoverFolder::makeFresh(error);
    fs::current_path(working);
    qputenv("HOME", home);
    ASSERT_TRUE(folder) << error.toStdString();
    EXPECT_EQ(fs::path(folder->toStdString()).parent_path(),
              dir / "home" / ".cache" / "Brimly" / "Handed over");
    EXPECT_FALSE(fs::exists(cache));
}

// A start sweeps old hand-overs on a thread of its own, while the window comes up.
TEST_F(HandoverCleanUp, TheSweepRunsBesideTheStart) {
    const std::vector<fs::path> old = earlierHandOvers(3);
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> onMainThread = false;
    std::atomic<int> looked = 0;
    const auto mainThread = std::this_thread::get_id();
    HandoverSweep sweep(HandoverFolder::keepFor, [&] {
        onMainThread = onMainThread || std::this_thread::get_id() == mainThread;
        if (looked++ == 0) {
            started.set_value();
            // Held until the test has seen the start go on; never forever.
            released.wait_for(std::chrono::seconds(30));
        }
    });
    // The sweep is under way and the start has not waited for it.
    ASSERT_EQ(started.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_TRUE(fs::exists(old[0]) && fs::exists(old[1]) && fs::exists(old[2]));
    release.set_value();
    EXPECT_EQ(sweep.wait(), 3);
    EXPECT_FALSE(onMainThread);
    EXPECT_EQ(looked, 3);
    for (const fs::path& path : old)
        EXPECT_FALSE(fs::exists(path));
}

} // namespace
} // namespace brimly
