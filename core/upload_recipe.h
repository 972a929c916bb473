// SPDX-License-Identifier: GPL-3.0-or-later
// A named set of requirements that the user keeps and applies to later batches.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fit_types.h"
#include "records.h"
#include "uuid.h"

namespace brimly {

/// A saved upload recipe: identity, the name shown to the user and the requirements it applies.
/// Plain value type; equality compares all three fields, identity is `id`.
struct UploadRecipe {
    Uuid id;
    std::string name; ///< UTF-8, stored exactly as entered
    FitSettings settings;

    UploadRecipe() = default;
    UploadRecipe(Uuid id, std::string name, FitSettings settings)
        : id(id), name(std::move(name)), settings(settings) {}

    /// Longest allowed name, in user-perceived characters.
    static constexpr std::size_t maxNameLength = 40;

    /// The name is not empty once white space and line breaks are trimmed, the stored name has at
    /// most 40 characters (grapheme clusters) and the settings are valid.
    bool isValid() const;

    /// The three built-in examples, in their fixed order. Each gets a random id the first time
    /// the list is used in a process; the ids then stay the same. Any thread.
    static const std::vector<UploadRecipe>& examples();

    friend bool operator==(const UploadRecipe&, const UploadRecipe&) = default;
};

/// The rule shown next to the recipe editor.
inline constexpr const char* recipeRuleText =
    "Use a name of 1–40 characters, valid requirements and no more than 20 recipes.";

/// {"id": "<UUID>", "name": "…", "settings": {…}}.
nlohmann::json toRecord(const UploadRecipe& recipe);
/// Throws RecordError for a missing key, a wrong JSON type, an id that is not a UUID or an
/// unreadable settings record. Checks neither the name nor the ranges.
UploadRecipe uploadRecipeFromRecord(const nlohmann::json& record);

/// A JSON array of recipe records, in list order.
nlohmann::json toRecord(const std::vector<UploadRecipe>& recipes);
/// Reads a JSON array of recipe records; throws RecordError when the value is not an array or
/// any element is unreadable (the list is read as a whole or not at all).
std::vector<UploadRecipe> uploadRecipesFromRecord(const nlohmann::json& record);

} // namespace brimly
