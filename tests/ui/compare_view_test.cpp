// SPDX-License-Identifier: GPL-3.0-or-later
// The compare view driven through its widgets: opening and closing it from the preview card,
// the zoom steps, the locked pan, the divider, the flicker key, the worst part, moving through
// the batch and a refit, at scale 1 and 2.
#include "window_test_support.h"

#include "batch_workspace.h"
#include "bounded_preview.h"
#include "compare_view.h"
#include "content_view.h"
#include "image_list.h"
#include "jpeg_quality.h"
#include "main_window.h"
#include "palette.h"
#include "path_conversion.h"
#include "view_text.h"
#include "working_folder.h"

#include <QLabel>
#include <QPushButton>

#include <QScreen>
#include <QTest>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

namespace brimly::window_test {
namespace {

// The screen of the given device pixel ratio, if the platform has one.
QScreen* screenAtScale(qreal ratio) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() == ratio && screen->geometry().width() >= 900)
            return screen;
    }
    return nullptr;
}

// The colour at `at` (in logical pixels) of a screenshot at any scale.
QColor colourAt(const QImage& picture, QPointF at) {
    return QColor(picture.pixel((at * picture.devicePixelRatio()).toPoint()));
}

// The largest difference of two colours in one channel.
int distance(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

// A source of pictures that always gives this pair, whatever detail is asked for.
CompareLoader::Load fixedPair(const QImage& original, const QImage& copy) {
    return [original, copy](const CompareRequest& request, std::stop_token, const PictureDetail&) {
        ComparePictures pictures;
        pictures.id = request.id;
        pictures.digest = request.copy.digest;
        pictures.copyWidth = copy.width();
        pictures.copyHeight = copy.height();
        pictures.copy = copy;
        pictures.original = original;
        pictures.sourceWidth = original.width();
        pictures.sourceHeight = original.height();
        return pictures;
    };
}

class CompareTest : public ::testing::Test, public ModelFixture {
  protected:
    /// A window with `count` photos fitted (re-encoded, so that each copy has a quality).
    void openWindow(int count, qreal ratio = 1, int width = 1200, int height = 800) {
        QScreen* screen = screenAtScale(ratio);
        ASSERT_NE(screen, nullptr) << "no screen at scale " << ratio;
        window = std::make_unique<MainWindow>(model(), AppLinks{});
        window->setScreen(screen);
        window->move(screen->geometry().topLeft());
        window->resize(1100, 760);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        model().chooseReencode(true);
        addAndWait(fileUrls(photos(count, width, height)));
        fitAndWait();
        ASSERT_EQ(model().readyCount(), count);
        QCoreApplication::processEvents();
    }

    BatchWorkspace& workspace() { return *window->content()->workspace(); }
    CompareView& view() { return *workspace().compareView(); }
    CompareCanvas& canvas() { return *view().canvas(); }

    /// Opens the view from the card's button and waits for its pictures.
    void openCompare() {
        QTest::mouseClick(workspace().previewCard()->compareButton(), Qt::LeftButton);
        ASSERT_TRUE(view().isVisible());
        waitForPictures();
    }
    void waitForPictures() {
        ASSERT_TRUE(waitFor([&] {
            return !view().isLoading() && view().pictures().id == model().current()->id &&
                   !view().pictures().copy.isNull();
        }));
        QCoreApplication::processEvents();
    }

    std::unique_ptr<MainWindow> window;
};

TEST_F(CompareTest, OpensFromTheCardShowsTheSavedBytesAndCloses) {
    openWindow(2);
    const ImageItem first = model().items()[0];
    PreviewCard& card = *workspace().previewCard();
    EXPECT_TRUE(card.compareButton()->isVisible());
    openCompare();

    // The copy at its own size, the original drawn at the copy's.
    const ComparePictures& shown = view().pictures();
    EXPECT_EQ(shown.copy.size(),
              QSize(int(first.output.result.width), int(first.output.result.height)));
    EXPECT_EQ(shown.original.size(), shown.copy.size());
    const auto bytes = test::readFile(toPath(*first.output.path));
    EXPECT_EQ(view().copyFacts()->text(), QStringLiteral("%1 × %2 · JPG · %3 ≤ 1 MB · quality %4")
                                              .arg(first.output.result.width)
                                              .arg(first.output.result.height)
                                              .arg(byteCountText(first.output.bytes))
                                              .arg(jpegQuality(bytes)));
    EXPECT_EQ(view().originalFacts()->text(), QStringLiteral("Original · ") +
                                                  byteCountText(first.inputBytes) +
                                                  QStringLiteral(" · 1200 × 800"));
    screenshot(*window, QStringLiteral("compare-split"));

    // Esc closes it and lets its pictures go.
    QTest::keyClick(&view(), Qt::Key_Escape);
    EXPECT_FALSE(view().isVisible());
    EXPECT_TRUE(view().pictures().copy.isNull());

    // A double-click on the preview and Space in the list open it as well.
    QTest::mouseDClick(card.preview(), Qt::LeftButton);
    EXPECT_TRUE(view().isVisible());
    QTest::keyClick(&view(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return workspace().imageList()->row(0) != nullptr; }));
    QWidget* row = workspace().imageList()->row(0)->selectButton();
    row->setFocus();
    QTest::keyClick(row, Qt::Key_Space);
    EXPECT_TRUE(view().isVisible());
    QTest::keyClick(&view(), Qt::Key_Escape);

    // The copy shown is the one a save gives: bytes changed in the working folder since they
    // were verified are refused, not shown.
    auto changed = bytes;
    changed[changed.size() / 2] ^= 0x55;
    test::writeFile(toPath(*first.output.path), changed);
    QTest::mouseClick(card.compareButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !view().isLoading(); }));
    EXPECT_TRUE(view().pictures().copy.isNull());
    EXPECT_TRUE(view().pictures().error.has_value());
}

