// SPDX-License-Identifier: GPL-3.0-or-later
// The sidebar's styles: SidebarChoice, the segmented control and SettingsCard.
#include "fonts.h"
#include "palette.h"
#include "settings_card.h"
#include "settings_label.h"
#include "sidebar_choice.h"
#include "sidebar_segmented_control.h"
#include "symbol_view.h"
#include "text_block.h"
#include "ui_test_support.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace brimly {
namespace {

using test::Backdrop;
using test::blend;
using test::colorDistance;
using test::screenshot;

// Paints the sidebar's widgets on a plain backdrop and compares single pixels and positions with
// values worked out in the tests. Each widget gets its state first, then a Backdrop with a fixed
// width, then a screenshot; a later change of state needs a new screenshot. Expected colours are
// built with blend() in the order in which the layers lie on each other, and small tolerances
// absorb rounding. The segmented control is also driven with mouse events and read through the
// accessibility interface.
const QColor white(255, 255, 255);

// The darkest pixel of a choice's label area.
QColor darkestLabelPixel(const Backdrop& backdrop, const QImage& image, const QWidget* choice) {
    // Starting from white means that an area with nothing darker gives white back, which the
    // callers' brightness check then rejects.
    QColor best(255, 255, 255);
    auto lightness = [](const QColor& c) { return c.red() + c.green() + c.blue(); };
    // Five rows are left out at the top and the bottom so that the border there is not taken for
    // text. The darkest pixel is the one least mixed with the background by the smoothing of the
    // glyph edges.
    for (int y = 5; y < choice->height() - 5; ++y)
        for (int x = 0; x < choice->width(); ++x) {
            const QColor c = backdrop.pixel(image, choice, QPoint(x, y));
            if (lightness(c) < lightness(best))
                best = c;
        }
    return best;
}

TEST(SidebarChoice, SegmentsChipsAndDisabledStatesPaintTheirBackgroundBorderAndLabel) {
    struct Case {
        const char* name;
        bool selected;
        bool filled;
        bool enabled;
        QColor backdrop;
        QColor fill;   // at the left end of the label row
        QColor border; // in the middle of the top edge
        bool violetLabel;
    };
    const QColor& violet = SidebarPalette::violet();
    const QColor& inset = SidebarPalette::inset();
    // The tint is 9 % violet on white, and the border lays 15 % violet on that tint, not on white.
    // The border's share of violet is therefore 1 - 0.91 × 0.85, about 23 %.
    const QColor chip = blend(white, violet, 0.09);
    const QColor chipBorder = blend(chip, violet, 0.15);
    // Unselected choices expect the backdrop's own colour for fill and border, so they must paint
    // neither. For disabled ones the finished colour is blended onto the backdrop at 45 %, as the
    // whole choice fades and not just its label.
    const Case cases[] = {
        {"segment_selected", true, true, true, inset, white, white, true},
        {"segment_unselected", false, true, true, inset, inset, inset, false},
        {"chip_selected", true, false, true, white, chip, chipBorder, true},
        {"chip_unselected", false, false, true, white, white, white, false},
        {"segment_selected_disabled", true, true, false, inset, blend(inset, white, 0.45),
         blend(inset, white, 0.45), true},
        {"chip_selected_disabled", true, false, false, white, blend(white, chip, 0.45),
         blend(white, chipBorder, 0.45), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* choice = new SidebarChoice(QStringLiteral("Flexible"), c.filled);
        choice->setSelected(c.selected);
        choice->setEnabled(c.enabled);
        // The margin of 6 on both sides is part of the fitted width, so 160 leaves 148 for the
        // choice.
        Backdrop backdrop(choice, c.backdrop, 6);
        backdrop.fitWidth(160);
        const QImage image = screenshot(backdrop, QStringLiteral("sidebar_choice_") + c.name);

        EXPECT_EQ(choice->width(), 160 - 12); // full width
        // The height follows the DemiBold font even when the label is Medium, so selecting a
        // choice does not make its row jump.
        EXPECT_EQ(choice->height(), QFontMetrics(systemFont(10, QFont::DemiBold)).height() + 10);
        EXPECT_EQ(choice->isChecked(), c.selected);
        EXPECT_EQ(choice->font().weight(), c.selected ? QFont::DemiBold : QFont::Medium);

        const int midY = choice->height() / 2;
        // Three pixels from the left edge lies inside the choice but before its label, so the
        // plain fill is read.
        EXPECT_COLOR_NEAR(backdrop.pixel(image, choice, QPoint(3, midY)), c.fill, 2);
        EXPECT_COLOR_NEAR(backdrop.pixel(image, choice, QPoint(choice->width() / 2, 0)), c.border,
                          2);
        // A negative x lies in the margin beside the choice, where none of its paint may spill.
        EXPECT_COLOR_NEAR(backdrop.pixel(image, choice, QPoint(-3, midY)), c.backdrop, 1);

        // Violet labels are strongly blue; the secondary grey is nearly neutral.
        const QColor label = darkestLabelPixel(backdrop, image, choice);
        const int blueOverGreen = label.blue() - label.green();
        // The channels must average below 215. This makes sure that a label was painted at all,
        // since the empty background is lighter.
        EXPECT_LT(label.red() + label.green() + label.blue(), 3 * 215);
        if (c.violetLabel) {
            // Fading shrinks the gap between blue and green along with the rest: 80 × 0.45 is 36,
            // which the lower limit of 35 for disabled labels still admits.
            EXPECT_GT(blueOverGreen, c.enabled ? 80 : 35) << label.name().toStdString();
        } else {
            EXPECT_LT(blueOverGreen, 25) << label.name().toStdString();
        }
    }
}

TEST(SidebarChoice, PressingFadesAnEnabledChoiceButNotADisabledOne) {
    auto render = [](bool enabled, bool pressed, const QString& name) {
        auto* choice = new SidebarChoice(QStringLiteral("500 KB"), false);
        choice->setSelected(true);
        choice->setEnabled(enabled);
        // setDown() gives the pressed look without a click, so no selection changes between the
        // pictures.
        choice->setDown(pressed);
        // Disabled is tested before pressed, so a choice that is both has 0.45 and not the product
        // of the two factors.
        EXPECT_DOUBLE_EQ(choice->drawOpacity(), !enabled ? 0.45 : pressed ? 0.65 : 1.0);
        Backdrop backdrop(choice, white, 6);
        backdrop.fitWidth(120);
        return screenshot(backdrop, name);
    };
    const QImage rest = render(true, false, QStringLiteral("sidebar_chip_rest"));
    const QImage pressed = render(true, true, QStringLiteral("sidebar_chip_pressed"));
    const QImage disabled = render(false, false, QStringLiteral("sidebar_chip_disabled"));
    const QImage disabledPressed =
        render(false, true, QStringLiteral("sidebar_chip_disabled_pressed"));
    EXPECT_NE(rest, pressed);
    // Whole pictures are compared, so a press on a disabled choice may not alter a single pixel.
    EXPECT_EQ(disabled, disabledPressed);

    // Pressed: the chip tint at 65 %.
    const QColor chip = blend(white, SidebarPalette::violet(), 0.09);
    // The tint holds 9 % violet, so at 65 % over white about 5.9 % is left.
    const QColor expected = blend(white, chip, 0.65);
    // The backdrop is local to render(), so the pixel is addressed in the picture itself: the
    // margin of 6 is added to the position (3, 10) inside the chip.
    EXPECT_COLOR_NEAR(pressed.pixelColor(6 + 3, 6 + 10), expected, 2);
}

TEST(SidebarSegmentedControl, SegmentsShareTheTrackAndTheWholeSegmentTakesClicks) {
    auto* control = new SidebarSegmentedControl;
    control->addSegment(QStringLiteral("Auto"), QStringLiteral("Automatic"));
    // The first text is the visible title, and the second is the longer name read out by assistive
    // technologies.
    control->addSegment(QStringLiteral("JPEG"), QStringLiteral("JPEG · white background"));
    control->addSegment(QStringLiteral("PNG"), QStringLiteral("PNG · preserve transparency"));
    control->setSelectedIndex(0);
    Backdrop backdrop(control, white, 10);
    backdrop.fitWidth(238);
    QImage image = screenshot(backdrop, QStringLiteral("segmented_format_auto"));

    ASSERT_EQ(control->count(), 3);
    EXPECT_EQ(control->segment(1)->accessibleName(), QStringLiteral("JPEG · white background"));
    const QRect first = control->segment(0)->geometry();
    const QRect second = control->segment(1)->geometry();
    const QRect third = control->segment(2)->geometry();
    EXPECT_EQ(first.topLeft(), QPoint(3, 3));
    // QRect::right() is the last column inside the rectangle, so one is added to reach its edge
    // before the gap of 3.
    EXPECT_EQ(second.left(), first.right() + 1 + 3);
    EXPECT_EQ(third.left(), second.right() + 1 + 3);
    EXPECT_EQ(control->width() - 3, third.right() + 1);
    // The control is 238 - 20 = 218 wide. Taking off two insets and two gaps of 3 leaves 206,
    // which does not divide by three, so segments may differ by one pixel.
    EXPECT_LE(std::abs(first.width() - third.width()), 1);
    EXPECT_EQ(control->height(), first.height() + 6);

    const int midY = control->height() / 2;
    // Column 1 lies in the inset of 3 before the first segment, so the track itself is seen. The
    // next two checks find white on the selected segment and the bare track behind an unselected
    // one.
    EXPECT_COLOR_NEAR(backdrop.pixel(image, control, QPoint(1, midY)), SidebarPalette::inset(), 1);
    EXPECT_COLOR_NEAR(backdrop.pixel(image, control, QPoint(first.left() + 2, midY)), white, 1);
    EXPECT_COLOR_NEAR(backdrop.pixel(image, control, QPoint(second.left() + 2, midY)),
                      SidebarPalette::inset(), 1);
    EXPECT_COLOR_NEAR(backdrop.pixel(image, control, QPoint(0, 0)), white, 1); // rounded track

    // A click near the corner of a segment, well away from its title, chooses it.
    std::vector<int> activated;
    QObject::connect(control, &SidebarSegmentedControl::segmentActivated,
                     [&](int index) { activated.push_back(index); });
    SidebarChoice* png = control->segment(2);
    const QPointF corner(3, 3);
    // The buttons argument gives the state after the event: the left button is held after the
    // press and none after the release.
    QMouseEvent press(QEvent::MouseButtonPress, corner, png->mapToGlobal(corner), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, corner, png->mapToGlobal(corner),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(png, &press);
    // A button counts as clicked on release, so both events are needed for one activation.
    QCoreApplication::sendEvent(png, &release);
    EXPECT_EQ(activated, std::vector<int>{2});
    // The test's handler just records the index, so the control must have moved the selection by
    // itself, away from the first segment.
    EXPECT_EQ(control->selectedIndex(), 2);
    EXPECT_TRUE(png->isSelected());
    EXPECT_FALSE(control->segment(0)->isSelected());
    // Assistive technologies read the segment's label and its selected state.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(png);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("PNG · preserve transparency"));
    EXPECT_TRUE(accessible->state().checkable);
    EXPECT_TRUE(accessible->state().checked);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(control->segment(0))->state().checked);
    // The earlier picture is a copy and does not follow the widget, so it has to be taken again.
    image = screenshot(backdrop, QStringLiteral("segmented_format_png"));
    EXPECT_COLOR_NEAR(backdrop.pixel(image, control, QPoint(third.left() + 2, midY)), white, 1);

    // Disabled, a click does nothing and every segment fades.
    control->setEnabled(false);
    // The same events serve again because their local position (3, 3) also falls inside the first
    // segment. The list must still hold the single earlier entry.
    QCoreApplication::sendEvent(control->segment(0), &press);
    QCoreApplication::sendEvent(control->segment(0), &release);
    EXPECT_EQ(activated, std::vector<int>{2});
    image = screenshot(backdrop, QStringLiteral("segmented_format_disabled"));
    // The selected segment's white is faded onto the track, not onto the white backdrop behind the
    // control.
    EXPECT_COLOR_NEAR(backdrop.pixel(image, control, QPoint(third.left() + 2, midY)),
                      blend(SidebarPalette::inset(), white, 0.45), 2);
}

TEST(SettingsCard, HeaderAndThreeRowsAreSevenApartInsideTenOfPaddingOnTheCardBackground) {
    auto* card = new SettingsCard(QStringLiteral("File size"), "arrow.down.document");
    auto* field = new QLabel(QStringLiteral("1000"));
    field->setFont(roundedFont(25, QFont::DemiBold));
    card->addRow(field);
    auto* chips = new QWidget;
    auto* chipRow = new QHBoxLayout(chips);
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(4);
    for (const char* text : {"200 KB", "500 KB", "1 MB", "2 MB"}) {
        auto* chip = new SidebarChoice(QString::fromUtf8(text), false);
        chip->setSelected(QString::fromUtf8(text) == QStringLiteral("1 MB"));
        // Equal stretch shares the row evenly, whatever the length of each text.
        chipRow->addWidget(chip, 1);
    }
    card->addRow(chips);
    auto* hint = new TextBlock(QStringLiteral("Per image · 10 KB to 25 MB"));
    hint->setFont(systemFont(9));
    hint->setTextColor(SidebarPalette::secondary());
    card->addRow(hint);

    const QColor backdropColor = SidebarPalette::backgroundStart();
    Backdrop backdrop(card, backdropColor, 14);
    // The margins of 14 leave 218 for the card, and its padding of 10 leaves 198 for each row.
    backdrop.fitWidth(246);
    const QImage image = screenshot(backdrop, QStringLiteral("settings_card_file_size"));

    const QWidget* rows[] = {card->header(), field, chips, hint};
    EXPECT_EQ(rows[0]->geometry().topLeft(), QPoint(10, 10));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->x(), 10);
        EXPECT_EQ(rows[i]->width(), card->width() - 20);
        if (i > 0) {
            // bottom() is the last row inside the rectangle, so one is added before the gap of 7.
            EXPECT_EQ(rows[i]->y(), rows[i - 1]->geometry().bottom() + 1 + 7);
        }
    }
    EXPECT_EQ(card->height(), hint->geometry().bottom() + 1 + 10);

