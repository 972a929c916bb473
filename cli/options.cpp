// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include "core_text.h"
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "byte_count.h"
#include "recipe_file.h"
#include "recipe_text.h"

#ifndef BRIMLY_VERSION
// Used only when nothing has defined the macro earlier. versionLine appends it to a std::string,
// so a definition given from outside must expand to a string literal, quotes included.
#define BRIMLY_VERSION "0.0.0"
#endif

namespace brimly::cli {

namespace {

// Upper bound for --jobs, used by both the check and its message. The help text spells out "1–64"
// as plain text, so a change here has to be made there too.
constexpr int maxJobs = 64;

// The false marks a plain usage error: failure() then keeps the message and reports usageError
// instead of invalidSettings.
OptionError usage(std::string message) {
    return OptionError{false, std::move(message)};
}

// "--limit 5KB: " and the problem: the option and the value as typed.
OptionError refused(std::string_view option, std::string_view value, std::string_view problem) {
    return usage(std::string(option) + " " + std::string(value) + ": " + std::string(problem));
}

using Handler = std::function<std::optional<OptionError>(Options&, std::string_view)>;

// One row of the option table the parser searches. A shortName of 0 means there is no short form.
// An empty apply is allowed only for options the parser loop returns on before it calls handlers,
// since calling an empty std::function throws.
struct OptionSpec {
    std::string longName;
    char shortName = 0;
    bool takesValue = false;
    Handler apply;
};

// Builds the handler for a switch that sits directly in Options. It ignores the value, cannot
// fail, and only ever sets true, so repeating the switch changes nothing.
Handler flag(bool Options::*member) {
    return [member](Options& o, std::string_view) -> std::optional<OptionError> {
        o.*member = true;
        return std::nullopt;
    };
}

// Handlers check what can be judged from one value alone and park the result in Options. Checks
// that depend on a recipe or on other options wait until parseArguments has read the whole line,
// so options work in any order. Where an option is repeated, the later value replaces the earlier
// one.
std::vector<OptionSpec> builtInOptions() {
    std::vector<OptionSpec> specs;
    specs.push_back(
        {"limit", 0, true, [](Options& o, std::string_view v) -> std::optional<OptionError> {
             // Only the form is checked here. A readable size outside the permitted range passes
             // and is refused later, which is why the text as typed is stored beside the number.
             const auto bytes = parseByteSize(v);
             if (!bytes)
                 return refused("--limit", v,
                                cliText(QT_TRANSLATE_NOOP(
                                    "brimly-fit", "not a size; use e.g. 500, 500KB or 1.5MB")));
             o.requirements.targetBytes = *bytes;
             o.requirements.limitText = v;
             return std::nullopt;
         }});
    specs.push_back(
        {"max-edge", 0, true, [](Options& o, std::string_view v) -> std::optional<OptionError> {
             // 0 is accepted here because it means keeping the original size. Other values are
             // compared with the range after the loop.
             const auto edge = parseCount(v);
             if (!edge)
                 return refused("--max-edge", v,
                                cliText(QT_TRANSLATE_NOOP(
                                    "brimly-fit", "not a number of pixels; use e.g. 2560")));
             o.requirements.maxEdge = *edge;
             o.requirements.maxEdgeText = v;
             return std::nullopt;
         }});
    specs.push_back(
        {"min", 0, true, [](Options& o, std::string_view v) -> std::optional<OptionError> {
             const auto bytes = parseByteSize(v);
             // Zero has to be refused here because a minBytes of 0 in the settings stands for no
             // minimum, so it would silently switch the check off.
             if (!bytes || *bytes == 0)
                 return refused(
                     "--min", v,
                     cliText(QT_TRANSLATE_NOOP("brimly-fit",
                                               "not a size above 0; use e.g. 20, 20KB or 0.5MB")));
             o.requirements.minBytes = *bytes;
             o.requirements.minText = v;
             return std::nullopt;
         }});
    specs.push_back(
        {"dpi", 0, true, [](Options& o, std::string_view v) -> std::optional<OptionError> {
             const auto dpi = parseCount(v);
             // This range depends on no other option, so it can be enforced at once. In the
             // settings a resolution of 0 means none was given.
             if (!dpi || !FitSettings::dpiRange.contains(*dpi))
                 return refused(
                     "--dpi", v,
                     cliText(QT_TRANSLATE_NOOP("brimly-fit",
                                               "the resolution must be %1–%2 pixels per inch"),
                             std::to_string(FitSettings::dpiRange.min),
                             std::to_string(FitSettings::dpiRange.max)));
             o.requirements.dpi = *dpi;
             return std::nullopt;
         }});
    specs.push_back(
        {"exact", 0, true, [](Options& o, std::string_view v) -> std::optional<OptionError> {
             // Stored before either parse, because the later pixel range messages and the missing
             // --dpi message quote it for both kinds of size.
             o.requirements.exactText = v;
             if (const auto lengths = parseLengths(v)) {
                 // Made pixels once the resolution is known, after every option was read.
                 o.requirements.exactLengths = *lengths;
                 // Each form of --exact clears the other, so the last one typed wins. After
                 // "--exact 1080x1350 --exact 35x45mm" only the lengths remain, and the two sides
                 // are always set or cleared as a pair.
                 o.requirements.exactWidth.reset();
                 o.requirements.exactHeight.reset();
                 return std::nullopt;
             }
             const auto size = parseDimensions(v);
             if (!size)
                 return refused(
                     "--exact", v,
                     cliText(QT_TRANSLATE_NOOP("brimly-fit", "not a size; use WxH in pixels "
                                                             "(1080x1350) or in mm, cm or in with "
                                                             "--dpi (35x45mm)")));
             // Needed for the opposite order: parseArguments looks at the lengths first, so
             // lengths left from an earlier --exact would override the pixels typed last.
             o.requirements.exactLengths.reset();
             o.requirements.exactWidth = size->first;
             o.requirements.exactHeight = size->second;
             return std::nullopt;
         }});
    specs.push_back(
        {"crop", 0, true, [](Options& o, std::string_view v) -> std::optional<OptionError> {
             // Accepts any two readable numbers. Whether they lie within 0–1 is tested after the
             // loop, where the message can explain the corners.
             const auto crop = parseCrop(v);
             if (!crop)
                 return refused(
                     "--crop", v,
                     cliText(QT_TRANSLATE_NOOP(
                         "brimly-fit", "not a position; use X,Y with each 0–1, e.g. 0.5,0.3")));
             o.requirements.crop = *crop;
             o.requirements.cropText = v;
             return std::nullopt;
         }});
    specs.push_back(
        {"format", 0, true, [](Options& o, std::string_view v) -> std::optional<OptionError> {
             std::string lowered(trimmed(v));
             // Folds ASCII letters only and without the locale, so " JPEG " becomes "jpeg" after
             // trimming. The refusal below still quotes the value as typed.
             for (char& c : lowered)
                 c = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
             const auto format = outputFormatFromRaw(lowered);
             if (!format)
                 return refused("--format", v,
                                cliText(QT_TRANSLATE_NOOP("brimly-fit", "use auto, jpeg or png")));
             o.requirements.outputFormat = *format;
             return std::nullopt;
         }});
    specs.push_back(
        {"output", 'o', true, [](Options& o, std::string_view v) -> std::optional<OptionError> {
             // An empty outputDir later means that no -o was given, so an explicit empty value is
             // caught here with its own message.
             if (v.empty())
                 return usage(cliText(
                     QT_TRANSLATE_NOOP("brimly-fit", "the output folder must not be empty")));
             o.outputDir = std::filesystem::path(std::string(v));
             return std::nullopt;
         }});
    specs.push_back(
        {"jobs", 'j', true, [](Options& o, std::string_view v) -> std::optional<OptionError> {
             const auto jobs = parseCount(v);
             // The upper bound also guarantees that the conversion to int below cannot overflow.
             if (!jobs || *jobs < 1 || *jobs > maxJobs)
                 return refused("--jobs", v,
                                cliText(QT_TRANSLATE_NOOP("brimly-fit", "use %1–%2"), "1",
                                        std::to_string(maxJobs)));
             o.jobs = int(*jobs);
             return std::nullopt;
         }});
    specs.push_back({"json", 0, false, flag(&Options::json)});
    specs.push_back({"keep-tree", 0, false, flag(&Options::keepTree)});
    specs.push_back({"dry-run", 'n', false, flag(&Options::dryRun)});
    specs.push_back(
        {"files-from", 0, true, [](Options& o, std::string_view v) -> std::optional<OptionError> {
             // A lone "-" passes as an ordinary value. It is turned into standard input only when
             // the list is opened.
             if (v.empty())
                 return usage(cliText(QT_TRANSLATE_NOOP(
                     "brimly-fit", "--files-from needs a file, or - for standard input")));
             o.filesFrom = std::string(v);
             return std::nullopt;
         }});
    specs.push_back(
        {"reencode", 0, false, [](Options& o, std::string_view) -> std::optional<OptionError> {
             // Needs its own handler because the field belongs to the nested requirements, which a
             // pointer to a bool member of Options cannot reach.
             o.requirements.reencode = true;
             return std::nullopt;
         }});
    // The short name is the character '0', not the number 0 that marks a missing short form in the
    // other rows.
    specs.push_back({"null", '0', false, flag(&Options::nulSeparated)});
    specs.push_back({"quiet", 'q', false, flag(&Options::quiet)});
    specs.push_back({"no-progress", 0, false, flag(&Options::noProgress)});
    specs.push_back(
        {"save-recipe", 0, true, [](Options& o, std::string_view v) -> std::optional<OptionError> {
             // The mere presence of saveRecipe switches the parser to saving a recipe, so an empty
             // path must not get through as a value.
             if (v.empty())
                 return usage(
                     cliText(QT_TRANSLATE_NOOP("brimly-fit", "the recipe file must not be empty")));
             o.saveRecipe = std::filesystem::path(std::string(v));
             return std::nullopt;
         }});
    specs.push_back(
        {"name", 0, true, [](Options& o, std::string_view v) -> std::optional<OptionError> {
             // An empty name is accepted and counts as not given: savedRecipeName then falls back
             // to the file name, and without --save-recipe it raises no complaint.
             o.recipeName = std::string(v);
             return std::nullopt;
         }});
    // --help, --version and --list-recipes are handled by the parser loop itself.
    specs.push_back({"help", 'h', false, {}});
    specs.push_back({"version", 0, false, {}});
    specs.push_back({"list-recipes", 0, false, {}});
    return specs;
}

// Turns an error into the final result. For invalidSettings the message is left empty on purpose,
// so the caller has to word that case from the action alone.
ParseResult failure(ParseResult result, const OptionError& error) {
    result.action = error.invalidSettings ? ParseAction::invalidSettings : ParseAction::usageError;
    result.message = error.invalidSettings ? std::string() : error.message;
    return result;
}

} // namespace

FitSettings defaultSettings() {
    return FitSettings::defaults();
}

// Splits at the first comma and needs a readable number on both sides. The range is not checked:
// "2,0.5" yields a position here, and parseArguments refuses it through isValid().
std::optional<CropPosition> parseCrop(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const auto x = parseDecimal(text.substr(0, comma));
    const auto y = parseDecimal(text.substr(comma + 1));
    if (!x || !y)
        return std::nullopt;
    return CropPosition(*x, *y);
}

// Collects names until the end of the input, an error or a stop request. On an error or a stop the
// names read so far stay in the list, so callers must look at stopped and error before using them.
// The descriptor is left open for the caller to close.
NameList readNameList(int fd, bool nul, int stopFd) {
    NameList list;
    const char separator = nul ? '\0' : '\n';
    // Lives outside the read loop because a name may be cut by the end of a chunk and continue in
    // the next one.
    std::string name;
    std::vector<char> chunk(64 * 1024);
    for (;;) {
        // Waits for the list and the stop descriptor together, with no time limit. poll ignores a
        // negative descriptor and sets its revents to 0, so a stopFd of -1 means that reading
        // cannot be stopped this way.
        pollfd waits[2] = {{fd, POLLIN, 0}, {stopFd, POLLIN, 0}};
        if (::poll(waits, 2, -1) < 0) {
            // A signal interrupted the wait. Polling again lets a stop request that the signal
            // caused show up on stopFd.
            if (errno == EINTR)
                continue;
            list.error = std::generic_category().message(errno);
            return list;
        }
        // Tested before reading, so a stop wins even when more names are ready. Any event counts,
        // including a hang-up or an error on the stop descriptor.
        if (waits[1].revents != 0) {
            list.stopped = true;
            return list;
        }
        // Must come after the poll: reading a FIFO that no writer has opened yet returns 0 at
        // once, which would look like the end of an empty list.
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        // A descriptor opened with O_NONBLOCK may have nothing to give despite the wake-up. That
        // is no failure, so the loop goes back to waiting.
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n < 0) {
            list.error = std::generic_category().message(errno);
            return list;
        }
        if (n == 0)
            break;
        for (const char byte : std::string_view(chunk.data(), std::size_t(n))) {
            if (byte == separator) {
                // Empty names are dropped, so "a\n\nb\n" gives just "a" and "b". The exchange
                // hands the name over and leaves an empty string for the next one.
                if (!name.empty())
                    list.names.push_back(std::exchange(name, {}));
            } else if (byte == '\0') {
                // Reached only in line mode, because with -0 the NUL byte is the separator and is
                // taken by the branch above.
                list.error = cliText(QT_TRANSLATE_NOOP(
                    "brimly-fit",
                    "a name holds a NUL byte (a list of NUL-separated names needs -0)"));
                return list;
            } else {
                // Bytes are kept exactly as they come, without trimming or decoding. Spaces and
                // carriage returns therefore stay part of the name, and names that are not UTF-8
                // survive.
                name += byte;
            }
        }
    }
    // The last name counts even when no separator follows it.
    if (!name.empty())
        list.names.push_back(std::move(name));
    return list;
}

