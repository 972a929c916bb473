// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe_store.h"
#include "decimal_text.h"

#include <unordered_set>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QVariant>

#include "unicode_text.h"
#include "user_preferences.h"

namespace brimly {

namespace {

// Moves the last requirements, the active recipe name, the recipe list and the export folder
// between the model's types and a QSettings store. JSON values are checked for kind, size, syntax,
// record shape and validity when read, and bad input gives an empty, shorter or absent result, not
// an error. readRecipes() serves both directions: loadRecipes() takes what it keeps, while
// storeRecipes() asks whether it dropped anything, first from the bytes about to be written, then
// from those they replace. Writers of JSON encode before they touch the store, then drop foreign
// keys, set the value and sync.
constexpr qsizetype maxRecipeBytes = 100'000;
constexpr qsizetype maxSettingsBytes = 4'095;

/// The binary value under `key`, or none when absent or of another kind.
std::optional<QByteArray> dataValue(QSettings& store, const char* key) {
    // The kind is compared exactly because toByteArray() would also convert a string, letting a
    // value of the wrong kind through to the parser.
    const QVariant value = store.value(QLatin1StringView(key));
    if (!value.isValid() || value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return value.toByteArray();
}

std::optional<nlohmann::json> parsedJson(const QByteArray& data) {
    // With exceptions turned off, bad JSON comes back as a discarded value, which is tested next.
    auto json = nlohmann::json::parse(data.begin(), data.end(), nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return json;
}

std::optional<QByteArray> encoded(const nlohmann::json& json) {
    try {
        // dump() throws on a string that is not UTF-8, so a badly encoded recipe name ends as none
        // here and the callers write nothing.
        return QByteArray::fromStdString(json.dump());
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// The recipes stored in `data` that are kept, and whether that is every one of them.
struct ReadRecipes {
    QList<UploadRecipe> kept;
    // False by default, so each early return in readRecipes() counts as a loss.
    bool whole = false;
};

ReadRecipes readRecipes(const std::optional<QByteArray>& data) {
    if (!data || data->size() > maxRecipeBytes)
        return {};
    const auto json = parsedJson(*data);
    if (!json)
        return {};
    std::vector<UploadRecipe> stored;
    try {
        stored = uploadRecipesFromRecord(*json);
    } catch (const RecordError&) {
        return {};
    }
    ReadRecipes read;
    std::unordered_set<Uuid> ids;
    for (auto& recipe : stored) {
        // Validity is tested first, so an invalid recipe does not claim its id: a later valid one
        // with the same id is still kept. Among valid ones the first wins.
        if (!recipe.isValid() || !ids.insert(recipe.id).second)
            continue;
        read.kept.append(std::move(recipe));
    }
    // Must be worked out before the list is cut: 25 valid recipes give 20 kept and whole false,
    // which tells storeRecipes() that rewriting them would lose five.
    read.whole = read.kept.size() == qsizetype(stored.size()) && read.kept.size() <= maxRecipes;
    if (read.kept.size() > maxRecipes)
        read.kept.resize(maxRecipes);
    return read;
}

} // namespace

QList<UploadRecipe> loadRecipes(QSettings& store) {
    return readRecipes(dataValue(store, PreferenceKeys::uploadRecipes)).kept;
}

std::optional<FitSettings> loadLastSettings(QSettings& store) {
    const auto data = dataValue(store, PreferenceKeys::lastSettings);
    if (!data || data->size() > maxSettingsBytes)
        return std::nullopt;
    const auto json = parsedJson(*data);
    if (!json)
        return std::nullopt;
    try {
        const FitSettings settings = fitSettingsFromRecord(*json);
        if (!settings.isValid())
            return std::nullopt;
        return settings;
    } catch (const RecordError&) {
        return std::nullopt;
    }
}

std::optional<QString> loadActiveRecipeName(QSettings& store) {
    const QVariant value = store.value(QLatin1StringView(PreferenceKeys::activeRecipeName));
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

std::optional<QString> storeRecipes(QSettings& store, const QList<UploadRecipe>& recipes) {
    const auto data = encoded(toRecord(std::vector<UploadRecipe>(recipes.begin(), recipes.end())));
    if (!data)
        return QCoreApplication::translate(
            "brimly::RecipeStore", "The recipes couldn’t be stored: a name isn’t UTF-8 text.");
    // Never written unless it reads back whole.
    const ReadRecipes back = readRecipes(data);
    // Too many bytes and unreadable data both come back empty from readRecipes(), so the size is
    // looked at again to pick the message.
    if (!back.whole || back.kept.size() != recipes.size())
        return data->size() > maxRecipeBytes
                   ? QCoreApplication::translate(
                         "brimly::RecipeStore",
                         "The recipes couldn’t be stored: together they would take "
                         "more than 100,000 bytes.")
                   : QCoreApplication::translate(
                         "brimly::RecipeStore",
                         "The recipes couldn’t be stored: one of them isn’t valid, "
                         "they share an id or there are more than %1.")
                         .arg(numberText(maxRecipes));
    // What is stored now and would not all come back is first set aside with the whole file.
    const QLatin1StringView key(PreferenceKeys::uploadRecipes);
    // The copy is attempted only when a value exists and would lose something. A value of another
    // kind counts too, since dataValue() gives none for it and whole stays false.
    if (store.contains(key) &&
        !readRecipes(dataValue(store, PreferenceKeys::uploadRecipes)).whole &&
        !backUpPreferences(store))
        return QCoreApplication::translate(
            "brimly::RecipeStore",
            "The recipes couldn’t be stored: the recipes stored before can’t "
            "be read, and no copy of them could be set aside, so they were "
            "left as they are.");
    // Foreign keys go only after the last refusal, so a refused save changes nothing in the store.
    dropForeignKeys(store);
    store.setValue(key, *data);
    store.sync();
    return std::nullopt;
}

bool storeLastSettings(QSettings& store, const FitSettings& settings,
                       const std::optional<QString>& activeRecipeName) {
    const auto data = encoded(toRecord(settings));
    if (!data)
        return false;
    dropForeignKeys(store);
    store.setValue(QLatin1StringView(PreferenceKeys::lastSettings), *data);
    // Without a name the old key is removed, or the new requirements would be paired with the
    // previous recipe's name at the next load.
    if (activeRecipeName)
        store.setValue(QLatin1StringView(PreferenceKeys::activeRecipeName), *activeRecipeName);
    else
        store.remove(QLatin1StringView(PreferenceKeys::activeRecipeName));
    store.sync();
    return true;
}

QString loadLastSaveFolder(QSettings& store) {
    return store.value(QLatin1StringView(PreferenceKeys::lastSaveFolder)).toString();
}

void storeLastSaveFolder(QSettings& store, const QString& folder) {
    dropForeignKeys(store);
    store.setValue(QLatin1StringView(PreferenceKeys::lastSaveFolder), folder);
    store.sync();
}

std::optional<FitSettings> recipeSettingsNamed(QSettings& store, const QString& name) {
    const std::string wanted = trimmedWhitespace(name.toStdString());
    // Saved recipes are searched first, so one that shares its name with a built-in example hides
    // that example.
    for (const auto& recipe : loadRecipes(store)) {
        if (equalsIgnoringCase(recipe.name, wanted))
            return recipe.settings;
    }
    for (const auto& recipe : UploadRecipe::examples()) {
        if (equalsIgnoringCase(recipe.name, wanted))
            return recipe.settings;
    }
    return std::nullopt;
}

} // namespace brimly
