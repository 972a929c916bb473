// SPDX-License-Identifier: GPL-3.0-or-later
// The sidebar's later rules over a real model: the minimum beside the limit, the print
// resolution in the Dimensions header and exact sizes in units of length; each valid and
// invalid state is saved as a screenshot.
#include "sidebar_test_support.h"

#include "edge_picker.h"
#include "palette.h"
#include "popover.h"
#include "recipe_manager_view.h"
#include "resolution_picker.h"
#include "settings_card.h"
#include "sidebar_choice.h"
#include "text_block.h"

#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace brimly::test {
namespace {

// QColor compares 16-bit components exactly, so the tests need these same fractions. QColor(255,
// 59, 48) looks the same on screen but is not equal: 0.231 is stored as 15139 of 65535, while 59
// is stored as 59 × 257 = 15163.
const QColor systemRed = QColor::fromRgbF(1.0f, 0.231f, 0.188f);

// Reads the active group by name, so the answer does not depend on whether the test's window is
// the active one.
QColor textColor(QWidget* widget) {
    return widget->palette().color(QPalette::Active, QPalette::WindowText);
}

// The link and the box stand in for each other: one of them shows while the other is hidden. The
// test opens the row, runs pairs of limit and minimum through it, then empties the field and
// expects the first state back.
TEST(SidebarPrintRules, MinimumOpensFromTheHeaderAndShowsARange) {
    SidebarHarness h;
    QWidget* box = h.find(QStringLiteral("minimumBox"));
    QWidget* link = h.find(QStringLiteral("minimumLink"));
    EXPECT_FALSE(box->isVisible()) << "off by default";
    EXPECT_TRUE(link->isVisible());
    EXPECT_EQ(link->accessibleName(), QStringLiteral("Add a minimum size"));
    click(h.find(QStringLiteral("sizeChip500")));
    click(link);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(link->isVisible());
    auto* field =
        findByAccessibleName<QLineEdit>(&h.sidebar(), QStringLiteral("Minimum size in kilobytes"));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->hasFocus());
    auto* hint = h.find<TextBlock>(QStringLiteral("sizeHint"));

    struct Case {
        const char* limit;
        const char* minimum;
        const char* hint;
        bool ready;
    };
    // The minimum must be strictly below the limit, so 50 of 50 is refused just as 0 is. Sizes are
    // decimal, which is why 1500 KB reads as 1.5 MB. In the last row 2 is less than 5, but the
    // limit itself is under 10 KB, and the hint then speaks of the limit and not of the minimum.
    const Case cases[] = {
        {"50", "20", "Per image · 20–50 KB", true},
        {"1500", "800", "Per image · 800 KB–1.5 MB", true},
        {"50", "50",
         "Make the minimum 1 KB or more and less than the 50 KB limit, or leave it empty.", false},
        {"50", "0",
         "Make the minimum 1 KB or more and less than the 50 KB limit, or leave it empty.", false},
        {"50", "2O", // a letter O
         "Make the minimum 1 KB or more and less than the 50 KB limit, or leave it empty.", false},
        {"5", "2", "Enter a limit from 10 to 25,000 KB.", false},
    };
    auto* limit = h.find<QLineEdit>(QStringLiteral("sizeField"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.minimum) + " of " + c.limit);
        // Between these two lines the new limit stands beside the previous row's minimum, for
        // example 50 beside 800. The hint and the model are therefore read only after both fields
        // are typed.
        typeInto(limit, QString::fromUtf8(c.limit));
        typeInto(field, QString::fromUtf8(c.minimum));
        EXPECT_EQ(hint->text(), QString::fromUtf8(c.hint));
        EXPECT_EQ(textColor(hint), c.ready ? SidebarPalette::secondary() : systemRed);
        EXPECT_EQ(h.model().requirementsReady(), c.ready);
        if (std::string_view(c.minimum) == "20")
            h.scene(QStringLiteral("sidebar_minimum_range"));
        if (std::string_view(c.minimum) == "50")
            h.scene(QStringLiteral("sidebar_minimum_invalid"));
    }
    // The last row left a refused limit of 5 behind, so both fields are typed again before the
    // settings are read. 20 KB is 20 × 1000 = 20,000 bytes.
    typeInto(limit, QStringLiteral("50"));
    typeInto(field, QStringLiteral("20"));
    EXPECT_EQ(h.model().fitSettings().minBytes, 20'000);
    EXPECT_EQ(h.model().requirementSummary(),
              QStringLiteral("20–50 KB · Up to 2560 px · Auto format"));

    // Emptied, the minimum is off and its row folds away once the field is left.
    typeInto(field, QString());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(link->isVisible());
    // Zero bytes stands for no minimum. With the minimum gone the hint names the span of allowed
    // limits again.
    EXPECT_EQ(h.model().fitSettings().minBytes, 0);
    EXPECT_EQ(hint->text(), QStringLiteral("Per image · 10 KB to 25 MB"));
}