TEST_F(CompareTest, ZoomStepsAndThePanLockedBetweenTheSides) {
    openWindow(1);
    openCompare();
    const QSizeF picture(view().pictures().copy.size());
    const QRectF area = canvas().sideArea(0);
    EXPECT_EQ(view().zoom(), CompareView::fitZoom);
    EXPECT_DOUBLE_EQ(canvas().scale(),
                     std::min(area.width() / picture.width(), area.height() / picture.height()));
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        int zoom;
    };
    const Step steps[] = {
        {Qt::Key_2, Qt::NoModifier, 2},          {Qt::Key_4, Qt::NoModifier, 4},
        {Qt::Key_1, Qt::NoModifier, 1},          {Qt::Key_0, Qt::NoModifier, 0},
        {Qt::Key_Equal, Qt::ControlModifier, 1}, {Qt::Key_Equal, Qt::ControlModifier, 2},
        {Qt::Key_Minus, Qt::ControlModifier, 1}, {Qt::Key_Minus, Qt::ControlModifier, 0},
        {Qt::Key_Minus, Qt::ControlModifier, 0},
    };
    for (const Step& step : steps) {
        QTest::keyClick(&view(), Qt::Key(step.key), step.modifiers);
        EXPECT_EQ(view().zoom(), step.zoom) << step.key;
        if (step.zoom != CompareView::fitZoom) {
            EXPECT_DOUBLE_EQ(canvas().scale(), step.zoom);
        }
    }
    // Ctrl+wheel steps too; a plain wheel pans.
    QWheelEvent wheel(QPointF(100, 100), canvas().mapToGlobal(QPointF(100, 100)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&canvas(), &wheel);
    EXPECT_EQ(view().zoom(), 1);

    // Side by side at 200 %: a drag on either side moves both by the same.
    QTest::keyClick(&view(), Qt::Key_S);
    EXPECT_EQ(view().layout(), CompareView::Layout::SideBySide);
    QTest::keyClick(&view(), Qt::Key_2);
    const QRectF left = canvas().pictureRect(0);
    const QRectF right = canvas().pictureRect(1);
    EXPECT_DOUBLE_EQ(left.top(), right.top());
    EXPECT_DOUBLE_EQ(left.left() - canvas().sideArea(0).left(),
                     right.left() - canvas().sideArea(1).left());
    const QPoint from = canvas().sideArea(1).center().toPoint();
    QTest::mousePress(&canvas(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(&canvas(), from + QPoint(-60, -40));
    QTest::mouseRelease(&canvas(), Qt::LeftButton, Qt::NoModifier, from + QPoint(-60, -40));
    EXPECT_DOUBLE_EQ(canvas().pictureRect(0).left() - left.left(), -60);
    EXPECT_DOUBLE_EQ(canvas().pictureRect(1).left() - right.left(), -60);
    EXPECT_DOUBLE_EQ(canvas().pictureRect(0).top() - left.top(), -40);
    EXPECT_DOUBLE_EQ(canvas().pictureRect(1).top() - right.top(), -40);
    screenshot(*window, QStringLiteral("compare-side-by-side-200"));

    // The pan stays within the picture.
    view().setCenter(QPointF(-3, 7));
    EXPECT_DOUBLE_EQ(canvas().pictureRect(1).left(), canvas().sideArea(1).left());
    EXPECT_DOUBLE_EQ(canvas().pictureRect(1).bottom(), canvas().sideArea(1).bottom());
}

TEST_F(CompareTest, TheDividerFollowsTheMouseAndTheKeys) {
    openWindow(1);
    openCompare();
    ASSERT_EQ(view().layout(), CompareView::Layout::Split);
    const int y = canvas().height() / 3;
    const int middle = int(canvas().dividerX());
    QTest::mousePress(&canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(middle + 3, y));
    QTest::mouseMove(&canvas(), QPoint(canvas().width() / 4, y));
    QTest::mouseRelease(&canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(canvas().width() / 4, y));
    EXPECT_NEAR(view().divider(), 0.25, 0.01);
    struct Press {
        int key;
        Qt::KeyboardModifiers modifiers;
        double divider;
    };
    const Press presses[] = {{Qt::Key_BracketLeft, Qt::NoModifier, 0.20},
                             {Qt::Key_BracketRight, Qt::NoModifier, 0.25},
                             {Qt::Key_Right, Qt::ShiftModifier, 0.30},
                             {Qt::Key_Left, Qt::ShiftModifier, 0.25}};
    const double start = view().divider();
    for (const Press& press : presses) {
        QTest::keyClick(&view(), Qt::Key(press.key), press.modifiers);
        EXPECT_NEAR(view().divider(), press.divider + (start - 0.25), 1e-9) << press.key;
    }
    // A press away from the divider pans instead of moving it.
    const double before = view().divider();
    QTest::mousePress(&canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(canvas().width() - 30, y));
    QTest::mouseMove(&canvas(), QPoint(canvas().width() - 80, y));
    QTest::mouseRelease(&canvas(), Qt::LeftButton, Qt::NoModifier,
                        QPoint(canvas().width() - 80, y));
    EXPECT_DOUBLE_EQ(view().divider(), before);
    // The ends are as far as it goes.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(&view(), Qt::Key_BracketLeft);
    EXPECT_DOUBLE_EQ(view().divider(), 0.0);
}

// A crafted pair whose only difference is one tile: "Show the worst part" brings that tile to
// the middle of the view at 100 %, the divider through it; holding O shows the original there.
TEST_F(CompareTest, TheWorstPartIsTheOnlyTileThatDiffers) {
    openWindow(1);
    QImage original(1024, 768, QImage::Format_RGB32);
    for (int y = 0; y < original.height(); ++y)
        for (int x = 0; x < original.width(); ++x)
            original.setPixel(x, y,
                              qRgb((x * 7 + y * 3) % 256, (x * 13 + y * 5) % 256, (x ^ y) % 256));
    QImage copy = original.copy();
    const QRect tile(9 * 64, 7 * 64, 64, 64); // column 9, row 7
    for (int y = tile.top(); y <= tile.bottom(); ++y)
        for (int x = tile.left(); x <= tile.right(); ++x)
            copy.setPixel(x, y, qRgb(40, 160, 90));
    CompareView crafted(model(), fixedPair(original, copy), &workspace());
    crafted.open();
    ASSERT_TRUE(waitFor([&] { return !crafted.differences().empty(); }));
    EXPECT_EQ(crafted.differences().worst(), 7 * crafted.differences().columns + 9);
    EXPECT_TRUE(crafted.worstButton()->isEnabled());
    QTest::mouseClick(crafted.worstButton(), Qt::LeftButton);
    EXPECT_EQ(crafted.zoom(), 1);
    CompareCanvas& canvas = *crafted.canvas();
    const QRectF shown = canvas.pictureRect(1);
    const QPointF tileCenter = shown.topLeft() + QPointF(tile.center()) + QPointF(0.5, 0.5);
    EXPECT_NEAR(tileCenter.x(), canvas.sideArea(1).center().x(), 1.0);
    EXPECT_NEAR(tileCenter.y(), canvas.sideArea(1).center().y(), 1.0);
    EXPECT_NEAR(canvas.dividerX(), tileCenter.x(), 1.0);
    QTest::keyClick(&crafted, Qt::Key_M);
    EXPECT_TRUE(crafted.showsMap());
    QImage picture = screenshot(crafted, QStringLiteral("compare-worst-part"));
    // The map shades the tile that differs and nothing else.
    const QRectF map = canvas.mapRect();
    ASSERT_FALSE(map.isEmpty());
    const auto inMap = [&](QPointF at) {
        return QColor(picture.pixel(canvas.mapTo(
            &crafted,
            (map.topLeft() + QPointF(at.x() / 1024 * map.width(), at.y() / 768 * map.height()))
                .toPoint())));
    };
    EXPECT_LE(distance(inMap(tile.center()), Palette::coral()), 40)
        << inMap(tile.center()).name().toStdString();
    EXPECT_LE(distance(inMap(QPointF(100, 100)), QColor(0xf4, 0xf3, 0xf6)), 12);
    const QPoint inCopy = canvas.mapTo(&crafted, (tileCenter + QPointF(16, 0)).toPoint());
    EXPECT_EQ(QColor(picture.pixel(inCopy)), QColor(40, 160, 90));

    // Holding O shows the original in the copy's place until it is let go.
    QTest::keyPress(&crafted, Qt::Key_O);
    EXPECT_TRUE(crafted.flickering());
    picture = screenshot(crafted, QStringLiteral("compare-flicker"));
    EXPECT_EQ(QColor(picture.pixel(inCopy)),
              QColor(original.pixel((tileCenter + QPointF(16, 0) - shown.topLeft()).toPoint())));
    QTest::keyRelease(&crafted, Qt::Key_O);
    EXPECT_FALSE(crafted.flickering());
}

TEST_F(CompareTest, ArrowsMoveThroughTheBatchAndARefitIsShownWhenItArrives) {
    openWindow(2);
    openCompare();
    const ImageItem first = model().items()[0];
    const ImageItem second = model().items()[1];
    QTest::keyClick(&view(), Qt::Key_2);
    QTest::keyClick(&view(), Qt::Key_Right);
    EXPECT_EQ(model().current()->id, second.id);
    waitForPictures();
    EXPECT_TRUE(view().isVisible());
    EXPECT_EQ(view().zoom(), 2);             // the zoom and place stay while moving on
    QTest::keyClick(&view(), Qt::Key_Right); // the last item stays
    EXPECT_EQ(model().current()->id, second.id);
    QTest::keyClick(&view(), Qt::Key_Left);
    EXPECT_EQ(model().current()->id, first.id);
    waitForPictures();

    // Another rule: the copy goes, the view says where the item stands, then shows the new copy.
    model().chooseMaxEdge(640);
    QCoreApplication::processEvents();
    EXPECT_TRUE(view().pictures().copy.isNull());
    fitAndWait();
    waitForPictures();
    EXPECT_EQ(view().pictures().copy.width(), 640);
    EXPECT_TRUE(view().originalFacts()->text().endsWith(
        QStringLiteral(" · 1200 × 800 · shown at 640 × 427")))
        << view().originalFacts()->text().toStdString();
    EXPECT_EQ(view().pictures().digest, model().current()->output.digest);
    EXPECT_NE(view().pictures().digest, first.output.digest);
}

// Right to left the original stands on the right, where a reader starts, in a split and side by
// side, its tag on its outer corner; the divider keys move the way they point on
// screen, the map of differences is over the copy, and the arrow pointing left leads on to the
// next image.
TEST_F(CompareTest, RightToLeftTheOriginalIsOnTheRight) {
    QApplication::setLayoutDirection(Qt::RightToLeft);
    struct Restore {
        ~Restore() { QApplication::setLayoutDirection(Qt::LeftToRight); }
    } restore;
    openWindow(2);
    QImage original(600, 400, QImage::Format_RGB32);
    original.fill(QColor(220, 40, 40));
    QImage copy(600, 400, QImage::Format_RGB32);
    copy.fill(QColor(40, 40, 220));
    CompareView crafted(model(), fixedPair(original, copy), &workspace());
    crafted.setGeometry(workspace().rect());
    crafted.open();
    ASSERT_TRUE(waitFor([&] { return !crafted.isLoading() && !crafted.pictures().copy.isNull(); }));
    QCoreApplication::processEvents();
    CompareCanvas& canvas = *crafted.canvas();
    ASSERT_TRUE(canvas.isRightToLeft());
    const auto colourAtX = [&](double x) {
        const QImage shot = canvas.grab().toImage();
        return colourAt(shot, QPointF(x, canvas.pictureRect(1).center().y()));
    };
    const double middle = canvas.width() / 2.0;
    for (const auto layout : {CompareView::Layout::Split, CompareView::Layout::SideBySide}) {
        SCOPED_TRACE(layout == CompareView::Layout::Split ? "split" : "side by side");
        crafted.setLayout(layout);
        QCoreApplication::processEvents();
        const QRectF right = canvas.pictureRect(0).intersected(canvas.sideArea(0));
        const QRectF left = canvas.pictureRect(1).intersected(canvas.sideArea(1));
        const double rightX = layout == CompareView::Layout::Split ? (middle + right.right()) / 2
                                                                   : right.center().x();
        const double leftX =
            layout == CompareView::Layout::Split ? (left.left() + middle) / 2 : left.center().x();
        EXPECT_LE(distance(colourAtX(rightX), QColor(220, 40, 40)), 12);
        EXPECT_LE(distance(colourAtX(leftX), QColor(40, 40, 220)), 12);
        EXPECT_GT(canvas.tagRect(0).left(), middle);
        EXPECT_LT(canvas.tagRect(1).right(), middle);
        screenshot(crafted, layout == CompareView::Layout::Split
                                ? QStringLiteral("compare-right-to-left-split")
                                : QStringLiteral("compare-right-to-left-side-by-side"));
    }
    // The map of differences is in the bottom corner over the copy.
    ASSERT_TRUE(waitFor([&] { return !crafted.differences().empty(); }));
    crafted.setShowsMap(true);
    EXPECT_LT(canvas.mapRect().right(), middle);

    crafted.setLayout(CompareView::Layout::Split);
    const double divider = crafted.divider();
    QTest::keyClick(&crafted, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_GT(crafted.divider(), divider);

    const ImageItem first = model().items()[0];
    const ImageItem second = model().items()[1];
    model().setSelected(first.id);
    QTest::keyClick(&crafted, Qt::Key_Left);
    EXPECT_EQ(model().current()->id, second.id);
    QTest::keyClick(&crafted, Qt::Key_Right);
    EXPECT_EQ(model().current()->id, first.id);
}

// At scale 2, 100 % is one copy pixel to one device pixel: half a logical pixel.
TEST_F(CompareTest, OneHundredPercentIsOneDevicePixelAtScaleTwo) {
    if (!screenAtScale(2))
        GTEST_SKIP() << "the platform has no screen at scale 2";
    openWindow(1, 2);
    openCompare();
    ASSERT_DOUBLE_EQ(canvas().devicePixelRatioF(), 2.0);
    screenshot(*window, QStringLiteral("compare-split-scale2"));
    QTest::keyClick(&view(), Qt::Key_1);
    EXPECT_DOUBLE_EQ(canvas().scale(), 0.5);
    QTest::keyClick(&view(), Qt::Key_4);
    EXPECT_DOUBLE_EQ(canvas().scale(), 2.0);
    QTest::keyClick(&view(), Qt::Key_S);
    screenshot(*window, QStringLiteral("compare-side-by-side-400-scale2"));
}

// With a picture narrower than its side (side by side), the tags sit at the picture's top
// corners rather than over the margin, and stay inside the part in view when zoomed in. Ctrl+arrow
// keys and Up and Down move the place shown; plain Left and Right still move through the batch,
// Shift+Left and Shift+Right the divider.
void checkTagsAndKeyboardPan(CompareTest& test, CompareView& view, const QString& name) {
    CompareCanvas& canvas = *view.canvas();
    QTest::keyClick(&view, Qt::Key_S);
    ASSERT_EQ(view.zoom(), CompareView::fitZoom);
    for (int side = 0; side < 2; ++side) {
        const QRectF picture = canvas.pictureRect(side);
        const QRectF area = canvas.sideArea(side);
        ASSERT_GT(picture.top() - area.top(), 40) << "the picture is not letterboxed";
        const QRectF tag = canvas.tagRect(side);
        EXPECT_TRUE(picture.contains(tag)) << side;
        EXPECT_NEAR(tag.top() - picture.top(), 10, 0.5);
        EXPECT_NEAR(side == 0 ? tag.left() - picture.left() : picture.right() - tag.right(), 10,
                    0.5);
    }
    const QImage fitted = screenshot(view, name + QStringLiteral("-tags"));
    const QRectF tag = canvas.tagRect(1);
    EXPECT_GE(colourAt(fitted, canvas.mapTo(&view, QPointF(tag.left() + 4, tag.center().y())))
                  .lightness(),
              235);
    // The margin above the picture, where the tag stood before, is the canvas's own.
    const QPointF margin = canvas.mapTo(&view, canvas.sideArea(1).topRight() + QPointF(-30, 16));
    EXPECT_EQ(colourAt(fitted, margin), QColor(233, 232, 238));

    // Zoomed in to twice its size in points, the picture is larger than its side: the tags keep
    // to the side's corners, and the keys move the place shown by a fifth of the side.
    QTest::keyClick(&view, canvas.devicePixelRatioF() > 1 ? Qt::Key_4 : Qt::Key_2);
    view.setCenter(QPointF(0.5, 0.5));
    for (int side = 0; side < 2; ++side)
        EXPECT_TRUE(canvas.sideArea(side).contains(canvas.tagRect(side))) << side;
    const QSizeF shown = canvas.pictureSize() * canvas.scale();
    const QSizeF step(canvas.sideArea(0).width() * 0.2 / shown.width(),
                      canvas.sideArea(0).height() * 0.2 / shown.height());
    const std::optional<ImageItem> current = test.model().current();
    struct Press {
        int key;
        Qt::KeyboardModifiers modifiers;
        double across, down; // in steps
    };
    const Press presses[] = {
        {Qt::Key_Right, Qt::ControlModifier, 1, 0}, {Qt::Key_Down, Qt::NoModifier, 0, 1},
        {Qt::Key_Down, Qt::ControlModifier, 0, 1},  {Qt::Key_Left, Qt::ControlModifier, -1, 0},
        {Qt::Key_Up, Qt::NoModifier, 0, -1},        {Qt::Key_Right, Qt::ShiftModifier, 0, 0},
        {Qt::Key_Right, Qt::NoModifier, 0, 0},
    };
    for (const Press& press : presses) {
        const QPointF before = view.center();
        QTest::keyClick(&view, Qt::Key(press.key), press.modifiers);
        EXPECT_NEAR(view.center().x() - before.x(), press.across * step.width(), 1e-9) << press.key;
        EXPECT_NEAR(view.center().y() - before.y(), press.down * step.height(), 1e-9) << press.key;
    }
    EXPECT_EQ(test.model().current()->id, current->id); // the only item stays
    // The place stops at the picture's edge.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(canvas.pictureRect(1).top(), canvas.sideArea(1).top());
    screenshot(view, name + QStringLiteral("-panned"));
    // Fitted, there is nowhere to move.
    QTest::keyClick(&view, Qt::Key_0);
    QTest::keyClick(&view, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(view.center(), QPointF(0.5, 0.5));
}

TEST_F(CompareTest, TagsAtThePictureAndKeyboardPanAtScaleOne) {
    openWindow(1);
    openCompare();
    checkTagsAndKeyboardPan(*this, view(), QStringLiteral("compare"));
}

TEST_F(CompareTest, TagsAtThePictureAndKeyboardPanAtScaleTwo) {
    if (!screenAtScale(2))
        GTEST_SKIP() << "the platform has no screen at scale 2";
    openWindow(1, 2);
    openCompare();
    ASSERT_DOUBLE_EQ(canvas().devicePixelRatioF(), 2.0);
    checkTagsAndKeyboardPan(*this, view(), QStringLiteral("compare-scale2"));
}

// Zoomed in, the part in view comes first at full size and is drawn where it belongs; fitted, a
// first look at the size the picture is drawn in device pixels. The whole pair follows.
TEST_F(CompareTest, WhatIsInViewComesFirst) {
    openWindow(1, 1, 2400, 1600);
    QImage original(2400, 1600, QImage::Format_RGB32);
    for (int y = 0; y < original.height(); ++y)
        for (int x = 0; x < original.width(); ++x)
            original.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256 + y / 256) * 16));
    std::vector<PictureDetail> asked;
    std::mutex askedMutex;
    CompareView crafted(
        model(),
        [&](const CompareRequest& request, std::stop_token, const PictureDetail& detail) {
            {
                std::lock_guard lock(askedMutex);
                asked.push_back(detail);
            }
            ComparePictures pictures;
            pictures.id = request.id;
            pictures.digest = request.copy.digest;
            pictures.copyWidth = original.width();
            pictures.copyHeight = original.height();
            pictures.sourceWidth = original.width();
            pictures.sourceHeight = original.height();
            const PixelRect& r = detail.region;
            pictures.reduced = detail.firstLookEdge > 0;
            if (pictures.reduced) {
                pictures.copy = original.scaledToWidth(int(detail.firstLookEdge));
            } else if (!r.empty()) {
                pictures.region = QRect(int(r.x), int(r.y), int(r.width), int(r.height));
                pictures.copy = original.copy(pictures.region);
            } else {
                pictures.copy = original;
            }
            pictures.original = pictures.copy;
            if (!pictures.reduced && !r.empty())
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return pictures;
        },
        &workspace());
    crafted.setZoom(1);
    crafted.open();
    ASSERT_TRUE(waitFor([&] { return !crafted.pictures().copy.isNull(); }));
    CompareCanvas& canvas = *crafted.canvas();
    const ComparePictures first = crafted.pictures();
    ASSERT_FALSE(first.region.isEmpty());
    // The part in view and a margin, around the middle.
    const QRectF inView(QPointF(1200 - canvas.width() / 2.0, 800 - canvas.height() / 2.0),
                        QSizeF(canvas.size()));
    EXPECT_TRUE(QRectF(first.region).contains(inView));
    EXPECT_LT(first.region.width(), canvas.width() + 80);
    const QImage shown = screenshot(crafted, QStringLiteral("compare-part-in-view"));
    for (const QPointF at : {QPointF(0.3, 0.3), QPointF(0.7, 0.6)}) {
        const QPointF inCanvas(at.x() * canvas.width(), at.y() * canvas.height());
        const QPointF inPicture = inCanvas - canvas.pictureRect(1).topLeft();
        // Within the rounding of drawing at a fraction of a pixel.
        EXPECT_LE(distance(colourAt(shown, canvas.mapTo(&crafted, inCanvas)),
                           QColor(original.pixel(inPicture.toPoint()))),
                  2)
            << at.x();
    }
    ASSERT_TRUE(waitFor([&] { return crafted.pictures().isWhole() && !crafted.isLoading(); }));
    crafted.close();
    // Fitted: a first look as large as the picture is drawn.
    crafted.setZoom(CompareView::fitZoom);
    {
        std::lock_guard lock(askedMutex);
        asked.clear();
    }
    crafted.open();
    ASSERT_TRUE(waitFor([&] { return crafted.pictures().isWhole() && !crafted.isLoading(); }));
    ASSERT_EQ(asked.size(), 2u);
    // The copy's own size, whatever the crafted pictures say; within the pixel or two the facts
    // under the canvas may take from it once the pictures are in.
    const double width = double(model().current()->output.result.width);
    const double height = double(model().current()->output.result.height);
    const double edge =
        std::max(width, height) * std::min(canvas.width() / width, canvas.height() / height);
    EXPECT_NEAR(double(asked[0].firstLookEdge), edge, 0.01 * edge);
    EXPECT_EQ(asked[1].firstLookEdge, 0);
    EXPECT_TRUE(asked[1].region.empty());
}

// How many whole-size pictures are held at once, and the most ever.
struct Held {
    std::atomic<int> now{0};
    std::atomic<int> most{0};
    void add(int n) {
        const int value = now += n;
        int seen = most;
        while (value > seen && !most.compare_exchange_weak(seen, value)) {
        }
    }
};

// `image` as a picture over the same pixels that counts itself let go with its last copy.
QImage counted(const QImage& image, const std::shared_ptr<Held>& held) {
    using Kept = std::pair<QImage, std::shared_ptr<Held>>;
    auto* kept = new Kept(image, held);
    return QImage(
        image.constBits(), image.width(), image.height(), image.bytesPerLine(), image.format(),
        [](void* info) {
            auto* pair = static_cast<Kept*>(info);
            pair->second->add(-1);
            delete pair;
        },
        kept);
}

// Moving through the batch faster than the pictures decode never holds more than one whole
// pair: the next item's whole pair is decoded only once the last one is let go, also where a
// dropped decode still runs to its stop, and the differences are measured on the pair held.
TEST_F(CompareTest, NeverMoreThanOneWholePairHeld) {
    openWindow(3);
    auto held = std::make_shared<Held>();
    CompareView view(
        model(),
        [engine = model().engine(), held](const CompareRequest& request, std::stop_token stop,
                                          const PictureDetail& detail) {
            const bool whole = detail.firstLookEdge == 0 && detail.region.empty();
            if (whole)
                held->add(2);
            // As long as a large photo's decode takes, past any stop.
            std::this_thread::sleep_for(std::chrono::milliseconds(120));
            ComparePictures pictures = CompareLoader::loadWith(engine, request, stop, detail);
            if (!whole)
                return pictures;
            int let = 2;
            for (QImage* image : {&pictures.copy, &pictures.original}) {
                if (!image->isNull()) {
                    --let;
                    *image = counted(*image, held);
                }
            }
            held->add(-let);
            return pictures;
        },
        &workspace());
    view.open();
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left}) {
        QTest::qWait(60);
        QTest::keyClick(&view, key);
    }
    QTest::keyClick(&view, Qt::Key_Right);
    ASSERT_TRUE(waitFor([&] {
        return !view.isLoading() && view.pictures().isWhole() &&
               view.pictures().id == model().current()->id && !view.differences().empty();
    }));
    EXPECT_EQ(view.pictures().id, model().items()[1].id);
    EXPECT_GE(held->most.load(), 2);
    EXPECT_LE(held->most.load(), 2);
    view.close();
    EXPECT_EQ(held->now.load(), 0);
}

} // namespace
} // namespace brimly::window_test
