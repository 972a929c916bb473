// SPDX-License-Identifier: GPL-3.0-or-later
// The application shell: files that arrive before the window, the single instance, the
// product links and the clean-up at the end.
#include "window_test_support.h"

#include "app_links.h"
#include "brimly_app.h"
#include "content_view.h"
#include "main_window.h"
#include "path_conversion.h"
#include "single_instance.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace brimly::window_test {
namespace {

// Tests the shell from the outside in three ways: a delegate with a plain model, the whole app
// with its window, and two claims on one single-instance folder. Paths given to the delegate queue
// up until it has a model, then become items at once, or are held back while a fit run or a save
// is under way. The single-instance tests play the second process on another thread, and the first
// can answer only while the test thread runs its event loop. For that reason the order of waiting,
// sleeping and joining matters as much as the calls themselves.
TEST(AppDelegate, FilesWaitForTheModelAndArriveAsOneSelection) {
    ModelFixture fixture;
    const auto files = fixture.photos(3);
    AppDelegate delegate;
    delegate.openFiles({qpath(files[0]), qpath(files[1])});
    delegate.openFiles({qpath(files[2])});
    // pendingFiles() counts paths, not requests: 2 + 1 gives 3.
    EXPECT_EQ(delegate.pendingFiles().size(), 3);
    EXPECT_TRUE(fixture.model().items().isEmpty());

    // Setting the model empties the queue before the call returns; the checks below follow without
    // any wait.
    delegate.setModel(&fixture.model());
    EXPECT_TRUE(delegate.pendingFiles().isEmpty());
    ASSERT_EQ(fixture.model().items().size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(fixture.model().items()[i].source, qpath(files[std::size_t(i)]));

    // Later requests go straight to the batch; during a fit run they wait for its end, each
    // request in turn and in order.
    const auto more = fixture.photos(3, 800, 600, "later");
    // Holding this photo keeps the run from ending, so the model is sure to be busy while both
    // requests come in.
    fixture.engine().hold("photo-1.jpg");
    fixture.model().fit(false);
    ASSERT_TRUE(fixture.model().busy());
    delegate.openFiles({qpath(more[1])});
    delegate.openFiles({qpath(more[0]), qpath(more[2])});
    EXPECT_EQ(fixture.model().items().size(), 3);
    // Unlike pendingFiles(), this counts requests: three paths came in two calls, so the size is
    // 2.
    EXPECT_EQ(delegate.waitingFiles().size(), 2);
    // The pause is asked for while the held photo still blocks the run. Once the photo is released
    // the run can end, and the waiting requests bring the list from 3 to 6 items.
    fixture.model().pause();
    fixture.engine().release("photo-1.jpg");
    ASSERT_TRUE(waitFor([&] { return fixture.model().items().size() == 6; }));
    EXPECT_TRUE(delegate.waitingFiles().isEmpty());
    // The first request held more[1] and the second more[0] and more[2], so items 3, 4 and 5 must
    // follow indexes 1, 0, 2. Sorting the paths or swapping the requests would fail here.
    const std::size_t order[] = {1, 0, 2};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(fixture.model().items()[3 + i].source, qpath(more[order[i]]));
    delegate.openFiles({qpath(fixture.photos(1, 800, 600, "last")[0])});
    EXPECT_EQ(fixture.model().items().size(), 7);
}

TEST(AppDelegate, FilesSentDuringASaveAreAddedWhenItEnds) {
    ModelFixture fixture;
    const auto files = fixture.photos(1);
    fixture.addAndWait({QUrl::fromLocalFile(qpath(files[0]))});
    fixture.fitAndWait();
    // The save needs a finished result to write, hence the import and the fit run before it.
    ASSERT_EQ(fixture.model().readyCount(), 1);
    AppDelegate delegate;
    delegate.setModel(&fixture.model());
    const auto out = fixture.dir().path() / "out";
    std::filesystem::create_directory(out);
    fixture.model().exportTo(qpath(out));
    ASSERT_TRUE(fixture.model().exporting());
    const auto later = fixture.photos(1, 800, 600, "later");
    delegate.openFiles({qpath(later[0])});
    // Checked with no event loop turn since the request, so the save has had no chance to report
    // its end. The wait below lets it finish and then finds the second item.
    EXPECT_EQ(fixture.model().items().size(), 1);
    ASSERT_TRUE(waitFor([&] { return fixture.model().items().size() == 2; }));
    // The saved file takes the source's name with "-brimly" before the extension. Its presence
    // shows that the new request did not cut the save short.
    EXPECT_TRUE(std::filesystem::exists(out / "photo-1-brimly.jpg"));
    EXPECT_EQ(fixture.model().items()[1].source, qpath(later[0]));
}

// Three forms are accepted: a relative path is resolved against the current folder, an absolute
// path stays as it is, and a file URL is decoded, so "%20" becomes a space.
TEST(AppDelegate, PathsBecomeAbsoluteFileLocations) {
    const QString here = QDir::currentPath();
    EXPECT_EQ(AppDelegate::locationFor(QStringLiteral("a b.jpg")).toLocalFile(),
              here + QStringLiteral("/a b.jpg"));
    EXPECT_EQ(AppDelegate::locationFor(QStringLiteral("/tmp/x.png")).toLocalFile(),
              QStringLiteral("/tmp/x.png"));
    EXPECT_EQ(AppDelegate::locationFor(QStringLiteral("file:///tmp/a%20b.jpg")).toLocalFile(),
              QStringLiteral("/tmp/a b.jpg"));
}

TEST(BrimlyApp, FilesOpenedBeforeTheWindowAppearsAreAddedOnceItHas) {
    test::TempDir dir;
    QSettings settings(qpath(dir / "preferences.ini"), QSettings::IniFormat);
    FakeServices services;
    std::vector<std::filesystem::path> files;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        files.push_back(dir / name);
        test::writePhoto(files.back(), 600, 400);
    }
    // Declared outside the block so that the folder can still be looked up once the shell is
    // destroyed.
    QString workingFolder;
    {
        BrimlyApp shell(settings, services);
        workingFolder = shell.model().workingFolder();
        EXPECT_TRUE(QDir(workingFolder).exists());
        shell.delegate().openFiles({qpath(files[0]), qpath(files[1]), qpath(files[2])});
        // The shell already has its model here, yet the files stay pending: they become items only
        // after start().
        EXPECT_EQ(shell.delegate().pendingFiles().size(), 3);
        EXPECT_TRUE(shell.model().items().isEmpty());
        EXPECT_EQ(shell.window().objectName(), QStringLiteral("main"));

        shell.start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell.window()));
        ASSERT_TRUE(waitFor([&] { return shell.model().items().size() == 3; }));
        EXPECT_TRUE(shell.delegate().pendingFiles().isEmpty());
        EXPECT_EQ(shell.window().content()->size(), QSize(900, 640));
        // An item is listed before its import has finished, so a count of 3 does not mean that the
        // import is over.
        ASSERT_TRUE(waitFor([&] { return !shell.model().importing(); }));

