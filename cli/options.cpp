#include "options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

#include "byte_count.h"

#ifndef BRIMLY_VERSION
#define BRIMLY_VERSION "0.0.0"
#endif

namespace brimly::cli {

namespace {

constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
constexpr int maxJobs = 64;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// a * b + c for non-negative values, saturating at int64Max.
std::int64_t saturatingMulAdd(std::int64_t a, std::int64_t b, std::int64_t c) {
    if (b != 0 && a > (int64Max - c) / b)
        return int64Max;
    return a * b + c;
}

std::optional<double> parseDouble(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

OptionError usage(std::string message) {
    return OptionError{false, std::move(message)};
}

std::string inQuotes(std::string_view text) {
    return "'" + std::string(text) + "'";
}

using Handler = std::function<std::optional<OptionError>(Options&, std::string_view)>;

struct OptionSpec {
    std::string longName;
    char shortName = 0;
    bool takesValue = false;
    Handler apply;
};

std::vector<OptionSpec> builtInOptions() {
    std::vector<OptionSpec> specs;
    specs.push_back(
        {"limit", 0, true, [](Options& o, std::string_view v) -> std::optional<OptionError> {
             const auto bytes = parseByteSize(v);
             if (!bytes)
                 return usage("invalid size " + inQuotes(v) +
                              " for --limit (use e.g. 500, 500KB or 1.5MB)");
             o.requirements.targetBytes = *bytes;
             return std::nullopt;
         }});
    specs.push_back(
        {"max-edge", 0, true, [](Options& o, std::string_view v) -> std::optional<OptionError> {
             const auto edge = parseCount(v);
             if (!edge)
                 return usage("invalid pixel count " + inQuotes(v) + " for --max-edge");
             o.requirements.maxEdge = *edge;
             return std::nullopt;
         }});
    specs.push_back(
        {"min", 0, true, [](Options& o, std::string_view v) -> std::optional<OptionError> {
             const auto bytes = parseByteSize(v);
             if (!bytes || *bytes == 0)
                 return usage("invalid size " + inQuotes(v) +
                              " for --min (use e.g. 20, 20KB or 0.5MB)");
             o.requirements.minBytes = *bytes;
             return std::nullopt;
         }});
    specs.push_back(
        {"dpi", 0, true, [](Options& o, std::string_view v) -> std::optional<OptionError> {
             const auto dpi = parseCount(v);
             if (!dpi || !FitSettings::dpiRange.contains(*dpi))
                 return usage("invalid resolution " + inQuotes(v) + " for --dpi (use " +
                              std::to_string(FitSettings::dpiRange.min) + "–" +
                              std::to_string(FitSettings::dpiRange.max) + ")");
             o.requirements.dpi = *dpi;
             return std::nullopt;
         }});
    specs.push_back(
        {"exact", 0, true, [](Options& o, std::string_view v) -> std::optional<OptionError> {
             if (const auto lengths = parseLengths(v)) {
                 // Made pixels once the resolution is known, after every option was read.
                 o.requirements.exactMillimetres = *lengths;
                 o.requirements.exactWidth.reset();
                 o.requirements.exactHeight.reset();
                 return std::nullopt;
             }
             const auto size = parseDimensions(v);
             if (!size)
                 return usage("invalid dimensions " + inQuotes(v) +
                              " for --exact (use WxH, e.g. 1080x1350)");
             o.requirements.exactMillimetres.reset();
             o.requirements.exactWidth = size->first;
             o.requirements.exactHeight = size->second;
             return std::nullopt;
         }});
    specs.push_back(
        {"crop", 0, true, [](Options& o, std::string_view v) -> std::optional<OptionError> {
             const auto crop = parseCrop(v);
             if (!crop)
                 return usage("invalid position " + inQuotes(v) +
                              " for --crop (use X,Y, e.g. 0.5,0.3)");
             o.requirements.crop = *crop;
             return std::nullopt;
         }});
    specs.push_back(
        {"format", 0, true, [](Options& o, std::string_view v) -> std::optional<OptionError> {
             const auto format = outputFormatFromRaw(v);
             if (!format)
                 return usage("invalid format " + inQuotes(v) +
                              " for --format (use auto, jpeg or png)");
             o.requirements.outputFormat = *format;
             return std::nullopt;
         }});
    specs.push_back(
        {"output", 'o', true, [](Options& o, std::string_view v) -> std::optional<OptionError> {
             if (v.empty())
                 return usage("the output folder must not be empty");
             o.outputDir = std::filesystem::path(std::string(v));
             return std::nullopt;
         }});
    specs.push_back(
        {"jobs", 'j', true, [](Options& o, std::string_view v) -> std::optional<OptionError> {
             const auto jobs = parseCount(v);
             if (!jobs || *jobs < 1 || *jobs > maxJobs)
                 return usage("invalid number " + inQuotes(v) + " for --jobs (use 1–" +
                              std::to_string(maxJobs) + ")");
             o.jobs = int(*jobs);
             return std::nullopt;
         }});
    specs.push_back(
        {"json", 0, false, [](Options& o, std::string_view) -> std::optional<OptionError> {
             o.json = true;
             return std::nullopt;
         }});
    specs.push_back(
        {"keep-tree", 0, false, [](Options& o, std::string_view) -> std::optional<OptionError> {
             o.keepTree = true;
             return std::nullopt;
         }});
    // --help and --version are handled by the parser loop itself.
    specs.push_back({"help", 'h', false, {}});
    specs.push_back({"version", 0, false, {}});
    return specs;
}

ParseResult failure(ParseResult result, const OptionError& error) {
    result.action = error.invalidSettings ? ParseAction::invalidSettings : ParseAction::usageError;
    result.message = error.invalidSettings ? std::string() : error.message;
    return result;
}

} // namespace

FitSettings defaultSettings() {
    return FitSettings::defaults();
}

std::optional<std::int64_t> parseByteSize(std::string_view text) {
    std::size_t i = 0;
    std::int64_t whole = 0;
    const std::size_t wholeStart = i;
    while (i < text.size() && isDigit(text[i]))
        whole = saturatingMulAdd(whole, 10, text[i++] - '0');
    if (i == wholeStart)
        return std::nullopt;

    std::string_view fraction;
    if (i < text.size() && text[i] == '.') {
        const std::size_t start = ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        if (i == start)
            return std::nullopt;
        fraction = text.substr(start, i - start);
    }

    std::string_view unit = text.substr(i);
    if (!unit.empty() && unit.front() == ' ') {
        unit.remove_prefix(1);
        if (unit.empty())
            return std::nullopt; // a space must be followed by a unit
    }
    int unitDigits = 3;
    if (unit.empty() || equalsIgnoringCase(unit, "kb"))
        unitDigits = 3;
    else if (equalsIgnoringCase(unit, "mb"))
        unitDigits = 6;
    else
        return std::nullopt;
    const std::int64_t unitBytes = unitDigits == 3 ? 1'000 : 1'000'000;

    // The fraction's first unitDigits digits are whole bytes; the next one rounds.
    std::int64_t fractionBytes = 0;
    for (int d = 0; d < unitDigits; ++d)
        fractionBytes =
            fractionBytes * 10 + (std::size_t(d) < fraction.size() ? fraction[d] - '0' : 0);
    if (fraction.size() > std::size_t(unitDigits) && fraction[unitDigits] >= '5')
        ++fractionBytes;
    return saturatingMulAdd(whole, unitBytes, fractionBytes);
}

std::optional<std::int64_t> parseCount(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (!isDigit(c))
            return std::nullopt;
        value = saturatingMulAdd(value, 10, c - '0');
    }
    return value;
}

std::optional<std::pair<std::int64_t, std::int64_t>> parseDimensions(std::string_view text) {
    const auto separator = text.find_first_of("xX");
    if (separator == std::string_view::npos)
        return std::nullopt;
    const auto width = parseCount(text.substr(0, separator));
    const auto height = parseCount(text.substr(separator + 1));
    if (!width || !height)
        return std::nullopt;
    return std::pair{*width, *height};
}

std::optional<std::pair<double, double>> parseLengths(std::string_view text) {
    struct Unit {
        std::string_view name;
        double millimetres;
    };
    static constexpr Unit units[] = {{"mm", 1.0}, {"cm", 10.0}, {"in", 25.4}};
    if (text.size() < 2)
        return std::nullopt;
    const std::string_view unitText = text.substr(text.size() - 2);
    for (const Unit& unit : units) {
        if (!equalsIgnoringCase(unitText, unit.name))
            continue;
        const std::string_view sides = text.substr(0, text.size() - 2);
        const auto separator = sides.find_first_of("xX");
        if (separator == std::string_view::npos)
            return std::nullopt;
        const auto number = [](std::string_view t) -> std::optional<double> {
            // Digits with at most one decimal point: no signs, exponents or other spellings.
            if (t.empty() || t.front() == '.' || t.back() == '.' ||
                std::count(t.begin(), t.end(), '.') > 1 ||
                !std::all_of(t.begin(), t.end(), [](char c) { return isDigit(c) || c == '.'; }))
                return std::nullopt;
            return parseDouble(t);
        };
        const auto width = number(sides.substr(0, separator));
        const auto height = number(sides.substr(separator + 1));
        if (!width || !height)
            return std::nullopt;
        return std::pair{*width * unit.millimetres, *height * unit.millimetres};
    }
    return std::nullopt;
}

std::int64_t pixelsFor(double millimetres, std::int64_t dpi) {
    const double pixels = millimetres * double(dpi) / 25.4;
    // Sides far out of range stay out of range instead of overflowing.
    if (!(pixels < 1e12))
        return int64Max;
    // The small epsilon keeps exact halves from rounding down through binary error.
    return std::int64_t(std::floor(pixels + 0.5 + 1e-9));
}

std::optional<CropPosition> parseCrop(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const auto x = parseDouble(text.substr(0, comma));
    const auto y = parseDouble(text.substr(comma + 1));
    if (!x || !y)
        return std::nullopt;
    return CropPosition(*x, *y);
}

// The arguments are read here rather than by QCommandLineParser, which cannot give this
// behaviour: it reads the whole line before reporting anything, so "--bogus --help" and
// "-h --bogus" come out alike (here the first is an error, the second help); it splits "-hv"
// into -h and an unknown "v" instead of refusing "-hv" as a whole; and it tells a missing or
// an unexpected value only in translatable prose, not as a kind, so the messages below could
// only be had by parsing its sentences. (It also works on decoded text, so file names that
// are not UTF-8 would have to be passed through it as Latin-1.)
ParseResult parseArguments(const std::vector<std::string>& arguments, const ParserHooks& hooks) {
    ParseResult result;
    Options& options = result.options;

    std::vector<OptionSpec> specs = builtInOptions();
    for (const ExtraOption& extra : hooks.extraOptions)
        specs.push_back({extra.name, 0, !extra.valueName.empty(), extra.apply});

    bool endOfOptions = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (endOfOptions || argument.size() < 2 || argument[0] != '-') {
            options.arguments.push_back(argument);
            continue;
        }
        if (argument == "--") {
            endOfOptions = true;
            continue;
        }

        const OptionSpec* spec = nullptr;
        std::optional<std::string> value;
        std::string shown; // the option as the user wrote it, for messages
        if (argument[1] == '-') {
            std::string name = argument.substr(2);
            if (const auto equals = name.find('='); equals != std::string::npos) {
                value = name.substr(equals + 1);
                name.resize(equals);
            }
            shown = "--" + name;
            for (const OptionSpec& candidate : specs) {
                if (candidate.longName == name)
                    spec = &candidate;
            }
            if (spec && !spec->takesValue && value)
                return failure(std::move(result),
                               usage("option " + inQuotes(shown) + " takes no value"));
        } else {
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
            return failure(std::move(result), usage("unknown option " + inQuotes(shown)));

        if (spec->longName == "help") {
            result.action = ParseAction::help;
            return result;
        }
        if (spec->longName == "version") {
            result.action = ParseAction::version;
            return result;
        }
        if (spec->takesValue && !value) {
            if (i + 1 >= arguments.size())
                return failure(std::move(result),
                               usage("option " + inQuotes(shown) + " needs a value"));
            value = arguments[++i];
        }
        if (auto error = spec->apply(options, value.value_or(std::string())))
            return failure(std::move(result), *error);
    }

    RequirementArgs& typed = options.requirements;
    if (typed.maxEdge && (typed.exactWidth || typed.exactMillimetres))
        return failure(std::move(result), usage("--max-edge and --exact cannot be used together"));
    if (options.arguments.empty())
        return failure(std::move(result), usage("no images given"));
    if (options.outputDir.empty())
        return failure(std::move(result), usage("an output folder is required (-o DIR)"));

    FitSettings settings = options.baseSettings.value_or(defaultSettings());
    if (typed.targetBytes)
        settings.targetBytes = *typed.targetBytes;
    if (typed.outputFormat)
        settings.outputFormat = *typed.outputFormat;
    if (typed.maxEdge) {
        settings.maxEdge = *typed.maxEdge;
        settings.exactWidth = 0;
        settings.exactHeight = 0;
    }
    if (typed.exactMillimetres && !typed.dpi)
        return failure(std::move(result),
                       usage("--exact in mm, cm or in needs --dpi to make it pixels"));
    if (typed.exactMillimetres) {
        typed.exactWidth = pixelsFor(typed.exactMillimetres->first, *typed.dpi);
        typed.exactHeight = pixelsFor(typed.exactMillimetres->second, *typed.dpi);
    }
    if (typed.exactWidth) {
        settings.exactWidth = *typed.exactWidth;
        settings.exactHeight = *typed.exactHeight;
    }
    if (typed.dpi)
        settings.dpi = *typed.dpi;
    options.settings = settings;
    options.crop = typed.crop.value_or(CropPosition::center);

    if (typed.crop && !settings.isExact())
        return failure(std::move(result), usage("--crop applies only with --exact"));
    const bool exactWithoutSides =
        typed.exactWidth && *typed.exactWidth == 0 && *typed.exactHeight == 0;
    if (!settings.isValid() || !options.crop.isValid() || exactWithoutSides)
        return failure(std::move(result), OptionError{true, {}});
    if (typed.minBytes) {
        if (*typed.minBytes >= settings.targetBytes)
            return failure(std::move(result), usage("--min must be below the size limit of " +
                                                    formatByteCount(settings.targetBytes)));
        options.settings.minBytes = *typed.minBytes;
    }

    std::error_code ec;
    if (!std::filesystem::exists(options.outputDir, ec))
        return failure(
            std::move(result),
            usage("output folder " + inQuotes(options.outputDir.string()) + " does not exist"));
    if (!std::filesystem::is_directory(options.outputDir, ec))
        return failure(std::move(result),
                       usage(inQuotes(options.outputDir.string()) + " is not a folder"));

    if (hooks.expandInputs) {
        if (auto error = hooks.expandInputs(options))
            return failure(std::move(result), *error);
    } else {
        for (const std::string& argument : options.arguments)
            options.inputs.push_back(Input::named(argument));
    }
    return result;
}

std::string helpText(const ParserHooks& hooks) {
    std::string text =
        "Usage: brimly-fit [options] -o DIR FILE...\n"
        "Makes an upload-ready copy of each image that meets one set of requirements, checked by\n"
        "re-reading the finished file. Originals are never changed and nothing is overwritten.\n"
        "\n"
        "Requirements:\n"
        "      --limit SIZE    largest file size per image, 10 KB to 25 MB: a number of KB, or a\n"
        "                      number with the unit KB or MB in any case, with or without one\n"
        "                      space (500, 500KB, 1.5mb, \"2 MB\"); 1 KB = 1,000 bytes;\n"
        "                      default 1000 KB\n"
        "      --max-edge PX   longest side at most PX pixels, 64–8192, or 0 to keep the\n"
        "                      original size (at most 8192); default 2560\n"
        "      --min SIZE      smallest file size per image, below --limit, in the same units:\n"
        "                      a JPEG that fits easily is saved at a higher quality to reach it;\n"
        "                      an image whose best copy stays smaller fails\n"
        "      --exact WxH     exactly W × H pixels, each side 64–4096, e.g. 1080x1350: the image\n"
        "                      is scaled to cover the frame and cut at the crop position; or in\n"
        "                      mm, cm or in with --dpi, e.g. 35x45mm (413 × 531 at 300 DPI)\n"
        "      --crop X,Y      where the exact frame sits, each 0–1 (0,0 is top left, 1,1 bottom\n"
        "                      right); default 0.5,0.5\n"
        "      --format FMT    auto (PNG when the image uses transparency, JPEG otherwise),\n"
        "                      jpeg (on a white background) or png; default auto\n"
        "      --dpi N         the copies state N pixels per inch, 72–1200 (the JFIF density of a\n"
        "                      JPEG, the pHYs chunk of a PNG); without it they state none\n";
    for (const ExtraOption& extra : hooks.extraOptions) {
        std::string left =
            "      --" + extra.name + (extra.valueName.empty() ? "" : " " + extra.valueName);
        left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
        text += left + extra.help + "\n";
    }
    text +=
        "\n"
        "Output:\n"
        "  -o, --output DIR    existing folder for the copies, named like photo-brimly.jpg, then\n"
        "                      photo-brimly-2.jpg and so on; no file is ever overwritten\n"
        "  -j, --jobs N        fit N images at once, 1–64; default: as many as this computer’s\n"
        "                      cores and memory allow (-j 1 fits one image at a time)\n"
        "      --keep-tree     copies of the images found in a folder go into the same\n"
        "                      subfolders of DIR, made as needed; links are never followed\n"
        "      --json          one JSON object per image instead of a line of text\n"
        "  -h, --help          show this help\n"
        "      --version       show the version\n"
        "\n"
        "A FILE may be a folder: its images, subfolders included, are fitted where it stands.\n"
        "Each image gives one line on standard output, in the order given, and each file is\n"
        "fitted once. Ctrl-C stops the run cleanly: images not yet finished are reported as\n"
        "cancelled and leave no file behind.\n"
        "\n"
        "Exit status: 0 when every copy was saved, 1 when any image or folder failed or the\n"
        "report could not be written, 2 for invalid options or requirements, 130 (143 for\n"
        "SIGTERM) when the run was interrupted.\n";
    return text;
}

std::string versionLine() {
    return std::string("brimly-fit ") + BRIMLY_VERSION;
}

} // namespace brimly::cli
