// The Qt file panels behind the model's desktop services.
#include "window_test_support.h"

#include "qt_desktop_services.h"

#include <QAbstractItemView>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace brimly::window_test {
namespace {

OpenPanelRequest imagesAndFolders() {
    OpenPanelRequest request;
    request.title = QStringLiteral("Choose images or folders");
    request.allowsMultipleSelection = true;
    request.canChooseDirectories = true;
    request.allowedMimeTypes = {QStringLiteral("inode/directory"), QStringLiteral("image/jpeg"),
                                QStringLiteral("image/png")};
    return request;
}

/// Waits until the panel lists `folder`'s entries.
bool waitForListing(QFileDialog* panel, const QString& folder) {
    auto* model = panel->findChild<QFileSystemModel*>();
    return model && waitFor([&] {
               const QModelIndex index = model->index(folder);
               return index.isValid() && model->rowCount(index) > 0 && !model->canFetchMore(index);
           });
}

TEST(QtDesktopServices, NameFiltersListTheImageTypesThenEverything) {
    const QStringList filters = QtDesktopServices::nameFilters(imagesAndFolders().allowedMimeTypes);
    ASSERT_EQ(filters.size(), 2);
    EXPECT_TRUE(filters[0].startsWith(QStringLiteral("Images (")));
    for (const char* pattern : {"*.jpg", "*.jpeg", "*.png"})
        EXPECT_TRUE(filters[0].contains(QLatin1String(pattern))) << pattern;
    EXPECT_FALSE(filters[0].contains(QLatin1String("inode")));
    EXPECT_EQ(filters[1], QStringLiteral("All files (*)"));
    EXPECT_TRUE(QtDesktopServices::nameFilters({}).isEmpty());
}

TEST(QtDesktopServices, FilesPanelReturnsFoldersAndFilesPickedTogether) {
    test::TempDir dir;
    std::filesystem::create_directory(dir / "trip");
    test::writeFile(dir / "beach.jpg", std::string("x"));
    test::writeFile(dir / "cat.png", std::string("x"));
    const QString folder = qpath(dir.path());

    QtDesktopServices services;
    QList<QUrl> chosen;
    int answers = 0;
    services.chooseFiles(imagesAndFolders(), [&](const QList<QUrl>& urls) {
        chosen = urls;
        ++answers;
    });
    QFileDialog* panel = services.filesPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Choose images or folders"));
    // Asking again brings the same panel forward.
    services.chooseFiles(imagesAndFolders(), [&](const QList<QUrl>&) { ++answers; });
    EXPECT_EQ(services.filesPanel(), panel);

    panel->setDirectory(folder);
    ASSERT_TRUE(waitForListing(panel, folder));
    // Picked in the list as a user would, one after the other with Ctrl held.
    auto* model = panel->findChild<QFileSystemModel*>();
    auto* list = panel->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    ASSERT_TRUE(model && list);
    for (const char* name : {"trip", "beach.jpg"})
        list->selectionModel()->select(model->index(folder + u'/' + QLatin1String(name)),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCoreApplication::processEvents();
    static_cast<QDialog*>(panel)->accept(); // as the "Open" button does
    ASSERT_EQ(answers, 1);
    QStringList paths;
    for (const QUrl& url : chosen)
        paths.append(url.toLocalFile());
    paths.sort();
    EXPECT_EQ(paths, (QStringList{folder + QStringLiteral("/beach.jpg"),
                                  folder + QStringLiteral("/trip")}));
    EXPECT_TRUE(waitFor([&] { return services.filesPanel() == nullptr; })); // closed and gone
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
    QFileDialog* panel = services.filesPanel();
    ASSERT_NE(panel, nullptr);
    panel->setDirectory(folder);
    ASSERT_TRUE(waitForListing(panel, folder));
    // Confirmed as Return or the Open button would, nothing picked: not the folder shown.
    static_cast<QDialog*>(panel)->accept();
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(waitFor([&] { return services.filesPanel() == nullptr; }));
}

TEST(QtDesktopServices, TypedFolderIsOpenedForBrowsingNotChosen) {
    test::TempDir dir;
    std::filesystem::create_directory(dir / "trip");
    test::writeFile(dir / "trip" / "a.jpg", std::string("x"));
    QtDesktopServices services;
    int answers = 0;
    services.chooseFiles(imagesAndFolders(), [&](const QList<QUrl>&) { ++answers; });
    QFileDialog* panel = services.filesPanel();
    ASSERT_NE(panel, nullptr);
    panel->setDirectory(QDir::homePath());
    auto* edit = panel->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(qpath(dir / "trip"));
    static_cast<QDialog*>(panel)->accept(); // as the "Open" button does
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->directory().absolutePath(), qpath(dir / "trip"));
    panel->reject();
    EXPECT_EQ(answers, 0);
}

TEST(QtDesktopServices, FolderPanelReturnsTheChosenFolder) {
    test::TempDir dir;
    QtDesktopServices services;
    QString chosen;
    OpenPanelRequest request;
    request.title = QStringLiteral("Save fitted copies");
    request.prompt = QStringLiteral("Save here");
    request.canChooseFiles = false;
    request.canChooseDirectories = true;
    request.canCreateDirectories = true;
    services.chooseFolder(request, [&](const QString& folder) { chosen = folder; });
    QFileDialog* panel = services.folderPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->labelText(QFileDialog::Accept), QStringLiteral("Save here"));
    EXPECT_EQ(panel->fileMode(), QFileDialog::Directory);
    EXPECT_EQ(panel->windowModality(), Qt::NonModal);
    panel->setDirectory(qpath(dir.path()));
    static_cast<QDialog*>(panel)->accept(); // as the "Open" button does
    EXPECT_EQ(chosen, qpath(dir.path()));
}

} // namespace
} // namespace brimly::window_test
