// SPDX-License-Identifier: GPL-3.0-or-later
// The crop editor: frame geometry, the slider's axis, dragging and its limits, confirming and
// cancelling, a preview that fails, and the sheet as the window opens it.
#include "core_text.h"
#include "window_test_support.h"

#include "batch_workspace.h"
#include "content_view.h"
#include "crop_editor.h"
#include "main_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace brimly::window_test {
namespace {

// The crop calculations are checked first as plain functions, then a CropEditor on its own, and
// last the editor as the main window opens it. The CropEditorTest helpers write a picture, build
// an editor on it and wait until loading ends. Tests then send mouse and key events and read back
// the position, which the frame, the slider and the buttons all change. A position reaches the
// fixture's list only through the callback given to the editor, so the length of that list tells
// confirming from cancelling. CropSheetTest checks the same result in the model's items instead.
TEST(CropGeometry, FrameIsTheLargestRectangleOfTheTargetRatioInsideThePicture) {
    struct Case {
        QSizeF image;
        qreal ratio;
        CropPosition position;
        QRectF picture;
        QRectF frame;
    };
    // The picture is fitted into this area and centred. For 1600x1200 the scale is min(512/1600,
    // 280/1200) = 0.2333, giving 373.33x280 with (512 - 373.33) / 2 = 69.33 left on each side. A
    // square frame is then 280 wide, so the slack is 93.33, and position 1 puts its left edge at
    // 69.33 + 93.33 = 162.67.
    const QSizeF area(512, 280);
    const Case cases[] = {
        // Wider than the target: the frame moves sideways over the picture's full height.
        {{1600, 1200}, 1.0, {0, 0.5}, {69.33, 0, 373.33, 280}, {69.33, 0, 280, 280}},
        {{1600, 1200}, 1.0, {1, 0.5}, {69.33, 0, 373.33, 280}, {162.67, 0, 280, 280}},
        // Taller: it moves up and down.
        {{1200, 1600}, 1.0, {0.5, 1}, {151, 0, 210, 280}, {151, 70, 210, 210}},
        // The same shape: no slack on either axis.
        {{1500, 1000}, 1.5, {0.2, 0.9}, {46, 0, 420, 280}, {46, 0, 420, 280}},
        // A small preview is scaled up to fill the area.
        {{100, 50}, 0.5, {0.5, 0.5}, {0, 12, 512, 256}, {192, 12, 128, 256}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.image.width() << "x" << c.image.height() << " ratio " << c.ratio);
        const CropArea::Geometry g = CropArea::computeGeometry(area, c.image, c.ratio, c.position);
        // The expected numbers are rounded to two decimals, hence the tolerance of 0.01 here and
        // below.
        EXPECT_NEAR(g.picture.x(), c.picture.x(), 0.01);
        EXPECT_NEAR(g.picture.y(), c.picture.y(), 0.01);
        EXPECT_NEAR(g.picture.width(), c.picture.width(), 0.01);
        EXPECT_NEAR(g.picture.height(), c.picture.height(), 0.01);
        EXPECT_NEAR(g.frame.x(), c.frame.x(), 0.01);
        EXPECT_NEAR(g.frame.y(), c.frame.y(), 0.01);
        EXPECT_NEAR(g.frame.width(), c.frame.width(), 0.01);
        EXPECT_NEAR(g.frame.height(), c.frame.height(), 0.01);
        // The picture is widened by a hair because a frame flush with an edge may stick out by a
        // rounding error, which contains() would refuse.
        EXPECT_TRUE(g.picture.adjusted(-0.01, -0.01, 0.01, 0.01).contains(g.frame));
    }
}

TEST(CropGeometry, SliderAxisFollowsTheRatiosWithATolerance) {
    using Axis = CropEditor::Axis;
    // The picture's ratio comes first and the target's second: 1.33 against 1.0 is too wide, so
    // there is slack to the left and right only.
    EXPECT_EQ(CropEditor::axisFor(4000.0 / 3000.0, 1.0), Axis::Horizontal);
    EXPECT_EQ(CropEditor::axisFor(3000.0 / 4000.0, 1.0), Axis::Vertical);
    // These four values pin the tolerance between 0.0009 and 0.0011 on both sides of the target.
    // With a target of 1.0 they don't tell an absolute tolerance from a relative one.
    EXPECT_EQ(CropEditor::axisFor(1.0009, 1.0), Axis::None);
    EXPECT_EQ(CropEditor::axisFor(0.9991, 1.0), Axis::None);
    EXPECT_EQ(CropEditor::axisFor(1.0011, 1.0), Axis::Horizontal);
    EXPECT_EQ(CropEditor::axisFor(0.9989, 1.0), Axis::Vertical);
}

class CropEditorTest : public ::testing::Test {
  protected:
    // Writes a real file of the given size, since the editor loads its preview from disk. The crop
    // stored in the item is the position the editor starts from.
    ImageItem photo(const std::string& name, int width, int height,
                    CropPosition crop = CropPosition::center) {
        const auto path = dir / name;
        test::writePhoto(path, width, height);
        ImageItem item(qpath(path));
        item.crop = crop;
        return item;
    }

