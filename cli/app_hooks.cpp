#include "app_hooks.h"

#include <cerrno>
#include <filesystem>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QList>
#include <QSet>
#include <QUrl>

#include "image_import.h"
#include "path_conversion.h"
#include "recipe_file.h"
#include "recipe_store.h"
#include "source_formats.h"

namespace brimly::cli {

namespace {

namespace fs = std::filesystem;

std::optional<OptionError> applyRecipe(QSettings& store, Options& options, std::string_view name) {
    // A path to a recipe file: named by its extension, or any file that exists.
    std::error_code ec;
    const fs::path path{std::string(name)};
    if (isRecipeFileName(name) || fs::is_regular_file(path, ec)) {
        try {
            options.baseSettings = loadRecipeFile(path).settings;
        } catch (const RecipeFileError& error) {
            return OptionError{false, "recipe file '" + std::string(name) + "': " + error.what()};
        }
        return std::nullopt;
    }
    const auto settings =
        recipeSettingsNamed(store, QString::fromUtf8(name.data(), qsizetype(name.size())));
    if (!settings)
        return OptionError{false, "no recipe named '" + std::string(name) + "'"};
    options.baseSettings = *settings;
    return std::nullopt;
}

Input refusedInput(const std::string& argument, std::string error, std::string message) {
    Input input = Input::named(argument);
    input.refused = refusal(argument, std::move(error), std::move(message));
    return input;
}

// The images of a folder argument, in the folder walk's order, each named as the folder's path
// (as typed) joined with its path inside the folder. A folder that gives no image is one line
// saying why.
void expandFolder(const std::string& argument, Options& options, QSet<QString>& seen) {
    const fs::path folder(argument);
    // The walk leaves links out; a link named on the command line is followed to its folder.
    std::error_code ec;
    const fs::path walked = fs::is_symlink(folder, ec)
                                ? fs::canonical(folder, ec)
                                : fs::absolute(folder, ec).lexically_normal();
    ImportSelection found;
    try {
        // Nothing excluded: a folder whose images all have their lines already has images.
        found = ImageImport::expand({fileUrl(fromPath(walked))}, {},
                                    std::numeric_limits<qint64>::max() - 1);
    } catch (const ImportTooLarge& e) {
        options.inputs.push_back(refusedInput(argument, "folderTooLarge", e.what()));
        return;
    }
    for (const QUrl& url : found.urls) {
        const fs::path inside =
            toPath(localPath(url)).lexically_normal().lexically_relative(walked);
        Input input = Input::named((folder / inside).string());
        if (options.keepTree)
            input.subfolder = inside.parent_path();
        const QString named = normalisedPath(fromPath(input.path));
        const QString reached = normalisedPath(localPath(url));
        if (seen.contains(named) || seen.contains(reached))
            continue;
        seen.insert(named);
        seen.insert(reached);
        options.inputs.push_back(std::move(input));
    }
    if (!found.urls.isEmpty())
        return;
    if (found.unreadable > 0) {
        // The walk counts folders it could not open; ask once more for the system's reason.
        const int fd = ::open(walked.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int error = fd < 0 ? errno : EIO;
        if (fd >= 0)
            ::close(fd);
        options.inputs.push_back(
            refusedInput(argument, "io",
                         "Couldn’t read this folder: " + std::generic_category().message(error)));
        return;
    }
    options.inputs.push_back(refusedInput(argument, "noImages",
                                          "No supported images in this folder or its subfolders (" +
                                              sourceFormatList() +
                                              "; hidden files and links are left out)."));
}

// Every argument gives its lines where it stands: a folder its images (walked as the
// application walks a folder: subfolders included; hidden entries, links and unsupported files
// left out; natural order), a file itself whatever its extension. A file reached a second
// time (by another spelling, or inside a folder named as well) is fitted once, at its first
// place.
std::optional<OptionError> expandArguments(Options& options) {
    QSet<QString> seen; // normalised locations of the files and folders already given lines
    for (const std::string& argument : options.arguments) {
        struct stat info {};
        const bool exists = ::stat(argument.c_str(), &info) == 0;
        const QString normalised = normalisedPath(fromPath(fs::path(argument)));
        if (seen.contains(normalised))
            continue;
        seen.insert(normalised);
        if (exists && S_ISDIR(info.st_mode)) {
            expandFolder(argument, options, seen);
            continue;
        }
        if (exists && !S_ISREG(info.st_mode)) {
            // A pipe or a device is never opened for reading: it could block the run.
            options.inputs.push_back(
                refusedInput(argument, "unreadable", std::string(notAFileMessage)));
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
                    "the requirements of an example, a saved recipe or a recipe file; options "
                    "given as well win",
                    [&store](Options& options, std::string_view value) {
                        return applyRecipe(store, options, value);
                    }});
    hooks.expandInputs = expandArguments;
    return hooks;
}

} // namespace brimly::cli
