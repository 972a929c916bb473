// SPDX-License-Identifier: GPL-3.0-or-later
// The model's recipe book: the saved recipes, applying them, and recipe files opened and
// exported.
#include "app_model.h"

#include <QPointer>

#include "decimal_text.h"
#include "path_conversion.h"
#include "recipe_file.h"
#include "recipe_store.h"
#include "requirement_text.h"
#include "unicode_text.h"

namespace brimly {

bool AppModel::commitRecipes(QList<UploadRecipe> updated) {
    if (const auto problem = storeRecipes(defaults_, updated)) {
        setMessage(*problem);
        return false;
    }
    if (updated != recipes_)
        setRecipes(std::move(updated));
    return true;
}

void AppModel::applyRecipe(const UploadRecipe& recipe) {
    if (requirementsLocked() || !recipe.isValid())
        return;
    edit([&](RequirementForm& form) { form.show(recipe.settings); });
    setActiveRecipeName(QString::fromStdString(recipe.name));
    persistSettings();
}

qsizetype AppModel::recipeRowNamed(std::string_view name) const {
    for (qsizetype i = 0; i < recipes_.size(); ++i) {
        if (equalsIgnoringCase(recipes_[i].name, name))
            return i;
    }
    return -1;
}

bool AppModel::saveRecipe(const QString& name) {
    if (requirementsLocked() || !requirementsReady())
        return false;
    const std::string trimmed = trimmedWhitespace(name.toStdString());
    const qsizetype found = recipeRowNamed(trimmed);
    const UploadRecipe recipe(found >= 0 ? recipes_[found].id : Uuid::random(), trimmed,
                              fitSettings());
    if (!recipe.isValid() || newNameProblem(trimmed, recipe.settings))
        return false;
    QList<UploadRecipe> updated = recipes_;
    if (found < 0) {
        if (updated.size() >= maxRecipes)
            return false;
        updated.append(recipe);
    } else {
        updated[found] = recipe;
    }
    if (!commitRecipes(std::move(updated)))
        return false;
    setActiveRecipeName(QString::fromStdString(trimmed));
    persistSettings();
    return true;
}

bool AppModel::renameRecipe(const Uuid& id, const QString& name) {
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
    if (recipes_[row].name == trimmed)
        return true;
    if (newNameProblem(trimmed, renamed.settings))
        return false;
    const bool wasActive = activeRecipeName_ == QString::fromStdString(recipes_[row].name);
    QList<UploadRecipe> updated = recipes_;
    updated[row] = renamed;
    if (!commitRecipes(std::move(updated)))
        return false;
    if (wasActive) {
        setActiveRecipeName(QString::fromStdString(trimmed));
        persistSettings();
    }
    return true;
}

void AppModel::deleteRecipe(const Uuid& id) {
    std::optional<QString> name;
    const auto found = std::find_if(recipes_.cbegin(), recipes_.cend(),
                                    [&](const UploadRecipe& recipe) { return recipe.id == id; });
    std::optional<UploadRecipe> deleted;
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
    const bool wasActive = name && name == activeRecipeName_;
    if (name == activeRecipeName_)
        setActiveRecipeName(std::nullopt);
    persistSettings();
    if (!deleted)
        return;
    const UploadRecipe recipe = *deleted;
    offerUndo(
        tr("Deleted the recipe “%1”.").arg(*name),
        [this, recipe, index, wasActive] {
            const bool taken =
                std::any_of(recipes_.cbegin(), recipes_.cend(), [&](const UploadRecipe& other) {
                    return other.id == recipe.id || equalsIgnoringCase(other.name, recipe.name);
                });
            if (taken || recipes_.size() >= maxRecipes)
                return;
            QList<UploadRecipe> restored = recipes_;
            restored.insert(std::clamp<qsizetype>(index, 0, restored.size()), recipe);
            if (!commitRecipes(std::move(restored)))
                return;
            if (wasActive && fitSettings() == recipe.settings) {
                setActiveRecipeName(QString::fromStdString(recipe.name));
                persistSettings();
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

void AppModel::openRecipeFile(const QString& path) {
    const QString fileName = fileDisplayName(path);
    if (requirementsLocked()) {
        setMessage(tr("Couldn’t open “%1”: recipes can be applied once the fit run or save has "
                      "ended.")
                       .arg(fileName));
        return;
    }
    UploadRecipe recipe;
    try {
        recipe = loadRecipeFile(toPath(path));
    } catch (const RecipeFileError& error) {
        setMessage(tr("Couldn’t open “%1”: %2").arg(fileName, QString::fromUtf8(error.what())));
        return;
    }
    const qsizetype found = recipeRowNamed(recipe.name);
    if (found < 0) {
        keepOpenedRecipe(recipe, -1);
        return;
    }
    if (sameRules(recipes_[found].settings, recipe.settings)) {
        const UploadRecipe kept = recipes_[found];
        applyRecipe(kept);
        setMessage(tr("Applied the recipe “%1”.").arg(QString::fromStdString(kept.name)));
        return;
    }
    if (!services_)
        return;
    services_->ask(
        tr("Replace the recipe “%1”?").arg(QString::fromStdString(recipes_[found].name)),
        tr("You already have a recipe of this name with other rules. The file’s rules would "
           "replace them: %1.")
            .arg(unbrokenRules(recipe.settings)),
        {tr("Replace"), tr("Cancel")},
        [model = QPointer<AppModel>(this), recipe, id = recipes_[found].id](int answer) {
            if (!model || answer != 0 || model->requirementsLocked())
                return;
            // Found again: the list may have changed while the question was open.
            for (qsizetype i = 0; i < model->recipes_.size(); ++i) {
                if (model->recipes_[i].id == id)
                    return model->keepOpenedRecipe(recipe, i);
            }
            model->keepOpenedRecipe(recipe, -1);
        });
}

void AppModel::keepOpenedRecipe(const UploadRecipe& opened, qsizetype replacing) {
    QString outcome;
    UploadRecipe recipe = opened;
    if (replacing >= 0) {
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
        outcome = tr("Applied the recipe “%1”, but it wasn’t kept: you already have %2 recipes. "
                     "Delete one to keep it.")
                      .arg(QString::fromStdString(recipe.name), numberText(maxRecipes));
    }
    applyRecipe(recipe);
    setMessage(outcome);
}

void AppModel::chooseRecipeFile() {
    if (!services_)
        return;
    FileDialogRequest request;
    request.title = tr("Import Recipe");
    request.acceptLabel = tr("Import");
    request.choosesFiles = true;
    request.allowedMimeTypes = {recipeFileFilter()};
    services_->chooseFiles(request,
                           [model = QPointer<AppModel>(this)](const QList<QUrl>& locations) {
                               if (!model)
                                   return;
                               for (const QUrl& location : locations)
                                   model->openRecipeFile(localPath(location));
                           });
}

void AppModel::exportRecipe(const UploadRecipe& recipe) {
    if (!services_ || !recipe.isValid())
        return;
    FileDialogRequest request;
    request.title = tr("Export Recipe");
    request.acceptLabel = tr("Export");
    request.allowedMimeTypes = {recipeFileFilter()};
    services_->chooseSaveFile(request,
                              QString::fromStdString(recipe.name) + u'.' +
                                  QString::fromLatin1(recipeFileExtension.data()),
                              [model = QPointer<AppModel>(this), recipe](const QString& path) {
                                  if (model)
                                      model->writeRecipeFile(recipe, path);
                              });
}

void AppModel::exportRequirements() {
    if (!services_ || !requirementsReady())
        return;
    const FitSettings settings = fitSettings();
    const std::optional<QString> active = activeRecipeName_;
    FileDialogRequest request;
    request.title = tr("Export Recipe");
    request.acceptLabel = tr("Export");
    request.allowedMimeTypes = {recipeFileFilter()};
    const QString suggested = active.value_or(tr("Upload recipe")) + u'.' +
                              QString::fromLatin1(recipeFileExtension.data());
    services_->chooseSaveFile(
        request, suggested,
        [model = QPointer<AppModel>(this), settings, active](const QString& path) {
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
            if (newNameProblem(name, settings))
                name = tr("Upload recipe").toStdString();
            model->writeRecipeFile(UploadRecipe(Uuid::random(), name, settings), path);
        });
}

void AppModel::writeRecipeFile(const UploadRecipe& recipe, const QString& chosen) {
    QString path = chosen;
    if (!isRecipeFileName(path.toStdString()))
        path += u'.' + QString::fromLatin1(recipeFileExtension.data());
    // The dialog asked before a file of the chosen name was replaced; one whose name only
    // gained the extension here is never replaced.
    const bool replace = path == chosen;
    try {
        saveRecipeFile(recipe, toPath(path), replace);
    } catch (const RecipeFileError& error) {
        setMessage(tr("Couldn’t export the recipe: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    setMessage(tr("Exported the recipe “%1” to “%2”.")
                   .arg(QString::fromStdString(recipe.name), fileDisplayName(path)));
}

} // namespace brimly
