// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload_recipe.h"

#include "unicode_text.h"

namespace brimly {

// Holds the naming rules of upload recipes, the built-in examples and the conversion of recipes to
// and from JSON records. A recipe is valid when nameProblem finds nothing and its settings pass
// their own check. newNameProblem is stricter: it also keeps a name that reads like an example's
// from standing for different rules. Records nest the settings as their own object, and reading
// them checks structure only, so validity is a separate call.
bool UploadRecipe::isValid() const {
    return !nameProblem(name) && settings.isValid();
}

std::optional<NameProblem> nameProblem(std::string_view name) {
    // The byte bound first: what follows then looks at a bounded text.
    if (name.size() > UploadRecipe::maxNameBytes)
        return NameProblem::bytes;
    switch (lineFault(name)) {
    case TextFault::notUtf8:
        return NameProblem::notUtf8;
    case TextFault::controlCharacter:
        return NameProblem::controlCharacter;
    case TextFault::directionControl:
        return NameProblem::directionControl;
    case TextFault::markPile:
        return NameProblem::markPile;
    // A blank name is reported under the same problem as one that is too long.
    case TextFault::blank:
        return NameProblem::length;
    case TextFault::none:
        break;
    }
    // Counts graphemes, so an accented letter built from two code points is one. It runs after the
    // switch, when the text is known to be UTF-8.
    if (graphemeCount(name) > UploadRecipe::maxNameLength)
        return NameProblem::length;
    return std::nullopt;
}

// The pointer leads into the static list of examples, so it stays good until the program's static
// objects are destroyed. Null means no example reads alike.
const UploadRecipe* exampleLike(std::string_view name) {
    for (const auto& example : UploadRecipe::examples()) {
        if (readsAlike(name, example.name))
            return &example;
    }
    return nullptr;
}

// An example's name is allowed when the rules are the example's own, so an exported example can be
// read in again.
std::optional<NameProblem> newNameProblem(std::string_view name, const FitSettings& settings) {
    if (const auto problem = nameProblem(name))
        return problem;
    if (const UploadRecipe* example = exampleLike(name);
        example && !sameRules(example->settings, settings))
        return NameProblem::exampleName;
    return std::nullopt;
}

// An exact size makes maxEdge irrelevant, so it is zeroed in copies before comparing. The square
// example has 2560 there, which a recipe file does not store; without this step it might not equal
// itself after a round trip.
bool sameRules(const FitSettings& a, const FitSettings& b) {
    FitSettings first = a;
    FitSettings second = b;
    if (first.isExact())
        first.maxEdge = 0;
    if (second.isExact())
        second.maxEdge = 0;
    return first == second;
}

const std::vector<UploadRecipe>& UploadRecipe::examples() {
    // Built once, on the first call. The ids are drawn then, so they hold for one run of the
    // program and differ in the next.
    static const std::vector<UploadRecipe> list{
        {Uuid::random(), "Web photo", {500'000, 1920, OutputFormat::Auto, 0, 0}},
        {Uuid::random(), "Square thumbnail", {200'000, 2560, OutputFormat::Jpeg, 600, 600}},
        {Uuid::random(), "Portrait upload", {200'000, 2560, OutputFormat::Jpeg, 600, 800}},
    };
    return list;
}

nlohmann::json toRecord(const UploadRecipe& recipe) {
    return nlohmann::json{
        {"id", recipe.id.toString()},
        {"name", recipe.name},
        {"settings", toRecord(recipe.settings)},
    };
}

namespace {

const nlohmann::json& member(const nlohmann::json& record, const char* key) {
    return recordMember(record, key, "recipe");
}

// The reference points into the record, which must outlive it.
const std::string& text(const nlohmann::json& record, const char* key) {
    const auto& value = member(record, key);
    if (!value.is_string())
        throw RecordError(std::string("recipe record: \"") + key + "\" is not a string");
    return value.get_ref<const std::string&>();
}

} // namespace

UploadRecipe uploadRecipeFromRecord(const nlohmann::json& record) {
    const auto id = Uuid::parse(text(record, "id"));
    if (!id)
        throw RecordError("recipe record: \"id\" is not a UUID");
    // Copied, since the record keeps its own string.
    std::string name = text(record, "name");
    return UploadRecipe(*id, std::move(name), fitSettingsFromRecord(member(record, "settings")));
}

nlohmann::json toRecord(const std::vector<UploadRecipe>& recipes) {
    // Starts as an array so that no recipes gives [] and not null, which uploadRecipesFromRecord
    // would refuse.
    auto array = nlohmann::json::array();
    for (const auto& recipe : recipes)
        array.push_back(toRecord(recipe));
    return array;
}

// One bad element throws and the whole list is lost to the caller; no partial list comes back.
std::vector<UploadRecipe> uploadRecipesFromRecord(const nlohmann::json& record) {
    if (!record.is_array())
        throw RecordError("recipe list is not an array");
    std::vector<UploadRecipe> recipes;
    recipes.reserve(record.size());
    for (const auto& element : record)
        recipes.push_back(uploadRecipeFromRecord(element));
    return recipes;
}

} // namespace brimly
