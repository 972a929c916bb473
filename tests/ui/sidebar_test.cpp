// SPDX-License-Identifier: GPL-3.0-or-later
// The requirements sidebar over a real model: fields, chips, segments, hints, the maximum-edge
// popover and the locked state during a fit run.
#include "sidebar_test_support.h"

#include "edge_picker.h"
#include "palette.h"
#include "popover.h"
#include "recipe_picker.h"
#include "resolution_picker.h"
#include "sidebar_choice.h"
#include "sidebar_segmented_control.h"
#include "text_block.h"
#include "upload_recipe.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace brimly::test {
namespace {

// Hints are compared with this colour exactly. QColor keeps 16 bits per channel, so the fractions
// matter: 0.231 is stored as 15139, while the 8-bit value 59 would be stored as 15163 and compare
// unequal.
const QColor systemRed = QColor::fromRgbF(1.0f, 0.231f, 0.188f);

// Reads the Active colour group by name, so the answer does not depend on whether the test window
// happens to be active.
QColor textColor(QWidget* widget) {
    return widget->palette().color(QPalette::Active, QPalette::WindowText);
}

/// The chips that are drawn selected, by label.
QStringList selectedChips(SidebarHarness& h) {
    // Labels are gathered in the order of sizePresets, and the callers' list comparisons rely on
    // that. With no chip selected the list is empty, which is the expected result for a limit that
    // has no chip.
    QStringList selected;
    for (qint64 preset : SettingsSidebar::sizePresets) {
        // Object names carry the preset in kilobytes, not the label: the chip labelled "1 MB" is
        // sizeChip1000.
        auto* chip = h.find<SidebarChoice>(QStringLiteral("sizeChip") + QString::number(preset));
        // Both branches also compare the drawn state with the state reported to assistive
        // technology, so every call of this helper checks that the two agree. A mismatch fails the
        // test but still lets the list be completed.
        if (chip->isSelected()) {
            EXPECT_TRUE(accessibleChecked(chip));
            selected << chip->text();
        } else {
            EXPECT_FALSE(accessibleChecked(chip));
        }
    }
    return selected;
}

// Returns the raw stored bytes; callers only search them for a number. A missing key yields an
// empty array, so such a search fails as an expectation instead of crashing.
QByteArray storedSettings(SidebarHarness& h) {
    return h.models().settings().value(QStringLiteral("lastSettings.v1")).toByteArray();
}

// Everything here is read before any input, so the expected values are the baseline that the other
// tests start from: 1000 KB, a 2560 px edge and automatic format.
TEST(SettingsSidebar, ShowsTheModelsStartingRequirements) {
    SidebarHarness h;
    SettingsSidebar& sidebar = h.sidebar();
    EXPECT_EQ(sidebar.width(), 246);
    EXPECT_EQ(h.find<QLabel>(QStringLiteral("appName"))->text(), QStringLiteral("Brimly"));

    auto* field =
        findByAccessibleName<QLineEdit>(&sidebar, QStringLiteral("Custom limit in kilobytes"));
    // ASSERT leaves the test at once, which keeps the lines below from dereferencing a null
    // pointer; EXPECT would carry on.
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QStringLiteral("1000"));
    EXPECT_EQ(field->placeholderText(), QStringLiteral("Limit"));
    EXPECT_EQ(field->accessibleDescription(), QStringLiteral("10 to 25,000 kilobytes per image"));
    // Units are decimal: the field's 1000 KB is the "1 MB" chip, not 1024 KB.
    EXPECT_EQ(selectedChips(h), QStringList{QStringLiteral("1 MB")});
    QStringList chipLabels;
    for (qint64 preset : SettingsSidebar::sizePresets)
        chipLabels << SettingsSidebar::chipLabel(preset);
    EXPECT_EQ(chipLabels, (QStringList{"200 KB", "500 KB", "1 MB", "2 MB"}));
    auto* sizeHint = h.find<TextBlock>(QStringLiteral("sizeHint"));
    EXPECT_EQ(sizeHint->text(), QStringLiteral("Per image · 10 KB to 25 MB"));
    EXPECT_EQ(textColor(sizeHint), SidebarPalette::secondary());

    auto* flexible = findByAccessibleName<SidebarChoice>(&sidebar, QStringLiteral("Flexible"));
    ASSERT_NE(flexible, nullptr);
    EXPECT_TRUE(flexible->isSelected());
    EXPECT_TRUE(accessibleChecked(flexible));
    auto* edge = findByAccessibleName<EdgeButton>(&sidebar, QStringLiteral("Maximum edge"));
    ASSERT_NE(edge, nullptr);
    EXPECT_TRUE(edge->isVisible());
    EXPECT_EQ(edge->valueText(), QStringLiteral("2560 px"));
    // The button abbreviates the unit, but its accessible value spells it out, so the two strings
    // are checked separately.
    EXPECT_EQ(accessibleText(edge, QAccessible::Value), QStringLiteral("2560 pixels"));
    // The row for exact sizes exists even in flexible mode and is merely hidden, so it can be
    // found and asked about its visibility.
    EXPECT_FALSE(h.find(QStringLiteral("exactRow"))->isVisible());
    EXPECT_EQ(h.find<TextBlock>(QStringLiteral("edgeHint"))->text(),
              QStringLiteral("May shrink to fit the KB limit.\nNever enlarged."));

