// SPDX-License-Identifier: GPL-3.0-or-later
// Recipe files from hostile bytes: the reader may refuse anything with its one error, but a
// recipe it returns must be valid, with a name the rules allow, and must read back the same from
// the file that is written for it.

#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "recipe_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brimly;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    UploadRecipe recipe;
    try {
        recipe = readRecipeFile(bytes);
    } catch (const RecipeFileError&) {
        return 0;
    }
    if (!recipe.isValid() || newNameProblem(recipe.name, recipe.settings))
        fuzz::fault("a recipe file gave a recipe the rules refuse");
    if (recipe.name.size() > UploadRecipe::maxNameBytes)
        fuzz::fault("a recipe's name is longer than its byte bound");
    UploadRecipe back;
    try {
        back = readRecipeFile(recipeFileText(recipe));
    } catch (const RecipeFileError& error) {
        fuzz::fault(error.what());
    }
    if (back.name != recipe.name || !sameRules(back.settings, recipe.settings))
        fuzz::fault("a written recipe file reads back otherwise");
    return 0;
}