    // Header: the icon centred in a 13-wide frame, 6 before the title.
    const SettingsLabel* header = card->header();
    EXPECT_EQ(header->iconView()->width(), 13);
    EXPECT_EQ(header->titleLabel()->x(), 13 + 6);
    EXPECT_EQ(header->titleLabel()->font().pixelSize(), 11);
    EXPECT_EQ(header->titleLabel()->font().weight(), QFont::DemiBold);
    QColor iconPixel(255, 255, 255);
    const QWidget* icon = header->iconView();
    // The icon has thin strokes with smoothed edges, so its darkest pixel stands for its colour,
    // and the comparison below allows a wide tolerance.
    for (int y = 0; y < icon->height(); ++y)
        for (int x = 0; x < icon->width(); ++x) {
            const QColor c = backdrop.pixel(image, icon, QPoint(x, y));
            if (c.lightness() < iconPixel.lightness())
                iconPixel = c;
        }
    EXPECT_COLOR_NEAR(iconPixel, SidebarPalette::violet(), 40);

    // White at 90 % on the sidebar, and a 1-pixel ink border at 4.5 % inside the edge.
    const QColor surface = blend(backdropColor, white, 0.9);
    // Column 5 lies within the padding of 10, so no row covers the card's own surface there.
    EXPECT_COLOR_NEAR(backdrop.pixel(image, card, QPoint(5, card->height() / 2)), surface, 1);
    // The ink is blended onto the card's surface, not onto the sidebar, because the border lies
    // inside the edge.
    EXPECT_COLOR_NEAR(backdrop.pixel(image, card, QPoint(card->width() / 2, 0)),
                      blend(surface, SidebarPalette::ink(), 0.045), 1);
    EXPECT_COLOR_NEAR(backdrop.pixel(image, card, QPoint(0, card->height() / 2)),
                      blend(surface, SidebarPalette::ink(), 0.045), 1);
    // The corner shows the sidebar's colour, so the card must be rounded and leave it unpainted.
    EXPECT_COLOR_NEAR(backdrop.pixel(image, card, QPoint(0, 0)), backdropColor, 1);
}