    auto* automatic = findByAccessibleName<SidebarChoice>(&sidebar, QStringLiteral("Automatic"));
    ASSERT_NE(automatic, nullptr);
    // The visible title is shorter than the accessible name. Lookups by accessible name must
    // therefore use "Automatic", not "Auto".
    EXPECT_EQ(automatic->text(), QStringLiteral("Auto"));
    EXPECT_TRUE(automatic->isSelected());
    EXPECT_EQ(h.find<TextBlock>(QStringLiteral("formatHint"))->text(),
              QStringLiteral("JPEG for photos. PNG for transparency."));

    QWidget* note = h.find(QStringLiteral("privacyNote"));
    EXPECT_EQ(note->accessibleName(), QStringLiteral("On your computer. Originals kept."));
    EXPECT_EQ(note->toolTip(),
              QStringLiteral("Your images never leave your computer. Brimly saves new copies and "
                             "never changes your originals."));
    EXPECT_FALSE(sidebar.showEdgePicker());
    EXPECT_FALSE(sidebar.showRecipePicker());
    EXPECT_FALSE(sidebar.showRecipes());

    // The cards fit in the smallest window without scrolling, and in the column's width.
    EXPECT_EQ(sidebar.scrollArea()->verticalScrollBar()->maximum(), 0);
    // A scroll bar's maximum is 0 only when the content is no larger than the viewport in that
    // direction.
    EXPECT_EQ(sidebar.scrollArea()->horizontalScrollBar()->maximum(), 0);
    QWidget* manager = h.find(QStringLiteral("recipeManagerButton"));
    // The point (width, 0) lies just past the button's right edge. The button must therefore end
    // at x = 231, which is 15 px short of the sidebar's 246.
    EXPECT_EQ(manager->mapTo(&sidebar, QPoint(manager->width(), 0)).x(), 246 - 14 - 1);
    h.scene(QStringLiteral("sidebar_default"));
}