// The arguments are read here rather than by QCommandLineParser, which cannot give this
// behaviour: it reads the whole line before reporting anything, so "--bogus --help" and
// "-h --bogus" come out alike (here the first is an error, the second help); it splits "-hv"
// into -h and an unknown "v" instead of refusing "-hv" as a whole; and it tells a missing or
// an unexpected value only in translatable prose, not as a kind, so the messages below could
// only be had by parsing its sentences. (It also works on decoded text, so file names that
// are not UTF-8 would have to be passed through it as Latin-1.)
ParseResult parseArguments(const std::vector<std::string>& arguments, const ParserHooks& hooks) {
    // The work runs in stages: read the line into Options, refuse combinations that cannot go
    // together, read the --files-from list, lay the typed requirements over the recipe or the
    // defaults, validate, and finally check the output folder and build the inputs. Later stages
    // rely on the earlier checks. The first problem found ends the parse.
    ParseResult result;
    Options& options = result.options;

    std::vector<OptionSpec> specs = builtInOptions();
    // Added after the built-in rows, and the searches below keep the last match, so an extra
    // option with a built-in name would replace it. The table must be complete before the loop,
    // which holds pointers into it.
    for (const ExtraOption& extra : hooks.extraOptions)
        specs.push_back({extra.name, 0, !extra.valueName.empty(), extra.apply});

    bool endOfOptions = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" and an empty string are too short to be options and count as files. Files and
        // options may be mixed until "--", after which everything is a file, even a second "--".
        if (endOfOptions || argument.size() < 2 || argument[0] != '-') {
            options.arguments.push_back(argument);
            continue;
        }
        if (argument == "--") {
            endOfOptions = true;
            continue;
        }

        const OptionSpec* spec = nullptr;
        // Being optional, it tells "--output=" with an empty value from "--output" with none,
        // which takes the next argument instead.
        std::optional<std::string> value;
        std::string shown; // the option as the user wrote it, for messages
        if (argument[1] == '-') {
            std::string name = argument.substr(2);
            // Only the first equals sign splits, so "--output=a=b" gives the value "a=b". The
            // value is copied out before the name is cut.
            if (const auto equals = name.find('='); equals != std::string::npos) {
                value = name.substr(equals + 1);
                name.resize(equals);
            }
            shown = "--" + name;
            // Names must match in full. An abbreviation such as "--lim" is an unknown option.
            for (const OptionSpec& candidate : specs) {
                if (candidate.longName == name)
                    spec = &candidate;
            }
            // Refuses forms like "--json=1". An unknown name with a value is left to the unknown
            // option message below.
            if (spec && !spec->takesValue && value)
                return failure(
                    std::move(result),
                    usage(cliText(QT_TRANSLATE_NOOP("brimly-fit", "option '%1' takes no value"),
                                  shown)));
        } else {
            // Two characters are enough to name a short option, and what follows may be its value:
            // "-j4" gives "4". No equals sign is removed here, so "-j=4" hands "=4" to the
            // handler.
            shown = argument.substr(0, 2);
            for (const OptionSpec& candidate : specs) {
                if (candidate.shortName != 0 && candidate.shortName == argument[1])
                    spec = &candidate;
            }
            if (spec && spec->takesValue && argument.size() > 2)
                value = argument.substr(2);
            else if (spec && argument.size() > 2)
                spec = nullptr, shown = argument; // "-hx": no bundled flags
        }
        if (!spec)
            return failure(
                std::move(result),
                usage(cliText(QT_TRANSLATE_NOOP("brimly-fit", "unknown option '%1'"), shown)));

        // Returns at once, so anything wrong later on the line goes unread and the combination
        // checks never run. Comparing the long name covers "-h" as well.
        if (spec->longName == "help") {
            result.action = ParseAction::help;
            return result;
        }
        if (spec->longName == "version") {
            result.action = ParseAction::version;
            return result;
        }
        if (spec->longName == "list-recipes") {
            result.action = ParseAction::listRecipes;
            return result;
        }
        // The next argument is taken whatever it looks like, so in "--limit --json" the text
        // "--json" is the value of --limit. Advancing i keeps it from being read again as an
        // option.
        if (spec->takesValue && !value) {
            if (i + 1 >= arguments.size())
                return failure(
                    std::move(result),
                    usage(cliText(QT_TRANSLATE_NOOP("brimly-fit", "option '%1' needs a value"),
                                  shown)));
            value = arguments[++i];
        }
        // The handler receives a view of a temporary string that is gone after this statement, so
        // it must copy whatever it keeps. That holds for handlers of extra options too.
        if (auto error = spec->apply(options, value.value_or(std::string())))
            return failure(std::move(result), *error);
    }

    // The combination checks from here on need no input, so they run before the list is read. A
    // mistake on the line is then reported without first waiting on a pipe or on standard input.
    RequirementArgs& typed = options.requirements;
    if (typed.maxEdge && (typed.exactWidth || typed.exactLengths))
        return failure(std::move(result),
                       usage(cliText(QT_TRANSLATE_NOOP(
                           "brimly-fit", "--max-edge and --exact cannot be used together"))));
    // Saving a recipe and fitting images are exclusive modes. This flag decides which of the later
    // demands, such as files and an output folder, apply.
    const bool saving = options.saveRecipe.has_value();
    if (saving && (!options.arguments.empty() || !options.outputDir.empty() || options.filesFrom))
        return failure(
            std::move(result),
            usage(cliText(QT_TRANSLATE_NOOP(
                "brimly-fit", "--save-recipe writes a recipe file and takes no images or -o"))));
    if (saving && typed.crop)
        return failure(std::move(result),
                       usage(cliText(QT_TRANSLATE_NOOP("brimly-fit", "a recipe keeps no --crop"))));
    if (!saving && !options.recipeName.empty())
        return failure(std::move(result),
                       usage(cliText(QT_TRANSLATE_NOOP("brimly-fit",
                                                       "--name applies only with --save-recipe"))));
    if (options.nulSeparated && !options.filesFrom)
        return failure(
            std::move(result),
            usage(cliText(QT_TRANSLATE_NOOP("brimly-fit", "-0 applies only with --files-from"))));
    // Reading happens only now because it can wait for as long as the writer at the other end
    // takes.
    if (options.filesFrom) {
        const std::string& name = *options.filesFrom;
        // Without waiting for a writer: a FIFO is waited for with the stop below. Standard
        // input is shared with other processes and keeps its flags.
        const int fd =
            name == "-" ? STDIN_FILENO : ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return failure(std::move(result), usage("--files-from " + name + ": " +
                                                    std::generic_category().message(errno)));
        NameList list = readNameList(fd, options.nulSeparated, hooks.stopFd);
        // Standard input was not opened here, so it is not closed here either.
        if (fd != STDIN_FILENO)
            ::close(fd);
        // A stop is neither success nor a usage error, so it has its own action and carries no
        // message.
        if (list.stopped) {
            result.action = ParseAction::stopped;
            return result;
        }
        if (!list.error.empty())
            return failure(std::move(result), usage("--files-from " + name + ": " + list.error));
        // Names from the list go after the files typed on the command line, each group in its own
        // order.
        options.arguments.insert(options.arguments.end(),
                                 std::make_move_iterator(list.names.begin()),
                                 std::make_move_iterator(list.names.end()));
    }
    // An empty list is nothing to do, as when find finds nothing; no FILE at all is a mistake.
    if (!saving && options.arguments.empty() && !options.filesFrom)
        return failure(std::move(result),
                       usage(cliText(QT_TRANSLATE_NOOP("brimly-fit", "no images given"))));
    if (!saving && options.outputDir.empty())
        return failure(std::move(result),
                       usage(cliText(QT_TRANSLATE_NOOP("brimly-fit",
                                                       "an output folder is required (-o DIR)"))));

    // A base set while the options were read, such as a recipe's settings, replaces the defaults.
    // Typed values are then laid over it one by one, which makes them win wherever they stood on
    // the line.
    FitSettings settings = options.baseSettings.value_or(defaultSettings());
    // The permitted limits are kept in KB while sizes are compared in bytes, so both ends are
    // converted once for all the checks below.
    const ValueRange limitRange{FitSettings::targetKBRange.min * FitSettings::bytesPerKB,
                                FitSettings::targetKBRange.max * FitSettings::bytesPerKB};
    if (typed.targetBytes) {
        if (!limitRange.contains(*typed.targetBytes))
            return failure(
                std::move(result),
                refused("--limit", typed.limitText,
                        cliText(QT_TRANSLATE_NOOP("brimly-fit", "the size limit must be %1 to %2"),
                                formatByteCount(limitRange.min), formatByteCount(limitRange.max))));
        settings.targetBytes = *typed.targetBytes;
    }
    if (typed.outputFormat)
        settings.outputFormat = *typed.outputFormat;
    if (typed.maxEdge) {
        // 0 lies outside the range but is valid, as it keeps the original size.
        if (*typed.maxEdge != 0 && !FitSettings::maxEdgeRange.contains(*typed.maxEdge))
            return failure(
                std::move(result),
                refused("--max-edge", typed.maxEdgeText,
                        cliText(QT_TRANSLATE_NOOP("brimly-fit", "the longest side must be %1–%2 "
                                                                "pixels, or 0 to keep the original "
                                                                "size"),
                                std::to_string(FitSettings::maxEdgeRange.min),
                                std::to_string(FitSettings::maxEdgeRange.max))));
        settings.maxEdge = *typed.maxEdge;
        // A typed longest side replaces a recipe's exact frame, so the frame's pixels go here. The
        // unit and lengths are cleared further down, which keeps the last branch there from
        // bringing the frame back.
        settings.exactWidth = 0;
        settings.exactHeight = 0;
    }
    // Must come before the lengths are converted, since the pixels are worked out from the
    // resolution.
    if (typed.dpi)
        settings.dpi = *typed.dpi;
    // The resolution may come from the recipe as well as from --dpi, so it is the merged setting
    // that is tested, not the typed option.
    if (typed.exactLengths && settings.dpi == 0)
        return failure(
            std::move(result),
            refused("--exact", typed.exactText,
                    cliText(QT_TRANSLATE_NOOP(
                        "brimly-fit", "a size in mm, cm or in needs --dpi to make it pixels"))));
    if (typed.exactLengths) {
        // Turns the lengths into pixels at the merged resolution: 35x45mm at 300 DPI becomes 413 ×
        // 531.
        settings.setExactLengths(typed.exactLengths->unit, typed.exactLengths->width,
                                 typed.exactLengths->height);
        // Copying the computed pixels back lets the range check below treat a typed length like
        // typed pixels.
        typed.exactWidth = settings.exactWidth;
        typed.exactHeight = settings.exactHeight;
    } else if (typed.exactWidth) {
        // Clears the unit and lengths of a recipe, so that plain pixels do not end up next to
        // sides in mm that no longer apply.
        settings.exactUnit = LengthUnit::Pixels;
        settings.exactWidthLength = 0;
        settings.exactHeightLength = 0;
        settings.exactWidth = *typed.exactWidth;
        settings.exactHeight = *typed.exactHeight;
    } else if (typed.maxEdge) {
        settings.exactUnit = LengthUnit::Pixels;
        settings.exactWidthLength = 0;
        settings.exactHeightLength = 0;
    } else if (settings.exactUnit != LengthUnit::Pixels) {
        // A recipe's sides in mm made pixels again at the resolution given now.
        settings.setExactLengths(settings.exactUnit, settings.exactWidthLength,
                                 settings.exactHeightLength);
    }
    // Runs only for a size typed now, so the message can quote --exact. The height can be read
    // without a test of its own because it is set whenever the width is.
    if (typed.exactWidth) {
        const ValueRange sides = FitSettings::exactSideRange;
        if (!sides.contains(*typed.exactWidth) || !sides.contains(*typed.exactHeight)) {
            const std::string least = std::to_string(sides.min);
            const std::string most = std::to_string(sides.max);
            // Three wordings: lengths show the pixels they came to, pixels that are too small hint
            // at a forgotten unit, the rest just name the range. Typing 35x45 falls below the
            // least of 64, so the hint suggests "35x45mm --dpi 300".
            std::string problem;
            if (typed.exactLengths)
                problem = cliText(QT_TRANSLATE_NOOP("brimly-fit", "at %1 DPI that is %2 × %3 "
                                                                  "pixels; each side must be "
                                                                  "%4–%5 pixels"),
                                  std::to_string(settings.dpi), std::to_string(*typed.exactWidth),
                                  std::to_string(*typed.exactHeight), least, most);
            else if (*typed.exactWidth < sides.min || *typed.exactHeight < sides.min)
                problem = cliText(QT_TRANSLATE_NOOP("brimly-fit",
                                                    "each side must be %1–%2 pixels (for a size "
                                                    "in millimetres add the unit and --dpi, e.g. "
                                                    "%3mm --dpi 300)"),
                                  least, most, trimmed(typed.exactText));
            else
                problem = cliText(QT_TRANSLATE_NOOP("brimly-fit", "each side must be %1–%2 pixels"),
                                  least, most);
            return failure(std::move(result), refused("--exact", typed.exactText, problem));
        }
    }
    if (typed.minBytes)
        settings.minBytes = 0; // a recipe's minimum gives way; the typed one is checked below
    if (typed.reencode)
        settings.reencode = true;
    // The result is copied here, so a change to the local settings after this point would be lost.
    // That is why the typed minimum is later written to options.settings directly.
    options.settings = settings;
    options.crop = typed.crop.value_or(CropPosition::center);

    // Judged on the merged settings, so --crop is also accepted when the exact frame comes from
    // the recipe.
    if (typed.crop && !settings.isExact())
        return failure(
            std::move(result),
            usage(cliText(QT_TRANSLATE_NOOP("brimly-fit", "--crop applies only with --exact"))));
    if (typed.crop && !options.crop.isValid())
        return failure(
            std::move(result),
            refused("--crop", typed.cropText,
                    cliText(QT_TRANSLATE_NOOP(
                        "brimly-fit",
                        "X and Y must each be 0–1 (0,0 is top left, 1,1 bottom right)"))));
    // With a recipe minimum of 300 KB and --limit 200KB, 300,000 is not below 200,000 and the
    // parse ends here. A size limit that is itself out of range is left to the general check
    // below.
    if (!typed.minBytes && settings.minBytes > 0 && settings.minBytes >= settings.targetBytes &&
        limitRange.contains(settings.targetBytes))
        // A recipe's minimum under a smaller limit typed now.
        return failure(
            std::move(result),
            usage(cliText(QT_TRANSLATE_NOOP("brimly-fit", "the recipe's minimum of %1 is not below "
                                                          "the size limit of %2"),
                          formatByteCount(settings.minBytes),
                          formatByteCount(settings.targetBytes))));
    // Last check of the merged settings, for what the specific messages above did not catch. It
    // reports invalidSettings without a text.
    if (!settings.isValid() || !options.crop.isValid() ||
        exactWithoutSides(settings, typed.exactWidth.has_value()))
        return failure(std::move(result), OptionError{true, {}});
    if (typed.minBytes) {
        // The minimum must be strictly lower: --min 500KB with --limit 500KB is refused. Without
        // --limit it is compared with the limit of the recipe or of the defaults.
        if (*typed.minBytes >= settings.targetBytes)
            return failure(std::move(result),
                           refused("--min", typed.minText,
                                   cliText(QT_TRANSLATE_NOOP("brimly-fit",
                                                             "must be below the size limit of %1"),
                                           formatByteCount(settings.targetBytes))));
        options.settings.minBytes = *typed.minBytes;
    }

    // Returns before the folder checks, because this mode has no output folder. Only the name is
    // checked here; nothing is written.
    if (saving) {
        const std::string name = savedRecipeName(options);
        if (const auto problem = newNameProblem(name, options.settings))
            return failure(std::move(result),
                           usage(nameProblemText(*problem, name, NameUse::commandLine)));
        result.action = ParseAction::saveRecipe;
        return result;
    }

    // With an error code these calls do not throw. A folder that cannot be examined makes exists()
    // return false and is reported as missing.
    std::error_code ec;
    if (!std::filesystem::exists(options.outputDir, ec))
        return failure(
            std::move(result),
            usage(cliText(QT_TRANSLATE_NOOP("brimly-fit", "output folder '%1' does not exist"),
                          options.outputDir.string())));
    if (!std::filesystem::is_directory(options.outputDir, ec))
        return failure(std::move(result),
                       usage(cliText(QT_TRANSLATE_NOOP("brimly-fit", "'%1' is not a folder"),
                                     options.outputDir.string())));

    // With the hook, it gets the complete Options and its error ends the parse. Without it, each
    // argument becomes one input as it stands, so a folder is not looked into here.
    if (hooks.expandInputs) {
        if (auto error = hooks.expandInputs(options))
            return failure(std::move(result), *error);
    } else {
        for (const std::string& argument : options.arguments)
            options.inputs.push_back(Input::named(argument));
    }
    // The action was never set on this path, so the default of ParseResult is what tells the
    // caller to fit images.
    return result;
}

