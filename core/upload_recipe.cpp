// SPDX-License-Identifier: GPL-3.0-or-later
#include "upload_recipe.h"

#include "unicode_text.h"

namespace brimly {

// Validates recipes, supplies the built-in examples and converts recipes to and from JSON. Reading
// goes through member() and text(), which turn a wrong shape into a RecordError before a value is
// used. It does not call isValid(), so a caller that needs a valid recipe has to ask for that
// itself. Lists pass through the single-recipe functions element by element.
bool UploadRecipe::isValid() const {
    return !trimmedWhitespace(name).empty() && graphemeCount(name) <= maxNameLength &&
           settings.isValid();
}

const std::vector<UploadRecipe>& UploadRecipe::examples() {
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

// Returns a reference into `record`, as text() does, so the record must outlive it. The object
// test comes first because find() on any other JSON type would merely look like a missing key.
const nlohmann::json& member(const nlohmann::json& record, const char* key) {
    if (!record.is_object())
        throw RecordError("recipe record is not an object");
    const auto it = record.find(key);
    if (it == record.end())
        throw RecordError(std::string("recipe record lacks \"") + key + "\"");
    return *it;
}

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
    // This copies the string out of the record, so the move below leaves the record untouched.
    std::string name = text(record, "name");
    return UploadRecipe(*id, std::move(name), fitSettingsFromRecord(member(record, "settings")));
}

nlohmann::json toRecord(const std::vector<UploadRecipe>& recipes) {
    auto array = nlohmann::json::array();
    for (const auto& recipe : recipes)
        array.push_back(toRecord(recipe));
    return array;
}

std::vector<UploadRecipe> uploadRecipesFromRecord(const nlohmann::json& record) {
    if (!record.is_array())
        throw RecordError("recipe list is not an array");
    std::vector<UploadRecipe> recipes;
    recipes.reserve(record.size());
    // An exception from one element discards the recipes read before it.
    for (const auto& element : record)
        recipes.push_back(uploadRecipeFromRecord(element));
    return recipes;
}

} // namespace brimly