// Each row replaces the field's text and then checks the model, the chips and the hint together,
// so a row also shows that nothing from the previous row lingers.
TEST(SettingsSidebar, TypingALimitSetsTheTargetAndTheHintAndChipsFollow) {
    struct Case {
        const char* typed;
        // The number read from the text, kept even when it is out of range: "25001" gives 25001
        // and "-20" gives -20. Text that is not a plain 64-bit integer gives 0.
        qint64 targetKB;
        // True from 10 to 25,000 inclusive. It selects both the wording and the colour expected of
        // the hint.
        bool valid;
        // Chips follow the parsed number rather than the characters, so "+500" selects "500 KB",
        // while 1500 is valid but matches no chip.
        QStringList chips;
    };
    // The rows sit on the edges of what is accepted: 10 and 25000 pass, 9 and 25001 fail. A
    // thousands comma or a leading space makes the text unreadable, but a plus sign does not. The
    // largest 64-bit value is still read, and one more overflows to 0. The last row must stay
    // valid, because the stored settings are checked after the loop.
    const Case cases[] = {
        {"", 0, false, {}},
        {"25000", 25000, true, {}},
        {"25001", 25001, false, {}},
        {"10", 10, true, {}},
        {"9", 9, false, {}},
        {"1,000", 0, false, {}},
        {" 500", 0, false, {}},
        {"1500", 1500, true, {}},
        {"+500", 500, true, {"500 KB"}},
        {"9223372036854775807", 9223372036854775807, false, {}},
        {"9223372036854775808", 0, false, {}},
        {"-20", -20, false, {}},
        {"2000", 2000, true, {"2 MB"}},
    };
    SidebarHarness h;
    auto* field = h.find<QLineEdit>(QStringLiteral("sizeField"));
    auto* hint = h.find<TextBlock>(QStringLiteral("sizeHint"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        typeInto(field, QString::fromUtf8(c.typed));
        // The model keeps the text exactly as typed, even when it is unusable, so the field is not
        // rewritten while someone is still editing.
        EXPECT_EQ(h.model().customKB(), QString::fromUtf8(c.typed));
        EXPECT_EQ(h.model().targetKB(), c.targetKB);
        EXPECT_EQ(selectedChips(h), c.chips);
        EXPECT_EQ(hint->text(), c.valid ? QStringLiteral("Per image · 10 KB to 25 MB")
                                        : QStringLiteral("Enter a limit from 10 to 25,000 KB."));
        EXPECT_EQ(textColor(hint), c.valid ? SidebarPalette::secondary() : systemRed);
        if (QString::fromUtf8(c.typed).isEmpty())
            h.scene(QStringLiteral("sidebar_limit_empty"));
    }
    // Each edit went through settingsChanged(): the last valid requirements are stored.
    EXPECT_TRUE(storedSettings(h).contains("2000000"));
    h.scene(QStringLiteral("sidebar_limit_2000"));
}

// A chip sets the model, and the field and the selection then follow the model. All three are
// checked, because a chip that wrote only to the field or only to the model would leave them
// disagreeing.
TEST(SettingsSidebar, ChoosingAChipPutsItsValueInTheField) {
    SidebarHarness h;
    click(h.find(QStringLiteral("sizeChip200")));
    EXPECT_EQ(h.model().targetKB(), 200);
    EXPECT_EQ(h.model().customKB(), QStringLiteral("200"));
    EXPECT_EQ(h.find<QLineEdit>(QStringLiteral("sizeField"))->text(), QStringLiteral("200"));
    EXPECT_EQ(selectedChips(h), QStringList{QStringLiteral("200 KB")});
    // 200 KB is stored as 200 × 1000 = 200000 bytes, so choosing a chip saves the settings just as
    // typing does.
    EXPECT_TRUE(storedSettings(h).contains("200000"));

    click(findByAccessibleName(&h.sidebar(), QStringLiteral("1 MB")));
    EXPECT_EQ(h.find<QLineEdit>(QStringLiteral("sizeField"))->text(), QStringLiteral("1000"));
    EXPECT_EQ(selectedChips(h), QStringList{QStringLiteral("1 MB")});
    h.scene(QStringLiteral("sidebar_chip_1mb"));
}

// The two size modes share one card: choosing one shows its row and hides the other's. The test
// goes to exact mode and back, so both directions of the swap are covered.
TEST(SettingsSidebar, ExactPixelsShowsTheSizeFieldsAndTheirHint) {
    SidebarHarness h;
    click(findByAccessibleName(&h.sidebar(), QStringLiteral("Exact pixels")));
    EXPECT_TRUE(h.model().exactPixels());
    EXPECT_TRUE(
        accessibleChecked(findByAccessibleName(&h.sidebar(), QStringLiteral("Exact pixels"))));
    EXPECT_FALSE(accessibleChecked(findByAccessibleName(&h.sidebar(), QStringLiteral("Flexible"))));
    EXPECT_TRUE(h.find(QStringLiteral("exactRow"))->isVisible());
    EXPECT_FALSE(h.find(QStringLiteral("maxEdgeButton"))->isVisible());
    EXPECT_FALSE(h.find(QStringLiteral("edgeHint"))->isVisible());

    auto* width =
        findByAccessibleName<QLineEdit>(&h.sidebar(), QStringLiteral("Exact width in pixels"));
    auto* height =
        findByAccessibleName<QLineEdit>(&h.sidebar(), QStringLiteral("Exact height in pixels"));
    ASSERT_NE(width, nullptr);
    ASSERT_NE(height, nullptr);
    EXPECT_EQ(width->text(), QStringLiteral("600"));
    EXPECT_EQ(width->placeholderText(), QStringLiteral("W"));
    EXPECT_EQ(height->placeholderText(), QStringLiteral("H"));
    auto* hint = h.find<TextBlock>(QStringLiteral("exactHint"));
    EXPECT_EQ(hint->text(),
              QStringLiteral("Adjust each crop in the preview.\n64–4096 px per side."));
    // The text has one explicit line break, so two lines at the hint's real width means that
    // neither half wraps.
    EXPECT_EQ(hint->lineCount(hint->width()), 2);
    h.scene(QStringLiteral("sidebar_exact_valid"));

    struct Case {
        const char* width;
        const char* height;
        // True only when both sides are whole numbers from 64 to 4096 inclusive; one bad side is
        // enough to turn the shared hint red.
        bool valid;
    };
    // 64 and 4096 are accepted, 63 and 4097 are not. "1e3" is refused although it could be read as
    // 1000, while a plus sign and a leading zero are allowed. The last row must be valid, since
    // the parsed and stored sizes are checked after the loop.
    const Case cases[] = {
        {"64", "4096", true}, {"63", "600", false},  {"600", "4097", false},
        {"", "600", false},   {"1e3", "600", false}, {"+640", "0480", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " × " + c.height);
        // The two fields are edited one after the other, so for a moment the new width is paired
        // with the old height, such as 63 with 4096 in the second row. The hint is therefore
        // checked only after both edits.
        typeInto(width, QString::fromUtf8(c.width));
        typeInto(height, QString::fromUtf8(c.height));
        EXPECT_EQ(h.model().pixelWidth(), QString::fromUtf8(c.width));
        EXPECT_EQ(h.model().pixelHeight(), QString::fromUtf8(c.height));
        EXPECT_EQ(hint->text(),
                  c.valid ? QStringLiteral("Adjust each crop in the preview.\n64–4096 px per side.")
                          : QStringLiteral("Use 64–4096 pixels for each side."));
        EXPECT_EQ(textColor(hint), c.valid ? SidebarPalette::secondary() : systemRed);
        // The string_view makes this compare characters; comparing two char pointers would compare
        // addresses.
        if (std::string_view(c.width) == "1e3")
            h.scene(QStringLiteral("sidebar_exact_invalid"));
    }
    // The model saw every edit: +640 × 0480 is a 640 × 480 requirement.
    EXPECT_EQ(h.model().fitSettings().exactWidth, 640);
    EXPECT_EQ(h.model().fitSettings().exactHeight, 480);
    EXPECT_TRUE(storedSettings(h).contains("480"));

    click(findByAccessibleName(&h.sidebar(), QStringLiteral("Flexible")));
    EXPECT_FALSE(h.model().exactPixels());
    EXPECT_FALSE(h.find(QStringLiteral("exactRow"))->isVisible());
    EXPECT_TRUE(h.find(QStringLiteral("maxEdgeButton"))->isVisible());
}

// Each row clicks one segment and follows the choice to the model, the selection and the hint.
TEST(SettingsSidebar, FormatSegmentsChooseTheOutputFormat) {
    SidebarHarness h;
    struct Case {
        // Accessible names say what a format does to transparency, while the titles stay short
        // enough for a segment. The lookup uses the first and the text check the second.
        const char* accessible;
        const char* title;
        OutputFormat format;
        const char* hint;
    };
    // Automatic is the starting format, so it comes last: each click then really changes the
    // format, and the final row proves that the control can return to its start.
    const Case cases[] = {
        {"PNG · preserve transparency", "PNG", OutputFormat::Png,
         "Keeps transparency. Can make larger files."},
        {"JPEG · white background", "JPEG", OutputFormat::Jpeg,
         "Transparency becomes a white background."},
        {"Automatic", "Auto", OutputFormat::Auto, "JPEG for photos. PNG for transparency."},
    };
    auto* control = h.find<SidebarSegmentedControl>(QStringLiteral("formatControl"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The search is limited to the format control, so a like-named choice elsewhere in the
        // sidebar cannot be picked up.
        auto* segment =
            findByAccessibleName<SidebarChoice>(control, QString::fromUtf8(c.accessible));
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(segment->text(), QString::fromUtf8(c.title));
        click(segment);
        EXPECT_EQ(h.model().outputFormat(), c.format);
        EXPECT_TRUE(segment->isSelected());
        EXPECT_TRUE(accessibleChecked(segment));
        // Segments exclude one another. Without this loop a control that left the previous segment
        // selected would still pass.
        for (int i = 0; i < control->count(); ++i) {
            if (control->segment(i) != segment) {
                EXPECT_FALSE(control->segment(i)->isSelected());
            }
        }
        auto* hint = h.find<TextBlock>(QStringLiteral("formatHint"));
        EXPECT_EQ(hint->text(), QString::fromUtf8(c.hint));
        // The card grows with a hint that wraps: neither the hint nor the segments are cut.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        // heightForWidth() gives the height the wrapped text needs at its present width; a smaller
        // actual height would cut off its last line.
        EXPECT_GE(hint->height(), hint->heightForWidth(hint->width()));
        EXPECT_GE(segment->height(), segment->sizeHint().height());
        if (c.format == OutputFormat::Jpeg)
            h.scene(QStringLiteral("sidebar_format_jpeg"));
        if (c.format == OutputFormat::Png)
            h.scene(QStringLiteral("sidebar_format_png"));
    }
}

// "Keep photos that already fit" is on for a new batch; a click turns it off (every copy then
// encoded afresh, copies made the other way discarded) and back on.
TEST(SettingsSidebar, KeepPhotosThatAlreadyFitToggles) {
    SidebarHarness h;
    auto* chip = h.find<SidebarChoice>(QStringLiteral("keepFittingChip"));
    auto* hint = h.find<TextBlock>(QStringLiteral("keepFittingHint"));
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->text(), QStringLiteral("Keep photos that already fit"));
    EXPECT_TRUE(chip->isSelected());
    EXPECT_TRUE(accessibleChecked(chip));
    // The chip and the setting have opposite senses: a selected chip means reencode is false.
    EXPECT_FALSE(h.model().fitSettings().reencode);
    EXPECT_EQ(
        hint->text(),
        QStringLiteral("JPEGs that fit keep their own pixels.\nTheir metadata is still removed."));
    h.scene(QStringLiteral("sidebar_keep_fitting_on"));

    click(chip);
    EXPECT_TRUE(h.model().reencode());
    // Checks the settings handed to a fit as well as the model's own flag, so the two cannot drift
    // apart unnoticed.
    EXPECT_TRUE(h.model().fitSettings().reencode);
    EXPECT_FALSE(chip->isSelected());
    EXPECT_EQ(hint->text(), QStringLiteral("Every photo is encoded afresh."));
    h.scene(QStringLiteral("sidebar_keep_fitting_off"));
    click(chip);
    EXPECT_FALSE(h.model().reencode());
    EXPECT_TRUE(chip->isSelected());
}

// A screen reader toggles a choice through its accessible toggle action rather than a click:
// the choice must act as clicked, and the owner keeps deciding what is selected.
TEST(SettingsSidebar, AccessibleToggleActsAsAClick) {
    SidebarHarness h;
    auto* control = h.find<SidebarSegmentedControl>(QStringLiteral("formatControl"));
    // The ASSERTs inside return from the lambda only, not from the test, so the caller goes on to
    // its own checks after a failure. The interface belongs to Qt's accessibility cache and must
    // not be deleted here.
    const auto toggle = [](QWidget* widget) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        ASSERT_NE(accessible->actionInterface(), nullptr);
        // The action must be advertised as well as work, since assistive tools offer only the
        // actions a widget lists.
        ASSERT_TRUE(accessible->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::toggleAction()));
        accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };

    auto* png =
        findByAccessibleName<SidebarChoice>(control, QStringLiteral("PNG · preserve transparency"));
    ASSERT_NE(png, nullptr);
    toggle(png);
    EXPECT_EQ(h.model().outputFormat(), OutputFormat::Png);
    EXPECT_TRUE(png->isSelected());
    EXPECT_TRUE(accessibleChecked(png));
    // Toggling the selected segment does not leave the control with nothing selected.
    toggle(png);
    EXPECT_EQ(h.model().outputFormat(), OutputFormat::Png);
    EXPECT_TRUE(png->isSelected());

    auto* chip = h.find<SidebarChoice>(QStringLiteral("sizeChip500"));
    // Size chips are separate from the segmented control, so the same action is tried on one of
    // them too.
    toggle(chip);
    EXPECT_EQ(h.model().targetKB(), 500);
    EXPECT_EQ(selectedChips(h), QStringList{chip->text()});
}