namespace {

// `text` as lines of at most `width` columns (counted in code points), each but the first
// indented by `indent` spaces.
std::string wrapped(std::string_view text, std::size_t indent, std::size_t width) {
    // Counts the bytes that do not continue a UTF-8 sequence. "–" takes three bytes but only one
    // column.
    const auto columns = [](std::string_view t) {
        return std::size_t(std::count_if(t.begin(), t.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }));
    };
    std::string out;
    std::size_t used = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view word = text.substr(start, end - start);
        // The limit leaves out the indent on every line, the first included, because the caller
        // has already filled that space with the option's name. The 1 is the space before the
        // word. A word longer than a whole line is not split: with used at 0 it is placed as it
        // is.
        if (used > 0 && used + 1 + columns(word) > width - indent) {
            out += "\n" + std::string(indent, ' ');
            used = 0;
        } else if (used > 0) {
            out += ' ';
            ++used;
        }
        out += word;
        used += columns(word);
        // Steps over the space. After the last word this lands past the end of the text, which
        // ends the loop.
        start = end + 1;
    }
    return out;
}

} // namespace

// A typed name wins. Otherwise the name comes from the file: "out/passport.brimly-recipe" gives
// "passport". Without --save-recipe there is no file to draw on and the result is simply the typed
// name, possibly empty.
std::string savedRecipeName(const Options& options) {
    if (!options.recipeName.empty() || !options.saveRecipe)
        return options.recipeName;
    std::string name = options.saveRecipe->filename().string();
    const std::string suffix = "." + std::string(recipeFileExtension);
    // The cut goes by length alone, so isRecipeFileName must hold only for names that really end
    // in the dot and the extension. Other file names are used whole.
    if (isRecipeFileName(name))
        name.resize(name.size() - suffix.size());
    return name;
}