// Walks one picker through Off, a listed value, a refused typed value, an accepted typed value and
// Off again. The picker found at the first opening is used to the end, so closing and reopening
// the popover must keep the same widget.
TEST(SidebarPrintRules, ResolutionFromItsPopover) {
    SidebarHarness h;
    SettingsSidebar& sidebar = h.sidebar();
    auto* button = h.find<ResolutionButton>(QStringLiteral("resolutionButton"));
    EXPECT_EQ(button->valueText(), QStringLiteral("Print: Off"));
    EXPECT_EQ(accessibleText(button, QAccessible::Value), QStringLiteral("Off"));
    click(button);
    ASSERT_TRUE(sidebar.showResolutionPicker());
    auto* picker = sidebar.resolutionPopover()->findChild<ResolutionPicker*>();
    ASSERT_NE(picker, nullptr);
    QStringList labels;
    // The tick goes into the compared text, so one comparison checks the wording, the order and
    // which row is current.
    for (EdgeRow* row : picker->rows())
        labels << row->text() + (row->isCurrent() ? QStringLiteral(" ✓") : QString());
    EXPECT_EQ(labels, (QStringList{"Off · no print size stated ✓", "72 DPI", "96 DPI", "150 DPI",
                                   "200 DPI", "300 DPI", "600 DPI"}));
    h.scene(QStringLiteral("sidebar_resolution_popover"), {sidebar.resolutionPopover()});

    // Off is row 0 and 72 DPI row 1, so row 5 is 300 DPI. A new entry in the list above would
    // shift this index. Choosing a row also closes the popover, whereas typing below leaves it
    // open.
    click(picker->rows()[5]);
    EXPECT_FALSE(sidebar.showResolutionPicker());
    EXPECT_EQ(h.model().fitSettings().dpi, 300);
    EXPECT_EQ(button->valueText(), QStringLiteral("300 DPI"));
    EXPECT_EQ(h.model().requirementSummary(),
              QStringLiteral("≤ 1 MB · Up to 2560 px · 300 DPI · Auto format"));
    h.scene(QStringLiteral("sidebar_resolution_set"));

    // Any other resolution is typed in the popover; out of range it is refused there and on the
    // button, and nothing may run.
    click(button);
    typeInto(picker->field(), QStringLiteral("1500"));
    EXPECT_FALSE(h.model().requirementsReady());
    EXPECT_EQ(picker->hint()->text(),
              QStringLiteral("Enter a print resolution of 72–1200 DPI, or choose Off."));
    EXPECT_EQ(textColor(picker->hint()), systemRed);
    EXPECT_FALSE(button->isValid());
    h.scene(QStringLiteral("sidebar_resolution_invalid"), {sidebar.resolutionPopover()});
    // 254 is not among the rows but lies within 72–1200, so a typed value need not match a listed
    // one.
    typeInto(picker->field(), QStringLiteral("254"));
    EXPECT_TRUE(h.model().requirementsReady());
    EXPECT_EQ(textColor(picker->hint()), SidebarPalette::secondary());
    click(picker->rows()[0]);
    // Off is held as 0 in the fit settings and as an empty text in the model.
    EXPECT_EQ(h.model().fitSettings().dpi, 0);
    EXPECT_TRUE(h.model().resolution().isEmpty());
}