// The steps build on one another: a preset is chosen, then Original, and the later ways of closing
// must leave Original in place.
TEST(SettingsSidebar, MaximumEdgePopoverChoosesAPresetAndCloses) {
    SidebarHarness h;
    SettingsSidebar& sidebar = h.sidebar();
    auto* button = h.find<EdgeButton>(QStringLiteral("maxEdgeButton"));
    click(button);
    ASSERT_TRUE(sidebar.showEdgePicker());
    // This pointer, and the picker found in it below, are used again after the popover has been
    // closed and reopened. The test relies on one popover that outlives each closing.
    Popover* popover = sidebar.edgePopover();
    EXPECT_TRUE(popover->isWindow());
    EXPECT_TRUE(popover->windowFlags().testFlag(Qt::Popup));
    // Attached beside the button's trailing edge, the arrow at the button's middle.
    const QRect buttonOnScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
    // panelRect() is relative to the popover. The popover is a window, so its pos() is in screen
    // coordinates, and adding the two makes the panel comparable with the button's rectangle.
    const QRectF panel = popover->panelRect().translated(popover->pos());
    EXPECT_TRUE(popover->arrowOnLeading());
    // The panel's left edge minus the arrow's depth is the arrow's tip, which must touch the
    // button to within 4 px. QRect::right() is itself one pixel inside the real edge.
    EXPECT_NEAR(panel.left() - Popover::arrowDepth, buttonOnScreen.right(), 4);
    EXPECT_LT(panel.top(), buttonOnScreen.center().y());
    EXPECT_GT(panel.bottom(), buttonOnScreen.center().y());
    // The width covers the panel alone; the arrow comes on top of it.
    EXPECT_EQ(int(panel.width()), EdgePicker::popoverWidth);

    auto* picker = popover->findChild<EdgePicker*>();
    ASSERT_NE(picker, nullptr);
    QStringList labels;
    // Collected as a list so that no current row, or two of them, fails as surely as a wrong one.
    QStringList current;
    for (EdgeRow* row : picker->rows()) {
        labels << row->text();
        if (row->isCurrent())
            current << row->text();
    }
    EXPECT_EQ(labels,
              (QStringList{"Original · up to 8192 px", "2560 px", "1920 px", "1280 px", "800 px"}));
    EXPECT_EQ(current, QStringList{QStringLiteral("2560 px")});
    h.scene(QStringLiteral("sidebar_edge_popover"), {popover});

    click(findByAccessibleName(popover, QStringLiteral("1280 px")));
    EXPECT_EQ(h.model().maxEdge(), 1280);
    EXPECT_FALSE(sidebar.showEdgePicker());
    EXPECT_EQ(button->valueText(), QStringLiteral("1280 px"));
    EXPECT_EQ(accessibleText(button, QAccessible::Value), QStringLiteral("1280 pixels"));
    EXPECT_TRUE(storedSettings(h).contains("1280"));

    click(button);
    ASSERT_TRUE(sidebar.showEdgePicker());
    click(findByAccessibleName(popover, QStringLiteral("Original · up to 8192 px")));
    // "Original" is held as 0. The 8192 px in the texts is its ceiling and is not stored as the
    // chosen edge.
    EXPECT_EQ(h.model().maxEdge(), 0);
    EXPECT_EQ(button->valueText(), QStringLiteral("Original"));
    EXPECT_EQ(accessibleText(button, QAccessible::Value),
              QStringLiteral("Original, up to 8192 pixels"));
    EXPECT_EQ(h.find<TextBlock>(QStringLiteral("edgeHint"))->text(),
              QStringLiteral("Up to 8192 px. May shrink to fit.\nNever enlarged."));
    h.scene(QStringLiteral("sidebar_edge_original"));

    // A click outside closes it without a choice; so does a second click on its button.
    click(button);
    ASSERT_TRUE(sidebar.showEdgePicker());
    // A point 8 px inside the window's bottom-right corner.
    const QPoint outside(h.window().width() - 8, h.window().height() - 8);
    // If the popover covered this point, the click would land in it and prove nothing about clicks
    // outside.
    ASSERT_FALSE(sidebar.edgePopover()->geometry().contains(h.window().mapToGlobal(outside)));
    // The click goes to the native window rather than to a widget, so Qt routes it as it would a
    // real click while a popup is open.
    QTest::mouseClick(h.window().windowHandle(), Qt::LeftButton, Qt::NoModifier, outside);
    QCoreApplication::processEvents();
    EXPECT_FALSE(sidebar.showEdgePicker());
    click(button);
    ASSERT_TRUE(sidebar.showEdgePicker());
    // The popover must end up closed: if the press closed it and the release opened it again, the
    // next check would fail.
    click(button);
    EXPECT_FALSE(sidebar.showEdgePicker());
    EXPECT_EQ(h.model().maxEdge(), 0);

    // The keyboard: opening moves the focus to the first row; Escape closes and leaves the
    // focus, with its ring, on the button.
    click(button);
    ASSERT_TRUE(sidebar.showEdgePicker());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // With the edge at 0, the first row, "Original", is also the current one.
    EXPECT_EQ(QApplication::focusWidget(), picker->rows().front());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(sidebar.showEdgePicker());
    EXPECT_TRUE(button->hasFocus());
    h.scene(QStringLiteral("sidebar_edge_after_escape"));
}

