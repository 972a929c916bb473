// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <tuple>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "fixtures.h"
#include "marked_translation.h"
#include "options.h"

namespace brimly::cli {
namespace {

// Checks how the command line of an image-fitting tool is turned into options or into a refusal.
// Text for a single value goes straight to its own reader, whose result is empty when the text is
// malformed; whole argument lists go to parseArguments, where the tests look first at the action
// and then at the options or the exact message. Syntax, completeness and range are separate
// stages, so several tables depend on which complaint comes first. The fixture gives each of its
// tests a temporary output folder, because a run is refused without an existing one. Inputs are
// compared by path, and the helper here also checks on the way that each input's source is the
// same text as its path.
std::vector<std::string> pathsOf(const std::vector<Input>& inputs) {
    std::vector<std::string> paths;
    for (const Input& input : inputs) {
        EXPECT_EQ(input.source, input.path.string());
        paths.push_back(input.path.string());
    }
    return paths;
}

// A bare number counts kilobytes, and units are decimal: 1 KB is 1,000 bytes and 1 MB is
// 1,000,000.
TEST(ByteSize, AcceptsNumbersOfKilobytesAndMegabytes) {
    // Rounding to whole bytes happens after the unit is applied: 10.0005 is 10,000.5 bytes and
    // becomes 10,001, while 1.2345675MB is 1,234,567.5 bytes and becomes 1,234,568. A leading zero
    // does not switch to octal, so "010" is ten kilobytes.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"500", 500'000},
        {"500KB", 500'000},
        {"500kb", 500'000},
        {"500 Kb", 500'000},
        {"1.5MB", 1'500'000},
        {"1.5 mb", 1'500'000},
        {"2 MB", 2'000'000},
        {"0.5", 500},
        {"25000", 25'000'000},
        {"010", 10'000},
        {"10.0005", 10'001},    // half a byte rounds up
        {"10.0004999", 10'000}, // below half rounds down
        {"1.2345675MB", 1'234'568},
        {"0", 0},
        // One rule for every value: spaces around it and before the unit, a leading point.
        {".5MB", 500'000},
        {" 5 ", 5'000},
        {"5  KB", 5'000},
        {"\t1.5 mB ", 1'500'000},
    };
    // The reader returns an optional, and an empty one never equals a number, so a refused text
    // fails here without a separate check.
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(parseByteSize(text), bytes) << text;
    // Values too large for 64 bits are clamped to the maximum and not refused. That keeps them
    // well-formed sizes, so parseArguments can answer with the allowed range, not with "not a
    // size".
    EXPECT_EQ(parseByteSize("99999999999999999999999"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(parseByteSize("9999999999999999 MB"), std::numeric_limits<std::int64_t>::max());
}

TEST(ByteSize, RejectsEverythingElse) {
    // Several of these are forms the standard number readers accept, such as signs, exponents,
    // hexadecimal, nan and inf. A point needs a digit after it, so "5." fails although ".5" is
    // accepted, and a full-width digit is not a digit here.
    for (const char* text :
         {"",   "abc", "-5",  "+5",    "5.",    ".",    ".KB", "5 5", "5KiB", "5GB",
          "5B", "5 k", "1e3", "1,000", "1.5.0", "0x10", "KB",  "５",  "nan",  "inf"})
        EXPECT_FALSE(parseByteSize(text).has_value()) << text;
}

TEST(OtherValues, DimensionsCropAndCounts) {
    using Size = std::pair<std::int64_t, std::int64_t>;
    // The readers for dimensions, crops and counts judge only the form of the text. Limits such as
    // 64–4096 pixels are applied by parseArguments.
    EXPECT_EQ(parseDimensions("1080x1350"), Size(1080, 1350));
    EXPECT_EQ(parseDimensions("64X64"), Size(64, 64));
    EXPECT_EQ(parseDimensions("1080 x 1350"), Size(1080, 1350));
    // The multiplication sign is two bytes in UTF-8, so the separator cannot be handled as a
    // single char.
    EXPECT_EQ(parseDimensions("600×600"), Size(600, 600));
    EXPECT_EQ(parseDimensions(" 600 × 400 "), Size(600, 400));
    // Spaces may stand around a number but not inside it, so "1 080x1350" is refused and not
    // joined into 1080.
    for (const char* text : {"1080", "1080x", "x1350", "1080x1350x2", "-64x64", "10.5x64",
                             "1 080x1350", "600××600", "600*600"})
        EXPECT_FALSE(parseDimensions(text).has_value()) << text;
    // Flattens the result into a tuple that gtest can compare and print. A refused text becomes
    // pixels with two zeros, which none of the expected values below equal, so a refusal still
    // shows up as a failure.
    const auto lengths = [](std::string_view text) {
        const auto read = parseLengths(text);
        return read ? std::tuple{read->unit, read->width, read->height}
                    : std::tuple{LengthUnit::Pixels, 0.0, 0.0};
    };
    EXPECT_EQ(lengths("35x45 mm"), std::tuple(LengthUnit::Millimetres, 35.0, 45.0));
    EXPECT_EQ(lengths("3.5 × 4.5CM"), std::tuple(LengthUnit::Centimetres, 3.5, 4.5));
    EXPECT_EQ(lengths(".5x1in"), std::tuple(LengthUnit::Inches, 0.5, 1.0));
    // A length needs a unit from the known set: "35x45" without one is refused here, although the
    // same text is a valid pair of pixel dimensions for parseDimensions.
    for (const char* text : {"35x45", "35x45 pt", "-35x45mm", "35.x45mm", "nanx45mm", "1e1x45mm"})
        EXPECT_FALSE(parseLengths(text).has_value()) << text;

    // X comes first and Y second, both as fractions of the frame, with 0,0 at the top left.
    EXPECT_EQ(parseCrop("0,1"), CropPosition(0, 1));
    EXPECT_EQ(parseCrop("0.25,0.75"), CropPosition(0.25, 0.75));
    EXPECT_EQ(parseCrop(" .2 , 0.8 "), CropPosition(0.2, 0.8));
    // Out of range is refused later, with the range; these are not positions at all.
    EXPECT_EQ(parseCrop("1.01,0"), CropPosition(1.01, 0));
    // A minus sign makes the text malformed, while 1.01 is well-formed and merely too large. The
    // two therefore lead to different messages for --crop.
    for (const char* text : {"0.5", "0.5,", ",0.5", "a,b", "0.5;0.5", "0.5,0.5,0.5", "nan,0.5",
                             "inf,0.5", "-0.1,0", "1e0,0", "0x1p-1,0"})
        EXPECT_FALSE(parseCrop(text).has_value()) << text;

    // Zero is a valid count at this level because --max-edge uses it to keep the original size.
    // Options that cannot take it, such as --jobs, refuse it themselves.
    EXPECT_EQ(parseCount("0"), 0);
    EXPECT_EQ(parseCount("2560"), 2560);
    EXPECT_EQ(parseCount(" 4 "), 4);
    for (const char* text : {"", "-1", "+1", "1.0", "1k", "1 0"})
        EXPECT_FALSE(parseCount(text).has_value()) << text;
}

// Supplies the two things a plain run cannot do without, an output folder and one image, so that a
// test lists only the arguments it is about. Tests that need one of them absent, or in a certain
// place, call parseArguments directly.
class ParseArguments : public ::testing::Test {
  protected:
    // The folder has to exist on disk, since a missing one is a usage error. gtest builds a new
    // fixture for each test, so files written here are not shared between tests.
    test::TempDir out;

    // The arguments with "-o <out>" and one file appended.
    ParseResult parse(std::vector<std::string> arguments, const ParserHooks& hooks = {}) {
        // These go last, so the caller's arguments must not end in "--": after it, "-o" would be
        // read as a file name and no output folder would be set.
        arguments.insert(arguments.end(), {"-o", out.path().string(), "photo.jpg"});
        return parseArguments(arguments, hooks);
    }
};

// First the values that hold when nothing is typed, then a table in which each row changes a few
// of them and still expects the defaults everywhere else.
TEST_F(ParseArguments, DefaultsAndEveryOption) {
    const ParseResult defaults = parse({});
    // An assertion and not an expectation, because the options mean something only when the action
    // is run.
    ASSERT_EQ(defaults.action, ParseAction::run);
    // The arguments are the size limit in bytes, the longest side, the format, then exact width
    // and height. Zeros for the last two mean that no exact size is asked for.
    EXPECT_EQ(defaults.options.settings, FitSettings(1'000'000, 2560, OutputFormat::Auto, 0, 0));
    EXPECT_EQ(defaults.options.crop, CropPosition::center);
    EXPECT_EQ(defaults.options.outputDir, out.path());
    EXPECT_EQ(pathsOf(defaults.options.inputs), std::vector<std::string>{"photo.jpg"});
    EXPECT_EQ(defaults.options.jobs, 0); // the scheduler's choice
    EXPECT_FALSE(defaults.options.json);
    EXPECT_FALSE(defaults.options.keepTree);
    EXPECT_TRUE(parse({"--keep-tree"}).options.keepTree);

    // Rows are filled by position, so the order of the fields matters. The defaults let a row stop
    // after its last unusual value, but a row that sets jobs has to spell out the crop before it.
    struct Case {
        std::vector<std::string> arguments;
        FitSettings settings;
        CropPosition crop = CropPosition::center;
        int jobs = 0;
        bool json = false;
    };
    // An option given twice takes its last value, as with --format=jpeg followed by --format auto.
    // The default edge of 2560 stays in the settings beside an exact size; only a typed --max-edge
    // conflicts with --exact.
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
        // Stops at the first refused row and prints the parser's message, since comparing the
        // options of a failed parse would only add noise.
        ASSERT_EQ(result.action, ParseAction::run) << shown << ": " << result.message;
        EXPECT_EQ(result.options.settings, c.settings) << shown;
        EXPECT_EQ(result.options.crop, c.crop) << shown;
        EXPECT_EQ(result.options.jobs, c.jobs) << shown;
        EXPECT_EQ(result.options.json, c.json) << shown;
    }
}

// Options and files may be mixed until "--", after which everything is a file name. A lone "-" is
// also kept as an input and is not taken for an option.
TEST_F(ParseArguments, FileArgumentsKeepTheirOrderAndDashes) {
    const std::string dir = out.path().string();
    const ParseResult result =
        parseArguments({"b.png", "-o" + dir, "-", "a.jpg", "--", "-dash.jpg", "--json"});
    ASSERT_EQ(result.action, ParseAction::run) << result.message;
    EXPECT_EQ(result.options.outputDir, out.path());
    EXPECT_EQ(pathsOf(result.options.inputs),
              (std::vector<std::string>{"b.png", "-", "a.jpg", "-dash.jpg", "--json"}));
    // "--json" came after "--", so it must show up among the inputs without switching the flag on
    // as well.
    EXPECT_FALSE(result.options.json);
    EXPECT_EQ(parseArguments({"--output=" + dir, "x.jpg"}).options.outputDir, out.path());
}

// Each row contains just what is needed to reach its own complaint. The lists are written out in
// full because some rows test a missing folder or missing images, which the fixture's helper would
// supply.
TEST_F(ParseArguments, UsageErrors) {
    const std::string dir = out.path().string();
    const std::string file = (out / "file.txt").string();
    test::writeFile(file, std::string("x"));
    const std::string withNul = (out / "nul.txt").string();
    // The explicit length of 12 keeps the NUL inside the text; built from the bare literal, the
    // string would end after "a.jpg" and the row would find nothing wrong.
    test::writeFile(withNul, std::string("a.jpg\0b.jpg\n", 12));
    // Short options do not combine, so "-hv" is unknown although "-j65" carries its value. The
    // short form is reported under its long name, "--jobs 65". /proc/self/mem stands for a list
    // that opens but fails on reading: nothing is mapped at address zero, so Linux answers the
    // first read with an input/output error. The row with limit 1 and no file shows that missing
    // images are reported before a value out of range.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--fast", "-o", dir, "a.jpg"}, "unknown option '--fast'"},
        {{"-x", "-o", dir, "a.jpg"}, "unknown option '-x'"},
        {{"-hv", "-o", dir, "a.jpg"}, "unknown option '-hv'"},
        {{"--json=yes", "-o", dir, "a.jpg"}, "option '--json' takes no value"},
        {{"-o", dir, "a.jpg", "--limit"}, "option '--limit' needs a value"},
        {{"--limit", "abc", "-o", dir, "a.jpg"},
         "--limit abc: not a size; use e.g. 500, 500KB or 1.5MB"},
        {{"--limit", "-5", "-o", dir, "a.jpg"},
         "--limit -5: not a size; use e.g. 500, 500KB or 1.5MB"},
        {{"--max-edge", "big", "-o", dir, "a.jpg"},
         "--max-edge big: not a number of pixels; use e.g. 2560"},
        {{"--exact", "1080", "-o", dir, "a.jpg"},
         "--exact 1080: not a size; use WxH in pixels (1080x1350) or in mm, cm or in with --dpi "
         "(35x45mm)"},
        {{"--crop", "0.5", "-o", dir, "a.jpg"},
         "--crop 0.5: not a position; use X,Y with each 0–1, e.g. 0.5,0.3"},
        {{"--format", "gif", "-o", dir, "a.jpg"}, "--format gif: use auto, jpeg or png"},
        {{"-j", "0", "-o", dir, "a.jpg"}, "--jobs 0: use 1–64"},
        {{"-j65", "-o", dir, "a.jpg"}, "--jobs 65: use 1–64"},
        {{"-0", "-o", dir, "a.jpg"}, "-0 applies only with --files-from"},
        {{"--files-from", dir + "/missing.txt", "-o", dir},
         "--files-from " + dir + "/missing.txt: No such file or directory"},
        // A list that cannot be read is an error, never an empty list.
        {{"--files-from", dir, "-o", dir}, "--files-from " + dir + ": Is a directory"},
        {{"--files-from", "/proc/self/mem", "-o", dir},
         "--files-from /proc/self/mem: Input/output error"},
        {{"--files-from", withNul, "-o", dir},
         "--files-from " + withNul +
             ": a name holds a NUL byte (a list of NUL-separated names needs -0)"},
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
    // Expectations are used so that one wrong message does not hide the rows after it.
    for (const auto& [arguments, message] : cases) {
        const ParseResult result = parseArguments(arguments);
        EXPECT_EQ(result.action, ParseAction::usageError) << ::testing::PrintToString(arguments);
        EXPECT_EQ(result.message, message);
    }
}

// Each message is one translated sentence with the option, the value and the range put in; only
// the option and value typed stay before it as they were.
TEST_F(ParseArguments, UsageErrorsAreWholeTranslatedSentences) {
    // In the expected texts, square brackets enclose what came through translation. It is a named
    // object so that it lives until the end of the test, past the parse calls in the loop.
    const test::MarkedTranslation marked({"brimly-fit", "RecipeName"});
    const std::string dir = out.path().string();
    // Sizes in the messages are computed: 300 mm at 300 DPI is 300 × 300 / 25.4 = 3543.3, shown as
    // 3543, and 400 mm gives 4724, above the limit of 4096. "Web Photo" collides with the example
    // "Web photo", so recipe names are compared without regard to case.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--fast", "-o", dir, "a.jpg"}, "[unknown option '--fast']"},
        {{"--json=yes", "-o", dir, "a.jpg"}, "[option '--json' takes no value]"},
        {{"-o", dir, "a.jpg", "--limit"}, "[option '--limit' needs a value]"},
        {{"-j", "0", "-o", dir, "a.jpg"}, "--jobs 0: [use 1–64]"},
        {{"--dpi", "50", "-o", dir, "a.jpg"},
         "--dpi 50: [the resolution must be 72–1200 pixels per inch]"},
        {{"--limit", "5KB", "-o", dir, "a.jpg"},
         "--limit 5KB: [the size limit must be 10 KB to 25 MB]"},
        {{"--exact", "300x400mm", "--dpi", "300", "-o", dir, "a.jpg"},
         "--exact 300x400mm: [at 300 DPI that is 3543 × 4724 pixels; each side must be 64–4096 "
         "pixels]"},
        {{"--exact", "35x45", "-o", dir, "a.jpg"},
         "--exact 35x45: [each side must be 64–4096 pixels (for a size in millimetres add the "
         "unit and --dpi, e.g. 35x45mm --dpi 300)]"},
        {{"-o", dir + "/missing", "a.jpg"}, "[output folder '" + dir + "/missing' does not exist]"},
        {{"--save-recipe", "r", "--name", "Web Photo", "--limit", "20"},
         "[the recipe's name must differ from the example “Web photo” (use --name NAME)]"},
    };
    for (const auto& [arguments, message] : cases) {
        const ParseResult result = parseArguments(arguments);
        EXPECT_EQ(result.action, ParseAction::usageError) << ::testing::PrintToString(arguments);
        EXPECT_EQ(result.message, message);
    }
}

// A value out of range is refused with the option, the value as typed and the range allowed.
TEST_F(ParseArguments, RequirementsOutOfRangeNameTheOptionAndItsRange) {
    // These texts are shared by many rows, so a change in the wording of a range is made once
    // here.
    const std::string limit = "the size limit must be 10 KB to 25 MB";
    const std::string edge =
        "the longest side must be 64–8192 pixels, or 0 to keep the original size";
    const std::string sides = "each side must be 64–4096 pixels";
    const std::string inFrame = "X and Y must each be 0–1 (0,0 is top left, 1,1 bottom right)";
    // The limits are tested one step outside: 9.999 is 9,999 bytes and 25000.001 is 25,000,001.
    // The hint about millimetres comes with sides that are too small, such as 35x45, where the
    // unit was probably forgotten, and not with 100x4097. 1 mm at 300 DPI is 11.8 pixels and is
    // reported as 12.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--limit", "5KB"}, "--limit 5KB: " + limit},
        {{"--limit", "9.999"}, "--limit 9.999: " + limit},
        {{"--limit", "25000.001"}, "--limit 25000.001: " + limit},
        {{"--limit", "0"}, "--limit 0: " + limit},
        {{"--limit", "99999999999999999999MB"}, "--limit 99999999999999999999MB: " + limit},
        {{"--max-edge", "63"}, "--max-edge 63: " + edge},
        {{"--max-edge", "8193"}, "--max-edge 8193: " + edge},
        {{"--exact", "63x100"},
         "--exact 63x100: " + sides +
             " (for a size in millimetres add the unit and --dpi, e.g. 63x100mm --dpi 300)"},
        {{"--exact", "35x45"},
         "--exact 35x45: " + sides +
             " (for a size in millimetres add the unit and --dpi, e.g. 35x45mm --dpi 300)"},
        {{"--exact", "100x4097"}, "--exact 100x4097: " + sides},
        {{"--exact", "0x0"},
         "--exact 0x0: " + sides +
             " (for a size in millimetres add the unit and --dpi, e.g. 0x0mm --dpi 300)"},
        {{"--exact", "1x1mm", "--dpi", "300"},
         "--exact 1x1mm: at 300 DPI that is 12 × 12 pixels; " + sides},
        {{"--exact", "40x40in", "--dpi", "300"},
         "--exact 40x40in: at 300 DPI that is 12000 × 12000 pixels; " + sides},
        {{"--exact", "600x600", "--crop", "1.01,0.5"}, "--crop 1.01,0.5: " + inFrame},
        {{"--exact", "600x600", "--crop", "0,2"}, "--crop 0,2: " + inFrame},
        {{"--exact", "600x600", "--crop", "nan,0.5"},
         "--crop nan,0.5: not a position; use X,Y with each 0–1, e.g. 0.5,0.3"},
    };
    for (const auto& [arguments, message] : cases) {
        // The helper's folder and image are needed here, because a list without images would be
        // refused for that before the range is looked at.
        const ParseResult result = parse(arguments);
        EXPECT_EQ(result.action, ParseAction::usageError) << ::testing::PrintToString(arguments);
        EXPECT_EQ(result.message, message);
    }
}

// Case, spaces and the × sign follow one rule across every option.
TEST_F(ParseArguments, EveryOptionReadsValuesByOneRule) {
    // The single-value tests already cover these spellings; this table shows that they also
    // survive the way through parseArguments, where --format has to follow the same rule.
    const struct {
        std::vector<std::string> arguments;
        FitSettings settings;
    } cases[] = {
        {{"--format", "JPEG"}, {1'000'000, 2560, OutputFormat::Jpeg, 0, 0}},
        {{"--format", " Png "}, {1'000'000, 2560, OutputFormat::Png, 0, 0}},
        {{"--exact", "600×600"}, {1'000'000, 2560, OutputFormat::Auto, 600, 600}},
        {{"--exact", "600 X 400"}, {1'000'000, 2560, OutputFormat::Auto, 600, 400}},
        {{"--limit", ".5MB"}, {500'000, 2560, OutputFormat::Auto, 0, 0}},
        {{"--limit", "2 mb"}, {2'000'000, 2560, OutputFormat::Auto, 0, 0}},
        {{"--max-edge", " 1200 "}, {1'000'000, 1200, OutputFormat::Auto, 0, 0}},
    };
    for (const auto& c : cases) {
        const ParseResult result = parse(c.arguments);
        ASSERT_EQ(result.action, ParseAction::run)
            << ::testing::PrintToString(c.arguments) << ": " << result.message;
        EXPECT_EQ(result.options.settings, c.settings) << ::testing::PrintToString(c.arguments);
    }
    // Spaces are accepted before the unit and before the resolution. The width checked below is 35
    // × 300 / 25.4 = 413.4, rounded to 413.
    const ParseResult lengths = parse({"--exact", "35x45 mm", "--dpi", " 300"});
    ASSERT_EQ(lengths.action, ParseAction::run) << lengths.message;
    EXPECT_EQ(lengths.options.settings.exactWidth, 413);
    EXPECT_EQ(parse({"--exact", "600x600", "--crop", " 0.2 , .8 "}).options.crop,
              CropPosition(0.2, 0.8));
}

// --files-from adds the names of a list after the arguments: one a line, or NUL-separated
// with -0, so that any byte but NUL (newlines too, with -0) can be in a name.
TEST_F(ParseArguments, FilesFromReadsNewlineAndNulLists) {
    const std::string dir = out.path().string();
    // The NUL row takes 22 bytes, which includes the literal's own terminator, so the list ends in
    // three NULs and the empty names between them must be dropped. In the line row an empty line
    // is skipped too, and the last name counts although no newline follows it.
    const struct {
        const char* what;
        std::string list;
        bool nul;
        std::vector<std::string> names;
    } cases[] = {
        {"lines", "a.jpg\nsub dir/b.png\n\nc.jpg", false, {"a.jpg", "sub dir/b.png", "c.jpg"}},
        {"NULs", std::string("a.jpg\0two\nlines.jpg\0\0", 22), true, {"a.jpg", "two\nlines.jpg"}},
        {"empty", "", false, {}},
    };
    // Each round overwrites the same list file. The empty row has to stay last, because the parse
    // after the loop reads the file as that row left it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string list = dir + "/list.txt";
        test::writeFile(list, c.list);
        std::vector<std::string> arguments = {"first.jpg", "--files-from", list, "-o", dir};
        // Added only for NUL lists. It comes after --files-from here, which shows that the list is
        // read according to -0 even when the flag follows it.
        if (c.nul)
            arguments.push_back("-0");
        const ParseResult result = parseArguments(arguments);
        // Names typed as arguments come before those from the list, whatever the list holds.
        std::vector<std::string> expected = {"first.jpg"};
        expected.insert(expected.end(), c.names.begin(), c.names.end());
        ASSERT_EQ(result.action, ParseAction::run) << result.message;
        EXPECT_EQ(pathsOf(result.options.inputs), expected);
    }
    // An empty list is nothing to do, not a mistake.
    const ParseResult empty = parseArguments({"--files-from", dir + "/list.txt", "-o", dir});
    // This differs from giving no files at all, which is refused with "no images given". A script
    // can thus pass on a search that found nothing.
    EXPECT_EQ(empty.action, ParseAction::run) << empty.message;
    EXPECT_TRUE(empty.options.inputs.empty());
}

// Upload forms state a size range, a print resolution and sizes in units of length.
TEST_F(ParseArguments, MinimumResolutionAndLengths) {
    // A zero means that the row does not set the value, and it is also what the settings hold by
    // default for these four.
    struct Case {
        std::vector<std::string> arguments;
        std::int64_t minBytes = 0;
        std::int64_t dpi = 0;
        std::int64_t exactWidth = 0;
        std::int64_t exactHeight = 0;
    };
    // 999.999 is 999,999 bytes, the largest minimum allowed under the default limit of 1,000,000.
    // The resolution may come before or after the lengths with the same result, so the conversion
    // to pixels has to wait until the arguments have been read. --dpi is also kept when the exact
    // size is in pixels.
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

    // Photos that already fit are kept unless every copy is to be encoded afresh.
    EXPECT_FALSE(parse({}).options.settings.reencode);
    EXPECT_TRUE(parse({"--reencode"}).options.settings.reencode);
    // A flag refuses even an affirmative value; its presence alone switches it on.
    EXPECT_EQ(parse({"--reencode=yes"}).action, ParseAction::usageError);

    const std::string dir = out.path().string();
    // The minimum must be strictly below the limit: 1000 is 1,000,000 bytes, equal to the default
    // limit, and is refused. A resolution that is not a number gets the same message as one out of
    // range, unlike --max-edge, which has a text for each.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"--exact", "35x45mm"},
         "--exact 35x45mm: a size in mm, cm or in needs --dpi to make it "
         "pixels"},
        {{"--dpi", "71"}, "--dpi 71: the resolution must be 72–1200 pixels per inch"},
        {{"--dpi", "1201"}, "--dpi 1201: the resolution must be 72–1200 pixels per inch"},
        {{"--dpi", "300dpi"}, "--dpi 300dpi: the resolution must be 72–1200 pixels per inch"},
        {{"--min", "0"}, "--min 0: not a size above 0; use e.g. 20, 20KB or 0.5MB"},
        {{"--min", "-5"}, "--min -5: not a size above 0; use e.g. 20, 20KB or 0.5MB"},
        {{"--min", "1000"}, "--min 1000: must be below the size limit of 1 MB"},
        {{"--limit", "50", "--min", "60KB"}, "--min 60KB: must be below the size limit of 50 KB"},
        {{"--exact", "-35x45mm", "--dpi", "300"},
         "--exact -35x45mm: not a size; use WxH in pixels (1080x1350) or in mm, cm or in with "
         "--dpi (35x45mm)"},
        {{"--exact", "35x45mm", "--max-edge", "2000", "--dpi", "300"},
         "--max-edge and --exact cannot be used together"},
    };
    for (const auto& [arguments, message] : refused) {
        const ParseResult result = parse(arguments);
        EXPECT_EQ(result.action, ParseAction::usageError) << ::testing::PrintToString(arguments);
        EXPECT_EQ(result.message, message);
    }
}

// Arguments are read from left to right, and help, version or the recipe list ends the reading at
// once. What follows is not looked at, but a mistake before it still counts, and neither a folder
// nor an image is required.
TEST_F(ParseArguments, HelpAndVersionEndParsing) {
    EXPECT_EQ(parseArguments({"--help"}).action, ParseAction::help);
    EXPECT_EQ(parseArguments({"a.jpg", "-h", "--bogus"}).action, ParseAction::help);
    EXPECT_EQ(parseArguments({"--version", "--limit", "1"}).action, ParseAction::version);
    EXPECT_EQ(parseArguments({"--bogus", "--help"}).action, ParseAction::usageError);
    EXPECT_EQ(parseArguments({"--list-recipes", "--bogus"}).action, ParseAction::listRecipes);
    // The help fits a terminal of 80 columns, extra options' lines wrapped to it.
    ParserHooks hooks;
    // The description starts in column 23, after 22 spaces. The words of 30 and 40 letters would
    // then reach past column 80 on one line, so the second has to wrap, and "end" fits behind it.
    hooks.extraOptions.push_back(
        {"recipe", "NAME", std::string(30, 'w') + " " + std::string(40, 'w') + " end", {}});
    hooks.recipeNames = [] { return std::vector<std::string>{"Web photo", "Square"}; };
    const std::string help = helpText(hooks);
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        // Counts characters, not bytes, by skipping UTF-8 continuation bytes, which have the form
        // 10xxxxxx. A dash such as the one in 1–64 takes three bytes but one column, so a plain
        // length would reject lines that fit.
        const auto columns = std::count_if(line.begin(), line.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        });
        EXPECT_LE(columns, 80) << line;
    }
    EXPECT_NE(help.find("Recipes: \"Web photo\", \"Square\"\n"), std::string::npos) << help;
    // The wrapped line must begin with the same 22 spaces as the description above it, so that the
    // column stays aligned.
    EXPECT_NE(help.find("\n                      " + std::string(40, 'w') + " end\n"),
              std::string::npos)
        << help;
    EXPECT_EQ(versionLine(), std::string("brimly-fit ") + BRIMLY_EXPECTED_VERSION);
}

// Hooks let the caller add options and take over the expansion of file arguments. What an added
// option sets is a base, on top of which the typed requirements are laid.
TEST_F(ParseArguments, HooksAddOptionsOverWhichTypedRequirementsWin) {
    // Differs from the built-in defaults in limit, edge, format and exact size, so a value that
    // wrongly came from the defaults would be noticed.
    const FitSettings square(2'000'000, 0, OutputFormat::Png, 1080, 1080);
    ParserHooks hooks;
    // The fields are the option's name, the placeholder for its value, the help text and the
    // handler. The handler returns nothing on success or an error whose text becomes the whole
    // message.
    hooks.extraOptions.push_back(
        {"recipe", "NAME", "apply a saved recipe",
         [&](Options& o, std::string_view name) -> std::optional<OptionError> {
             if (name != "square")
                 return OptionError{false, "no recipe named '" + std::string(name) + "'"};
             // Writes to baseSettings and not to the final settings. That is what lets a --limit
             // typed before the recipe still win over it.
             o.baseSettings = square;
             return std::nullopt;
         }});
    // With this hook set, the inputs are the ones it adds: it reads the raw file arguments and
    // fills the list itself.
    hooks.expandInputs = [](Options& o) -> std::optional<OptionError> {
        for (const std::string& argument : o.arguments) {
            if (argument == "empty-folder")
                return OptionError{false, "no images in 'empty-folder'"};
            // The prefix makes it visible in the result that the inputs came from this hook and
            // not from the usual handling.
            o.inputs.push_back(Input::named("expanded/" + argument));
        }
        return std::nullopt;
    };

    // A recipe that encodes every copy afresh keeps doing so; --reencode adds it to one that
    // does not.
    FitSettings fresh = square;
    fresh.reencode = true;
    // An empty placeholder makes the option a flag, so it is used as plain --fresh and the handler
    // ignores its text argument.
    hooks.extraOptions.push_back({"fresh", "", "a recipe that encodes every copy afresh",
                                  [&](Options& o, std::string_view) -> std::optional<OptionError> {
                                      o.baseSettings = fresh;
                                      return std::nullopt;
                                  }});
    EXPECT_TRUE(parse({"--fresh"}, hooks).options.settings.reencode);
    EXPECT_TRUE(parse({"--recipe", "square", "--reencode"}, hooks).options.settings.reencode);

    const ParseResult recipe = parse({"--limit", "300", "--recipe", "square"}, hooks);
    ASSERT_EQ(recipe.action, ParseAction::run) << recipe.message;
    // Only the limit changes, to 300,000 bytes; the edge of 0, the format and the square remain as
    // the recipe has them.
    EXPECT_EQ(recipe.options.settings, FitSettings(300'000, 0, OutputFormat::Png, 1080, 1080));
    EXPECT_EQ(pathsOf(recipe.options.inputs), std::vector<std::string>{"expanded/photo.jpg"});

    // A typed maximum edge turns an exact recipe into a flexible one.
    EXPECT_EQ(parse({"--recipe=square", "--max-edge", "1200"}, hooks).options.settings,
              FitSettings(2'000'000, 1200, OutputFormat::Png, 0, 0));
    // The exact size may come from the recipe, so --crop is accepted here although no --exact was
    // typed.
    EXPECT_EQ(parse({"--recipe=square", "--crop", "0,0"}, hooks).options.crop, CropPosition(0, 0));
    // A minimum is checked against the recipe's limit; lengths replace its exact pixels.
    FitSettings ranged = square;
    ranged.minBytes = 1'500'000;
    ranged.dpi = 300;
    // The resolution has to be set before this call, which receives only the unit and the lengths
    // and still leaves the pixel sizes checked below: 35 mm gives 413 and 45 mm gives 531.
    ranged.setExactLengths(LengthUnit::Millimetres, 35, 45);
    EXPECT_EQ(ranged.exactWidth, 413);
    EXPECT_EQ(ranged.exactHeight, 531);
    // A minimum of 1.5 MB would be refused under the default limit of 1 MB. It passes because the
    // recipe raises the limit to 2 MB, even though --min is typed before the recipe.
    EXPECT_EQ(
        parse({"--min", "1.5MB", "--recipe", "square", "--dpi", "300", "--exact", "35x45mm"}, hooks)
            .options.settings,
        ranged);
    EXPECT_EQ(parse({"--recipe=square", "--min", "2MB"}, hooks).message,
              "--min 2MB: must be below the size limit of 2 MB");

    const ParseResult unknown = parse({"--recipe", "round"}, hooks);
    EXPECT_EQ(unknown.action, ParseAction::usageError);
    EXPECT_EQ(unknown.message, "no recipe named 'round'");
    // An error from the expansion ends the parse in the same way as one from an option, with the
    // hook's own text as the message.
    const ParseResult empty = parseArguments({"-o", out.path().string(), "empty-folder"}, hooks);
    EXPECT_EQ(empty.action, ParseAction::usageError);
    EXPECT_EQ(empty.message, "no images in 'empty-folder'");

    EXPECT_NE(helpText(hooks).find("      --recipe NAME   apply a saved recipe\n"),
              std::string::npos);
    // Without hooks the option must not be listed, since the parser alone does not know it.
    EXPECT_EQ(helpText().find("--recipe"), std::string::npos);
}

} // namespace
} // namespace brimly::cli

namespace brimly::cli {
namespace {

// Written without the fixture, because its helper adds -o and an image, both of which are refused
// together with --save-recipe.
TEST(SaveRecipe, WritesTheRequirementsGivenAndTakesNoImages) {
    ParseResult parsed =
        parseArguments({"--save-recipe", "forms/exam.brimly-recipe", "--min", "20KB", "--limit",
                        "50KB", "--dpi", "200", "--exact", "35x45mm"});
    ASSERT_EQ(parsed.action, ParseAction::saveRecipe) << parsed.message;
    EXPECT_EQ(parsed.options.settings.minBytes, 20'000);
    EXPECT_EQ(parsed.options.settings.exactUnit, LengthUnit::Millimetres);
    // 35 × 200 / 25.4 = 275.6, which rounds up to 276. The unit is kept beside the pixels, so the
    // length is still known to be in millimetres.
    EXPECT_EQ(parsed.options.settings.exactWidth, 276);
    // Without --name, the recipe is called after its file, leaving out the folder and the
    // extension.
    EXPECT_EQ(savedRecipeName(parsed.options), "exam");
    parsed = parseArguments({"--save-recipe", "r", "--name", "Exam photo"});
    ASSERT_EQ(parsed.action, ParseAction::saveRecipe) << parsed.message;
    EXPECT_EQ(savedRecipeName(parsed.options), "Exam photo");
    // No requirement was typed, so the recipe records the defaults; this is accepted and not
    // treated as an oversight.
    EXPECT_EQ(parsed.options.settings, defaultSettings());

    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // The limit of 40 characters also applies to a name taken from the file, here 41 letters
    // without the extension. A single space counts as no name at all. Lengths need --dpi here just
    // as in a run.
    const Case refused[] = {
        {{"--save-recipe", "r.brimly-recipe", "photo.jpg"},
         "--save-recipe writes a recipe file and takes no images or -o"},
        {{"--save-recipe", "r.brimly-recipe", "-o", "."},
         "--save-recipe writes a recipe file and takes no images or -o"},
        {{"--save-recipe", "r.brimly-recipe", "--exact", "600x600", "--crop", "0,0"},
         "a recipe keeps no --crop"},
        {{"--save-recipe", std::string(41, 'n') + ".brimly-recipe"},
         "the recipe's name must have 1–40 characters (use --name NAME)"},
        {{"--save-recipe", "r", "--name", " "},
         "the recipe's name must have 1–40 characters (use --name NAME)"},
        {{"--name", "Exam", "-o", ".", "photo.jpg"}, "--name applies only with --save-recipe"},
        {{"--save-recipe", "r", "--exact", "35x45mm"},
         "--exact 35x45mm: a size in mm, cm or in needs --dpi to make it pixels"},
    };
    for (const Case& c : refused) {
        parsed = parseArguments(c.arguments);
        EXPECT_EQ(parsed.action, ParseAction::usageError) << c.message;
        EXPECT_EQ(parsed.message, c.message);
    }
    // A value out of range is refused as in a run, naming the option.
    parsed = parseArguments({"--save-recipe", "r", "--limit", "5KB"});
    EXPECT_EQ(parsed.action, ParseAction::usageError);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix and leaves the wording of the range to the tests above.
    EXPECT_EQ(parsed.message.rfind("--limit 5KB: ", 0), 0u) << parsed.message;
}

} // namespace
} // namespace brimly::cli