TEST(SidebarPrintRules, ExactSizesInMillimetresShowTheirPixels) {
    SidebarHarness h;
    SettingsSidebar& sidebar = h.sidebar();
    click(findByAccessibleName(&sidebar, QStringLiteral("Exact pixels")));
    QWidget* units = h.find(QStringLiteral("exactUnitControl"));
    EXPECT_TRUE(units->isVisible());
    click(h.find(QStringLiteral("exactUnitmm")));
    EXPECT_EQ(h.model().exactUnit(), LengthUnit::Millimetres);
    // The accessible names carry the unit, so the fields can be found under these names only after
    // the switch to mm above.
    auto* width =
        findByAccessibleName<QLineEdit>(&sidebar, QStringLiteral("Exact width in millimetres"));
    auto* height =
        findByAccessibleName<QLineEdit>(&sidebar, QStringLiteral("Exact height in millimetres"));
    ASSERT_NE(width, nullptr);
    ASSERT_NE(height, nullptr);
    auto* hint = h.find<TextBlock>(QStringLiteral("exactHint"));
    typeInto(width, QStringLiteral("35"));
    typeInto(height, QStringLiteral("45"));
    // Switching from pixels with Print off takes 300 DPI by itself, so Off has to be chosen
    // afterwards to reach the state where lengths have no resolution.
    click(h.find(QStringLiteral("resolutionButton")));
    click(sidebar.resolutionPopover()->findChild<ResolutionPicker*>()->rows()[0]); // Off
    EXPECT_EQ(hint->text(),
              QStringLiteral("Sizes in mm need a print resolution: choose one above."));
    EXPECT_EQ(textColor(hint), systemRed);
    EXPECT_FALSE(h.model().requirementsReady());
    sidebar.scrollArea()->ensureWidgetVisible(hint);
    h.scene(QStringLiteral("sidebar_mm_without_resolution"));

    // A side in pixels is mm / 25.4 × DPI, rounded: 35 mm gives 413.4, so 413, and 45 mm gives
    // 531.5 (531.496), so 531.
    h.model().chooseResolution(300);
    EXPECT_EQ(hint->text(),
              QStringLiteral("413 × 531 px at 300 DPI.\nAdjust each crop in the preview."));
    EXPECT_EQ(textColor(hint), SidebarPalette::secondary());
    EXPECT_EQ(h.model().requirementSummary(),
              QStringLiteral("≤ 1 MB · 413 × 531 px · 300 DPI · Auto format"));
    sidebar.scrollArea()->ensureWidgetVisible(hint);
    h.scene(QStringLiteral("sidebar_mm_at_300"));

    struct Case {
        const char* width;
        const char* resolution;
        const char* hint;
        bool ready;
    };
    // The height stays at 45 mm throughout. 5 mm at 300 DPI makes 59 px, under the 64 px floor, so
    // the hint names the pixels it would make. At 1200 DPI 35 mm makes 1653.5 (1653.54), so 1654.
    // A decimal comma or an empty side is no length at all and gets the hint with an example
    // instead.
    for (const Case& c :
         {Case{"5", "300", "That makes 59 × 531 px at 300 DPI. Use 64–4096 px per side.", false},
          Case{"35", "1200", "1654 × 2126 px at 1200 DPI.\nAdjust each crop in the preview.", true},
          Case{"3,5", "300", "Enter each side in mm, such as 35 × 45.", false},
          Case{"", "300", "Enter each side in mm, such as 35 × 45.", false}}) {
        SCOPED_TRACE(c.width);
        h.model().editResolution(QString::fromUtf8(c.resolution));
        typeInto(width, QString::fromUtf8(c.width));
        EXPECT_EQ(hint->text(), QString::fromUtf8(c.hint));
        EXPECT_EQ(textColor(hint), c.ready ? SidebarPalette::secondary() : systemRed);
        EXPECT_EQ(h.model().requirementsReady(), c.ready);
        if (std::string_view(c.width) == "5") {
            sidebar.scrollArea()->ensureWidgetVisible(hint);
            h.scene(QStringLiteral("sidebar_mm_out_of_range"));
        }
    }
    h.model().editResolution(QStringLiteral("300"));

    // Back in pixels the texts are pixels again and the hint is today's.
    typeInto(width, QStringLiteral("35"));
    // The same two line edits serve every unit: the pointers found under the millimetre names stay
    // valid, and only the text and the accessible name change.
    click(h.find(QStringLiteral("exactUnitpx")));
    EXPECT_EQ(width->text(), QStringLiteral("413"));
    EXPECT_EQ(width->accessibleName(), QStringLiteral("Exact width in pixels"));
    EXPECT_EQ(hint->text(),
              QStringLiteral("Adjust each crop in the preview.\n64–4096 px per side."));
}