// Each popover opens with the keyboard on its checked row; Down moves on, Return or Enter
// chooses the highlighted row and closes, and the keyboard goes back to the popover's button
// with its ring showing.
TEST(SettingsSidebar, PopoversOpenOnTheCheckedRowAndReturnChooses) {
    SidebarHarness h;
    SettingsSidebar& sidebar = h.sidebar();
    AppModel& model = h.model();
    // The starting values are picked so that the checked row has neighbours on both sides: 1920 px
    // is the third of five edge rows, so Down leads to 1280 px.
    model.chooseMaxEdge(1920);
    model.chooseResolution(300);
    settle();
    struct Case {
        const char* button;
        Popover* popover;
        Qt::KeyboardModifiers enter; // Return, or Enter on the keypad
        // A function rather than a stored list, so the rows are read once the popover is open.
        std::function<QList<QAbstractButton*>()> rows;
        // Reads the model when called, which is after the choice has been made.
        std::function<QString()> chosen;
    };
    // The three pickers have row types of their own; copying them into one list of QAbstractButton
    // pointers lets a single loop drive them all.
    auto list = [](const auto& rows) { return QList<QAbstractButton*>(rows.begin(), rows.end()); };
    const Case cases[] = {
        {"maxEdgeButton", sidebar.edgePopover(), Qt::NoModifier,
         [&] { return list(sidebar.edgePopover()->findChild<EdgePicker*>()->rows()); },
         [&] { return QString::number(model.maxEdge()); }},
        {"resolutionButton", sidebar.resolutionPopover(), Qt::KeypadModifier,
         [&] { return list(sidebar.resolutionPopover()->findChild<ResolutionPicker*>()->rows()); },
         [&] { return model.resolution(); }},
        {"recipeButton", sidebar.recipePopover(), Qt::NoModifier,
         [&] { return list(sidebar.recipePopover()->findChild<RecipePicker*>()->exampleRows()); },
         [&] { return model.activeRecipeName().value_or(QString()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The recipe is applied only when its turn comes, so the edge and resolution cases run on
        // the values set above and their choices do not come between this recipe and its check.
        // The second example is used so that the checked row is not the first.
        if (c.popover == sidebar.recipePopover()) {
            model.applyRecipe(UploadRecipe::examples()[1]);
            settle();
        }
        auto* button = h.find(QString::fromLatin1(c.button));
        click(button);
        ASSERT_TRUE(c.popover->isVisible());
        const QList<QAbstractButton*> rows = c.rows();
        qsizetype checked = -1;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows[i]->isChecked())
                checked = i;
        }
        // Being above 0 rules out both -1, no checked row, and 0, where a popover that simply
        // focused its first row would pass.
        ASSERT_GT(checked, 0) << "a row other than the first is checked";
        // Down needs a row below the checked one.
        ASSERT_LT(checked + 1, rows.size());
        EXPECT_EQ(QApplication::focusWidget(), rows[checked]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QAbstractButton* next = rows[checked + 1];
        ASSERT_EQ(QApplication::focusWidget(), next);
        // The label is taken before the key press, because choosing closes the popover and may
        // change the row.
        const QString label =
            next->accessibleName().isEmpty() ? next->text() : next->accessibleName();
        QTest::keyClick(next, c.enter & Qt::KeypadModifier ? Qt::Key_Enter : Qt::Key_Return,
                        c.enter);
        settle();
        EXPECT_FALSE(c.popover->isVisible());
        // The row's label begins with the model's value, so "1280 px" matches an edge of 1280.
        EXPECT_TRUE(label.startsWith(c.chosen())) << label.toStdString();
        EXPECT_TRUE(button->hasFocus());
        // The ring shows: the button looks different from the same button without the focus.
        const QImage focused = button->grab().toImage();
        h.scene(QStringLiteral("sidebar_chosen_by_keyboard_") + QString::fromLatin1(c.button));
        button->clearFocus();
        EXPECT_NE(focused, button->grab().toImage()) << "no focus ring";
    }
}

// The focus ring of the text buttons in the cards' headers ("300 DPI", "+ Minimum") keeps
// clear of their text, as the other rings do.
TEST(SettingsSidebar, HeaderButtonRingsKeepClearOfTheirText) {
    SidebarHarness h;
    // A resolution is chosen so that the header button shows "300 DPI" as its text.
    h.model().chooseResolution(300);
    settle();
    for (const char* name : {"resolutionButton", "minimumLink"}) {
        SCOPED_TRACE(name);
        auto* button = h.find(QString::fromLatin1(name));
        button->clearFocus();
        const QImage plain = button->grab().toImage();
        // The Tab reason makes this count as keyboard focus, the kind for which the ring is shown.
        button->setFocus(Qt::TabFocusReason);
        const QImage ringed = button->grab().toImage();
        // The images are compared pixel by pixel at the same coordinates, so they must be the same
        // size.
        ASSERT_EQ(plain.size(), ringed.size());
        h.scene(QStringLiteral("sidebar_ring_") + QString::fromLatin1(name));
        // The text: whatever differs from the corner's colour without the ring; the ring: what
        // the focus changes.
        const QColor background = plain.pixelColor(0, 0);
        // The thresholds leave out faint differences, such as the palest edges of smoothed glyphs.
        // A pixel may enter both lists, and the distance is then 0, which fails the check.
        QList<QPoint> text, ring;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (test::colorDistance(plain.pixelColor(x, y), background) > 60)
                    text << QPoint(x, y);
                if (test::colorDistance(plain.pixelColor(x, y), ringed.pixelColor(x, y)) > 30)
                    ring << QPoint(x, y);
            }
        }
        ASSERT_FALSE(text.isEmpty());
        ASSERT_FALSE(ring.isEmpty()) << "no ring drawn";
        // Starts at the largest int so that the first pair of points replaces it; the ASSERTs
        // above ensure that there is such a pair.
        int nearest = std::numeric_limits<int>::max();
        for (const QPoint& t : text) {
            for (const QPoint& r : ring)
                nearest =
                    std::min(nearest, std::max(std::abs(t.x() - r.x()), std::abs(t.y() - r.y())));
        }
        // Grabbed images are measured in device pixels, so the 2 px gap is scaled: at a ratio of 2
        // it must be at least 4. The distance counts the larger of the horizontal and vertical
        // offsets, so points 3 across and 1 down are 3 apart.
        const qreal scale = plain.devicePixelRatio();
        EXPECT_GE(nearest, int(2 * scale)) << "the ring touches the text";
    }
}

