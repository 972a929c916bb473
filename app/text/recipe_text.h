// SPDX-License-Identifier: GPL-3.0-or-later
// Why a recipe file or a recipe's name is refused, in the user's language: the sentences of the
// kinds and values that core/recipe returns.
#pragma once

#include <string>
#include <string_view>

#include "recipe_file.h"
#include "upload_recipe.h"

namespace brimly {

/// The sentence of a refused recipe file: "The recipe file has an unknown field “size”." Keys
/// and values of the file are given as its bytes are.
std::string recipeFileErrorText(const RecipeFileError& error);

/// Where a name's rule is told; each has sentences of its own.
enum class NameUse {
    recipeFile,  ///< "The recipe’s “name” must have 1–40 characters."
    window,      ///< "The name must have 1–40 characters."
    commandLine, ///< "the recipe's name must have 1–40 characters (use --name NAME)"
};

/// The rule `name` broke, as one sentence for `use`.
std::string nameProblemText(NameProblem problem, std::string_view name, NameUse use);

} // namespace brimly
