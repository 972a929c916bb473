#include "app_hooks.h"

#include <filesystem>
#include <limits>

#include <QList>
#include <QUrl>

#include "image_import.h"
#include "path_conversion.h"
#include "recipe_store.h"

namespace brimly::cli {

namespace {

std::optional<OptionError> applyRecipe(QSettings& store, Options& options, std::string_view name) {
    const auto settings = recipeSettingsNamed(store, QString::fromUtf8(name.data(), qsizetype(name.size())));
    if (!settings)
        return OptionError{false, "no recipe named '" + std::string(name) + "'"};
    options.baseSettings = *settings;
    return std::nullopt;
}

// A selection holding a folder is walked as the application walks it: subfolders included,
// hidden entries, links and unsupported files left out, in natural order. Files named on the
// command line are kept whatever their extension. A selection of plain files stays as typed.
std::optional<OptionError> expandFolders(Options& options) {
    options.inputs.assign(options.arguments.begin(), options.arguments.end());
    const bool anyFolder = std::any_of(options.inputs.begin(), options.inputs.end(), [](const auto& p) {
        std::error_code ec;
        return std::filesystem::is_directory(p, ec);
    });
    if (!anyFolder)
        return std::nullopt;
    QList<QUrl> selection;
    for (const auto& input : options.inputs)
        selection.append(fileUrl(fromPath(std::filesystem::absolute(input))));
    try {
        const ImportSelection found =
            ImageImport::expand(selection, {}, std::numeric_limits<qint64>::max() - 1);
        options.inputs.clear();
        for (const QUrl& url : found.urls)
            options.inputs.push_back(toPath(localPath(url)));
    } catch (const ImportTooLarge& e) {
        return OptionError{false, e.what()};
    }
    if (options.inputs.empty())
        return OptionError{false, "no supported images found in the folders given"};
    return std::nullopt;
}

} // namespace

ParserHooks applicationHooks(QSettings& store) {
    ParserHooks hooks;
    hooks.extraOptions.push_back(ExtraOption{
        "recipe", "NAME",
        "requirements of a built-in example or a recipe saved in Brimly; options given as well "
        "take precedence",
        [&store](Options& options, std::string_view value) { return applyRecipe(store, options, value); }});
    hooks.expandInputs = expandFolders;
    return hooks;
}

} // namespace brimly::cli
