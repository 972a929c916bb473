// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_hooks.h"

#include <filesystem>
#include <iterator>
#include <limits>
#include <system_error>

#include <sys/stat.h>

#include <QHash>
#include <QSet>

#include "image_import.h"
#include "path_conversion.h"
#include "recipe_file.h"
#include "recipe_store.h"
#include "recipe_text.h"
#include "source_formats.h"
#include "upload_recipe.h"

namespace brimly::cli {

namespace {

namespace fs = std::filesystem;

// Saved recipes first, then the built-in examples not shadowed by one, as --recipe looks them up.
std::vector<std::string> recipeNames(QSettings& store) {
    std::vector<std::string> names;
    QSet<QString> taken;
    const auto add = [&](const std::string& name) {
        const QString key = QString::fromStdString(name).trimmed().toCaseFolded();
        if (!taken.contains(key)) {
            taken.insert(key);
            names.push_back(name);
        }
    };
    for (const auto& recipe : loadRecipes(store))
        add(recipe.name);
    for (const auto& recipe : UploadRecipe::examples())
        add(recipe.name);
    return names;
}

std::optional<OptionError> applyRecipe(QSettings& store, Options& options, std::string_view name) {
    // A path to a recipe file: named by its extension, or any file that exists.
    std::error_code ec;
    const fs::path path{std::string(name)};
    if (isRecipeFileName(name) || fs::is_regular_file(path, ec)) {
        try {
            options.baseSettings = loadRecipeFile(path).settings;
        } catch (const RecipeFileError& error) {
            return OptionError{false,
                               cliText(QT_TRANSLATE_NOOP("brimly-fit", "recipe file '%1': %2"),
                                       name, recipeFileErrorText(error))};
        }
        return std::nullopt;
    }
    const auto settings =
        recipeSettingsNamed(store, QString::fromUtf8(name.data(), qsizetype(name.size())));
    if (!settings) {
        std::string known;
        for (const std::string& recipe : recipeNames(store))
            known += (known.empty() ? "\"" : ", \"") + recipe + "\"";
        return OptionError{
            false,
            known.empty()
                ? cliText(QT_TRANSLATE_NOOP("brimly-fit", "--recipe %1: no recipe of that name"),
                          name)
                : cliText(QT_TRANSLATE_NOOP("brimly-fit",
                                            "--recipe %1: no recipe of that name; there are %2"),
                          name, known)};
    }
    options.baseSettings = *settings;
    return std::nullopt;
}

Input refusedInput(const std::string& argument, Outcome line) {
    Input input = Input::named(argument);
    input.refused = std::move(line);
    return input;
}

Input refusedInput(const std::string& argument, std::string error, std::string message) {
    return refusedInput(argument, refusal(argument, std::move(error), std::move(message)));
}

// `path` is `folder` or inside it (both real locations, links resolved).
bool isWithin(const fs::path& path, const fs::path& folder) {
    if (folder.empty())
        return false;
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty() && std::next(f) == folder.end())
            break; // a trailing separator
        if (p == path.end() || *p != *f)
            return false;
    }
    return true;
}

// Where each file or folder already given lines was first given: by its normalised path and by
// its real location, so that another spelling or a link to it is found again.
class Seen {
  public:
    struct First {
        std::string source;   ///< the line's name
        std::string argument; ///< the argument it came with
    };

    const First* find(const QString& normalised, const fs::path& real) const {
        if (const auto it = byName_.find(normalised); it != byName_.end())
            return &it.value();
        if (!real.empty()) {
            if (const auto it = byName_.find(realKey(real)); it != byName_.end())
                return &it.value();
        }
        return nullptr;
    }

    void insert(const QString& normalised, const fs::path& real, const First& first) {
        byName_.insert(normalised, first);
        if (!real.empty())
            byName_.insert(realKey(real), first);
    }

  private:
    static QString realKey(const fs::path& real) { return QStringLiteral("\1") + fromPath(real); }
    QHash<QString, First> byName_;
};

// The line of an argument that adds nothing new: the argument that gave its file first.
std::string alreadyFittedWith(const Seen::First& first) {
    return cliText(QT_TRANSLATE_NOOP("brimly-fit", "Already fitted with %1"), first.argument);
}

fs::path realLocation(const fs::path& path) {
    std::error_code ec;
    fs::path real = fs::canonical(path, ec);
    return ec ? fs::path() : real;
}