        // The spy must exist before close(), because the signal comes during that call and the
        // count is read right after it.
        QSignalSpy closed(&shell.window(), &MainWindow::closed);
        shell.window().close();
        EXPECT_EQ(closed.count(), 1);
        shell.shutDown();
        EXPECT_FALSE(QDir(workingFolder).exists());
        shell.shutDown(); // once only; harmless again
    }
    // Here the destructor ran after shutDown(), so it met a folder that was already gone and must
    // not bring it back.
    EXPECT_FALSE(QDir(workingFolder).exists());
}

TEST(BrimlyApp, NameThatIsNotUtf8IsOpenedByItsBytes) {
    test::TempDir dir;
    QSettings settings(qpath(dir / "preferences.ini"), QSettings::IniFormat);
    FakeServices services;
    // The byte 0xFF never occurs in UTF-8, so a QString made from this name by plain decoding
    // cannot be turned back into the same file name.
    const std::string bytes = (dir.path() / "beach \xff.jpg").native();
    test::writePhoto(bytes, 1200, 800);
    // As `brimly -- FILE` gets it: Qt's own decoding of the name is lossy.
    const char* argv[] = {"brimly", "--", bytes.c_str()};
    // Takes Qt's decoded arguments together with the raw argc and argv. The program name and "--"
    // are dropped, which leaves one path, and the check on toPath() shows that its bytes come from
    // argv.
    const QStringList paths =
        AppDelegate::commandLinePaths({QString::fromLocal8Bit(argv[2])}, 3, argv);
    ASSERT_EQ(paths.size(), 1);
    EXPECT_EQ(toPath(paths[0]).native(), bytes);
    // Handed over by a second start, it keeps its bytes too.
    const std::optional<QStringList> forwarded = decodeOpenRequest(encodeOpenRequest(paths));
    ASSERT_TRUE(forwarded.has_value());
    EXPECT_EQ(*forwarded, paths);

    BrimlyApp shell(settings, services);
    shell.delegate().openFiles(*forwarded);
    shell.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell.window()));
    ASSERT_TRUE(waitFor([&] { return shell.model().items().size() == 1; }));
    ASSERT_TRUE(waitFor([&] { return !shell.model().importing(); }));
    // A listed item alone would not prove that the file was opened; the size and the fit run below
    // show that its content was really read.
    EXPECT_FALSE(shell.model().items()[0].failed);
    EXPECT_GT(shell.model().items()[0].inputBytes, 0);
    shell.model().fit(false);
    ASSERT_TRUE(waitFor([&] { return !shell.model().busy(); }));
    EXPECT_EQ(shell.model().readyCount(), 1);
    // The list shows the name with its stray byte marked.
    QStringList shown;
    // The list is searched through the accessible names of the window's widgets. U+FFFD is the
    // replacement character that stands in for a byte which cannot be decoded.
    for (const QWidget* widget : shell.window().findChildren<QWidget*>()) {
        if (widget->accessibleName().startsWith(QLatin1String("beach")))
            shown.append(widget->accessibleName());
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("beach \uFFFD.jpg")))
        << shown.join(u'|').toStdString();
    screenshot(shell.window(), QStringLiteral("name-not-utf8"));
    shell.window().close();
}