// The run is held open while each control is tried, then finished to show that the lock is lifted
// again.
TEST(SettingsSidebar, NothingInTheScrollAreaReactsWhileAFitRuns) {
    SidebarHarness h;
    SettingsSidebar& sidebar = h.sidebar();
    // A popover that is open when the run starts stays open but ignores its rows.
    click(h.find(QStringLiteral("maxEdgeButton")));
    ASSERT_TRUE(sidebar.showEdgePicker());
    h.startHeldFitRun();

    Popover* popover = sidebar.edgePopover();
    click(findByAccessibleName(popover, QStringLiteral("800 px")));
    // 2560 is the starting edge, so the click on "800 px" had no effect.
    EXPECT_EQ(h.model().maxEdge(), 2560);
    h.scene(QStringLiteral("sidebar_fit_running_popover"), {popover});
    // Closed by hand, since an open popup would take the clicks that follow, and the later check
    // that no edge picker is showing would be meaningless.
    popover->close();

    // All the inputs are tried first and the model is checked afterwards, so one set of
    // expectations covers them together. Each asks for something other than the starting value,
    // otherwise being ignored would look the same as being obeyed.
    click(h.find(QStringLiteral("sizeChip200")));
    typeInto(h.find<QLineEdit>(QStringLiteral("sizeField")), QStringLiteral("300"));
    click(findByAccessibleName(&sidebar, QStringLiteral("Exact pixels")));
    click(findByAccessibleName(&sidebar, QStringLiteral("PNG · preserve transparency")));
    click(h.find(QStringLiteral("maxEdgeButton")));
    click(h.find(QStringLiteral("recipeButton")));
    click(h.find(QStringLiteral("recipeManagerButton")));
    EXPECT_EQ(h.model().targetKB(), 1000);
    EXPECT_EQ(h.model().customKB(), QStringLiteral("1000"));
    EXPECT_FALSE(h.model().exactPixels());
    EXPECT_EQ(h.model().outputFormat(), OutputFormat::Auto);
    EXPECT_FALSE(sidebar.showEdgePicker());
    EXPECT_FALSE(sidebar.showRecipePicker());
    EXPECT_FALSE(sidebar.showRecipes());

    // Faded: chips and segments at 45 %, the title and the privacy note at full strength.
    auto* chip = h.find<SidebarChoice>(QStringLiteral("sizeChip1000"));
    EXPECT_DOUBLE_EQ(chip->drawOpacity(), 0.45);
    EXPECT_DOUBLE_EQ(h.find<RecipeButton>(QStringLiteral("recipeButton"))->drawOpacity(), 0.45);
    EXPECT_FALSE(h.find(QStringLiteral("sizeField"))->isEnabled());
    EXPECT_TRUE(h.find(QStringLiteral("privacyNote"))->isEnabled());
    EXPECT_TRUE(h.find(QStringLiteral("titleRow"))->isEnabled());
    const QImage image = h.scene(QStringLiteral("sidebar_fit_running"));
    // The selected chip's violet tint is drawn at 45 % over the card.
    const QPoint inChip = chip->mapTo(&h.window(), QPoint(3, chip->height() / 2));
    const QColor card = blend(SidebarPalette::backgroundStart(), QColor(255, 255, 255), 0.9);
    const QColor tint = blend(card, SidebarPalette::violet(), 0.09);
    // The two strengths multiply: a 9 % tint drawn at 45 % leaves about 4 % violet over the card.
    // The tolerance of 3 absorbs rounding in the blending.
    EXPECT_COLOR_NEAR(image.pixelColor(inChip), blend(card, tint, 0.45), 3);

    h.finishHeldFitRun();
    EXPECT_TRUE(h.find(QStringLiteral("sizeField"))->isEnabled());
    // The same click that was ignored during the run must now work.
    click(h.find(QStringLiteral("sizeChip200")));
    EXPECT_EQ(h.model().targetKB(), 200);
}

// Saving locks the controls just as a fit run does, but through a different state of the model, so
// it needs a test of its own.
TEST(SettingsSidebar, NothingInTheScrollAreaReactsWhileCopiesAreSaved) {
    SidebarHarness h;
    h.startHeldSave();
    click(h.find(QStringLiteral("sizeChip200")));
    click(findByAccessibleName(&h.sidebar(), QStringLiteral("JPEG · white background")));
    click(h.find(QStringLiteral("maxEdgeButton")));
    EXPECT_EQ(h.model().targetKB(), 1000);
    EXPECT_EQ(h.model().outputFormat(), OutputFormat::Auto);
    EXPECT_FALSE(h.sidebar().showEdgePicker());
    // The container of the controls is disabled as a whole, and Qt then disables its children; the
    // privacy note stays enabled.
    EXPECT_FALSE(h.find(QStringLiteral("sidebarControls"))->isEnabled());
    EXPECT_TRUE(h.find(QStringLiteral("privacyNote"))->isEnabled());
    h.finishHeldSave();
    EXPECT_TRUE(h.find(QStringLiteral("sidebarControls"))->isEnabled());
    EXPECT_EQ(h.model().readyCount(), 1); // the save did not discard the copy
}

} // namespace
} // namespace brimly::test
