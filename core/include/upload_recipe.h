// SPDX-License-Identifier: GPL-3.0-or-later
// A named set of requirements that the user keeps and applies to later batches.
#pragma once

#include <optional>
#include <string>
#include <string_view>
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
    /// Longest allowed name in bytes of UTF-8: 40 of the longest emoji (35 bytes each) fit, a
    /// character stacked with hundreds of marks does not.
    static constexpr std::size_t maxNameBytes = 1'400;

    /// The name passes nameProblem() and the settings are valid.
    bool isValid() const;

    /// The three built-in examples, in their fixed order. Each gets a random id the first time
    /// the list is used in a process; the ids then stay the same. Any thread.
    static const std::vector<UploadRecipe>& examples();

    friend bool operator==(const UploadRecipe&, const UploadRecipe&) = default;
};

/// Why a text cannot be a recipe's name.
enum class NameProblem {
    length,           ///< blank, or more than 40 characters (grapheme clusters) as stored
    bytes,            ///< more than UploadRecipe::maxNameBytes bytes
    notUtf8,          ///< not UTF-8 text
    controlCharacter, ///< a control character or a line break inside it
    directionControl, ///< a character that changes the text's direction
    markPile,         ///< more than 30 combining marks stacked on one character
    exampleName,      ///< reads as the name of a built-in example
};

/// What keeps `name` from being a recipe's name: one line of UTF-8 text a person can read, of
/// 1–40 characters and at most maxNameBytes bytes, visible once white space and invisible
/// characters are left out, with no control character, nothing that changes its direction and no
/// more than 30 combining marks on a character.
std::optional<NameProblem> nameProblem(std::string_view name);

/// nameProblem() for a name given to a new or renamed recipe with `settings` (a recipe file, the
/// recipe manager, brimly-fit --save-recipe): it also must not read as a built-in example's name
/// (regardless of case, width, invisible characters and look-alike letters) unless it has that
/// example's rules, since it would hide the example.
std::optional<NameProblem> newNameProblem(std::string_view name, const FitSettings& settings);

/// The rules a recipe file can carry are the same: every field, except that the maximum edge
/// counts only without exact sides (a file with "exact" has none).
bool sameRules(const FitSettings& a, const FitSettings& b);

/// The built-in example whose name `name` reads as (regardless of case, width, invisible
/// characters and look-alike letters), or none.
const UploadRecipe* exampleLike(std::string_view name);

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
