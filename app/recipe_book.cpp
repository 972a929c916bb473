// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe_book.h"

#include <algorithm>

#include "core_text.h"
#include <QPointer>

#include "app_model.h"
#include "decimal_text.h"
#include "path_conversion.h"
#include "recipe_file.h"
#include "recipe_store.h"
#include "recipe_text.h"
#include "requirement_text.h"
#include "unicode_text.h"

namespace brimly {

// Keeps the user's recipes in memory and in the settings store, and moves them to and from recipe
// files. Each change is made on a copy of the list and goes through commitRecipes(), which stores
// it before the list in memory is replaced. Applying a recipe puts its rules into the model's form
// and records its name as the active one, so saving, renaming and deleting keep that name in step.
// Dialog answers arrive through callbacks that first check that the model still exists.
RecipeBook::RecipeBook(AppModel& model, QSettings& store, DesktopServices* services)
    : model_(model), store_(store), services_(services), recipes_(loadRecipes(store)) {}

void RecipeBook::setRecipes(QList<UploadRecipe> recipes) {
    recipes_ = std::move(recipes);
    Q_EMIT model_.recipesChanged();
}

// Storing comes first: when it fails, the list in memory stays as it was and the user sees the
// reason. Callers stop on false, before touching the active name.
bool RecipeBook::commitRecipes(QList<UploadRecipe> updated) {
    if (const auto problem = storeRecipes(store_, updated)) {
        model_.setMessage(*problem);
        return false;
    }
    // An unchanged list still counts as success but sends no recipesChanged().
    if (updated != recipes_)
        setRecipes(std::move(updated));
    return true;
}

// Does nothing, without a message, while the requirements are locked or when the recipe is
// invalid; callers that want to explain this check first.
void RecipeBook::applyRecipe(const UploadRecipe& recipe) {
    if (model_.requirementsLocked() || !recipe.isValid())
        return;
    model_.edit([&](RequirementForm& form) { form.show(recipe.settings); });
    model_.setActiveRecipeName(QString::fromStdString(recipe.name));
    model_.persistSettings();
}

// Returns the first row whose name matches regardless of case, or -1.
qsizetype RecipeBook::recipeRowNamed(std::string_view name) const {
    for (qsizetype i = 0; i < recipes_.size(); ++i) {
        if (equalsIgnoringCase(recipes_[i].name, name))
            return i;
    }
    return -1;
}

// Saves the current rules under a name, overwriting a recipe of that name. With "Visa" in the
// list, saving " visa " finds its row and keeps its id and place, but the name is now spelled
// "visa".
bool RecipeBook::saveRecipe(const QString& name) {
    if (model_.requirementsLocked() || !model_.requirementsReady())
        return false;
    const std::string trimmed = trimmedWhitespace(name.toStdString());
    const qsizetype found = recipeRowNamed(trimmed);
    const UploadRecipe recipe(found >= 0 ? recipes_[found].id : Uuid::random(), trimmed,
                              model_.fitSettings());
    if (!recipe.isValid() || newNameProblem(trimmed, recipe.settings))
        return false;
    QList<UploadRecipe> updated = recipes_;
    if (found < 0) {
        // The limit applies to additions only, so a full list can still have a recipe overwritten.
        if (updated.size() >= maxRecipes)
            return false;
        updated.append(recipe);
    } else {
        updated[found] = recipe;
    }
    if (!commitRecipes(std::move(updated)))
        return false;
    model_.setActiveRecipeName(QString::fromStdString(trimmed));
    model_.persistSettings();
    return true;
}

// Returns false for an unknown id, a name another recipe has, or a name that isn't accepted; true
// when the name is stored or was already the same.
bool RecipeBook::renameRecipe(const Uuid& id, const QString& name) {
    const std::string trimmed = trimmedWhitespace(name.toStdString());
    qsizetype row = -1;
    for (qsizetype i = 0; i < recipes_.size(); ++i) {
        if (recipes_[i].id == id)
            row = i;
        else if (equalsIgnoringCase(recipes_[i].name, trimmed))
            return false;
    }
    if (row < 0)
        return false;
    const UploadRecipe renamed(id, trimmed, recipes_[row].settings);
    if (!renamed.isValid())
        return false;
    // Comes before newNameProblem(), so keeping the present name succeeds without being judged as
    // a new one.
    if (recipes_[row].name == trimmed)
        return true;
    if (newNameProblem(trimmed, renamed.settings))
        return false;
    // Read before the commit, after which the row carries the new name and no longer matches the
    // active one.
    const bool wasActive = model_.activeRecipeName() == QString::fromStdString(recipes_[row].name);
    QList<UploadRecipe> updated = recipes_;
    updated[row] = renamed;
    if (!commitRecipes(std::move(updated)))
        return false;
    if (wasActive) {
        model_.setActiveRecipeName(QString::fromStdString(trimmed));
        model_.persistSettings();
    }
    return true;
}

// Removes the recipe and offers to undo it. An unknown id leaves the list the same and offers
// nothing.
void RecipeBook::deleteRecipe(const Uuid& id) {
    std::optional<QString> name;
    const auto found = std::find_if(recipes_.cbegin(), recipes_.cend(),
                                    [&](const UploadRecipe& recipe) { return recipe.id == id; });
    std::optional<UploadRecipe> deleted;
    // Remembered so that undo can put the recipe back in its old place.
    const qsizetype index = found - recipes_.cbegin();
    if (found != recipes_.cend()) {
        name = QString::fromStdString(found->name);
        deleted = *found;
    }
    QList<UploadRecipe> kept;
    for (const auto& recipe : recipes_) {
        if (recipe.id != id)
            kept.append(recipe);
    }
    if (!commitRecipes(std::move(kept)))
        return;
    // The test of `name` matters: for an unknown id it is empty, and two empty optionals compare
    // equal. Read before the active name is cleared below.
    const bool wasActive = name && name == model_.activeRecipeName();
    if (name == model_.activeRecipeName())
        model_.setActiveRecipeName(std::nullopt);
    model_.persistSettings();
    if (!deleted)
        return;
    // A copy for the undo action, which runs after this call has returned.
    const UploadRecipe recipe = *deleted;
    model_.undo_.offer(
        tr("Deleted the recipe “%1”.").arg(*name),
        [this, recipe, index, wasActive] {
            // The list may have changed since the deletion. Undo gives way to a recipe that now
            // has the same id or name, so neither appears twice.
            const bool taken =
                std::any_of(recipes_.cbegin(), recipes_.cend(), [&](const UploadRecipe& other) {
                    return other.id == recipe.id || equalsIgnoringCase(other.name, recipe.name);
                });
            if (taken || recipes_.size() >= maxRecipes)
                return;
            QList<UploadRecipe> restored = recipes_;
            // The old row may lie beyond a list that has shrunk: a recipe from row 4 goes to row
            // 2, the end, when two are left.
            restored.insert(std::clamp<qsizetype>(index, 0, restored.size()), recipe);
            if (!commitRecipes(std::move(restored)))
                return;
            // Becomes active again only if the form still shows exactly its rules; edits made
            // since the deletion are kept.
            if (wasActive && model_.fitSettings() == recipe.settings) {
                model_.setActiveRecipeName(QString::fromStdString(recipe.name));
                model_.persistSettings();
            }
        },
        {});
}

// ---------------------------------------------------------------------------------------------
// Recipe files

namespace {

/// The rules as the sidebar sums them up, each kept on one line where the text wraps
/// ("20–60 KB", never "20–60" above "KB").
QString unbrokenRules(const FitSettings& settings) {
    // Split first, so that the spaces around the dots stay ordinary and lines can break there,
    // while those inside a rule become no-break spaces.
    QStringList parts =
        QString::fromStdString(requirementSummaryText(settings)).split(QStringLiteral(" · "));
    for (QString& part : parts)
        part.replace(u' ', QChar(0x00A0));
    return parts.join(QStringLiteral(" · "));
}

QString recipeFileFilter() {
    return QString::fromLatin1(recipeFileMimeType.data(), qsizetype(recipeFileMimeType.size()));
}

} // namespace

// Opens a recipe file in one of three ways: a new name is added, a known name with the same rules
// applies the stored recipe, and a known name with other rules asks before replacing.
void RecipeBook::openRecipeFile(const QString& path) {
    const QString fileName = fileDisplayName(path);
    if (model_.requirementsLocked()) {
        model_.setMessage(tr("Couldn’t open “%1”: recipes can be applied once the fit run or save "
                             "has ended.")
                              .arg(fileName));
        return;
    }
    UploadRecipe recipe;
    try {
        recipe = loadRecipeFile(toPath(path));
    } catch (const RecipeFileError& error) {
        model_.setMessage(tr("Couldn’t open “%1”: %2")
                              .arg(fileName, QString::fromStdString(recipeFileErrorText(error))));
        return;
    }
    const qsizetype found = recipeRowNamed(recipe.name);
    if (found < 0) {
        keepOpenedRecipe(recipe, -1);
        return;
    }
    if (sameRules(recipes_[found].settings, recipe.settings)) {
        // The stored recipe is applied rather than the file's, so its own spelling becomes the
        // active name. The copy doesn't depend on the list while the model changes.
        const UploadRecipe kept = recipes_[found];
        applyRecipe(kept);
        model_.setMessage(tr("Applied the recipe “%1”.").arg(QString::fromStdString(kept.name)));
        return;
    }
    // Without a way to ask, nothing is replaced.
    if (!services_)
        return;
    // Answer 0 is the first button, Replace. The lock is tested again because a run may have begun
    // while the question was open.
    services_->ask(
        tr("Replace the recipe “%1”?").arg(QString::fromStdString(recipes_[found].name)),
        tr("You already have a recipe of this name with other rules. The file’s rules would "
           "replace them: %1.")
            .arg(unbrokenRules(recipe.settings)),
        {tr("Replace"), tr("Cancel")},
        [book = this, model = QPointer<AppModel>(&model_), recipe,
         id = recipes_[found].id](int answer) {
            if (!model || answer != 0 || model->requirementsLocked())
                return;
            // Found again: the list may have changed while the question was open.
            for (qsizetype i = 0; i < book->recipes_.size(); ++i) {
                if (book->recipes_[i].id == id)
                    return book->keepOpenedRecipe(recipe, i);
            }
            // The recipe was deleted meanwhile, so the file's is treated as an addition.
            book->keepOpenedRecipe(recipe, -1);
        });
}

// Stores an opened recipe over row `replacing`, or appends it when that is -1, and then applies
// it. If storing fails it returns early, leaving the form alone and the message from
// commitRecipes() standing.
void RecipeBook::keepOpenedRecipe(const UploadRecipe& opened, qsizetype replacing) {
    QString outcome;
    UploadRecipe recipe = opened;
    if (replacing >= 0) {
        // Takes over the id of the recipe it replaces, so that whatever refers to that id still
        // finds it.
        recipe.id = recipes_[replacing].id;
        QList<UploadRecipe> updated = recipes_;
        updated[replacing] = recipe;
        if (!commitRecipes(std::move(updated)))
            return;
        outcome =
            tr("Replaced the recipe “%1” and applied it.").arg(QString::fromStdString(recipe.name));
    } else if (recipes_.size() < maxRecipes) {
        QList<UploadRecipe> updated = recipes_;
        updated.append(recipe);
        if (!commitRecipes(std::move(updated)))
            return;
        outcome =
            tr("Added the recipe “%1” and applied it.").arg(QString::fromStdString(recipe.name));
    } else {
        // With a full list the rules are still applied, just not stored.
        outcome = tr("Applied the recipe “%1”, but it wasn’t kept: you already have %2 recipes. "
                     "Delete one to keep it.")
                      .arg(QString::fromStdString(recipe.name), numberText(maxRecipes));
    }
    applyRecipe(recipe);
    model_.setMessage(outcome);
}

void RecipeBook::chooseRecipeFile() {
    if (!services_)
        return;
    FileDialogRequest request;
    request.title = tr("Import Recipe");
    request.acceptLabel = tr("Import");
    request.choosesFiles = true;
    request.allowedMimeTypes = {recipeFileFilter()};
    services_->chooseFiles(
        request, [book = this, model = QPointer<AppModel>(&model_)](const QList<QUrl>& locations) {
            if (!model)
                return;
            // Each file is handled by itself, so one that can't be read doesn't stop the rest.
            // localPath() keeps names that are not UTF-8 intact.
            for (const QUrl& location : locations)
                book->openRecipeFile(localPath(location));
        });
}

void RecipeBook::exportRecipe(const UploadRecipe& recipe) {
    if (!services_ || !recipe.isValid())
        return;
    FileDialogRequest request;
    request.title = tr("Export Recipe");
    request.acceptLabel = tr("Export");
    request.allowedMimeTypes = {recipeFileFilter()};
    // The callback holds its own copy of the recipe, so editing or deleting it while the dialog is
    // open doesn't change what is written.
    services_->chooseSaveFile(
        request,
        QString::fromStdString(recipe.name) + u'.' +
            QString::fromLatin1(recipeFileExtension.data()),
        [book = this, model = QPointer<AppModel>(&model_), recipe](const QString& path) {
            if (model)
                book->writeRecipeFile(recipe, path);
        });
}

void RecipeBook::exportRequirements() {
    if (!services_ || !model_.requirementsReady())
        return;
    // Rules and active name are taken before the dialog opens, so the file holds what was shown
    // when the export was asked for.
    const FitSettings settings = model_.fitSettings();
    const std::optional<QString> active = model_.activeRecipeName();
    FileDialogRequest request;
    request.title = tr("Export Recipe");
    request.acceptLabel = tr("Export");
    request.allowedMimeTypes = {recipeFileFilter()};
    const QString suggested = active.value_or(tr("Upload recipe")) + u'.' +
                              QString::fromLatin1(recipeFileExtension.data());
    services_->chooseSaveFile(
        request, suggested,
        [book = this, model = QPointer<AppModel>(&model_), settings, active](const QString& path) {
            if (!model)
                return;
            std::string name;
            if (active) {
                name = active->toStdString();
            } else {
                // Named after the file, as far as a name may be long.
                std::string stem = toPath(path).filename().string();
                if (isRecipeFileName(stem))
                    stem.resize(stem.size() - recipeFileExtension.size() - 1);
                name = graphemePrefix(trimmedWhitespace(stem), UploadRecipe::maxNameLength);
            }
            // Covers a file name that makes no acceptable recipe name, such as one that is blank
            // once trimmed.
            if (newNameProblem(name, settings))
                name = tr("Upload recipe").toStdString();
            // A fresh id, and the recipe goes only to the file; the list is not changed.
            book->writeRecipeFile(UploadRecipe(Uuid::random(), name, settings), path);
        });
}

// Writes the recipe and reports the outcome. The message names the file with any extension added
// here, so the user sees the name actually used.
void RecipeBook::writeRecipeFile(const UploadRecipe& recipe, const QString& chosen) {
    QString path = chosen;
    if (!isRecipeFileName(path.toStdString()))
        path += u'.' + QString::fromLatin1(recipeFileExtension.data());
    // The dialog asked before a file of the chosen name was replaced; one whose name only
    // gained the extension here is never replaced.
    const bool replace = path == chosen;
    try {
        saveRecipeFile(recipe, toPath(path), replace);
    } catch (const RecipeFileError& error) {
        model_.setMessage(tr("Couldn’t export the recipe: %1")
                              .arg(QString::fromStdString(recipeFileErrorText(error))));
        return;
    }
    model_.setMessage(tr("Exported the recipe “%1” to “%2”.")
                          .arg(QString::fromStdString(recipe.name), fileDisplayName(path)));
}

} // namespace brimly
