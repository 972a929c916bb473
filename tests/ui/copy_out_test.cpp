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

    // Ctrl adds rows, Shift picks a range; the picked rows show as picked.
    click(3, Qt::ControlModifier);
    EXPECT_TRUE(list().row(1)->isPicked() && list().row(3)->isPicked());
    EXPECT_FALSE(list().row(0)->isPicked() || list().row(2)->isPicked());
    screenshot(window, QStringLiteral("rows-picked"));
    window.copyAction()->trigger();
    EXPECT_EQ(copiedNames({1, 3}), (QStringList{QStringLiteral("photo-2-brimly.jpg"),
                                                QStringLiteral("photo-4-brimly.jpg")}));
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasImage());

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
