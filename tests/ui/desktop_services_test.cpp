// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt file dialogs behind the model's desktop services.
#include "window_test_support.h"

#include "qt_desktop_services.h"

#include <QAbstractItemView>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace brimly::window_test {
namespace {

// Checks the file and folder dialogs that QtDesktopServices opens, and the platform theme and name
// filters it works out for them. Two helpers build the requests, one for picking images and
// folders together and one for a folder to save in. A dialog test passes a request and a callback,
// fetches the open dialog from the service, steers it as a user would and looks at what the
// callback received. A folder is listed in the background, so tests that need its entries wait for
// them first.
FileDialogRequest imagesAndFolders() {
    FileDialogRequest request;
    request.title = QStringLiteral("Choose images or folders");
    request.multipleSelection = true;
    request.choosesFolders = true;
    request.allowedMimeTypes = {QStringLiteral("inode/directory"), QStringLiteral("image/jpeg"),
                                QStringLiteral("image/png")};
    return request;
}

/// Waits until the dialog lists `folder`'s entries.
bool waitForListing(QFileDialog* dialog, const QString& folder) {
    // The model is a child of Qt's own dialog. Without one the function returns false at once
    // instead of waiting.
    auto* model = dialog->findChild<QFileSystemModel*>();
    return model && waitFor([&] {
               // QFileSystemModel fills in a folder's rows some time after it is first asked, so a
               // row count of zero can mean not read yet. An empty folder can't be told from that
               // and would run into the timeout: the folder must hold at least one entry.
               const QModelIndex index = model->index(folder);
               return index.isValid() && model->rowCount(index) > 0 && !model->canFetchMore(index);
           });
}

// The counterpart for saving: folders only, with new ones allowed and a button text of its own,
// which the folder dialog test looks for.
FileDialogRequest saveFolder() {
    FileDialogRequest request;
    request.title = QStringLiteral("Save fitted copies");
    request.acceptLabel = QStringLiteral("Save here");
    request.choosesFiles = false;
    request.choosesFolders = true;
    request.createsFolders = true;
    return request;
}

TEST(QtDesktopServices, PlatformThemeGivesKdeThePortalAndLeavesOtherSessionsToQt) {
    // The desktop is a list of names separated by colons, and chosen is the theme the user asked
    // for. An empty result means that Qt decides. Names are compared whole: X-Custom:KDE counts as
    // KDE, but KDEX does not.
    const struct {
        const char* desktop;
        const char* chosen;
        const char* theme;
    } cases[] = {
        {"KDE", "", "xdgdesktopportal"},
        {"X-Custom:KDE", "", "xdgdesktopportal"}, // any name of the list
        {"KDE", "gtk3", ""},                      // the user's own choice stands
        {"KDE", " ", "xdgdesktopportal"},         // an empty choice is none
        {"GNOME", "", ""},                        // Qt picks GTK 3 itself
        {"ubuntu:GNOME", "", ""},
        {"XFCE", "", ""},
        {"", "", ""},
        {"KDEX", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtDesktopServices::platformThemeFor(c.desktop, c.chosen), QByteArray(c.theme))
            << c.desktop << " / '" << c.chosen << "'";
}

// Headless there is no desktop dialog: both dialogs are Qt's own, which must show its detail
// columns in full. Only the dialog that picks files and folders together
// insists on Qt's own dialog.
TEST(QtDesktopServices, OwnDialogOpensLargeEnoughForItsColumns) {
    test::TempDir dir;
    // The long names make the name column the tight one; with short names the width check below
    // would prove little.
    std::filesystem::create_directory(dir / "holiday photos from the summer of 2024");
    test::writeFile(dir / "a photo with a long name taken at the beach.jpg",
                    std::string(2000, 'x'));
    const QString folder = qpath(dir.path());

    for (const bool folderDialog : {false, true}) {
        SCOPED_TRACE(folderDialog ? "folder dialog" : "files dialog");
        // Each pass has a service of its own, so the folder dialog does not inherit anything from
        // the files dialog before it.
        QtDesktopServices services;
        if (folderDialog)
            services.chooseFolder(saveFolder(), [](const QString&) {});
        else
            services.chooseFiles(imagesAndFolders(), [](const QList<QUrl>&) {});
        QFileDialog* dialog = folderDialog ? services.folderDialog() : services.filesDialog();
        ASSERT_NE(dialog, nullptr);
        // The option must be set for the files dialog and unset for the folder dialog, which may
        // be the desktop's own where there is one.
        EXPECT_EQ(dialog->testOption(QFileDialog::DontUseNativeDialog), !folderDialog);
        dialog->setViewMode(QFileDialog::Detail);
        dialog->setDirectory(folder);
        ASSERT_TRUE(waitForListing(dialog, folder));
        ASSERT_TRUE(waitFor([&] { return dialog->isVisible(); }));
        // Lets pending layout and resize events run before anything is measured.
        QCoreApplication::processEvents();

        EXPECT_GE(dialog->width(), 800);
        EXPECT_GE(dialog->height(), 500);
        // treeView is the name Qt gives the detail view inside its own dialog; a native dialog
        // would have no such child.
        auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(details, nullptr);
        ASSERT_TRUE(details->isVisible());
        const QHeaderView* header = details->header();
        int shown = 0;
        for (int column = 0; column < header->count(); ++column)
            shown += header->isSectionHidden(column) ? 0 : 1;
        EXPECT_EQ(shown, 4); // name, size, type, date modified
        // Every entry's name, size, type and date shows in full, with no sideways scrolling.
        const QFontMetrics metrics(details->font());
        // The view's root is the folder shown, so only its entries are measured and not the rest
        // of the file system.
        const QModelIndex root = details->rootIndex();
        ASSERT_GT(details->model()->rowCount(root), 0);
        for (int row = 0; row < details->model()->rowCount(root); ++row) {
            for (int column = 0; column < header->count(); ++column) {
                const QString text = details->model()->index(row, column, root).data().toString();
                // The text alone is not enough: the name column also holds the icon and 8 pixels
                // of spacing, and the others get 6 pixels of margin.
                const int needed = metrics.horizontalAdvance(text) +
                                   (column == 0 ? details->iconSize().width() + 8 : 6);
                EXPECT_LE(needed, header->sectionSize(column)) << qUtf8Printable(text);
            }
        }
        // A scroll bar whose maximum is 0 has nowhere to go, which means that all columns fit into
        // the view together.
        EXPECT_EQ(details->horizontalScrollBar()->maximum(), 0)
            << "columns " << header->length() << " px wide in " << details->viewport()->width();
        screenshot(*dialog, folderDialog ? QStringLiteral("own_dialog_folder")
                                         : QStringLiteral("own_dialog_files"));
        dialog->reject();
    }
}

TEST(QtDesktopServices, NameFiltersListTheImageTypesThenEverything) {
    // The request also names inode/directory, which has no file pattern and must not show up in
    // the filter. The JPEG type brings more than one pattern, so both *.jpg and *.jpeg are
    // expected.
    const QStringList filters = QtDesktopServices::nameFilters(imagesAndFolders().allowedMimeTypes);
    ASSERT_EQ(filters.size(), 2);
    EXPECT_TRUE(filters[0].startsWith(QStringLiteral("Images (")));
    for (const char* pattern : {"*.jpg", "*.jpeg", "*.png"})
        EXPECT_TRUE(filters[0].contains(QLatin1String(pattern))) << pattern;
    EXPECT_FALSE(filters[0].contains(QLatin1String("inode")));
    EXPECT_EQ(filters[1], QStringLiteral("All files (*)"));
    // Without any types there are no filters at all, not even the one for all files.
    EXPECT_TRUE(QtDesktopServices::nameFilters({}).isEmpty());
}

TEST(QtDesktopServices, FilesDialogReturnsFoldersAndFilesPickedTogether) {
    test::TempDir dir;
    std::filesystem::create_directory(dir / "trip");
    test::writeFile(dir / "beach.jpg", std::string("x"));
    test::writeFile(dir / "cat.png", std::string("x"));
    const QString folder = qpath(dir.path());

    QtDesktopServices services;
    QList<QUrl> chosen;
    int answers = 0;
    // Counts the answers as well as keeping them, so that a second call would be noticed.
    services.chooseFiles(imagesAndFolders(), [&](const QList<QUrl>& urls) {
        chosen = urls;
        ++answers;
    });
    QFileDialog* dialog = services.filesDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Choose images or folders"));
    // Asking again brings the same dialog forward.
    services.chooseFiles(imagesAndFolders(), [&](const QList<QUrl>&) { ++answers; });
    EXPECT_EQ(services.filesDialog(), dialog);

    dialog->setDirectory(folder);
    ASSERT_TRUE(waitForListing(dialog, folder));
    // Picked in the list as a user would, one after the other with Ctrl held.
    auto* model = dialog->findChild<QFileSystemModel*>();
    auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    ASSERT_TRUE(model && list);
    // Select adds to the selection without clearing it, so the folder and the file end up picked
    // together.
    for (const char* name : {"trip", "beach.jpg"})
        list->selectionModel()->select(model->index(folder + u'/' + QLatin1String(name)),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCoreApplication::processEvents();
    // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call is
    // virtual, so QFileDialog's own handling still runs.
    static_cast<QDialog*>(dialog)->accept(); // as the "Open" button does
    ASSERT_EQ(answers, 1);
    QStringList paths;
    for (const QUrl& url : chosen)
        paths.append(url.toLocalFile());
    // The order in which the dialog reports its selection is not part of the test.
    paths.sort();
    EXPECT_EQ(paths, (QStringList{folder + QStringLiteral("/beach.jpg"),
                                  folder + QStringLiteral("/trip")}));
    // The dialog need not be gone the moment accept() returns, so the test lets events run until
    // the service no longer has it.
    EXPECT_TRUE(waitFor([&] { return services.filesDialog() == nullptr; })); // closed and gone
}

TEST(QtDesktopServices, OpenWithNothingSelectedChoosesNothing) {
    test::TempDir dir;
    std::filesystem::create_directory(dir / "trip");
    test::writeFile(dir / "trip" / "a.jpg", std::string("x"));
    test::writeFile(dir / "beach.jpg", std::string("x"));
    const QString folder = qpath(dir.path());
    QtDesktopServices services;
    int answers = 0;
    services.chooseFiles(imagesAndFolders(), [&](const QList<QUrl>&) { ++answers; });
    QFileDialog* dialog = services.filesDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->setDirectory(folder);
    ASSERT_TRUE(waitForListing(dialog, folder));
    // Confirmed as Return or the Open button would, nothing picked: not the folder shown.
    static_cast<QDialog*>(dialog)->accept();
    // The dialog closes, yet the callback is not called, not even with an empty list. Callers
    // can't count on an answer for each request.
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(waitFor([&] { return services.filesDialog() == nullptr; }));
}

TEST(QtDesktopServices, TypedFolderIsOpenedForBrowsingNotChosen) {
    test::TempDir dir;
    std::filesystem::create_directory(dir / "trip");
    test::writeFile(dir / "trip" / "a.jpg", std::string("x"));
    QtDesktopServices services;
    int answers = 0;
    services.chooseFiles(imagesAndFolders(), [&](const QList<QUrl>&) { ++answers; });
    QFileDialog* dialog = services.filesDialog();
    ASSERT_NE(dialog, nullptr);
    // Starts somewhere else, so that the directory check at the end can pass only if the typed
    // path was followed.
    dialog->setDirectory(QDir::homePath());
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(qpath(dir / "trip"));
    static_cast<QDialog*>(dialog)->accept(); // as the "Open" button does
    // Accepting a typed folder moves the dialog into it and keeps it open, with no answer so far.
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->directory().absolutePath(), qpath(dir / "trip"));
    // Cancelling does not call back either, so the counter stays at 0.
    dialog->reject();
    EXPECT_EQ(answers, 0);
}

TEST(QtDesktopServices, FolderDialogReturnsTheChosenFolder) {
    test::TempDir dir;
    QtDesktopServices services;
    QString chosen;
    services.chooseFolder(saveFolder(), [&](const QString& folder) { chosen = folder; });
    QFileDialog* dialog = services.folderDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->labelText(QFileDialog::Accept), QStringLiteral("Save here"));
    EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
    // The folder dialog doesn't block the other windows, and chooseFolder() returns while it is
    // still open; the answer comes later through the callback.
    EXPECT_EQ(dialog->windowModality(), Qt::NonModal);
    // Nothing is selected here. The folder dialog then answers with the folder it shows, whereas
    // the files dialog treats the same situation as no choice.
    dialog->setDirectory(qpath(dir.path()));
    static_cast<QDialog*>(dialog)->accept(); // as the "Open" button does
    EXPECT_EQ(chosen, qpath(dir.path()));
}

} // namespace
} // namespace brimly::window_test
