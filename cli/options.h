// SPDX-License-Identifier: GPL-3.0-or-later
// Command-line options of brimly-fit: parsing, validation and the help text.
//
// Parsing is pure apart from one file-system check (the output folder must exist), so tests
// can run tables of argument lists through it without starting a process.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fit_types.h"
#include "report.h"
#include "requirement_text.h"

namespace brimly::cli {

/// Requirements as typed on the command line; each is absent when its option was not given.
struct RequirementArgs {
    std::optional<std::int64_t> targetBytes;
    std::optional<std::int64_t> maxEdge;
    std::optional<std::int64_t> exactWidth; ///< set together with exactHeight
    std::optional<std::int64_t> exactHeight;
    std::optional<OutputFormat> outputFormat;
    std::optional<CropPosition> crop;
    std::optional<std::int64_t> minBytes;
    std::optional<std::int64_t> dpi;
    /// --exact in a unit of length, made pixels with the dpi.
    std::optional<ExactLengths> exactLengths;
    /// The values as typed, for the messages that refuse them.
    std::string limitText, maxEdgeText, exactText, cropText, minText;
    /// --reencode: every copy is encoded afresh, also where the original already fits.
    bool reencode = false;
};

/// One line of the report: an image to fit, or an argument refused before any fitting.
struct Input {
    std::filesystem::path path; ///< the file to fit
    std::string source; ///< the name printed: as typed, or a folder joined with a relative path
    std::optional<Outcome> refused; ///< the line of an argument that is not fitted at all
    /// With --keep-tree, the folder inside the output folder that the copy goes into (the
    /// image's own folder inside the folder argument it was found under); empty for the output
    /// folder itself.
    std::filesystem::path subfolder;

