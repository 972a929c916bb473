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

#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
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

/// A recipe file that cannot be used: what is wrong, as a kind and the values that name it (the
/// field, the value read, the system's error); the sentence for people is the text layer's.
/// what() is the kind's name ("unknownField").
class RecipeFileError : public std::exception {
  public:
    enum class Kind : std::uint8_t {
        tooLarge,             ///< more than maxRecipeFileBytes
        notJson,              ///< not one JSON value in UTF-8 (or a NUL, or a key twice)
        notARecipe,           ///< no version number: field() is its key
        newerVersion,         ///< number(0) is the file's version, newer than recipeFileVersion
        badVersion,           ///< field() must be recipeFileVersion
        unknownField,         ///< field() is no key of the format
        missingField,         ///< field() is required
        notText,              ///< field() is no string; detail() is an example value
        notWholeNumber,       ///< field() is no whole number; detail() is an example value
        badName,              ///< field() breaks nameProblem(): detail() is the name
        badLimit,             ///< field() is no size in FitSettings::targetKBRange
        badMinimum,           ///< field() is no size above 0
        minimumNotBelowLimit, ///< field() is at least the limit, number(0) bytes
        badDpi,               ///< field() is outside FitSettings::dpiRange
        badFormat,            ///< field() is no OutputFormat's raw value
        notTrueOrFalse,       ///< field() is no boolean
        edgeAndExact,         ///< both "maxEdge" and "exact"
        badMaxEdge,           ///< field() is neither "original" nor in FitSettings::maxEdgeRange px
        badExactShape,        ///< field() is not W × H in px or a unit of length
        exactSidesOutOfRange, ///< field() in px has a side outside FitSettings::exactSideRange
        exactNeedsDpi,        ///< field() in the unit detail() without a resolution
        exactLengthsOutOfRange, ///< field() makes number(0) × number(1) px at number(2) DPI
        unmeetable,             ///< the requirements are not valid together
        cannotOpen,             ///< systemError() opening the file
        notRegularFile,         ///< a folder, a pipe, a device
        cannotRead,             ///< systemError() reading it
        cannotWrite,            ///< systemError() writing it
        alreadyExists,          ///< a file of the name exists; nothing was overwritten
    };

    explicit RecipeFileError(Kind kind, std::string field = {}, std::string detail = {})
        : kind_(kind), field_(std::move(field)), detail_(std::move(detail)) {}
    static RecipeFileError withNumbers(Kind kind, std::string field, std::int64_t first,
                                       std::int64_t second = 0, std::int64_t third = 0);
    static RecipeFileError withNameProblem(std::string field, NameProblem problem,
                                           std::string name);
    static RecipeFileError withSystemError(Kind kind, int error);

    Kind kind() const noexcept { return kind_; }
    /// The field at fault, its key as the file writes it ("limit"); empty when none.
    const std::string& field() const noexcept { return field_; }
    /// The kind's text value: an example value, the unit, the name at fault.
    const std::string& detail() const noexcept { return detail_; }
    std::int64_t number(int index) const noexcept { return numbers_[std::size_t(index)]; }
    /// badName: the rule the name broke.
    NameProblem nameProblem() const noexcept { return nameProblem_; }
    /// The system's error (errno) of cannotOpen, cannotRead, cannotWrite; 0 otherwise.
    int systemError() const noexcept { return systemError_; }

    const char* what() const noexcept override;

  private:
    Kind kind_;
    std::string field_;
    std::string detail_;
    std::array<std::int64_t, 3> numbers_{};
    NameProblem nameProblem_ = NameProblem::length;
    int systemError_ = 0;
};

/// The kind's name, as what() gives it: "unknownField".
std::string_view caseName(RecipeFileError::Kind kind) noexcept;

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