// Joins fixed translated blocks with the extra options and recipe names from the hooks. Ranges and
// defaults appear in the text as plain numbers, so a change to the settings' limits or to maxJobs
// must be repeated here.
std::string helpText(const ParserHooks& hooks) {
    std::string text =
        translate(
            "brimly-fit",
            "Usage: brimly-fit [options] -o DIR FILE...\n"
            "Makes an upload-ready copy of each image that meets one set of requirements,\n"
            "checked by re-reading the finished file. Originals are never changed and\n"
            "nothing is overwritten.\n"
            "\n"
            "Requirements:\n"
            "      --limit SIZE    largest file size, 10 KB to 25 MB: 500, 500KB, 1.5mb,\n"
            "                      \"2 MB\"; 1 KB = 1,000 bytes; default 1000 KB\n"
            "      --max-edge PX   longest side at most PX pixels, 64–8192, or 0 to keep\n"
            "                      the original size (at most 8192); default 2560\n"
            "      --min SIZE      smallest file size, below --limit: a JPEG that fits\n"
            "                      easily is saved at a higher quality to reach it\n"
            "      --exact WxH     exactly W × H pixels, each 64–4096 (1080x1350), scaled to\n"
            "                      cover the frame and cut; or mm, cm or in with --dpi\n"
            "                      (35x45mm is 413 × 531 at 300 DPI)\n"
            "      --crop X,Y      where the exact frame sits, each 0–1 (0,0 top left);\n"
            "                      default 0.5,0.5\n"
            "      --format FMT    auto (PNG for transparency, else JPEG), jpeg (on white)\n"
            "                      or png; default auto\n"
            "      --dpi N         the copies state N pixels per inch, 72–1200\n"
            "      --reencode      encode every copy afresh; without it a JPEG that already\n"
            "                      fits as it stands is kept, its metadata removed\n")
            .toStdString();
    for (const ExtraOption& extra : hooks.extraOptions) {
        std::string left =
            "      --" + extra.name + (extra.valueName.empty() ? "" : " " + extra.valueName);
        // Help starts at column 22, or two spaces after a longer name. A name part of 24
        // characters is padded to 26, and the width passed below then shrinks to 76, which leaves
        // 54 columns of text and still ends the first line at column 80.
        left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
        text += left + wrapped(cliText(extra.help.c_str()), 22, 80 - (left.size() - 22)) + "\n";
    }
    text +=
        "\n" +
        translate("brimly-fit",
                  "Input and output:\n"
                  "  -o, --output DIR    existing folder for the copies: photo-brimly.jpg, then\n"
                  "                      photo-brimly-2.jpg…; nothing is ever overwritten\n"
                  "      --keep-tree     copies of a folder's images go into the same subfolders\n"
                  "                      of DIR; links are never followed\n"
                  "      --files-from F  also fit the names listed in F, one a line (- for\n"
                  "                      standard input)\n"
                  "  -0, --null          the names in the list end with NUL (find -print0)\n"
                  "  -n, --dry-run       print every line as it would be; write nothing\n"
                  "  -j, --jobs N        fit N images at once, 1–64; default: as many as this\n"
                  "                      computer’s cores and memory allow (-j 1: one at a time)\n"
                  "      --save-recipe F write the requirements given as a recipe file\n"
                  "                      (.brimly-recipe) instead of fitting images; an existing\n"
                  "                      file is never replaced\n"
                  "      --name NAME     the name of that recipe, 1–40 characters; default the\n"
                  "                      file's name without its extension\n"
                  "      --json          one JSON object per image instead of a line of text\n"
                  "  -q, --quiet         no progress line and no closing summary\n"
                  "      --no-progress   no progress line on standard error\n"
                  "      --list-recipes  print the names of the recipes, one a line\n"
                  "  -h, --help          show this help\n"
                  "      --version       show the version\n")
            .toStdString();
    // Both the hook and its names are optional. When either is missing the whole section is left
    // out, heading included.
    if (hooks.recipeNames) {
        const std::vector<std::string> names = hooks.recipeNames();
        if (!names.empty()) {
            std::string list = translate("brimly-fit", "Recipes:").toStdString();
            // Gives a line such as: Recipes: "A", "B". It is wrapped afterwards at any space, so a
            // name that contains spaces may run over two lines.
            for (std::size_t i = 0; i < names.size(); ++i)
                list += (i == 0 ? " \"" : ", \"") + names[i] + "\"";
            text += "\n" + wrapped(list, 2, 80) + "\n";
        }
    }
    text +=
        "\n" +
        translate("brimly-fit",
                  "A FILE may be a folder: its images, subfolders included, are fitted where it\n"
                  "stands; hidden files, links and the output folder are left out. Each image\n"
                  "gives one line on standard output, in the order given; a summary follows on\n"
                  "standard error, and a progress line while fitting when that is a terminal.\n"
                  "Ctrl-C stops cleanly: unfinished images are reported as cancelled and leave\n"
                  "no file behind.\n"
                  "\n"
                  "Exit status: 0 when every copy was saved, 1 when any image or folder failed\n"
                  "or the report could not be written, 2 for invalid options or requirements or\n"
                  "an unreadable --files-from list, 130 (143 for SIGTERM) when the run was\n"
                  "interrupted.\n")
            .toStdString();
    return text;
}

std::string usageHint() {
    return translate("brimly-fit", "Try 'brimly-fit --help' for more information.").toStdString();
}

// The context has to equal the one in the QT_TRANSLATE_NOOP marks, since Qt looks translations up
// by context and source text together. The args fill %1, %2 and so on in order.
std::string cliText(const char* source, std::initializer_list<std::string_view> args) {
    return translatedText("brimly-fit", source, args);
}

std::string versionLine() {
    return std::string("brimly-fit ") + BRIMLY_VERSION;
}

} // namespace brimly::cli