// Neither start() nor shutDown() is called, so the destructor alone has to remove the folder.
TEST(BrimlyApp, EndingTheShellRemovesTheWorkingFolder) {
    test::TempDir dir;
    QSettings settings(qpath(dir / "preferences.ini"), QSettings::IniFormat);
    FakeServices services;
    QString workingFolder;
    {
        BrimlyApp shell(settings, services);
        workingFolder = shell.model().workingFolder();
        ASSERT_TRUE(QDir(workingFolder).exists());
    }
    EXPECT_FALSE(QDir(workingFolder).exists());
}

TEST(AppLinks, DefaultsAndStoredValues) {
    test::TempDir dir;
    QSettings settings(qpath(dir / "preferences.ini"), QSettings::IniFormat);
    AppLinks links = AppLinks::fromSettings(settings);
    EXPECT_EQ(links.website, QUrl(QStringLiteral("https://brimly.app")));
    // The fully encoded form is compared so that escapes count too: the space in the mail subject
    // below has to appear as "%20".
    EXPECT_EQ(links.helpPage().toString(QUrl::FullyEncoded),
              QStringLiteral("https://brimly.app#faq"));
    EXPECT_EQ(links.supportMail().toString(QUrl::FullyEncoded),
              QStringLiteral("mailto:support@brimly.app?subject=Brimly%20support"));

    settings.setValue(QLatin1String(AppLinks::websiteKey),
                      QStringLiteral("https://example.org/brimly"));
    settings.setValue(QLatin1String(AppLinks::supportAddressKey),
                      QStringLiteral("help@example.org"));
    // The stored values replace just the address and the mailbox; "#faq" and the subject are still
    // added to them.
    links = AppLinks::fromSettings(settings);
    EXPECT_EQ(links.helpPage().toString(QUrl::FullyEncoded),
              QStringLiteral("https://example.org/brimly#faq"));
    EXPECT_EQ(links.supportMail().toString(QUrl::FullyEncoded),
              QStringLiteral("mailto:help@example.org?subject=Brimly%20support"));

    // Unusable values fall back to the defaults.
    for (const char* website : {"ftp://example.org", "not a link", "file:///etc/passwd"}) {
        // One value has another scheme than the web's, one has no scheme at all, and one points to
        // a local file.
        settings.setValue(QLatin1String(AppLinks::websiteKey), QString::fromLatin1(website));
        EXPECT_EQ(AppLinks::fromSettings(settings).website, QUrl(AppLinks::defaultWebsite()))
            << website;
    }
    // The first has no "@", the second would start the query of the mailto link early and add a
    // recipient, and the third has nothing before the "@".
    for (const char* address : {"nobody", "a@b?cc=c@d", "@example.org"}) {
        settings.setValue(QLatin1String(AppLinks::supportAddressKey), QString::fromLatin1(address));
        EXPECT_EQ(AppLinks::fromSettings(settings).supportAddress,
                  AppLinks::defaultSupportAddress())
            << address;
    }
}

// ---------------------------------------------------------------------------------------------
// Single instance

class SingleInstanceTest : public ::testing::Test {
  protected:
    // The test framework builds a new fixture for each test, so each has its own folder. It does
    // not exist until a claim or the test creates it.
    QString folder() const { return qpath(dir / "brimly"); }

