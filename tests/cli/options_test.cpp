#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fixtures.h"
#include "options.h"

namespace brimly::cli {
namespace {

std::vector<std::string> pathsOf(const std::vector<Input>& inputs) {
    std::vector<std::string> paths;
    for (const Input& input : inputs) {
        EXPECT_EQ(input.source, input.path.string());
        paths.push_back(input.path.string());
    }
    return paths;
}

TEST(ByteSize, AcceptsNumbersOfKilobytesAndMegabytes) {
    const std::pair<const char*, std::int64_t> cases[] = {
        {"500", 500'000},           {"500KB", 500'000},
        {"500kb", 500'000},         {"500 Kb", 500'000},
        {"1.5MB", 1'500'000},       {"1.5 mb", 1'500'000},
        {"2 MB", 2'000'000},        {"0.5", 500},
        {"25000", 25'000'000},      {"010", 10'000},
        {"10.0005", 10'001},    // half a byte rounds up
        {"10.0004999", 10'000}, // below half rounds down
        {"1.2345675MB", 1'234'568}, {"0", 0},
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(parseByteSize(text), bytes) << text;
    EXPECT_EQ(parseByteSize("99999999999999999999999"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(parseByteSize("9999999999999999 MB"), std::numeric_limits<std::int64_t>::max());
}

TEST(ByteSize, RejectsEverythingElse) {
    for (const char* text :
         {"",    "abc", "-5",  "+5",  "5.",    ".5",    "5 ",   "5  KB", " 5",   "5KiB",
          "5GB", "5B",  "5 k", "1e3", "1,000", "1.5.0", "0x10", "KB",    "5KB ", "５"})
        EXPECT_FALSE(parseByteSize(text).has_value()) << text;
}

TEST(OtherValues, DimensionsCropAndCounts) {
    using Size = std::pair<std::int64_t, std::int64_t>;
    EXPECT_EQ(parseDimensions("1080x1350"), Size(1080, 1350));
    EXPECT_EQ(parseDimensions("64X64"), Size(64, 64));
    for (const char* text :
         {"1080", "1080x", "x1350", "1080x1350x2", "-64x64", "10.5x64", "1080 x 1350", "1080×1350"})
        EXPECT_FALSE(parseDimensions(text).has_value()) << text;

    EXPECT_EQ(parseCrop("0,1"), CropPosition(0, 1));
    EXPECT_EQ(parseCrop("0.25,0.75"), CropPosition(0.25, 0.75));
    for (const char* text : {"0.5", "0.5,", ",0.5", "a,b", "0.5;0.5", "0.5, 0.5", "0.5,0.5,0.5"})
        EXPECT_FALSE(parseCrop(text).has_value()) << text;

    EXPECT_EQ(parseCount("0"), 0);
    EXPECT_EQ(parseCount("2560"), 2560);
    for (const char* text : {"", "-1", "+1", "1.0", "1k", " 1"})
        EXPECT_FALSE(parseCount(text).has_value()) << text;
}

class ParseArguments : public ::testing::Test {
  protected:
    test::TempDir out;

    // The arguments with "-o <out>" and one file appended.
    ParseResult parse(std::vector<std::string> arguments, const ParserHooks& hooks = {}) {
        arguments.insert(arguments.end(), {"-o", out.path().string(), "photo.jpg"});
        return parseArguments(arguments, hooks);
    }
};

TEST_F(ParseArguments, DefaultsAndEveryOption) {
    const ParseResult defaults = parse({});
    ASSERT_EQ(defaults.action, ParseAction::run);
    EXPECT_EQ(defaults.options.settings, FitSettings(1'000'000, 2560, OutputFormat::Auto, 0, 0));
    EXPECT_EQ(defaults.options.crop, CropPosition::center);
    EXPECT_EQ(defaults.options.outputDir, out.path());
    EXPECT_EQ(pathsOf(defaults.options.inputs), std::vector<std::string>{"photo.jpg"});
    EXPECT_EQ(defaults.options.jobs, 0); // the scheduler's choice
    EXPECT_FALSE(defaults.options.json);
    EXPECT_FALSE(defaults.options.keepTree);
    EXPECT_TRUE(parse({"--keep-tree"}).options.keepTree);

    struct Case {
        std::vector<std::string> arguments;
        FitSettings settings;
        CropPosition crop = CropPosition::center;
        int jobs = 0;
        bool json = false;
    };
    const Case cases[] = {
        {{"--limit", "500KB"}, {500'000, 2560, OutputFormat::Auto, 0, 0}},
        {{"--limit=1.5MB"}, {1'500'000, 2560, OutputFormat::Auto, 0, 0}},
        {{"--limit", "10"}, {10'000, 2560, OutputFormat::Auto, 0, 0}},
        {{"--limit", "25 MB"}, {25'000'000, 2560, OutputFormat::Auto, 0, 0}},
        {{"--max-edge", "0"}, {1'000'000, 0, OutputFormat::Auto, 0, 0}},
        {{"--max-edge=64"}, {1'000'000, 64, OutputFormat::Auto, 0, 0}},
        {{"--max-edge", "8192"}, {1'000'000, 8192, OutputFormat::Auto, 0, 0}},
        {{"--exact", "1080x1350"}, {1'000'000, 2560, OutputFormat::Auto, 1080, 1350}},
        {{"--exact", "64x4096", "--crop", "0,1"},
         {1'000'000, 2560, OutputFormat::Auto, 64, 4096},
         {0, 1}},
        {{"--format", "png"}, {1'000'000, 2560, OutputFormat::Png, 0, 0}},
        {{"--format=jpeg", "--format", "auto"}, {1'000'000, 2560, OutputFormat::Auto, 0, 0}},
        {{"-j4", "--json"},
         {1'000'000, 2560, OutputFormat::Auto, 0, 0},
         CropPosition::center,
         4,
         true},
        {{"-j", "64"}, {1'000'000, 2560, OutputFormat::Auto, 0, 0}, CropPosition::center, 64},
        {{"--jobs=2"}, {1'000'000, 2560, OutputFormat::Auto, 0, 0}, CropPosition::center, 2},
    };
    for (const Case& c : cases) {
        const ParseResult result = parse(c.arguments);
        const std::string shown = ::testing::PrintToString(c.arguments);
        ASSERT_EQ(result.action, ParseAction::run) << shown << ": " << result.message;
        EXPECT_EQ(result.options.settings, c.settings) << shown;
        EXPECT_EQ(result.options.crop, c.crop) << shown;
        EXPECT_EQ(result.options.jobs, c.jobs) << shown;
        EXPECT_EQ(result.options.json, c.json) << shown;
    }
}

TEST_F(ParseArguments, FileArgumentsKeepTheirOrderAndDashes) {
    const std::string dir = out.path().string();
    const ParseResult result =
        parseArguments({"b.png", "-o" + dir, "-", "a.jpg", "--", "-dash.jpg", "--json"});
    ASSERT_EQ(result.action, ParseAction::run) << result.message;
    EXPECT_EQ(result.options.outputDir, out.path());
    EXPECT_EQ(pathsOf(result.options.inputs),
              (std::vector<std::string>{"b.png", "-", "a.jpg", "-dash.jpg", "--json"}));
    EXPECT_FALSE(result.options.json);
    EXPECT_EQ(parseArguments({"--output=" + dir, "x.jpg"}).options.outputDir, out.path());
}

TEST_F(ParseArguments, UsageErrors) {
    const std::string dir = out.path().string();
    const std::string file = (out / "file.txt").string();
    test::writeFile(file, std::string("x"));
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--fast", "-o", dir, "a.jpg"}, "unknown option '--fast'"},
        {{"-x", "-o", dir, "a.jpg"}, "unknown option '-x'"},
        {{"-hv", "-o", dir, "a.jpg"}, "unknown option '-hv'"},
        {{"--json=yes", "-o", dir, "a.jpg"}, "option '--json' takes no value"},
        {{"-o", dir, "a.jpg", "--limit"}, "option '--limit' needs a value"},
        {{"--limit", "abc", "-o", dir, "a.jpg"},
         "invalid size 'abc' for --limit (use e.g. 500, 500KB or 1.5MB)"},
        {{"--limit", "-5", "-o", dir, "a.jpg"},
         "invalid size '-5' for --limit (use e.g. 500, 500KB or 1.5MB)"},
        {{"--max-edge", "big", "-o", dir, "a.jpg"}, "invalid pixel count 'big' for --max-edge"},
        {{"--exact", "1080", "-o", dir, "a.jpg"},
         "invalid dimensions '1080' for --exact (use WxH, e.g. 1080x1350)"},
        {{"--crop", "0.5", "-o", dir, "a.jpg"},
         "invalid position '0.5' for --crop (use X,Y, e.g. 0.5,0.3)"},
        {{"--format", "JPEG", "-o", dir, "a.jpg"},
         "invalid format 'JPEG' for --format (use auto, jpeg or png)"},
        {{"-j", "0", "-o", dir, "a.jpg"}, "invalid number '0' for --jobs (use 1–64)"},
        {{"-j65", "-o", dir, "a.jpg"}, "invalid number '65' for --jobs (use 1–64)"},
        {{"--max-edge", "2000", "--exact", "600x600", "-o", dir, "a.jpg"},
         "--max-edge and --exact cannot be used together"},
        {{"--crop", "0,0", "-o", dir, "a.jpg"}, "--crop applies only with --exact"},
        {{"-o", dir}, "no images given"},
        {{"a.jpg"}, "an output folder is required (-o DIR)"},
        {{"-o", "", "a.jpg"}, "the output folder must not be empty"},
        {{"-o", dir + "/missing", "a.jpg"}, "output folder '" + dir + "/missing' does not exist"},
        {{"-o", file, "a.jpg"}, "'" + file + "' is not a folder"},
        // Syntax comes before range: the bad option is named even though the limit is too small.
        {{"--limit", "1", "--bogus", "-o", dir, "a.jpg"}, "unknown option '--bogus'"},
        {{"--limit", "1", "-o", dir}, "no images given"},
    };
    for (const auto& [arguments, message] : cases) {
        const ParseResult result = parseArguments(arguments);
        EXPECT_EQ(result.action, ParseAction::usageError) << ::testing::PrintToString(arguments);
        EXPECT_EQ(result.message, message);
    }
}

TEST_F(ParseArguments, RequirementsOutOfRange) {
    const std::vector<std::vector<std::string>> cases = {
        {"--limit", "9.999"},
        {"--limit", "25000.001"},
        {"--limit", "0"},
        {"--limit", "99999999999999999999MB"},
        {"--max-edge", "63"},
        {"--max-edge", "8193"},
        {"--exact", "63x100"},
        {"--exact", "100x4097"},
        {"--exact", "0x0"},
        {"--exact", "100x0"},
        {"--exact", "600x600", "--crop", "1.01,0"},
        {"--exact", "600x600", "--crop", "0,-0.1"},
        {"--exact", "600x600", "--crop", "nan,0.5"},
        {"--exact", "600x600", "--crop", "inf,0.5"},
    };
    for (const auto& arguments : cases) {
        const ParseResult result = parse(arguments);
        EXPECT_EQ(result.action, ParseAction::invalidSettings)
            << ::testing::PrintToString(arguments);
    }
}

// Upload forms state a size range, a print resolution and sizes in units of length.
TEST_F(ParseArguments, MinimumResolutionAndLengths) {
    struct Case {
        std::vector<std::string> arguments;
        std::int64_t minBytes = 0;
        std::int64_t dpi = 0;
        std::int64_t exactWidth = 0;
        std::int64_t exactHeight = 0;
    };
    const Case cases[] = {
        {{"--limit", "50", "--min", "20KB"}, 20'000},
        {{"--min=999.999"}, 999'999},
        {{"--dpi", "300"}, 0, 300},
        {{"--dpi=72", "--dpi", "1200"}, 0, 1200},
        // 35 × 300 / 25.4 = 413.4 and 45 × 300 / 25.4 = 531.5 (just under a half)
        {{"--exact", "35x45mm", "--dpi", "300"}, 0, 300, 413, 531},
        {{"--dpi", "300", "--exact", "3.5X4.5CM"}, 0, 300, 413, 531},
        {{"--exact", "1.5x2in", "--dpi", "200"}, 0, 200, 300, 400},
        // 2.54 cm at 100 DPI is exactly 100 pixels, not 99 through binary error
        {{"--exact", "2.54x2.54cm", "--dpi", "100"}, 0, 100, 100, 100},
        // pixels after millimetres take their place, and millimetres after pixels
        {{"--exact", "35x45mm", "--exact", "600x700", "--dpi", "300"}, 0, 300, 600, 700},
        {{"--exact", "600x700", "--exact", "35x45mm", "--dpi", "300"}, 0, 300, 413, 531},
    };
    for (const Case& c : cases) {
        const ParseResult result = parse(c.arguments);
        const std::string shown = ::testing::PrintToString(c.arguments);
        ASSERT_EQ(result.action, ParseAction::run) << shown << ": " << result.message;
        EXPECT_EQ(result.options.settings.minBytes, c.minBytes) << shown;
        EXPECT_EQ(result.options.settings.dpi, c.dpi) << shown;
        EXPECT_EQ(result.options.settings.exactWidth, c.exactWidth) << shown;
        EXPECT_EQ(result.options.settings.exactHeight, c.exactHeight) << shown;
    }

    const std::string dir = out.path().string();
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"--exact", "35x45mm"}, "--exact in mm, cm or in needs --dpi to make it pixels"},
        {{"--dpi", "71"}, "invalid resolution '71' for --dpi (use 72–1200)"},
        {{"--dpi", "1201"}, "invalid resolution '1201' for --dpi (use 72–1200)"},
        {{"--dpi", "300dpi"}, "invalid resolution '300dpi' for --dpi (use 72–1200)"},
        {{"--min", "0"}, "invalid size '0' for --min (use e.g. 20, 20KB or 0.5MB)"},
        {{"--min", "-5"}, "invalid size '-5' for --min (use e.g. 20, 20KB or 0.5MB)"},
        {{"--min", "1000"}, "--min must be below the size limit of 1 MB"},
        {{"--limit", "50", "--min", "60KB"}, "--min must be below the size limit of 50 KB"},
        {{"--exact", "35x45 mm", "--dpi", "300"},
         "invalid dimensions '35x45 mm' for --exact (use WxH, e.g. 1080x1350)"},
        {{"--exact", "-35x45mm", "--dpi", "300"},
         "invalid dimensions '-35x45mm' for --exact (use WxH, e.g. 1080x1350)"},
        {{"--exact", "35x45pt", "--dpi", "300"},
         "invalid dimensions '35x45pt' for --exact (use WxH, e.g. 1080x1350)"},
        {{"--exact", "35x45mm", "--max-edge", "2000", "--dpi", "300"},
         "--max-edge and --exact cannot be used together"},
    };
    for (const auto& [arguments, message] : refused) {
        const ParseResult result = parse(arguments);
        EXPECT_EQ(result.action, ParseAction::usageError) << ::testing::PrintToString(arguments);
        EXPECT_EQ(result.message, message);
    }
    // Lengths too small or too large at the resolution are exact sides out of range.
    for (const auto& arguments : {std::vector<std::string>{"--exact", "5x45mm", "--dpi", "300"},
                                  std::vector<std::string>{"--exact", "40x40in", "--dpi", "300"}})
        EXPECT_EQ(parse(arguments).action, ParseAction::invalidSettings)
            << ::testing::PrintToString(arguments);
}

TEST_F(ParseArguments, HelpAndVersionEndParsing) {
    EXPECT_EQ(parseArguments({"--help"}).action, ParseAction::help);
    EXPECT_EQ(parseArguments({"a.jpg", "-h", "--bogus"}).action, ParseAction::help);
    EXPECT_EQ(parseArguments({"--version", "--limit", "1"}).action, ParseAction::version);
    EXPECT_EQ(parseArguments({"--bogus", "--help"}).action, ParseAction::usageError);
    EXPECT_EQ(versionLine(), std::string("brimly-fit ") + BRIMLY_EXPECTED_VERSION);
}

TEST_F(ParseArguments, HooksAddOptionsOverWhichTypedRequirementsWin) {
    const FitSettings square(2'000'000, 0, OutputFormat::Png, 1080, 1080);
    ParserHooks hooks;
    hooks.extraOptions.push_back(
        {"recipe", "NAME", "apply a saved recipe",
         [&](Options& o, std::string_view name) -> std::optional<OptionError> {
             if (name != "square")
                 return OptionError{false, "no recipe named '" + std::string(name) + "'"};
             o.baseSettings = square;
             return std::nullopt;
         }});
    hooks.expandInputs = [](Options& o) -> std::optional<OptionError> {
        for (const std::string& argument : o.arguments) {
            if (argument == "empty-folder")
                return OptionError{false, "no images in 'empty-folder'"};
            o.inputs.push_back(Input::named("expanded/" + argument));
        }
        return std::nullopt;
    };

    const ParseResult recipe = parse({"--limit", "300", "--recipe", "square"}, hooks);
    ASSERT_EQ(recipe.action, ParseAction::run) << recipe.message;
    EXPECT_EQ(recipe.options.settings, FitSettings(300'000, 0, OutputFormat::Png, 1080, 1080));
    EXPECT_EQ(pathsOf(recipe.options.inputs), std::vector<std::string>{"expanded/photo.jpg"});

    // A typed maximum edge turns an exact recipe into a flexible one.
    EXPECT_EQ(parse({"--recipe=square", "--max-edge", "1200"}, hooks).options.settings,
              FitSettings(2'000'000, 1200, OutputFormat::Png, 0, 0));
    EXPECT_EQ(parse({"--recipe=square", "--crop", "0,0"}, hooks).options.crop, CropPosition(0, 0));
    // A minimum is checked against the recipe's limit; lengths replace its exact pixels.
    FitSettings ranged = square;
    ranged.minBytes = 1'500'000;
    ranged.dpi = 300;
    ranged.exactWidth = 413;
    ranged.exactHeight = 531;
    EXPECT_EQ(
        parse({"--min", "1.5MB", "--recipe", "square", "--dpi", "300", "--exact", "35x45mm"}, hooks)
            .options.settings,
        ranged);
    EXPECT_EQ(parse({"--recipe=square", "--min", "2MB"}, hooks).message,
              "--min must be below the size limit of 2 MB");

    const ParseResult unknown = parse({"--recipe", "round"}, hooks);
    EXPECT_EQ(unknown.action, ParseAction::usageError);
    EXPECT_EQ(unknown.message, "no recipe named 'round'");
    const ParseResult empty = parseArguments({"-o", out.path().string(), "empty-folder"}, hooks);
    EXPECT_EQ(empty.action, ParseAction::usageError);
    EXPECT_EQ(empty.message, "no images in 'empty-folder'");

    EXPECT_NE(helpText(hooks).find("      --recipe NAME   apply a saved recipe\n"),
              std::string::npos);
    EXPECT_EQ(helpText().find("--recipe"), std::string::npos);
}

} // namespace
} // namespace brimly::cli
