// SPDX-License-Identifier: GPL-3.0-or-later
// The recipe manager sheet: saving under valid and invalid names, applying and deleting.
#include "sidebar_test_support.h"

#include "recipe_manager_view.h"
#include "recipe_picker.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

namespace brimly::test {
namespace {

// Drives the recipe manager sheet with clicks and key presses, then compares three views of the
// result: the sheet's widgets, the recipes and requirements in the model, and the sidebar behind
// it. Each test builds its own SidebarHarness, prepares recipes and requirements through
// h.model(), opens the sheet with openManager and reads the saved names back with listedNames.
// Requirements set directly on the model are followed by settingsChanged() before widgets are
// checked. openManager records failures without stopping the test and can return null, so callers
// assert on the pointer before using it.
RecipeManagerView* openManager(SidebarHarness& h) {
    click(h.find(QStringLiteral("recipeManagerButton")));
    EXPECT_TRUE(h.sidebar().showRecipes());
    RecipeManagerView* sheet = h.sidebar().recipeManager();
    EXPECT_NE(sheet, nullptr);
    if (sheet) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet));
    }
    return sheet;
}

// findChild gives null when no label has this object name, and callers dereference the result
// directly, so renaming the label in the sheet would crash these tests rather than fail them.
QLabel* feedbackLabel(RecipeManagerView* sheet) {
    return sheet->findChild<QLabel*>(QStringLiteral("recipeFeedback"));
}

// Reads the names from the buttons in the list, in the order findChildren meets them; tests
// compare that order exactly. With no recipes the sheet has no list at all, so a null recipeList()
// yields an empty result.
QStringList listedNames(RecipeManagerView* sheet) {
    QStringList names;
    if (!sheet->recipeList())
        return names;
    for (auto* button :
         sheet->recipeList()->findChildren<QAbstractButton*>(QStringLiteral("savedRecipeName")))
        names << button->text();
    return names;
}

TEST(RecipeManager, OpensAsAWindowModalSheetOverTheCurrentRequirements) {
    SidebarHarness h;
    RecipeManagerView* sheet = openManager(h);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->width(), RecipeManagerView::sheetWidth);
    EXPECT_EQ(sheet->findChild<QLabel*>(QStringLiteral("recipeManagerTitle"))->text(),
              QStringLiteral("Make it a recipe."));
    // Spells out the requirements a new harness starts with; the 1 MB here is the 1000 KB that the
    // model reports as its target.
    EXPECT_EQ(sheet->findChild<QLabel*>(QStringLiteral("requirementSummary"))->text(),
              QStringLiteral("≤ 1 MB · Up to 2560 px · Auto format"));
    EXPECT_EQ(sheet->nameField()->placeholderText(), QStringLiteral("Recipe name"));
    EXPECT_TRUE(sheet->nameField()->text().isEmpty());
    EXPECT_FALSE(sheet->saveButton()->isEnabled());
    EXPECT_FALSE(feedbackLabel(sheet)->isVisible());
    // Without recipes the list does not exist, while the divider does and is just hidden. That is
    // why one is compared with null and the other asked for its visibility.
    EXPECT_EQ(sheet->recipeList(), nullptr);
    EXPECT_FALSE(sheet->findChild<QWidget*>(QStringLiteral("recipeListDivider"))->isVisible());
    screenshot(*sheet, QStringLiteral("recipe_manager_empty"));

    // Only spaces keep the button off; a name turns it on.
    typeInto(sheet->nameField(), QStringLiteral("   "));
    EXPECT_FALSE(sheet->saveButton()->isEnabled());
    typeInto(sheet->nameField(), QStringLiteral("Shop"));
    EXPECT_TRUE(sheet->saveButton()->isEnabled());

    // Invalid requirements keep it off whatever the name; so does exact mode with both sides 0.
    h.model().setTargetKB(5);
    h.model().settingsChanged();
    EXPECT_FALSE(sheet->saveButton()->isEnabled());
    // The summary does not echo the refused 5 KB but words it as "Zero KB".
    EXPECT_EQ(sheet->findChild<QLabel*>(QStringLiteral("requirementSummary"))->text(),
              QStringLiteral("≤ Zero KB · Up to 2560 px · Auto format"));
    // Puts the size back to a valid value first, so that the 0 × 0 pixels are the one remaining
    // reason for the button to be off.
    h.model().setTargetKB(500);
    h.model().setExactPixels(true);
    h.model().setPixelWidth(QStringLiteral("0"));
    h.model().setPixelHeight(QStringLiteral("0"));
    h.model().settingsChanged();
    EXPECT_FALSE(sheet->saveButton()->isEnabled());
    // Both sides still hold 0 here. They count against saving just in exact mode, so leaving it is
    // enough to enable the button, with "Shop" still in the name field.
    h.model().setExactPixels(false);
    h.model().settingsChanged();
    EXPECT_TRUE(sheet->saveButton()->isEnabled());

    click(sheet->findChild<QPushButton*>(QStringLiteral("doneButton")));
    EXPECT_FALSE(h.sidebar().showRecipes());
}

