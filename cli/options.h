// Command-line options of brimly-fit: parsing, validation and the help text.
//
// Parsing is pure apart from one file-system check (the output folder must exist), so tests
// can run tables of argument lists through it without starting a process.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fit_types.h"
#include "report.h"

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
    /// --exact in a unit of length: the sides in millimetres, made pixels with the dpi.
    std::optional<std::pair<double, double>> exactMillimetres;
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
};

/// 1000 KB, longest side 2560, automatic format, flexible mode.
FitSettings defaultSettings();

/// Strict size syntax: a non-negative decimal number, optionally followed (with or without one
/// space) by the unit KB or MB in any letter case. A plain number is KB. 1 KB = 1,000 bytes,
/// 1 MB = 1,000,000 bytes; fractions are rounded half up to whole bytes. Gives no value for
/// anything else (signs, exponents, thousands separators, other units). Values too large to
/// represent saturate at INT64_MAX, which is never a valid limit.
std::optional<std::int64_t> parseByteSize(std::string_view text);

/// "WxH" (x or X) with two non-negative whole numbers.
std::optional<std::pair<std::int64_t, std::int64_t>> parseDimensions(std::string_view text);

/// "WxH" followed by the unit mm, cm or in (any letter case), W and H non-negative decimal
/// numbers: the sides in millimetres. Nothing for anything else, plain pixels included.
std::optional<std::pair<double, double>> parseLengths(std::string_view text);

/// The pixels `millimetres` make at `dpi`, rounded to the nearest (35 mm at 300 DPI → 413).
std::int64_t pixelsFor(double millimetres, std::int64_t dpi);

/// "X,Y" with two decimal numbers (range is checked later, with the other requirements).
std::optional<CropPosition> parseCrop(std::string_view text);

/// A whole number 0…INT64_MAX, digits only.
std::optional<std::int64_t> parseCount(std::string_view text);

/// What the caller does after parsing.
enum class ParseAction {
    run,             ///< fit options.inputs
    help,            ///< print helpText(), exit 0
    version,         ///< print the version line, exit 0
    usageError,      ///< print message and a hint to use --help, exit 2
    invalidSettings, ///< print the invalidSettings message, exit 2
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
    std::string help;      ///< one line for the help text
    /// Applies the option; `value` is empty for a flag. Runs in command-line order, before
    /// the typed requirements are resolved over options.baseSettings.
    std::function<std::optional<OptionError>(Options& options, std::string_view value)> apply;
};

/// Ways for the caller to extend the parser (named recipes, folder arguments).
struct ParserHooks {
    std::vector<ExtraOption> extraOptions;
    /// Turns the FILE arguments into the report's lines, in order. Without it each argument
    /// is one image, exactly as typed. Runs after the requirements were resolved.
    std::function<std::optional<OptionError>(Options& options)> expandInputs;
};

/// Parses the arguments that follow the program name. Checks, in order: option syntax and
/// values as they come (--help and --version end parsing at once), then that files and an
/// output folder were given, then the requirements, then that the output folder exists.
ParseResult parseArguments(const std::vector<std::string>& arguments,
                           const ParserHooks& hooks = {});

/// The --help text, ending with a newline.
std::string helpText(const ParserHooks& hooks = {});

/// "brimly-fit <version>" without a newline.
std::string versionLine();

/// The hint printed after a usage error.
inline constexpr std::string_view usageHint = "Try 'brimly-fit --help' for more information.";

} // namespace brimly::cli