// Switching the unit only shows the typed sides in another: inches and back give the typed
// millimetres, and the pixels never move. From pixels with Print off, the switch takes 300 DPI
// and shows the millimetres the pixels make at it.
TEST(SidebarPrintRules, UnitSwitchShowsTheTypedSides) {
    SidebarHarness h;
    SettingsSidebar& sidebar = h.sidebar();
    click(findByAccessibleName(&sidebar, QStringLiteral("Exact pixels")));
    auto* width = h.find<QLineEdit>(QStringLiteral("exactWidthField"));
    auto* height = h.find<QLineEdit>(QStringLiteral("exactHeightField"));
    auto* hint = h.find<TextBlock>(QStringLiteral("exactHint"));
    auto* button = h.find<ResolutionButton>(QStringLiteral("resolutionButton"));
    // 1701 px at 300 DPI is 1701 / 300 × 25.4 = 144.018 mm, shown with two decimals as 144.02.
    typeInto(width, QStringLiteral("1701"));
    typeInto(height, QStringLiteral("1701"));
    EXPECT_EQ(button->valueText(), QStringLiteral("Print: Off"));
    click(h.find(QStringLiteral("exactUnitmm")));
    EXPECT_EQ(button->valueText(), QStringLiteral("300 DPI"));
    EXPECT_EQ(width->text(), QStringLiteral("144.02"));
    EXPECT_EQ(height->text(), QStringLiteral("144.02"));
    EXPECT_EQ(hint->text(),
              QStringLiteral("1701 × 1701 px at 300 DPI.\nAdjust each crop in the preview."));
    sidebar.scrollArea()->ensureWidgetVisible(hint);
    h.scene(QStringLiteral("sidebar_pixels_shown_in_mm"));
    click(h.find(QStringLiteral("exactUnitpx")));
    EXPECT_EQ(width->text(), QStringLiteral("1701"));
    // The 300 DPI came only with the switch to mm. With no length typed meanwhile, going back to
    // pixels returns Print to Off.
    EXPECT_EQ(button->valueText(), QStringLiteral("Print: Off"));

    click(h.find(QStringLiteral("exactUnitmm")));
    typeInto(width, QStringLiteral("35"));
    typeInto(height, QStringLiteral("45"));
    // Taken while the typed millimetres are in force, to be compared after the round trip through
    // inches and pixels.
    const FitSettings typed = h.model().fitSettings();
    click(h.find(QStringLiteral("exactUnitin")));
    EXPECT_EQ(width->text(), QStringLiteral("1.378"));
    EXPECT_EQ(height->text(), QStringLiteral("1.772"));
    EXPECT_EQ(width->accessibleName(), QStringLiteral("Exact width in inches"));
    EXPECT_EQ(hint->text(),
              QStringLiteral("413 × 531 px at 300 DPI.\nAdjust each crop in the preview."));
    sidebar.scrollArea()->ensureWidgetVisible(hint);
    h.scene(QStringLiteral("sidebar_mm_shown_in_inches"));
    click(h.find(QStringLiteral("exactUnitmm")));
    EXPECT_EQ(width->text(), QStringLiteral("35"));
    // This shows that the typed side is kept and not worked out from the shown one: 45 mm appears
    // as 1.772 in, and 1.772 × 25.4 would come back as 45.01.
    EXPECT_EQ(height->text(), QStringLiteral("45"));
    click(h.find(QStringLiteral("exactUnitpx")));
    EXPECT_EQ(width->text(), QStringLiteral("413"));
    EXPECT_EQ(height->text(), QStringLiteral("531"));
    // Showing pixels leaves the settings equal to those typed in mm, and 300 DPI stays this time
    // because lengths were typed at it.
    EXPECT_EQ(h.model().fitSettings(), typed);
    EXPECT_EQ(h.model().requirementSummary(),
              QStringLiteral("≤ 1 MB · 413 × 531 px · 300 DPI · Auto format"));
}

