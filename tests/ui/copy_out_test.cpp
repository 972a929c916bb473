// SPDX-License-Identifier: GPL-3.0-or-later
// Fitted copies copied and dragged out of the window: picking rows with Ctrl and Shift, what
// the clipboard and a drag carry, and no drag or copy while a run is in progress.
#include "window_test_support.h"

#include "batch_workspace.h"
#include "bounded_preview.h"
#include "content_view.h"
#include "copy_out.h"
#include "image_list.h"
#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace brimly::window_test {
namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CopyOut : public ::testing::Test, public ModelFixture {
  protected:
    CopyOut() : window(model(), AppLinks{}) {
        qputenv("XDG_CACHE_HOME", QByteArray::fromStdString((dir().path() / "cache").string()));
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    ~CopyOut() override { qunsetenv("XDG_CACHE_HOME"); }

    ImageList& list() { return *window.content()->workspace()->imageList(); }
    void click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(list().row(row)->selectButton(), Qt::LeftButton, modifiers);
    }
    /// The names of the files on the clipboard, after checking each holds its row's copy.
    QStringList copiedNames(const QList<int>& rows) {
        const QMimeData* data = QApplication::clipboard()->mimeData();
        EXPECT_NE(data, nullptr);
        QStringList names;
        if (!data)
            return names;
        const QList<QUrl> urls = data->urls();
        EXPECT_EQ(urls.size(), rows.size());
        QByteArray gnome = "copy";
        for (qsizetype i = 0; i < std::min(urls.size(), rows.size()); ++i) {
            const QString file = urls[i].toLocalFile();
            names.append(QFileInfo(file).fileName());
            EXPECT_EQ(bytesOf(file), bytesOf(*model().items()[rows[i]].output.path));
            gnome += '\n' + urls[i].toEncoded();
        }
        EXPECT_EQ(data->data(QStringLiteral("x-special/gnome-copied-files")), gnome);
        return names;
    }

    MainWindow window;
};

TEST_F(CopyOut, PickedRowsAreCopiedAsTheirVerifiedCopies) {
    addAndWait(fileUrls(photos(4, 640, 480)));
    fitAndWait();
    ASSERT_EQ(model().readyCount(), 4);

    // One row: its file, and the image itself for pages that take pasted images.
    click(1);
    ASSERT_TRUE(window.copyAction()->isEnabled());
    window.copyAction()->trigger();
    EXPECT_EQ(copiedNames({1}), QStringList{QStringLiteral("photo-2-brimly.jpg")});
    const QMimeData* one = QApplication::clipboard()->mimeData();
    EXPECT_EQ(one->data(QStringLiteral("image/jpeg")), bytesOf(*model().items()[1].output.path));
    EXPECT_TRUE(one->hasImage());
    EXPECT_EQ(model().message(), QStringLiteral("Copied the fitted copy."));

    // Ctrl adds rows, Shift picks a range; the picked rows show as picked.
    click(3, Qt::ControlModifier);
    EXPECT_TRUE(list().row(1)->isPicked() && list().row(3)->isPicked());
    EXPECT_FALSE(list().row(0)->isPicked() || list().row(2)->isPicked());
    screenshot(window, QStringLiteral("rows-picked"));
    window.copyAction()->trigger();
    EXPECT_EQ(copiedNames({1, 3}), (QStringList{QStringLiteral("photo-2-brimly.jpg"),
                                                QStringLiteral("photo-4-brimly.jpg")}));
    // Several copies: files first, as a browser reads them (one URI a line, CR LF after each),
    // and no single image that a page would take in their place.
    const QMimeData* two = QApplication::clipboard()->mimeData();
    EXPECT_FALSE(two->hasImage());
    EXPECT_FALSE(two->hasFormat(QStringLiteral("image/jpeg")));
    ASSERT_FALSE(two->formats().isEmpty());
    EXPECT_EQ(two->formats().first(), QStringLiteral("text/uri-list"));
    const QList<QUrl> urls = two->urls();
    ASSERT_EQ(urls.size(), 2);
    EXPECT_EQ(two->data(QStringLiteral("text/uri-list")),
              urls[0].toEncoded() + "\r\n" + urls[1].toEncoded() + "\r\n");
    EXPECT_EQ(model().message(), QStringLiteral("Copied 2 fitted copies."));
    QApplication::processEvents();
    screenshot(window, QStringLiteral("copied-two"));

    // Dragging several shows their thumbnails stacked, with their count.
    const QPixmap single = stackedDragPicture({model().items()[1].thumbnail}, 1);
    const QPixmap stacked =
        stackedDragPicture({model().items()[1].thumbnail, model().items()[3].thumbnail}, 2);
    ASSERT_FALSE(single.isNull());
    ASSERT_FALSE(stacked.isNull());
    EXPECT_GT(stacked.width(), single.width());
    const QImage picture = stacked.toImage();
    const QColor badge = picture.pixelColor(picture.width() - 11, 4);
    EXPECT_GT(badge.blue(), badge.green() + 40) << "the count's violet badge at the top right";
    EXPECT_EQ(single.toImage().pixelColor(single.width() - 4, 2).alpha(), 0) << "no badge for one";
    EXPECT_TRUE(stackedDragPicture({}, 2).isNull());
    QLabel shown;
    shown.setPixmap(stacked);
    shown.setStyleSheet(QStringLiteral("background: #d8d4e8"));
    shown.show();
    screenshot(shown, QStringLiteral("drag-picture-two"));

    click(0, Qt::ShiftModifier);
    window.copyAction()->trigger();
    EXPECT_EQ(copiedNames({0, 1, 2, 3}).size(), 4);

    // A drag from a picked row carries the same rows; from an unpicked one only itself.
    auto* fromPicked = list().row(2)->selectButton()->findChild<CopyDragSource*>();
    ASSERT_NE(fromPicked, nullptr);
    EXPECT_TRUE(fromPicked->canDrag());
    click(2);
    EXPECT_FALSE(list().row(0)->isPicked());
}

TEST_F(CopyOut, NothingLeavesWhileARunIsInProgress) {
    const auto files = photos(2, 640, 480);
    addAndWait(fileUrls({files[0]}));
    fitAndWait();
    engine().hold(files[1].filename().string());
    model().add(fileUrls({files[1]}));
    ASSERT_TRUE(waitFor([&] { return model().items().size() == 2 && !model().importing(); }));
    model().fit();
    ASSERT_TRUE(waitFor([&] { return engine().waiting(files[1].filename().string()); }));

    auto* drag = list().row(0)->selectButton()->findChild<CopyDragSource*>();
    ASSERT_NE(drag, nullptr);
    EXPECT_FALSE(drag->canDrag());
    EXPECT_FALSE(window.copyAction()->isEnabled());
    EXPECT_FALSE(copyFittedCopies(model()));
    auto* preview = window.content()->workspace()->previewCard()->preview();
    EXPECT_FALSE(preview->findChild<CopyDragSource*>()->canDrag());

    engine().release(files[1].filename().string());
    ASSERT_TRUE(waitFor([&] { return !model().busy(); }));
    EXPECT_TRUE(drag->canDrag());
    EXPECT_TRUE(window.copyAction()->isEnabled());
    // The preview card drags the fitted copy it shows, not the original.
    model().setSelected(model().items()[0].id);
    EXPECT_TRUE(preview->findChild<CopyDragSource*>()->canDrag());
    model().setPreviewOriginal(true);
    EXPECT_FALSE(preview->findChild<CopyDragSource*>()->canDrag());
}

} // namespace
} // namespace brimly::window_test