    /// An image named as `path` is.
    static Input named(const std::string& path) { return Input{path, path, std::nullopt, {}}; }
};

/// What folder walks left out, for the closing summary.
struct LeftOut {
    std::int64_t hidden = 0;
    std::int64_t links = 0;
    std::int64_t unsupported = 0;
    std::int64_t outputFolder = 0; ///< entries inside the output folder, never inputs
    std::int64_t unreadable = 0;   ///< folders and entries that could not be read (failed lines)
};

/// Everything a run needs, after parsing and resolution.
struct Options {
    RequirementArgs requirements; ///< what the user typed
    /// Requirements the typed ones are applied over. Absent means defaultSettings(); an extra
    /// option (such as a named recipe) may set it.
    std::optional<FitSettings> baseSettings;
    FitSettings settings; ///< resolved requirements, valid when parsing succeeded
    CropPosition crop;    ///< resolved crop, valid when parsing succeeded
    std::filesystem::path outputDir;
    std::vector<std::string> arguments; ///< FILE arguments as typed, in order
    std::vector<Input> inputs;          ///< the report's lines, in order
    int jobs = 0; ///< images fitted at once; 0: as many as the run's scheduler chooses
    bool json = false;
    bool keepTree = false; ///< copies of a folder's images keep their subfolders
    bool dryRun = false;   ///< every line as it would be, nothing written
    bool quiet = false;    ///< no progress line and no closing summary
    bool noProgress = false;
    /// --files-from: a file of names ("-" for standard input), read after the arguments.
    std::optional<std::string> filesFrom;
    bool nulSeparated = false; ///< -0: the list's names end with NUL, not a newline
    LeftOut leftOut;           ///< filled by the input expansion
    /// --save-recipe: the recipe file to write from the requirements instead of fitting.
    std::optional<std::filesystem::path> saveRecipe;
    /// --name: the name of the recipe written; empty for the file's name without its
    /// extension.
    std::string recipeName;
};

/// 1000 KB, longest side 2560, automatic format, flexible mode.
FitSettings defaultSettings();

// The requirement texts are read by one rule, as in recipe files (requirement_text.h).
using brimly::parseByteSize;
using brimly::parseCount;
using brimly::parseDecimal;
using brimly::parseDimensions;
using brimly::parseLengths;
using brimly::trimmed;

/// "X,Y" with two decimal numbers (range is checked later, with the other requirements).
std::optional<CropPosition> parseCrop(std::string_view text);

/// What the caller does after parsing.
enum class ParseAction {
    run,             ///< fit options.inputs
    help,            ///< print helpText(), exit 0
    version,         ///< print the version line, exit 0
    usageError,      ///< print message and a hint to use --help, exit 2
    invalidSettings, ///< print the invalidSettings message, exit 2
    listRecipes,     ///< print the recipe names, one a line, exit 0
    saveRecipe,      ///< write options.settings as the recipe file options.saveRecipe
    stopped,         ///< stopped while the --files-from list was read: exit at once
};

struct ParseResult {
    ParseAction action = ParseAction::run;
    Options options;
    std::string message; ///< for usageError: one line without program name or hint
};

/// An error returned by an option handler or an input expansion: a usage problem, or
/// requirements that are out of range.
struct OptionError {
    bool invalidSettings = false;
    std::string message; ///< for usage problems
};

/// An option supplied by the caller in addition to the built-in ones (long form only).
struct ExtraOption {
    std::string name;      ///< without the leading "--"
    std::string valueName; ///< empty for a flag without value
    std::string help;      ///< one line for the help text, its source text in brimly-fit
    /// Applies the option; `value` is empty for a flag. Runs in command-line order, before
    /// the typed requirements are resolved over options.baseSettings.
    std::function<std::optional<OptionError>(Options& options, std::string_view value)> apply;
};

/// Ways for the caller to extend the parser (named recipes, folder arguments).
struct ParserHooks {
    std::vector<ExtraOption> extraOptions;
    /// The names --recipe takes, for the help text and --list-recipes.
    std::function<std::vector<std::string>()> recipeNames;
    /// Turns the FILE arguments into the report's lines, in order. Without it each argument
    /// is one image, exactly as typed. Runs after the requirements were resolved.
    std::function<std::optional<OptionError>(Options& options)> expandInputs;
    /// A descriptor that becomes readable when the run is to stop (the signal file of SIGINT
    /// and SIGTERM), or -1. Reading a --files-from list ends at it.
    int stopFd = -1;
};

/// Parses the arguments that follow the program name. Checks, in order: option syntax and
/// values as they come (--help and --version end parsing at once), then that files and an
/// output folder were given, then the requirements, then that the output folder exists. With
/// --save-recipe no file or output folder may be given, and parsing ends after the
/// requirements.
ParseResult parseArguments(const std::vector<std::string>& arguments,
                           const ParserHooks& hooks = {});

/// A --files-from list as read: its names, or why they could not all be had.
struct NameList {
    std::vector<std::string> names;
    /// The system's error, or why the list is refused; empty when it was read to its end.
    std::string error;
    /// `stopFd` became readable before the list ended.
    bool stopped = false;
};

/// Reads a --files-from list from `fd` to its end: names separated by newlines (or NULs with
/// `nul`), empty names left out. A NUL in a list of lines is refused, never taken as the end of
/// a name. Waits for the list and for `stopFd` (-1 for none) at once, and ends as soon as that
/// becomes readable, however long the writer of the list takes.
NameList readNameList(int fd, bool nul, int stopFd = -1);

/// The name of the recipe --save-recipe writes: --name, or the file's name without its
/// extension.
std::string savedRecipeName(const Options& options);

/// The --help text, ending with a newline, no line wider than 80 columns.
std::string helpText(const ParserHooks& hooks = {});

/// "brimly-fit <version>" without a newline.
std::string versionLine();

/// The hint printed after a usage error.
std::string usageHint();

/// brimly-fit's text `source` in the user's language (see translatedText()); mark it
/// QT_TRANSLATE_NOOP("brimly-fit", …).
std::string cliText(const char* source, std::initializer_list<std::string_view> args = {});
template <typename... Args> std::string cliText(const char* source, const Args&... args) {
    return cliText(source, {std::string_view(args)...});
}

} // namespace brimly::cli