TEST(SidebarPrintRules, RecipeManagerImportsAndExports) {
    SidebarHarness h;
    h.sidebar().setShowRecipes(true);
    RecipeManagerView* manager = h.sidebar().recipeManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->exportButton()->isEnabled());
    click(manager->importButton());
    // The harness's services count the dialogs asked for and keep the request. This has to be an
    // ASSERT, since the next check reads through the request, which needs a dialog to have been
    // asked for.
    ASSERT_EQ(h.models().services().filesDialogs, 1);
    EXPECT_EQ(h.models().services().filesRequest->allowedMimeTypes,
              QStringList{QStringLiteral("application/x-brimly-recipe")});
    // A limit of 5 KB is below the allowed 10, and export is off while the limit is refused. It
    // must be valid again before the export button is clicked below.
    h.model().editLimit(QStringLiteral("5"));
    EXPECT_FALSE(manager->exportButton()->isEnabled());
    h.model().editLimit(QStringLiteral("50"));
    click(manager->exportButton());
    EXPECT_EQ(h.models().services().saveDialogs, 1);
    screenshot(*manager, QStringLiteral("recipe_manager_import_export"));
}

} // namespace
} // namespace brimly::test

namespace brimly::test {
namespace {

// A recipe applied from outside the sidebar (a recipe file) opens rows in two cards at once; the
// cards below them keep their height and the column scrolls instead.
TEST(SidebarPrintRules, RowsOpenedByARecipeNeverSqueezeTheCards) {
    // Fills in a minimum, a resolution and exact lengths together, so that the rows for them open
    // in one step. At 200 DPI 35 × 45 mm makes 276 × 354 px, inside the allowed 64–4096.
    SidebarHarness h;
    FitSettings exam(50'000, 2560, OutputFormat::Jpeg, 0, 0);
    exam.minBytes = 20'000;
    exam.dpi = 200;
    exam.setExactLengths(LengthUnit::Millimetres, 35, 45);
    h.model().applyRecipe(UploadRecipe(Uuid::random(), "Exam", exam));
    h.window().resize(520, 440); // shorter than the cards: the column scrolls
    // Layout changes are delivered as posted events, so they must be handled before any height is
    // measured.
    QCoreApplication::processEvents();
    h.scene(QStringLiteral("sidebar_recipe_applied_exact_mm"));
    // Each card is measured against the height its content needs at the width it really has, since
    // wrapped text grows taller as a card gets narrower.
    for (auto* card : h.sidebar().scrollArea()->widget()->findChildren<SettingsCard*>())
        EXPECT_GE(card->height(), card->heightForWidth(card->width()))
            << card->objectName().toStdString();
    // A scroll range above zero proves that the column is taller than its viewport. Without this
    // check the cards could pass simply because the window had room for them.
    EXPECT_GT(h.sidebar().scrollArea()->verticalScrollBar()->maximum(), 0);
}

} // namespace
} // namespace brimly::test