// The images of a folder argument, in the folder walk's order, each named as the folder's path
// (as typed) joined with its path inside the folder, then a failed line for each folder inside
// it that could not be read. Nothing inside the output folder is taken. A folder that gives no
// image is one line saying why.
void expandFolder(const std::string& argument, const fs::path& real, const fs::path& outputReal,
                  Options& options, Seen& seen) {
    const fs::path folder(argument);
    // The walk leaves links out; a link named on the command line is followed to its folder.
    std::error_code ec;
    const fs::path walked = fs::is_symlink(folder, ec)
                                ? fs::canonical(folder, ec)
                                : fs::absolute(folder, ec).lexically_normal();
    ImportSelection found;
    try {
        // Nothing excluded: a folder whose images all have their lines already has images.
        found = ImageImport::expand({walked}, {}, std::numeric_limits<qint64>::max() - 1);
    } catch (const ImportTooLarge& e) {
        options.inputs.push_back(refusedInput(argument, "folderTooLarge", e.what()));
        return;
    }
    options.leftOut.hidden += found.hidden;
    options.leftOut.links += found.links;
    options.leftOut.unsupported += found.unsupported;

    // The walk follows no link inside the folder, so a real location is the real folder
    // joined with the path inside it.
    const auto inside = [&](const fs::path& path) {
        return path.lexically_normal().lexically_relative(walked);
    };
    std::size_t added = 0;
    const Seen::First* firstRepeat = nullptr;
    for (const fs::path& file : found.files) {
        const fs::path relative = inside(file);
        const fs::path location = real / relative;
        if (isWithin(location, outputReal)) {
            ++options.leftOut.outputFolder;
            continue;
        }
        Input input = Input::named((folder / relative).string());
        if (options.keepTree)
            input.subfolder = relative.parent_path();
        const QString named = normalisedPath(fromPath(input.path));
        if (const Seen::First* first = seen.find(named, location)) {
            if (!firstRepeat)
                firstRepeat = first;
            continue;
        }
        seen.insert(named, location, {input.source, argument});
        options.inputs.push_back(std::move(input));
        ++added;
    }
    std::size_t unreadable = 0;
    for (const UnreadableEntry& entry : found.unreadableEntries) {
        const fs::path relative = inside(entry.path);
        if (isWithin(real / relative, outputReal))
            continue;
        const std::string source =
            relative.empty() || relative == "." ? argument : (folder / relative).string();
        std::error_code error(entry.error, std::generic_category());
        const bool isFolder = relative.empty() || relative == "." || entry.folder;
        options.inputs.push_back(refusedInput(
            source, "io",
            isFolder ? cliText(QT_TRANSLATE_NOOP("brimly-fit", "Couldn’t read this folder: %1"),
                               error.message())
                     : cliText(QT_TRANSLATE_NOOP("brimly-fit", "Couldn’t read this entry: %1"),
                               error.message())));
        ++unreadable;
        ++options.leftOut.unreadable;
    }
    if (added > 0 || unreadable > 0)
        return;
    if (firstRepeat) {
        options.inputs.push_back(refusedInput(
            argument, skippedLine(argument, "duplicate", alreadyFittedWith(*firstRepeat))));
        return;
    }
    options.inputs.push_back(refusedInput(
        argument, "noImages",
        cliText(QT_TRANSLATE_NOOP("brimly-fit", "No supported images in this folder or its "
                                                "subfolders (%1; hidden files and links are left "
                                                "out)."),
                sourceFormatList())));
}

// Every argument gives its lines where it stands: a folder its images (walked as the
// application walks a folder: subfolders included; hidden entries, links, unsupported files and
// the output folder left out; natural order), a file itself whatever its extension. A file or
// folder reached a second time (by another spelling, a link, or inside a folder named as well)
// is fitted once, at its first place; an argument that adds nothing new says so in its line.
std::optional<OptionError> expandArguments(Options& options) {
    Seen seen;
    const fs::path outputReal = realLocation(options.outputDir);
    for (const std::string& argument : options.arguments) {
        if (argument == "-") {
            options.inputs.push_back(refusedInput(
                argument, "unreadable",
                cliText(QT_TRANSLATE_NOOP("brimly-fit",
                                          "Standard input isn’t read as an image: give a list of "
                                          "names with --files-from -, or name a file called - as "
                                          "./-"))));
            continue;
        }
        struct stat info {};
        const bool exists = ::stat(argument.c_str(), &info) == 0;
        const QString normalised = normalisedPath(fromPath(fs::path(argument)));
        const fs::path real = exists ? realLocation(argument) : fs::path();
        if (const Seen::First* first = seen.find(normalised, real)) {
            options.inputs.push_back(refusedInput(
                argument,
                skippedLine(argument, "duplicate",
                            first->source == first->argument
                                ? cliText(QT_TRANSLATE_NOOP("brimly-fit", "Already fitted as %1"),
                                          first->source)
                                : alreadyFittedWith(*first))));
            continue;
        }
        seen.insert(normalised, real, {argument, argument});
        if (exists && S_ISDIR(info.st_mode)) {
            if (!real.empty() && real == outputReal) {
                options.inputs.push_back(refusedInput(
                    argument, skippedLine(argument, "outputFolder",
                                          cliText(QT_TRANSLATE_NOOP(
                                              "brimly-fit", "This is the output folder; its "
                                                            "copies are never fitted again.")))));
                continue;
            }
            // Only an output folder inside the walk can feed it its own copies; a folder
            // inside the output folder is walked as any other.
            expandFolder(argument, real, isWithin(outputReal, real) ? outputReal : fs::path(),
                         options, seen);
            continue;
        }
        if (exists && !S_ISREG(info.st_mode)) {
            // A pipe or a device is never opened for reading: it could block the run.
            options.inputs.push_back(refusedInput(argument, "unreadable", notAFileText()));
            continue;
        }
        options.inputs.push_back(Input::named(argument));
    }
    return std::nullopt;
}

} // namespace

ParserHooks applicationHooks(QSettings& store) {
    ParserHooks hooks;
    hooks.extraOptions.push_back(
        ExtraOption{"recipe", "NAME|FILE",
                    QT_TRANSLATE_NOOP("brimly-fit", "the requirements of an example, a saved "
                                                    "recipe or a recipe file; options given as "
                                                    "well win"),
                    [&store](Options& options, std::string_view value) {
                        return applyRecipe(store, options, value);
                    }});
    hooks.expandInputs = expandArguments;
    hooks.recipeNames = [&store] { return recipeNames(store); };
    return hooks;
}

} // namespace brimly::cli