    /// Opens an editor and waits for its preview.
    std::unique_ptr<CropEditor> open(const ImageItem& item, qint64 width, qint64 height) {
        // The callback holds a pointer to the fixture, so the editor must not outlive it. The
        // tests keep the editor in a local variable, which is gone before the fixture is.
        auto editor = std::make_unique<CropEditor>(
            item, width, height, FitEngine::standard().preview,
            [this](const CropPosition& position) { applied.push_back(position); });
        editor->show();
        // A function that returns a value can't use the ASSERT macros. After a timeout the editor
        // is still returned and the test goes on with a recorded failure.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
        // Loading also ends when the preview fails, so a broken file passes this wait as well; a
        // test that needs a picture has to check for it.
        EXPECT_TRUE(waitFor([&] { return !editor->isLoading(); }));
        return editor;
    }

    // Delivers the event straight to the widget and returns once it is handled, so no waiting is
    // needed afterwards. The last argument is the set of buttons held after the event: left for a
    // press or a move, none for a release.
    static void mouse(QWidget* target, QEvent::Type type, QPointF point, Qt::MouseButtons buttons) {
        QMouseEvent event(type, point, target->mapToGlobal(point), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
    /// Presses on the frame's centre and moves by each offset in turn; releases after the last.
    static void drag(CropArea* area, std::initializer_list<QPointF> offsets) {
        // The start is read once, before the frame moves. Each offset therefore counts from the
        // point of the press and not from the previous offset: {20, 0} followed by {3000, 40} ends
        // 3000 to the right, not 3020.
        const QPointF start = area->geometry().frame.center();
        mouse(area, QEvent::MouseButtonPress, start, Qt::LeftButton);
        for (const QPointF& offset : offsets)
            mouse(area, QEvent::MouseMove, start + offset, Qt::LeftButton);
        // Releases where the last move ended. The list must hold at least one offset, or there is
        // no last element to read.
        mouse(area, QEvent::MouseButtonRelease, start + *(offsets.end() - 1), Qt::NoButton);
    }

    test::TempDir dir;
    // Gets one entry for each call of the editor's callback, so it stays empty as long as nothing
    // was confirmed.
    std::vector<CropPosition> applied;
};

TEST_F(CropEditorTest, WideImageSlidesSidewaysAndTheFrameStopsAtThePicturesEdges) {
    auto editor = open(photo("wide.jpg", 4000, 3000), 1000, 1000);
    ASSERT_FALSE(editor->area()->image().isNull());
    // The preview is a reduced copy: the longer side of the 4000x3000 photo may be at most 1600
    // pixels.
    EXPECT_LE(std::max(editor->area()->image().width(), editor->area()->image().height()), 1600);
    EXPECT_EQ(editor->width(), 560);
    EXPECT_EQ(editor->area()->height(), 280);
    EXPECT_EQ(editor->axis(), CropEditor::Axis::Horizontal);
    EXPECT_TRUE(editor->slider()->isVisible());
    EXPECT_EQ(editor->slider()->accessibleName(), QStringLiteral("Horizontal crop position"));
    EXPECT_FALSE(editor->note()->isVisible());
    EXPECT_TRUE(editor->useButton()->isEnabled());
    EXPECT_EQ(editor->subtitle()->text(), QStringLiteral("1000 × 1000 px · wide.jpg"));
    // The words at the slider's ends are whole; the slider takes what is left.
    for (QLabel* label : editor->slider()->parentWidget()->findChildren<QLabel*>()) {
        // Hidden labels are skipped, as their width says nothing about the layout the user sees.
        if (label->isVisible()) {
            SCOPED_TRACE(label->text().toStdString());
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        }
    }

    CropArea* area = editor->area();
    // Less than the drag distance: nothing moves.
    drag(area, {{6, 0}});
    EXPECT_EQ(editor->position(), CropPosition::center);
    // Far past the right edge: flush right, never beyond; the slider follows.
    drag(area, {{20, 0}, {3000, 40}});
    EXPECT_EQ(editor->position(), CropPosition(1, 0.5));
    EXPECT_EQ(editor->slider()->value(), editor->slider()->maximum());
    const CropArea::Geometry g = area->geometry();
    EXPECT_NEAR(g.frame.right(), g.picture.right(), 0.01);
    // Back past the left edge.
    drag(area, {{-3000, 0}});
    EXPECT_EQ(editor->position(), CropPosition(0, 0.5));
    // A drag keeps the frame under the pointer: half the slack moves it half way.
    drag(area, {{20, 0}, {area->geometry().slackX / 2, 0}});
    EXPECT_NEAR(editor->position().x, 0.5, 1e-9);

    // The slider counts in thousandths of the slack: 250 stands for 0.25.
    editor->slider()->setValue(250);
    EXPECT_NEAR(editor->position().x, 0.25, 1e-9);
    QTest::mouseClick(editor->centerButton(), Qt::LeftButton);
    EXPECT_EQ(editor->position(), CropPosition::center);
    editor->slider()->setValue(800);
    QTest::mouseClick(editor->useButton(), Qt::LeftButton);
    // Exactly one entry shows that the drags, the slider and the centre button changed the editor
    // alone, and that only the confirmation called back.
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_NEAR(applied[0].x, 0.8, 1e-9);
    EXPECT_EQ(applied[0].y, 0.5);
    EXPECT_EQ(editor->result(), QDialog::Accepted);
}

TEST_F(CropEditorTest, KeysMoveTheFrameAndTheSliderInWholePercents) {
    auto editor = open(photo("wide.jpg", 4000, 3000), 1000, 1000);
    CropArea* area = editor->area();
    QSlider* slider = editor->slider();
    // The hint is looked up as a plain QWidget and read through its text property, so the test
    // does not depend on its class.
    EXPECT_EQ(editor->findChild<QWidget*>(QStringLiteral("cropHint"))->property("text").toString(),
              CropEditor::sliderHint());

    // The slider: 1 % per arrow, 10 % per page.
    slider->setFocus(Qt::TabFocusReason);
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_NEAR(editor->position().x, 0.51, 1e-9);
    QTest::keyClick(slider, Qt::Key_PageUp);
    EXPECT_NEAR(editor->position().x, 0.61, 1e-9);

    // The frame itself takes the focus and moves along its one free axis with any arrow.
    area->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(area->hasFocus());
    struct Case {
        Qt::Key key;
        double x;
    };
    // The steps add up from the 0.61 the slider left: Left gives 0.60, Down 0.61, PageDown 0.71,
    // Up 0.70 and PageUp 0.60. On the frame PageDown moves forward and PageUp back, whereas PageUp
    // on the slider above moved forward.
    for (const Case& c :
         {Case{Qt::Key_Left, 0.60}, Case{Qt::Key_Down, 0.61}, Case{Qt::Key_PageDown, 0.71},
          Case{Qt::Key_Up, 0.70}, Case{Qt::Key_PageUp, 0.60}}) {
        QTest::keyClick(area, c.key);
        EXPECT_NEAR(editor->position().x, c.x, 1e-9) << QTest::toString(c.key);
        EXPECT_EQ(editor->position().y, 0.5);
    }
    // From 0.60 four pages are enough to reach 1.0; the other eight must leave it there. The
    // comparison below is exact, as the position has to end on the limit itself and not near it.
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(area, Qt::Key_PageDown);
    EXPECT_EQ(editor->position().x, 1.0) << "never past the picture's edge";
    EXPECT_EQ(slider->value(), slider->maximum());
    screenshot(*editor, QStringLiteral("crop-frame-focused"));
    QTest::keyClick(editor.get(), Qt::Key_Return);
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].x, 1.0);
}

TEST_F(CropEditorTest, TallImageSlidesVerticallyAndCancelKeepsTheOldCrop) {
    // 3000x4000 is narrower than the square target, so only y is free. The stored 0.2 must show up
    // at once as 200 on the slider.
    auto editor = open(photo("tall.jpg", 3000, 4000, CropPosition(0.5, 0.2)), 1000, 1000);
    EXPECT_EQ(editor->axis(), CropEditor::Axis::Vertical);
    EXPECT_EQ(editor->slider()->accessibleName(), QStringLiteral("Vertical crop position"));
    EXPECT_EQ(editor->position(), CropPosition(0.5, 0.2));
    EXPECT_EQ(editor->slider()->value(), 200);
    drag(editor->area(), {{0, 20}, {0, 5000}});
    EXPECT_EQ(editor->position(), CropPosition(0.5, 1));
    QTest::keyClick(editor.get(), Qt::Key_Escape);
    EXPECT_EQ(editor->result(), QDialog::Rejected);
    // The drag had already moved the editor's own position to 1. Cancelling must drop that change
    // without calling back.
    EXPECT_TRUE(applied.empty());
}

TEST_F(CropEditorTest, MatchingShapeShowsTheNoteAndDraggingCentres) {
    // 1500/1000 and 1200/800 are both 1.5, so there is no slack. The stored crop is off centre on
    // purpose, to show that the drag below resets it.
    auto editor = open(photo("same.jpg", 1500, 1000, CropPosition(0.1, 0.9)), 1200, 800);
    EXPECT_EQ(editor->axis(), CropEditor::Axis::None);
    EXPECT_FALSE(editor->slider()->isVisible());
    EXPECT_TRUE(editor->note()->isVisible());
    EXPECT_EQ(
        editor->note()->text(),
        QStringLiteral("This image already has the requested shape. The whole image is included."));
    // Nothing to slide: the hint does not mention a slider, and the keys move nothing.
    EXPECT_EQ(editor->findChild<QWidget*>(QStringLiteral("cropHint"))->property("text").toString(),
              CropEditor::fixedHint());
    drag(editor->area(), {{30, 30}});
    EXPECT_EQ(editor->position(), CropPosition::center);
    editor->area()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(editor->area(), Qt::Key_Right);
    EXPECT_EQ(editor->position(), CropPosition::center);
    QTest::keyClick(editor.get(), Qt::Key_Return); // the default button
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0], CropPosition::center);
}