TEST(SettingsCard, DimensionsCardWithSegmentsReadsAsTheSidebarDoes) {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    auto* dimensions =
        new SettingsCard(QStringLiteral("Dimensions"), "arrow.up.left.and.arrow.down.right");
    auto* mode = new SidebarSegmentedControl;
    mode->addSegment(QStringLiteral("Flexible"));
    mode->addSegment(QStringLiteral("Exact pixels"));
    mode->setSelectedIndex(0);
    dimensions->addRow(mode);
    auto* hint =
        new TextBlock(QStringLiteral("Up to 8192 px. May shrink to fit.\nNever enlarged."));
    hint->setFont(systemFont(9));
    hint->setTextColor(SidebarPalette::secondary());
    hint->setLineSpacing(2);
    dimensions->addRow(hint);
    layout->addWidget(dimensions);

    auto* format = new SettingsCard(QStringLiteral("Format"), "photo.on.rectangle");
    auto* formats = new SidebarSegmentedControl;
    for (const char* title : {"Auto", "JPEG", "PNG"})
        formats->addSegment(QString::fromUtf8(title));
    formats->setSelectedIndex(1);
    format->addRow(formats);
    layout->addWidget(format);

    auto* disabled = new SettingsCard(QStringLiteral("Format (disabled)"), "photo.on.rectangle");
    auto* fadedFormats = new SidebarSegmentedControl;
    for (const char* title : {"Auto", "JPEG", "PNG"})
        fadedFormats->addSegment(QString::fromUtf8(title));
    fadedFormats->setSelectedIndex(2);
    // Just the control is disabled, not the card, so the picture shows faded segments under a
    // header at full strength.
    fadedFormats->setEnabled(false);
    disabled->addRow(fadedFormats);
    layout->addWidget(disabled);

    Backdrop backdrop(column, SidebarPalette::backgroundStart(), 14);
    backdrop.fitWidth(246);
    // The picture is saved for viewing and its pixels are not checked; fitting the width has also
    // laid out the cards for the checks below.
    screenshot(backdrop, QStringLiteral("settings_cards_dimensions_format"));
    // The text holds one line break, so two lines mean that neither sentence wraps in the width
    // the card gives it.
    EXPECT_EQ(hint->lineCount(hint->width()), 2);
    EXPECT_EQ(mode->y(), dimensions->header()->geometry().bottom() + 1 + 7);
}

} // namespace
} // namespace brimly
