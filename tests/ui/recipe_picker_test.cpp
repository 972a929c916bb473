// SPDX-License-Identifier: GPL-3.0-or-later
// The recipe toolbar and popover: applying examples and the user's recipes, check marks, the
// scrolling list of many recipes.
#include "sidebar_test_support.h"

#include "popover.h"
#include "recipe_picker.h"
#include "sidebar_choice.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace brimly::test {
namespace {

// Exercises the recipe button and its popover: opening it, applying a recipe by clicking its row,
// and following the effect into the model and the sidebar's own controls. Tests open the popover
// with openPicker, find a row by its text with rowNamed and read the check marks with markedNames.
// Two states are kept apart: a mark shows that a recipe equals the current requirements, so
// several rows can carry one, while the active name tells which recipe was applied and is
// forgotten when a requirement changes. Applying closes the popover, so tests call openPicker
// again before looking at the marks.
QStringList rowNames(const std::vector<RecipeRow*>& rows) {
    QStringList names;
    for (RecipeRow* row : rows)
        names << row->text();
    return names;
}

// Walks the examples first and the user's recipes second, so results come in that order. Taking
// the addresses requires both accessors to return references to vectors of one type; returning by
// value would not compile.
QStringList markedNames(RecipePicker* picker) {
    QStringList names;
    for (const auto* rows : {&picker->exampleRows(), &picker->userRows()}) {
        for (RecipeRow* row : *rows) {
            if (row->isMarked())
                names << row->text();
        }
    }
    return names;
}

// Clicks the button only while the popover is closed, so a call with it already open leaves it
// open. The picker is looked up on each call, and the result is null if the popover holds none.
RecipePicker* openPicker(SidebarHarness& h) {
    if (!h.sidebar().showRecipePicker())
        click(h.find(QStringLiteral("recipeButton")));
    EXPECT_TRUE(h.sidebar().showRecipePicker());
    return h.sidebar().recipePopover()->findChild<RecipePicker*>();
}

// Returns the first match, examples before user recipes. A miss is recorded as a failure but does
// not stop the test, which goes on with a null row.
RecipeRow* rowNamed(RecipePicker* picker, const QString& name) {
    for (const auto* rows : {&picker->exampleRows(), &picker->userRows()}) {
        for (RecipeRow* row : *rows) {
            if (row->text() == name)
                return row;
        }
    }
    ADD_FAILURE() << "no row " << name.toStdString();
    return nullptr;
}

TEST(RecipeToolbar, NamesNoRecipeUntilOneIsApplied) {
    SidebarHarness h;
    auto* button = h.find<RecipeButton>(QStringLiteral("recipeButton"));
    EXPECT_EQ(button->text(), QStringLiteral("Upload recipes"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Choose an upload recipe"));
    EXPECT_EQ(button->height(), 32);
    auto* manager = findByAccessibleName(&h.sidebar(), QStringLiteral("Save or manage recipes"));
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->toolTip(), QStringLiteral("Save these settings or manage your recipes"));
    EXPECT_EQ(manager->size(), QSize(32, 32));
    // The two buttons share the row, 6 apart.
    EXPECT_EQ(manager->geometry().left() - button->geometry().right() - 1, 6);
}

TEST(RecipePicker, ListsTheExamplesAndAppliesOne) {
    SidebarHarness h;
    RecipePicker* picker = openPicker(h);
    ASSERT_NE(picker, nullptr);
    Popover* popover = h.sidebar().recipePopover();
    EXPECT_EQ(int(popover->panelRect().width()), RecipePicker::popoverWidth);
    // The popover belongs to the recipe button: its arrow at the button's trailing edge.
    auto* recipeButton = h.find<RecipeButton>(QStringLiteral("recipeButton"));
    const QRect buttonOnScreen(recipeButton->mapToGlobal(QPoint(0, 0)), recipeButton->size());
    // panelRect() is relative to the popover, so it is shifted by the popover's position to share
    // screen coordinates with the button.
    const QRectF panel = popover->panelRect().translated(popover->pos());
    EXPECT_TRUE(popover->arrowOnLeading());
    // The panel's left edge less the arrow's depth is where the arrow's tip lies; it has to meet
    // the button's right edge within 4 pixels.
    EXPECT_NEAR(panel.left() - Popover::arrowDepth, buttonOnScreen.right(), 4);
    // The keyboard is inside it, on its first row.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(popover->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(QApplication::focusWidget(), picker->exampleRows().front());
    // Gathers every label in the picker. Comparing the full list also proves that no "Your
    // recipes" heading appears while the user has none.
    QStringList texts;
    for (QLabel* label : picker->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_EQ(texts, (QStringList{"Upload recipes", "Examples · check your own requirements"}));
    EXPECT_EQ(rowNames(picker->exampleRows()),
              (QStringList{"Web photo", "Square thumbnail", "Portrait upload"}));
    EXPECT_TRUE(picker->userRows().empty());
    // The list and its divider are not created without user recipes, so both are checked for null
    // and not for being hidden.
    EXPECT_EQ(picker->userList(), nullptr);
    EXPECT_EQ(picker->findChild<QWidget*>(QStringLiteral("recipeDivider")), nullptr);
    EXPECT_TRUE(markedNames(picker).isEmpty()); // 1 MB · 2560 px · Auto is no example
    h.scene(QStringLiteral("recipe_popover_examples"), {popover});

    click(rowNamed(picker, QStringLiteral("Web photo")));
    EXPECT_FALSE(h.sidebar().showRecipePicker());
    auto* button = h.find<RecipeButton>(QStringLiteral("recipeButton"));
    EXPECT_EQ(button->text(), QStringLiteral("Web photo"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Web photo"));
    EXPECT_EQ(h.model().activeRecipeName(), QStringLiteral("Web photo"));
    // The model, the size field and the size chip must all agree on 500 KB, since each could fall
    // out of step on its own.
    EXPECT_EQ(h.model().targetKB(), 500);
    EXPECT_EQ(h.find<QLineEdit>(QStringLiteral("sizeField"))->text(), QStringLiteral("500"));
    EXPECT_TRUE(h.find<SidebarChoice>(QStringLiteral("sizeChip500"))->isSelected());
    EXPECT_EQ(h.model().maxEdge(), 1920);
    EXPECT_TRUE(h.find<SidebarChoice>(QStringLiteral("formatSegmentAuto"))->isSelected());
    h.scene(QStringLiteral("recipe_applied_web_photo"));

    picker = openPicker(h);
    EXPECT_EQ(markedNames(picker), QStringList{QStringLiteral("Web photo")});
    // Switches from a longest-edge recipe to one in exact mode, which must also bring up the row
    // with the exact pixel fields.
    click(rowNamed(picker, QStringLiteral("Square thumbnail")));
    EXPECT_TRUE(h.model().exactPixels());
    EXPECT_EQ(h.model().pixelWidth(), QStringLiteral("600"));
    EXPECT_EQ(h.model().outputFormat(), OutputFormat::Jpeg);
    EXPECT_EQ(h.find<QLineEdit>(QStringLiteral("sizeField"))->text(), QStringLiteral("200"));
    EXPECT_TRUE(h.find(QStringLiteral("exactRow"))->isVisible());

    // Changing a requirement afterwards forgets the recipe and its mark.
    click(h.find(QStringLiteral("formatSegmentPNG")));
    EXPECT_EQ(h.find<RecipeButton>(QStringLiteral("recipeButton"))->text(),
              QStringLiteral("Upload recipes"));
    // The Escape key further down goes to the popover pointer taken at the start, so the test
    // relies on the sidebar keeping one popover across openings.
    picker = openPicker(h);
    EXPECT_TRUE(markedNames(picker).isEmpty());
    // Requirements typed back by hand mark the recipe again, without naming it.
    QTest::keyClick(popover, Qt::Key_Escape);
    EXPECT_FALSE(h.sidebar().showRecipePicker());
    click(h.find(QStringLiteral("formatSegmentJPEG")));
    picker = openPicker(h);
    // Going back from PNG to JPEG restores every requirement of this example, and the mark returns
    // because it depends on that match and not on how the values were set.
    EXPECT_EQ(markedNames(picker), QStringList{QStringLiteral("Square thumbnail")});
    EXPECT_EQ(h.model().activeRecipeName(), std::nullopt);
}

TEST(RecipePicker, ManyRecipesScrollWithinTheirListAndLongNamesAreCut) {
    SidebarHarness h;
    // A user recipe equal to "Web photo", a long name and enough others to make 20.
    h.model().applyRecipe(UploadRecipe::examples()[0]);
    // Saved while the requirements of "Web photo" are in force, so the two recipes are equal in
    // all but name.
    ASSERT_TRUE(h.model().saveRecipe(QStringLiteral("My web photo")));
    const QString longName = QStringLiteral("Marketplace listing photo for the spring catalogue");
    click(h.find(QStringLiteral("sizeChip2000")));
    // The full name has 50 characters and a recipe name may have 40, so it is cut to "Marketplace
    // listing photo for the spring", which happens to end on a whole word.
    ASSERT_TRUE(h.model().saveRecipe(longName.left(40)));
    // The widest case: 40 broad letters with no space to break at.
    const QString wideName(40, QLatin1Char('M'));
    click(h.find(QStringLiteral("sizeChip1000")));
    ASSERT_TRUE(h.model().saveRecipe(wideName));
    // From 4 to 20 is 17 recipes; with the three saved above that makes 20, the most the model
    // keeps.
    for (int i = 4; i <= 20; ++i) {
        click(h.find(QStringLiteral("sizeChip200")));
        ASSERT_TRUE(h.model().saveRecipe(QStringLiteral("Recipe %1").arg(i)));
    }
    ASSERT_EQ(h.model().recipes().size(), 20);
    // The chip clicks changed the size since, so the example is applied again to make both it and
    // its equal copy match.
    h.model().applyRecipe(UploadRecipe::examples()[0]);

    RecipePicker* picker = openPicker(h);
    ASSERT_EQ(picker->userRows().size(), 20u);
    EXPECT_NE(picker->findChild<QWidget*>(QStringLiteral("recipeDivider")), nullptr);
    auto* heading = picker->findChild<QLabel*>(QStringLiteral("yourRecipesHeading"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), QStringLiteral("Your recipes"));
    QScrollArea* list = picker->userList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->height(), RecipePicker::listMaxHeight);
    // A range above 0 means the rows are taller than the capped list, so there is something to
    // scroll.
    EXPECT_GT(list->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    // One recipe was applied, yet both rows are marked, as their requirements are the same.
    EXPECT_EQ(markedNames(picker), (QStringList{"Web photo", "My web photo"}));

    RecipeRow* longRow = rowNamed(picker, longName.left(40));
    const QStringList lines = longRow->shownLines(longRow->width());
    EXPECT_EQ(lines.size(), 2);
    EXPECT_EQ(longRow->height(), longRow->heightForWidth(longRow->width()));
    // The line breaks at a space, which the join puts back; a missing word or an ellipsis would
    // make the texts differ.
    EXPECT_EQ(lines.join(QLatin1Char(' ')), longName.left(40)); // two lines hold it whole
    RecipeRow* wideRow = rowNamed(picker, wideName);
    const QStringList wideLines = wideRow->shownLines(wideRow->width());
    ASSERT_EQ(wideLines.size(), 2); // three lines' worth, cut after the second
    // U+2026 is the ellipsis that shows the name was cut.
    EXPECT_TRUE(wideLines[1].endsWith(QChar(0x2026)));
    // The cut name takes no more height than the one that fits, so a row stops growing at two
    // lines.
    EXPECT_EQ(wideRow->height(), longRow->height());
    h.scene(QStringLiteral("recipe_popover_twenty"), {h.sidebar().recipePopover()});

    // Scrolling moves the list, not the examples above it.
    const QPoint exampleAt = picker->exampleRows()[0]->mapTo(picker, QPoint(0, 0));
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    // Lets pending layout and scroll events run before the example's position is measured again.
    QCoreApplication::processEvents();
    EXPECT_EQ(picker->exampleRows()[0]->mapTo(picker, QPoint(0, 0)), exampleAt);
    h.scene(QStringLiteral("recipe_popover_twenty_scrolled"), {h.sidebar().recipePopover()});

    // The list was scrolled to its end and this row is the second of 20, so it is brought back
    // into view for the click to land on it.
    list->ensureWidgetVisible(longRow);
    click(longRow);
    EXPECT_EQ(h.model().activeRecipeName(), longName.left(40));
    // The size chip for 2000 was clicked just before this recipe was saved, so applying it brings
    // that target back in place of the 500 of "Web photo".
    EXPECT_EQ(h.model().targetKB(), 2000);
    // In the toolbar the same name is cut on one line.
    h.scene(QStringLiteral("recipe_button_long_name"));
}

TEST(RecipePicker, AnOpenPopoverIgnoresItsRowsWhileAFitRuns) {
    SidebarHarness h;
    RecipePicker* picker = openPicker(h);
    // The run starts with the popover already open, and is held so that the disabled state can be
    // checked before finishHeldFitRun() ends it.
    h.startHeldFitRun();
    EXPECT_FALSE(picker->isEnabled());
    click(rowNamed(picker, QStringLiteral("Web photo")));
    // Still the starting target; had the click come through, "Web photo" would have set 500.
    EXPECT_EQ(h.model().targetKB(), 1000);
    EXPECT_EQ(h.model().activeRecipeName(), std::nullopt);
    h.scene(QStringLiteral("recipe_popover_fit_running"), {h.sidebar().recipePopover()});
    h.finishHeldFitRun();
    EXPECT_TRUE(picker->isEnabled());
}

} // namespace
} // namespace brimly::test