TEST_F(CropEditorTest, PreviewThatFailsShowsTheReasonAndKeepsUseCropDisabled) {
    const auto broken = dir / "broken.jpg";
    // The file exists and can be opened, but its content can't be decoded, which leads to the
    // unreadable error rather than one for a missing file.
    test::writeFile(broken, std::string("not an image"));
    ImageItem item(qpath(broken));
    auto editor = open(item, 800, 600);
    EXPECT_EQ(editor->area()->error(),
              QString::fromUtf8(errorDescription(FitError::Kind::unreadable).data()));
    EXPECT_FALSE(editor->useButton()->isEnabled());
    EXPECT_FALSE(editor->sliderRow()->isVisible());
    EXPECT_TRUE(editor->centerButton()->isEnabled());
    // Return would confirm through the default button. With that button disabled it must neither
    // call back nor close the editor, so cancelling remains the way out.
    QTest::keyClick(editor.get(), Qt::Key_Return);
    EXPECT_TRUE(applied.empty());
    EXPECT_TRUE(editor->isVisible());
    QTest::mouseClick(editor->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(editor->result(), QDialog::Rejected);
}

class CropSheetTest : public ::testing::Test, public ModelFixture {
  protected:
    // The base classes are built before the members, so the model already exists when the window
    // receives it. On the way down the window goes first, while the model is still there.
    CropSheetTest() : window(model(), AppLinks{}) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    MainWindow window;
};

TEST_F(CropSheetTest, AdjustCropOpensTheSheetAndUseCropMovesThatImagesCrop) {
    // 1080x1350 is a ratio of 0.8 and the photos are 2400x1600, a ratio of 1.5, so the editor must
    // offer the horizontal axis.
    model().setExactPixels(true);
    model().setPixelWidth(QStringLiteral("1080"));
    model().setPixelHeight(QStringLiteral("1350"));
    model().settingsChanged();
    addAndWait(fileUrls(photos(2, 2400, 1600, "beach")));
    QPushButton* adjust = window.content()->workspace()->previewCard()->cropButton();
    ASSERT_TRUE(adjust->isVisible());
    ASSERT_TRUE(adjust->isEnabled());
    QTest::mouseClick(adjust, Qt::LeftButton);

    CropEditor* editor = window.content()->cropEditor();
    ASSERT_NE(editor, nullptr);
    // The content view holds the item being cropped for as long as the sheet is open and clears it
    // on confirming and on cancelling alike.
    ASSERT_TRUE(window.content()->cropItem().has_value());
    EXPECT_EQ(window.content()->cropItem()->id, model().items()[0].id);
    EXPECT_TRUE(editor->isModal());
    EXPECT_EQ(editor->subtitle()->text(), QStringLiteral("1080 × 1350 px · beach-1.jpg"));
    ASSERT_TRUE(waitFor([&] { return !editor->isLoading(); }));
    EXPECT_EQ(editor->axis(), CropEditor::Axis::Horizontal);
    editor->slider()->setValue(300);
    screenshot(*editor, QStringLiteral("crop-editor"));

    QTest::mouseClick(editor->useButton(), Qt::LeftButton);
    EXPECT_FALSE(window.content()->cropItem().has_value());
    // The slider's 300 arrives in the model as 0.3, and only in the item the sheet was opened for;
    // the second photo keeps its centred crop.
    EXPECT_NEAR(model().items()[0].crop.x, 0.3, 1e-9);
    EXPECT_EQ(model().items()[1].crop, CropPosition::center);
    EXPECT_EQ(model().items()[0].state, QStringLiteral("Crop adjusted · ready to fit"));
    EXPECT_EQ(*model().message(),
              QStringLiteral("Crop updated for this image. Fit it again to check the export."));
}

TEST_F(CropSheetTest, SideThatIsNotANumberGivesTheEditor600) {
    model().setExactPixels(true);
    // Text that is no number falls back to 600, while a plus sign and leading zeros are accepted:
    // +0480 is read as 480.
    model().setPixelWidth(QStringLiteral("abc"));
    model().setPixelHeight(QStringLiteral("+0480"));
    addAndWait(fileUrls(photos(1)));
    // Opens the sheet directly instead of clicking the card's button, so the test does not depend
    // on whether that button is enabled for such a width.
    window.content()->openCropEditor(model().items()[0]);
    CropEditor* editor = window.content()->cropEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->subtitle()->text(), QStringLiteral("600 × 480 px · photo-1.jpg"));
    editor->reject();
    EXPECT_FALSE(window.content()->cropItem().has_value());
    EXPECT_EQ(model().items()[0].crop, CropPosition::center);
}

} // namespace
} // namespace brimly::window_test