    /// Claims from another thread, as a second process would, while this thread serves.
    SingleInstance::Role claimElsewhere(const QStringList& paths) {
        SingleInstance::Role role = SingleInstance::Role::Standalone;
        std::atomic<bool> done = false;
        // The second instance is created, used and destroyed on this one thread, since Qt objects
        // belong to the thread that made them.
        std::thread other([&] {
            SingleInstance second(folder());
            role = second.claim(paths);
            done = true;
        });
        // Waiting in the event loop lets the first instance answer. A bare join() would block this
        // thread, and the second would wait for an answer that cannot come. The join afterwards
        // also makes it correct to read role, which is not atomic.
        waitFor([&] { return done.load(); }, 20'000);
        other.join();
        return role;
    }

    test::TempDir dir;
};

TEST_F(SingleInstanceTest, SecondStartHandsItsFilesToTheFirst) {
    SingleInstance first(folder());
    ASSERT_EQ(first.claim({}), SingleInstance::Role::Primary) << first.failure().toStdString();
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder()).constData(), &info), 0);
    // The mask leaves out the file type bits in st_mode, so just the permissions are compared:
    // full access for the owner and none for others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    QSignalSpy received(&first, &SingleInstance::filesReceived);
    // These names hold what could break a request made of lines with file URLs: a space, a "%"
    // that looks like the start of an escape, a line break and a letter outside ASCII.
    const QStringList paths = {QStringLiteral("/photos/beach one.jpg"),
                               QStringLiteral("/photos/100%.png"),
                               QStringLiteral("/photos/naïve\nname.heic")};
    EXPECT_EQ(claimElsewhere(paths), SingleInstance::Role::Forwarded);
    ASSERT_TRUE(waitFor([&] { return received.count() == 1; }));
    EXPECT_EQ(received.at(0).at(0).toStringList(), paths);

    // Starting again without files just asks the first to come forward.
    EXPECT_EQ(claimElsewhere({}), SingleInstance::Role::Forwarded);
    // A request without files still emits the signal, with an empty list, so whoever receives it
    // must accept one.
    ASSERT_TRUE(waitFor([&] { return received.count() == 2; }));
    EXPECT_TRUE(received.at(1).at(0).toStringList().isEmpty());
}

TEST_F(SingleInstanceTest, SocketLeftByACrashIsReplaced) {
    ASSERT_EQ(::mkdir(QFile::encodeName(folder()).constData(), 0700), 0);
    {
        // A socket file nobody listens on, as a crashed instance leaves it.
        SingleInstance probe(folder());
        // The probe never claims; it just tells where the socket belongs, so the stale file lies
        // exactly where a claim will look.
        const QByteArray path = QFile::encodeName(probe.socketPath());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address starts zeroed and at most its size minus one is copied, so the path stays
        // terminated.
        std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
        // bind() creates the socket file, and closing the descriptor does not delete it. As
        // listen() is never called, a connection to it is refused.
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ::close(fd);
        ASSERT_TRUE(QFileInfo::exists(probe.socketPath()));
    }
    SingleInstance first(folder());
    ASSERT_EQ(first.claim({QStringLiteral("/a.jpg")}), SingleInstance::Role::Primary)
        << first.failure().toStdString();
    // Created after the first claim, so the one signal counted below belongs to "/b.jpg". Its
    // arrival shows that the new socket really works.
    QSignalSpy received(&first, &SingleInstance::filesReceived);
    EXPECT_EQ(claimElsewhere({QStringLiteral("/b.jpg")}), SingleInstance::Role::Forwarded);
    ASSERT_TRUE(waitFor([&] { return received.count() == 1; }));
}

