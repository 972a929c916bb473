// SPDX-License-Identifier: GPL-3.0-or-later
// Recipe files: one upload recipe in a small JSON file that a form, a school or an employer can
// publish once and everyone opens with Brimly. The file is untrusted input.
//
//   {
//     "brimlyRecipe": 1,
//     "name": "Exam portal photo",
//     "limit": "50 KB",
//     "minimum": "20 KB",
//     "exact": "35 × 45 mm",
//     "dpi": 200,
//     "format": "jpeg"
//   }
//
// "brimlyRecipe" (the format's version), "name" and "limit" are required; "minimum", "maxEdge"
// ("1920 px" or "original"), "exact" (W × H in px, mm, cm or in), "dpi" and "format" ("auto",
// "jpeg", "png") are optional. A file without "exact" or "maxEdge" keeps the longest side at
// 2560 px, and one without "format" chooses the format automatically.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "upload_recipe.h"

namespace brimly {

/// The newest version of the format that this build reads, and the version it writes.
inline constexpr std::int64_t recipeFileVersion = 1;
/// The largest recipe file read: 64 KB (64,000 bytes).
inline constexpr std::int64_t maxRecipeFileBytes = 64'000;
/// The file name extension, without the dot, and the file's MIME type.
inline constexpr std::string_view recipeFileExtension = "brimly-recipe";
inline constexpr std::string_view recipeFileMimeType = "application/x-brimly-recipe";

/// A recipe file that cannot be used. what() is one sentence for the user that names what is
/// wrong.
class RecipeFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// The file of a valid recipe: UTF-8 JSON, two-space indented, ending with a newline. Only the
/// rules that are set are written; the recipe's id is not.
std::string recipeFileText(const UploadRecipe& recipe);

/// Reads a recipe file's bytes into a recipe with a fresh id and valid settings. Throws
/// RecipeFileError for anything else: more than maxRecipeFileBytes, not JSON, not an object,
/// a NUL, data after the JSON value, a key twice in an object, a newer version, an unknown
/// field, a value of the wrong type or out of range, or a name that newNameProblem() refuses.
UploadRecipe readRecipeFile(std::string_view bytes);

/// Reads the file at `path` as readRecipeFile does, reading no more than maxRecipeFileBytes + 1
/// bytes, and never waits: a pipe, a device or a folder of that name is refused once opened
/// without blocking. Throws RecipeFileError also when the file cannot be read (with the
/// system's reason).
UploadRecipe loadRecipeFile(const std::filesystem::path& path);

/// Writes recipeFileText(recipe) to `path`, which must not exist yet (nothing is overwritten),
/// or, with `replace`, replaces it whole (written beside it, then renamed over it). Throws
/// RecipeFileError with the system's reason when the file cannot be written.
void saveRecipeFile(const UploadRecipe& recipe, const std::filesystem::path& path,
                    bool replace = false);

/// The path ends in ".brimly-recipe", in any letter case.
bool isRecipeFileName(std::string_view fileName);

} // namespace brimly
