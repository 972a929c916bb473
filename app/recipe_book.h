// SPDX-License-Identifier: GPL-3.0-or-later
// The model's recipe book: the saved recipes, applying them, and recipe files opened and
// exported.
#pragma once

#include <string_view>

#include <QCoreApplication>
#include <QList>
#include <QSettings>
#include <QString>

#include "desktop_services.h"
#include "upload_recipe.h"
#include "uuid.h"

namespace brimly {

class AppModel;

/// The saved recipes, kept in the preferences' recipe store (recipe_store.h), and the recipe
/// files opened and exported. Applying a recipe edits the model's requirement fields; every
/// outcome is said in the model's message, and a deletion is offered for undo there. The
/// operations are the model's of the same names (see AppModel).
///
/// Threads: main thread only, like the model that owns it; `store` and `services` must outlive
/// it (`services` may be null: no dialogs are shown then).
class RecipeBook {
    Q_DECLARE_TR_FUNCTIONS(brimly::RecipeBook)

  public:
    /// Reads the saved recipes from `store`.
    RecipeBook(AppModel& model, QSettings& store, DesktopServices* services);

    const QList<UploadRecipe>& recipes() const { return recipes_; }

    void applyRecipe(const UploadRecipe& recipe);
    bool saveRecipe(const QString& name);
    bool renameRecipe(const Uuid& id, const QString& name);
    void deleteRecipe(const Uuid& id);

    void openRecipeFile(const QString& path);
    void chooseRecipeFile();
    void exportRecipe(const UploadRecipe& recipe);
    void exportRequirements();

  private:
    /// The row of the saved recipe with this name in any case, or −1.
    qsizetype recipeRowNamed(std::string_view name) const;
    void keepOpenedRecipe(const UploadRecipe& recipe, qsizetype replacing);
    void writeRecipeFile(const UploadRecipe& recipe, const QString& path);
    /// Stores `updated` and makes it the recipe list. False, with the reason as the message and
    /// the list as it was, when it cannot be stored.
    bool commitRecipes(QList<UploadRecipe> updated);
    void setRecipes(QList<UploadRecipe> recipes);

    AppModel& model_;
    QSettings& store_;
    DesktopServices* services_;
    QList<UploadRecipe> recipes_;
};

} // namespace brimly
