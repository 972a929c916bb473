// SPDX-License-Identifier: GPL-3.0-or-later
// The stored requirements, recipes and save folder in the user's preferences store: every value
// the model keeps there is read and written here, and nowhere else.
//
// Four keys, each with a fixed value kind:
//   "lastSettings.v1"      binary data: the JSON record of the last valid requirements
//   "activeRecipeName.v1"  text, or no value: the recipe whose requirements are in force
//   "uploadRecipes.v1"     binary data: a JSON array of recipe records
//   "lastSaveFolder"       text: the folder last exported into
// All functions run on the thread that owns the QSettings object (the main thread for the model).
// Each write first drops the keys that are not Brimly's (dropForeignKeys()) and is flushed at
// once, so it survives an abnormal end of the process.
#pragma once

#include <optional>

#include <QList>
#include <QSettings>
#include <QString>

#include "fit_types.h"
#include "upload_recipe.h"
#include "user_preferences.h"

namespace brimly {

/// Most recipes a user keeps.
inline constexpr qsizetype maxRecipes = 20;

/// The saved recipes: empty when the value is missing, over 100,000 bytes or not a readable
/// list; otherwise the valid ones in stored order, a repeated id dropped, at most 20.
QList<UploadRecipe> loadRecipes(QSettings& store);

/// The last stored requirements, when present, at most 4,095 bytes, readable and valid.
std::optional<FitSettings> loadLastSettings(QSettings& store);

/// The stored active recipe name, if any.
std::optional<QString> loadActiveRecipeName(QSettings& store);

/// Writes the recipe list as compact JSON. Writes nothing and returns one sentence for the user
/// naming the rule when the list would not read back whole (loadRecipes()): a name that is not
/// UTF-8, more than 100,000 bytes, an invalid recipe, a repeated id or more than 20. When the
/// value stored so far would not all read back (too large, unreadable, or with recipes that
/// loadRecipes() drops), the preferences file is first copied beside itself (backUpPreferences())
/// and nothing is written when that copy fails: stored recipes are never lost by a write.
std::optional<QString> storeRecipes(QSettings& store, const QList<UploadRecipe>& recipes);

/// Writes the requirements, then the active name (removing the key when there is none).
/// Returns false (and writes nothing) if encoding fails.
bool storeLastSettings(QSettings& store, const FitSettings& settings,
                       const std::optional<QString>& activeRecipeName);

/// The folder last exported into; empty when none.
QString loadLastSaveFolder(QSettings& store);

/// Writes the folder last exported into.
void storeLastSaveFolder(QSettings& store, const QString& folder);

/// The requirements of the recipe called `name`: the saved recipes of `store` first, then the
/// built-in examples. The name is trimmed and compared without regard to case, as when saving.
std::optional<FitSettings> recipeSettingsNamed(QSettings& store, const QString& name);

} // namespace brimly