TEST_F(SingleInstanceTest, BusyFirstIsWaitedForAndNeverReplaced) {
    SingleInstance first(folder());
    ASSERT_EQ(first.claim({}), SingleInstance::Role::Primary) << first.failure().toStdString();
    QSignalSpy received(&first, &SingleInstance::filesReceived);
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(first.socketPath()).constData(), &before), 0);

    // The first one's window is frozen (this thread serves nothing) for longer than the
    // second start waits: the second gives up, hands nothing over and leaves the socket alone.
    SingleInstance::Role role = SingleInstance::Role::Primary;
    std::thread frozen([&] {
        SingleInstance second(folder());
        second.setAnswerTimeout(1500);
        role = second.claim({QStringLiteral("/frozen.jpg")});
    });
    // Joining without running the event loop is what freezes the first instance: nothing on this
    // thread can answer during the 1500 ms.
    frozen.join();
    EXPECT_EQ(role, SingleInstance::Role::Unreachable);
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(first.socketPath()).constData(), &after), 0);
    // A socket file that had been deleted and made again would normally have another inode number.
    EXPECT_EQ(after.st_ino, before.st_ino);
    // Once the first one answers again, the abandoned request is not carried out.
    QTest::qWait(300);
    // The 300 ms wait ran the event loop, so the first instance had time to find the abandoned
    // connection and still emitted nothing.
    EXPECT_EQ(received.count(), 0);

    // Frozen for less than the wait: the files arrive, once.
    std::thread slow([&] {
        SingleInstance second(folder());
        second.setAnswerTimeout(20'000);
        role = second.claim({QStringLiteral("/slow.jpg")});
    });
    // msleep() blocks without handling events, so the first is silent for about 2 s, well within
    // the 20 s that the second allows. The waitFor() below must come before join(), or the second
    // would get no answer.
    QThread::msleep(2000);
    ASSERT_TRUE(waitFor([&] { return received.count() == 1; }));
    slow.join();
    EXPECT_EQ(role, SingleInstance::Role::Forwarded);
    EXPECT_EQ(received.at(0).at(0).toStringList(), QStringList{QStringLiteral("/slow.jpg")});
    // A little more time for a second delivery to show up, as a count of 1 could otherwise have
    // been read too early.
    QTest::qWait(100);
    EXPECT_EQ(received.count(), 1);
}

TEST_F(SingleInstanceTest, EndedFirstLeavesThePlaceToTheNext) {
    {
        SingleInstance first(folder());
        // The first gives up its place in the destructor at the end of this block. The next one's
        // short timeout keeps the test from hanging if the place were still taken.
        ASSERT_EQ(first.claim({}), SingleInstance::Role::Primary);
    }
    SingleInstance next(folder());
    next.setAnswerTimeout(1000);
    EXPECT_EQ(next.claim({}), SingleInstance::Role::Primary) << next.failure().toStdString();
}

TEST_F(SingleInstanceTest, FolderThatIsNotPrivateIsNeverUsed) {
    // A link to a folder of someone else's choosing.
    const auto elsewhere = dir / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    std::filesystem::create_directory_symlink(elsewhere, dir / "brimly");
    SingleInstance instance(folder());
    EXPECT_EQ(instance.claim({}), SingleInstance::Role::Standalone);
    // Nothing may be written through the link either, so the folder it points to must have no
    // "instance" entry.
    EXPECT_FALSE(QFileInfo::exists(qpath(elsewhere / "instance")));
}

TEST_F(SingleInstanceTest, FolderOpenToOthersIsMadePrivate) {
    // The umask can remove bits from the mode given to mkdir(), so chmod() sets 0755 once more to
    // make the starting point certain.
    ASSERT_EQ(::mkdir(QFile::encodeName(folder()).constData(), 0755), 0);
    ::chmod(QFile::encodeName(folder()).constData(), 0755);
    SingleInstance instance(folder());
    EXPECT_EQ(instance.claim({}), SingleInstance::Role::Primary);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder()).constData(), &info), 0);
    // A real folder with too wide permissions is repaired and used, whereas a link in its place is
    // refused.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(OpenRequest, RoundTripsAndRejectsMalformedRequests) {
    // The third path ends in the word that closes a request, and the last holds bytes that are not
    // UTF-8; neither may end the list early or change on the way.
    const QStringList paths = {QStringLiteral("/x/a.jpg"), QStringLiteral("/x/line\nbreak.png"),
                               QStringLiteral("/x/end"), fromPath("/x/\xff\xfe name.jpg")};
    EXPECT_EQ(decodeOpenRequest(encodeOpenRequest(paths)), paths);
    // An empty request decodes to a list that is present but empty, which differs from the missing
    // value given for a malformed one.
    EXPECT_EQ(decodeOpenRequest(encodeOpenRequest({})), QStringList());
    // In order: no content, no closing line, a different number in the first line, a location that
    // is not a local file, and a list cut off before "end". A truncated request is thus refused
    // whole, not opened in part.
    for (const char* bad :
         {"", "brimly-open 2\n", "brimly-open 1\nend\n", "brimly-open 2\nhttp://x/a.jpg\nend\n",
          "brimly-open 2\nfile:///a.jpg\n"})
        EXPECT_FALSE(decodeOpenRequest(QByteArray(bad)).has_value()) << bad;
}

} // namespace
} // namespace brimly::window_test
