// SPDX-License-Identifier: GPL-3.0-or-later
// Picking rows and handing their fitted copies to other programs (drag and clipboard): the
// files handed over are the working copies under their result names, checked again first.
#include <gtest/gtest.h>

#include <filesystem>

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

TEST(HandoverFolder, OldHandOversGoAtTheNextStart) {
    test::TempDir dir;
    qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(dir.path().string()));
    QString error;
    const auto old = HandoverFolder::makeFresh(error);
    const auto recent = HandoverFolder::makeFresh(error);
    ASSERT_TRUE(old && recent) << error.toStdString();
    writeText(old->toStdString() + "/a-brimly.jpg", "IMG");
    fs::last_write_time(old->toStdString(), fs::file_time_type::clock::now() -
                                                HandoverFolder::keepFor - std::chrono::minutes(1));
    // A link in the folder is never followed out of it.
    const fs::path elsewhere = dir.path() / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directory_symlink(elsewhere, HandoverFolder::root().toStdString() + "/link");
    fs::last_write_time(elsewhere, fs::file_time_type::clock::now() - std::chrono::hours(48));
    HandoverFolder::removeOlderThan(HandoverFolder::keepFor);
    EXPECT_FALSE(fs::exists(old->toStdString()));
    EXPECT_TRUE(fs::exists(recent->toStdString()));
    EXPECT_TRUE(fs::exists(elsewhere));
    qunsetenv("XDG_CACHE_HOME");
}

} // namespace
} // namespace brimly