TEST(RecipeManager, SavesUnderAValidNameAndRefusesAnInvalidOne) {
    SidebarHarness h;
    RecipeManagerView* sheet = openManager(h);
    ASSERT_NE(sheet, nullptr);

    // One character over the limit of 40. The button checks that the name is not blank, not how
    // long it is, so this name can be submitted and is refused on saving.
    const QString tooLong(41, QLatin1Char('x'));
    typeInto(sheet->nameField(), tooLong);
    ASSERT_TRUE(sheet->saveButton()->isEnabled());
    click(sheet->saveButton());
    EXPECT_EQ(sheet->feedback(), QStringLiteral("The name must have 1–40 characters."));
    EXPECT_TRUE(feedbackLabel(sheet)->isVisible());
    // A refused name stays in the field for the user to correct, whereas a successful save empties
    // it.
    EXPECT_EQ(sheet->nameField()->text(), tooLong);
    EXPECT_TRUE(h.model().recipes().isEmpty());
    EXPECT_EQ(sheet->recipeList(), nullptr);
    screenshot(*sheet, QStringLiteral("recipe_manager_refused"));
    // A name breaking a rule of readable text says which.
    for (const auto& [name, feedback] :
         {std::pair{QStringLiteral("Exam \u202Egepj.exe"),
                    QStringLiteral("The name must not hold characters that change the text’s "
                                   "direction.")},
          std::pair{QStringLiteral("web photo"),
                    QStringLiteral("The name must differ from the example “Web photo”.")}}) {
        // The first name carries U+202E, the right-to-left override, which could make the end of
        // the name read as a different file extension. The second differs from the built-in "Web
        // photo" in case alone, so the comparison with examples must ignore case.
        sheet->nameField()->setText(name); // as pasted
        click(sheet->saveButton());
        EXPECT_EQ(sheet->feedback(), feedback);
        EXPECT_TRUE(h.model().recipes().isEmpty());
    }

    // The outer spaces are dropped before storing: the model and the list below both hold
    // "Passport".
    typeInto(sheet->nameField(), QStringLiteral("  Passport  "));
    QTest::keyClick(sheet->nameField(), Qt::Key_Return); // the save button is the default one
    EXPECT_EQ(sheet->feedback(),
              QStringLiteral("Saved. Choose it from Upload recipes whenever you need it."));
    EXPECT_TRUE(sheet->nameField()->text().isEmpty());
    // Follows from the emptied field: a blank name turns the button off again, just as it does
    // when the sheet opens.
    EXPECT_FALSE(sheet->saveButton()->isEnabled());
    ASSERT_EQ(h.model().recipes().size(), 1);
    EXPECT_EQ(h.model().recipes()[0].name, "Passport");
    EXPECT_EQ(listedNames(sheet), QStringList{QStringLiteral("Passport")});
    EXPECT_TRUE(sheet->findChild<QWidget*>(QStringLiteral("recipeListDivider"))->isVisible());
    EXPECT_TRUE(h.sidebar().showRecipes());
    // The sidebar behind names the recipe now in force.
    EXPECT_EQ(h.find<RecipeButton>(QStringLiteral("recipeButton"))->text(),
              QStringLiteral("Passport"));

    // Saving the same name in another spelling replaces the recipe in place.
    h.model().setTargetKB(300);
    h.model().settingsChanged();
    // Differs from "Passport" in case alone. The target was changed to 300 KB beforehand so that
    // the checks can tell a full replacement from a mere change of spelling.
    typeInto(sheet->nameField(), QStringLiteral("passport"));
    click(sheet->saveButton());
    ASSERT_EQ(h.model().recipes().size(), 1);
    EXPECT_EQ(listedNames(sheet), QStringList{QStringLiteral("passport")});
    // A KB is 1000 bytes here, not 1024: 300 KB becomes 300 × 1000 = 300,000 bytes.
    EXPECT_EQ(h.model().recipes()[0].settings.targetBytes, 300'000);
    screenshot(*sheet, QStringLiteral("recipe_manager_saved"));

    // A 21st recipe is refused with the limit; a name already kept still replaces its recipe.
    for (int i = 2; i <= 20; ++i)
        ASSERT_TRUE(h.model().saveRecipe(QStringLiteral("Recipe %1").arg(i)));
    // The loop added "Recipe 2" to "Recipe 20", which is 19 recipes; with "passport" that makes
    // exactly 20, so "Visa" would be the 21st.
    typeInto(sheet->nameField(), QStringLiteral("Visa"));
    click(sheet->saveButton());
    EXPECT_EQ(sheet->feedback(), QStringLiteral("You already have 20 recipes, the most Brimly "
                                                "keeps. Delete one to save another."));
    EXPECT_EQ(h.model().recipes().size(), 20);
    EXPECT_EQ(sheet->nameField()->text(), QStringLiteral("Visa"));
    screenshot(*sheet, QStringLiteral("recipe_manager_full"));
    // Matches "Recipe 7" regardless of case, so it replaces a recipe instead of adding one and the
    // limit does not apply.
    typeInto(sheet->nameField(), QStringLiteral("recipe 7"));
    click(sheet->saveButton());
    EXPECT_EQ(sheet->feedback(), RecipeManagerView::savedFeedback());
}

TEST(RecipeManager, DeletesARecipeAndAppliesAnother) {
    SidebarHarness h;
    ASSERT_TRUE(h.model().saveRecipe(QStringLiteral("Forum avatar")));
    h.model().setTargetKB(2000);
    h.model().setMaxEdge(800);
    h.model().settingsChanged();
    ASSERT_TRUE(h.model().saveRecipe(QStringLiteral("Print shop")));
    // Moves the target away from both saved recipes, 1000 KB in the first and 2000 KB in the
    // second. A later jump from 100 to 2000 can then come only from applying "Print shop".
    h.model().setTargetKB(100);
    h.model().settingsChanged();

    RecipeManagerView* sheet = openManager(h);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(listedNames(sheet), (QStringList{"Forum avatar", "Print shop"}));
    screenshot(*sheet, QStringLiteral("recipe_manager_two_recipes"));

    // Each row's delete button carries the recipe's name in its accessible name, which is how the
    // test picks the right row.
    auto* trash =
        findByAccessibleName<QAbstractButton>(sheet, QStringLiteral("Delete recipe Forum avatar"));
    ASSERT_NE(trash, nullptr);
    click(trash);
    EXPECT_TRUE(h.sidebar().showRecipes());
    EXPECT_EQ(listedNames(sheet), QStringList{QStringLiteral("Print shop")});
    ASSERT_EQ(h.model().recipes().size(), 1);

    // The deletion can be undone, from the batch message or here in the sheet.
    EXPECT_EQ(h.model().message(), QStringLiteral("Deleted the recipe “Forum avatar”."));
    EXPECT_EQ(sheet->feedback(), QStringLiteral("Deleted the recipe “Forum avatar”."));
    auto* undo = sheet->findChild<QAbstractButton*>(QStringLiteral("undoDeleteButton"));
    ASSERT_NE(undo, nullptr);
    ASSERT_TRUE(undo->isVisible());
    screenshot(*sheet, QStringLiteral("recipe_manager_deleted"));
    click(undo);
    // Undo restores the recipe to its old place before "Print shop" rather than appending it.
    EXPECT_EQ(listedNames(sheet), (QStringList{"Forum avatar", "Print shop"}));
    // Using the undo also withdraws the offer and clears the message about the deletion.
    EXPECT_FALSE(undo->isVisible());
    EXPECT_TRUE(sheet->feedback().isEmpty());
    // Looks the button up afresh, because the row that the earlier pointer belonged to was removed
    // by the first deletion.
    click(
        findByAccessibleName<QAbstractButton>(sheet, QStringLiteral("Delete recipe Forum avatar")));
    ASSERT_EQ(h.model().recipes().size(), 1);

    // The name is plain text: a click applies nothing. "Use" applies the recipe and closes the
    // sheet, putting the recipe into the sidebar.
    click(findByAccessibleName<QAbstractButton>(sheet->recipeList(), QStringLiteral("Print shop")));
    EXPECT_TRUE(h.sidebar().showRecipes());
    EXPECT_EQ(h.model().targetKB(), 100);
    click(findByAccessibleName<QAbstractButton>(sheet->recipeList(),
                                                QStringLiteral("Use recipe Print shop")));
    // Waits for the sheet to close instead of expecting it right after the click.
    EXPECT_TRUE(waitFor([&] { return !h.sidebar().showRecipes(); }));
    EXPECT_EQ(h.model().targetKB(), 2000);
    EXPECT_EQ(h.model().maxEdge(), 800);
    EXPECT_EQ(h.model().activeRecipeName(), QStringLiteral("Print shop"));
    EXPECT_EQ(h.find<QLineEdit>(QStringLiteral("sizeField"))->text(), QStringLiteral("2000"));

    // Deleting the last one removes the list and its divider.
    sheet = openManager(h);
    ASSERT_NE(sheet, nullptr);
    click(findByAccessibleName<QAbstractButton>(sheet, QStringLiteral("Delete recipe Print shop")));
    EXPECT_TRUE(h.model().recipes().isEmpty());
    EXPECT_EQ(sheet->recipeList(), nullptr);
    EXPECT_FALSE(sheet->findChild<QWidget*>(QStringLiteral("recipeListDivider"))->isVisible());
    // The deleted recipe was the one in force, so its name must go too and the sidebar button
    // falls back to its general caption.
    EXPECT_EQ(h.model().activeRecipeName(), std::nullopt);
    EXPECT_EQ(h.find<RecipeButton>(QStringLiteral("recipeButton"))->text(),
              QStringLiteral("Upload recipes"));
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_TRUE(waitFor([&] { return !h.sidebar().showRecipes(); }));
}

TEST(RecipeManager, RenamesARecipeInPlace) {
    SidebarHarness h;
    ASSERT_TRUE(h.model().saveRecipe(QStringLiteral("Forum avatar")));
    // Gives the second recipe a target of its own, so that the check after renaming shows its
    // settings survived.
    h.model().setTargetKB(2000);
    h.model().settingsChanged();
    ASSERT_TRUE(h.model().saveRecipe(QStringLiteral("Print shop")));
    // Kept to prove later that renaming edits the same recipe rather than deleting it and adding
    // another.
    const Uuid printShop = h.model().recipes()[1].id;
    RecipeManagerView* sheet = openManager(h);
    ASSERT_NE(sheet, nullptr);

    // "Rename" turns the name into a field; Return renames and keeps the sheet open.
    click(findByAccessibleName<QAbstractButton>(sheet, QStringLiteral("Rename recipe Print shop")));
    QLineEdit* field = sheet->renameField();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->hasFocus());
    // The whole name starts out selected, so the typed "Poster" replaces it instead of being
    // appended.
    EXPECT_EQ(field->selectedText(), QStringLiteral("Print shop"));
    QTest::keyClicks(field, QStringLiteral("Poster"));
    screenshot(*sheet, QStringLiteral("recipe_manager_renaming"));
    QTest::keyClick(field, Qt::Key_Return);
    // The list may show the new name only after further events have run, hence the wait before
    // anything else is checked.
    ASSERT_TRUE(waitFor([&] { return listedNames(sheet).contains(QStringLiteral("Poster")); }));
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(h.model().recipes()[1].id, printShop);
    EXPECT_EQ(h.model().recipes()[1].settings.targetBytes, 2000 * 1000);
    EXPECT_EQ(h.model().activeRecipeName(), QStringLiteral("Poster")) << "the active name follows";
    EXPECT_EQ(h.find<RecipeButton>(QStringLiteral("recipeButton"))->text(),
              QStringLiteral("Poster"));

    // Escape keeps the name and the sheet; a name another recipe has is refused.
    click(findByAccessibleName<QAbstractButton>(sheet, QStringLiteral("Rename recipe Poster")));
    ASSERT_NE(sheet->renameField(), nullptr);
    QTest::keyClicks(sheet->renameField(), QStringLiteral("Gone"));
    QTest::keyClick(sheet->renameField(), Qt::Key_Escape);
    EXPECT_TRUE(sheet->isVisible());
    // The field is gone at once, but the name's button may return later, so the next check waits
    // until both names are listed again.
    EXPECT_EQ(sheet->renameField(), nullptr);
    ASSERT_TRUE(waitFor([&] { return listedNames(sheet).size() == 2; }));
    EXPECT_EQ(listedNames(sheet), (QStringList{"Forum avatar", "Poster"}));
    click(findByAccessibleName<QAbstractButton>(sheet, QStringLiteral("Rename recipe Poster")));
    // Equal to the first recipe's name except for case. Unlike saving, which replaces the recipe
    // of that name, renaming onto it is refused and both recipes stay as they were.
    QTest::keyClicks(sheet->renameField(), QStringLiteral("FORUM AVATAR"));
    QTest::keyClick(sheet->renameField(), Qt::Key_Return);
    EXPECT_EQ(sheet->feedback(), RecipeManagerView::refusedFeedback());
    ASSERT_TRUE(waitFor([&] { return listedNames(sheet).size() == 2; }));
    EXPECT_EQ(listedNames(sheet), (QStringList{"Forum avatar", "Poster"}));
    EXPECT_EQ(h.model().recipes()[1].name, "Poster");
}

} // namespace
} // namespace brimly::test
