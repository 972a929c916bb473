// SPDX-License-Identifier: GPL-3.0-or-later
// Print sizes and recipe files: exact sides in units of length, the stored record with the
// later rules, and recipe files read as untrusted input.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <sys/stat.h>

#include "core_text.h"
#include "export_naming.h"
#include "failure_text.h"
#include "fixtures.h"
#include "marked_translation.h"
#include "recipe_file.h"
#include "recipe_text.h"
#include "records.h"
#include "requirement_text.h"

namespace brimly {
namespace {

namespace fs = std::filesystem;

// Checks rules given as print sizes on their way through the program: from lengths to pixels, into
// the stored record, into texts and into recipe files and back. This helper builds the settings
// that most of those checks share, with a size range of 20 to 50 KB. It sets the resolution before
// the lengths, because setExactLengths works out the pixels from both, and a later change of dpi
// leaves the old pixels in place. The recipe tests then write such settings as JSON text, read
// them back, and compare refusals word for word with the sentences a user sees.
FitSettings printed(std::int64_t dpi, LengthUnit unit, double width, double height) {
    FitSettings s(50'000, 2560, OutputFormat::Jpeg, 0, 0);
    s.minBytes = 20'000;
    s.dpi = dpi;
    s.setExactLengths(unit, width, height);
    return s;
}

TEST(PrintSize, LengthsMakePixelsAndAreValidOnlyWithAResolution) {
    struct Case {
        LengthUnit unit;
        double width;
        double height;
        std::int64_t dpi;
        std::int64_t pixelWidth;
        std::int64_t pixelHeight;
    };
    // Pixels are length / 25.4 mm × dpi, rounded to the nearest: 35 mm at 300 DPI is 413.39, so
    // 413, and at 200 DPI 275.59, so 276. Centimetres and inches follow the same rule: 3.5 cm at
    // 600 DPI is 826.77, so 827.
    for (const Case& c : {Case{LengthUnit::Millimetres, 35, 45, 300, 413, 531},
                          Case{LengthUnit::Millimetres, 35, 45, 200, 276, 354},
                          Case{LengthUnit::Centimetres, 3.5, 4.5, 600, 827, 1063},
                          Case{LengthUnit::Inches, 2, 2, 300, 600, 600}}) {
        const FitSettings s = printed(c.dpi, c.unit, c.width, c.height);
        EXPECT_EQ(s.exactWidth, c.pixelWidth) << rawValue(c.unit) << c.dpi;
        EXPECT_EQ(s.exactHeight, c.pixelHeight) << rawValue(c.unit) << c.dpi;
        EXPECT_TRUE(s.isValid());
    }
    FitSettings noResolution = printed(0, LengthUnit::Millimetres, 35, 45);
    // Without a resolution the lengths cannot become pixels, so the side stays 0 and the settings
    // are invalid, not fitted at a guessed size.
    EXPECT_EQ(noResolution.exactWidth, 0);
    EXPECT_FALSE(noResolution.isValid()) << "mm without a resolution";
    // 20 mm at 72 DPI is 56.69, rounded to 57 px, which is below the least side of 64.
    EXPECT_FALSE(printed(72, LengthUnit::Millimetres, 20, 20).isValid()) << "57 px a side";
    FitSettings stale = printed(300, LengthUnit::Millimetres, 35, 45);
    // Assigning dpi does not work out the pixels again: the width stays 413, while 35 mm at 600
    // DPI would be 827. isValid() has to notice that the two disagree.
    stale.dpi = 600; // pixels no longer those of the lengths
    EXPECT_FALSE(stale.isValid());
    FitSettings lengthsInPixels(50'000, 0, OutputFormat::Auto, 600, 600);
    // A length beside sides given in pixels would be a second, conflicting statement of the size,
    // so it makes the settings invalid.
    lengthsInPixels.exactWidthLength = 35;
    EXPECT_FALSE(lengthsInPixels.isValid());
}

TEST(PrintSize, RangesAndVerifiedTextsNameOnlyTheRulesSet) {
    // A minimum of 0 means no minimum and gives the "≤" form. A unit shared by both ends is
    // written once, as in 20–50 KB, but 800 KB–1.5 MB needs both.
    EXPECT_EQ(sizeRuleText(0, 50'000), "≤ 50 KB");
    EXPECT_EQ(sizeRuleText(20'000, 50'000), "20–50 KB");
    EXPECT_EQ(sizeRuleText(800'000, 1'500'000), "800 KB–1.5 MB");
    const FitSettings plain(500'000, 0, OutputFormat::Jpeg, 0, 0);
    // With neither a minimum nor a resolution, the form that takes settings must give the same
    // text as the one that takes just the limit.
    EXPECT_EQ(verifiedText(1600, 1067, "jpg", plain), verifiedText(1600, 1067, "jpg", 500'000));
    EXPECT_EQ(verifiedText(413, 531, "jpg", printed(300, LengthUnit::Millimetres, 35, 45)),
              "Verified · 413 × 531 · JPG · 20–50 KB · 300 DPI");
}

// Records written before these rules existed are read as they were, and today's records without
// them are written byte for byte as before; with them they round-trip.
TEST(SettingsRecord, EarlierRecordsAndTheLaterRules) {
    const std::string earlier =
        R"({"exactHeight":0,"exactWidth":0,"maxEdge":1920,"outputFormat":"auto","targetBytes":500000})";
    const FitSettings read = fitSettingsFromRecord(nlohmann::json::parse(earlier));
    EXPECT_EQ(read, FitSettings(500'000, 1920, OutputFormat::Auto, 0, 0));
    // The comparison is of bytes, so rules that are not set must be left out, not written as 0 or
    // null. The keys of the literal are in alphabetical order because nlohmann::json sorts them by
    // default.
    EXPECT_EQ(toRecord(read).dump(), earlier);

    const FitSettings later = printed(200, LengthUnit::Centimetres, 3.5, 4.5);
    const auto record = toRecord(later);
    EXPECT_EQ(record["exactUnit"], "cm");
    EXPECT_EQ(fitSettingsFromRecord(record), later);
    // Each round spoils one key of a fresh copy of a good record, so the error can have no other
    // cause: text for a number, a fraction for a whole number, an unknown unit, and a number in
    // quotes.
    for (const auto& [key, bad] :
         {std::pair{"minBytes", nlohmann::json("20 KB")}, std::pair{"dpi", nlohmann::json(2.5)},
          std::pair{"exactUnit", nlohmann::json("ft")},
          std::pair{"exactWidthLength", nlohmann::json("35")}}) {
        auto broken = record;
        broken[key] = bad;
        EXPECT_THROW(fitSettingsFromRecord(broken), RecordError) << key;
    }
    auto noLengths = record;
    // A width without its height is refused, not filled in with 0.
    noLengths.erase("exactHeightLength");
    EXPECT_THROW(fitSettingsFromRecord(noLengths), RecordError);
}

TEST(RequirementText, LengthsAndTheirWrittenForm) {
    const auto lengths = parseLengths("3.5X4.5cm");
    // Must be fatal, since the next lines read through the optional.
    ASSERT_TRUE(lengths);
    EXPECT_EQ(lengths->unit, LengthUnit::Centimetres);
    EXPECT_EQ(lengths->width, 3.5);
    // In order: no unit, pixels where a unit of length is needed, a sign, two decimal points, an
    // exponent, an unknown unit, a missing side, and a point with no digit after it. A point with
    // no digit before it is accepted below.
    for (const char* bad :
         {"35x45", "35x45px", "-35x45mm", "3.5.1x4mm", "1e2x4mm", "35x45ft", "x45mm", "35.x45mm"})
        EXPECT_FALSE(parseLengths(bad)) << bad;
    // Read by the one rule of every requirement text: spaces, a leading point, the × sign.
    for (const char* good : {"35x45 mm", ".5x4mm", " 35 × 45 MM "})
        EXPECT_TRUE(parseLengths(good)) << good;
    // No trailing zeros are written, so a whole number has no decimal point.
    EXPECT_EQ(lengthText(35), "35");
    EXPECT_EQ(lengthText(3.5), "3.5");
    EXPECT_EQ(lengthText(1.375), "1.375");
}

// The id is random, so two recipes with the same name and rules still differ in it.
UploadRecipe recipe(std::string name, FitSettings settings) {
    return UploadRecipe(Uuid::random(), std::move(name), settings);
}

TEST(RequirementText, CountsAndTheSizeRangeAsTextsShowThem) {
    // Separators start at five digits: 8192 stays bare and 10,000 gets its comma. The minus sign
    // does not count as a digit.
    const std::pair<std::int64_t, const char*> counts[] = {
        {0, "0"},           {1200, "1200"},           {8192, "8192"},      {10'000, "10,000"},
        {25'000, "25,000"}, {1'234'567, "1,234,567"}, {-25'000, "-25,000"}};
    for (const auto& [count, text] : counts)
        EXPECT_EQ(countText(count), text);
    EXPECT_EQ(sizeLimitRangeText(), "10 KB to 25 MB");
}

TEST(RecipeFile, WritesPeopleCanReadAndReadsBack) {
    const UploadRecipe exam = recipe("Exam portal", printed(200, LengthUnit::Millimetres, 35, 45));
    // The whole text is pinned down: order of keys, indentation, the × sign and the last line
    // break. There is no "maxEdge", because a recipe has either that or "exact".
    EXPECT_EQ(recipeFileText(exam), "{\n"
                                    "  \"brimlyRecipe\": 1,\n"
                                    "  \"name\": \"Exam portal\",\n"
                                    "  \"limit\": \"50 KB\",\n"
                                    "  \"minimum\": \"20 KB\",\n"
                                    "  \"exact\": \"35 × 45 mm\",\n"
                                    "  \"dpi\": 200,\n"
                                    "  \"format\": \"jpeg\"\n"
                                    "}\n");
    // Neither 1,234,567 nor 20,500 bytes is a whole number of KB, so the round trip below fails if
    // the written size is rounded. The maximum edge of 0 is written as "original".
    FitSettings odd(1'234'567, 0, OutputFormat::Png, 0, 0);
    odd.minBytes = 20'500;
    odd.reencode = true; // written as "keepPhotosThatFit": false
    for (const UploadRecipe& r :
         {exam, recipe("Original", odd), UploadRecipe::examples()[0], UploadRecipe::examples()[2],
          recipe("Große Fotos 📷", FitSettings(25'000'000, 8192, OutputFormat::Auto, 0, 0))}) {
        const UploadRecipe back = readRecipeFile(recipeFileText(r));
        EXPECT_EQ(back.name, r.name);
        // sameRules compares the settings; the written text is added to the failure, as it shows
        // which field went astray.
        EXPECT_TRUE(sameRules(back.settings, r.settings)) << recipeFileText(r);
        // A file carries no id, so reading makes a new recipe and cannot replace the one it was
        // written from.
        EXPECT_NE(back.id, r.id);
    }
    EXPECT_NE(recipeFileText(recipe("Original", odd)).find("\"maxEdge\": \"original\""),
              std::string::npos);
    // The closing brace in the searched text also shows that this key comes last.
    EXPECT_NE(recipeFileText(recipe("Original", odd)).find("\"keepPhotosThatFit\": false\n}"),
              std::string::npos);

    // Hand-written forms: spaces and the letter x are as good, and everything optional may go.
    const UploadRecipe minimal =
        readRecipeFile(R"({"brimlyRecipe":1,"name":"Avatar","limit":"10KB","exact":"200x200px"})");
    // What the file leaves out gets its default: automatic format and a maximum edge of 2560,
    // which stays in the settings even beside exact sides. 10KB is 10,000 bytes, as KB counts in
    // thousands.
    EXPECT_EQ(minimal.settings, FitSettings(10'000, 2560, OutputFormat::Auto, 200, 200));
    EXPECT_EQ(readRecipeFile(R"({"brimlyRecipe":1,"name":"W","limit":"1.5 MB"})").settings,
              FitSettings(1'500'000, 2560, OutputFormat::Auto, 0, 0));
}

TEST(RecipeFile, RefusesWhatItCannotUseWithOneMessage) {
    // Left open after its comma: a case adds its fields and the closing brace.
    const std::string head = R"({"brimlyRecipe":1,"name":"Form",)";
    struct Case {
        // A std::string, because two of the files hold a NUL byte, at which a C string would end.
        std::string file;
        std::string message;
    };
    const Case cases[] = {
        {"", "The recipe file isn’t valid JSON in UTF-8."},
        {"{\"brimlyRecipe\":1,", "The recipe file isn’t valid JSON in UTF-8."},
        {"{\"brimlyRecipe\":1,\"name\":\"\xff\",\"limit\":\"50 KB\"}",
         "The recipe file isn’t valid JSON in UTF-8."},
        {"[1]", "This isn’t a Brimly recipe: it has no “brimlyRecipe” version number."},
        {R"({"name":"Form","limit":"50 KB"})",
         "This isn’t a Brimly recipe: it has no “brimlyRecipe” version number."},
        {R"({"brimlyRecipe":2,"name":"Form","limit":"50 KB"})",
         "This recipe file is of version 2, newer than this Brimly reads (1). Update Brimly to "
         "open it."},
        {R"({"brimlyRecipe":"1","name":"Form","limit":"50 KB"})",
         "“brimlyRecipe” must be a whole number such as 1."},
        {R"({"brimlyRecipe":0,"name":"Form","limit":"50 KB"})", "“brimlyRecipe” must be 1."},
        {head + R"("limit":"50 KB","keepOriginals":true})",
         "The recipe file has an unknown field “keepOriginals”."},
        {R"({"brimlyRecipe":1,"name":"Form"})", "The recipe file has no “limit”."},
        {R"({"brimlyRecipe":1,"limit":"50 KB"})", "The recipe file has no “name”."},
        {R"({"brimlyRecipe":1,"name":7,"limit":"50 KB"})",
         "“name” must be text such as \"Exam photo\"."},
        {R"({"brimlyRecipe":1,"name":"  ","limit":"50 KB"})",
         "The recipe’s “name” must have 1–40 characters."},
        {R"({"brimlyRecipe":1,"name":")" + std::string(41, 'n') + R"(","limit":"50 KB"})",
         "The recipe’s “name” must have 1–40 characters."},
        {head + R"("limit":50})", "“limit” must be text such as \"50 KB\"."},
        {head + R"("limit":"5 KB"})",
         "“limit” must be a size from 10 KB to 25 MB, such as \"50 KB\"."},
        {head + R"("limit":"50 GB"})",
         "“limit” must be a size from 10 KB to 25 MB, such as \"50 KB\"."},
        {head + R"("limit":"50 KB","minimum":"50 KB"})",
         "“minimum” must be below the limit of 50 KB."},
        {head + R"("limit":"50 KB","minimum":"-1"})",
         "“minimum” must be a size such as \"20 KB\"."},
        {head + R"("limit":"50 KB","dpi":1201})", "“dpi” must be 72–1200."},
        {head + R"("limit":"50 KB","dpi":300.5})", "“dpi” must be a whole number such as 300."},
        {head + R"("limit":"50 KB","dpi":18446744073709551615})",
         "“dpi” must be a whole number such as 300."},
        {head + R"("limit":"50 KB","format":"webp"})",
         "“format” must be \"auto\", \"jpeg\" or \"png\"."},
        {head + R"("limit":"50 KB","maxEdge":"9000 px"})",
         "“maxEdge” must be \"original\" or 64–8192 px, such as \"1920 px\"."},
        {head + R"("limit":"50 KB","maxEdge":1920})",
         "“maxEdge” must be text such as \"1920 px\"."},
        {head + R"("limit":"50 KB","maxEdge":"1920 px","exact":"600 × 600 px"})",
         "A recipe has either “maxEdge” or “exact”, not both."},
        {head + R"("limit":"50 KB","exact":"35 × 45 mm"})",
         "“exact” in mm needs a “dpi” to make it pixels."},
        {head + R"("limit":"50 KB","exact":"20 × 20 mm","dpi":72})",
         "“exact” makes 57 × 57 px at 72 DPI; each side must be 64–4096 px."},
        {head + R"("limit":"50 KB","exact":"5000 × 600 px"})",
         "“exact” must have 64–4096 px per side."},
        {head + R"("limit":"50 KB","exact":"35 by 45"})",
         "“exact” must be W × H in px, mm, cm or in, such as \"600 × 800 px\" or \"35 × 45 mm\"."},
        {head + R"("limit":"50 KB","exact":"0 × 45 mm","dpi":300})",
         "“exact” must be W × H in px, mm, cm or in, such as \"600 × 800 px\" or \"35 × 45 mm\"."},
        {std::string(64'001, ' '), "The recipe file is larger than 64 KB."},
        // One JSON value with each key once, nothing before or after it, no NUL anywhere.
        {head + R"("limit":"50 KB"})" + std::string(1, '\0') + "garbage",
         "The recipe file isn’t valid JSON in UTF-8."},
        {std::string(1, '\0') + head + R"("limit":"50 KB"})",
         "The recipe file isn’t valid JSON in UTF-8."},
        {head + R"("limit":"50 KB"} {"brimlyRecipe":1})",
         "The recipe file isn’t valid JSON in UTF-8."},
        {R"({"brimlyRecipe":99,"brimlyRecipe":1,"name":"Form","limit":"50 KB"})",
         "The recipe file isn’t valid JSON in UTF-8."},
        {head + R"("limit":"10 KB","limit":"50 KB"})",
         "The recipe file isn’t valid JSON in UTF-8."},
        {head + R"("limit":"50 KB","x":{"a":1,"a":2}})",
         "The recipe file isn’t valid JSON in UTF-8."},
        {head + R"("limit":"50 KB","maxEdge":"0 px"})",
         "“maxEdge” must be \"original\" or 64–8192 px, such as \"1920 px\"."},
        // The name is one line of text a person can read.
        {R"({"brimlyRecipe":1,"name":"Exam \u202Egepj.exe","limit":"50 KB"})",
         "The recipe’s “name” must not hold characters that change the text’s direction."},
        {R"({"brimlyRecipe":1,"name":"Exam\nphoto","limit":"50 KB"})",
         "The recipe’s “name” must be one line without control characters."},
        {R"({"brimlyRecipe":1,"name":"\u200B\u200B","limit":"50 KB"})",
         "The recipe’s “name” must have 1–40 characters."},
        {R"({"brimlyRecipe":1,"name":"web PHOTO","limit":"50 KB"})",
         "The recipe’s “name” must differ from the example “Web photo”."},
    };
    for (const Case& c : cases) {
        try {
            // Returning without an exception is the failure here. An exception of another type is
            // not caught, so it fails the test and skips the remaining cases.
            readRecipeFile(c.file);
            ADD_FAILURE() << "read: " << c.file.substr(0, 80);
        } catch (const RecipeFileError& error) {
            // The excerpt of 80 characters keeps the log short for the file of 64,001 spaces.
            EXPECT_EQ(recipeFileErrorText(error), c.message) << c.file.substr(0, 80);
        }
    }
    // Padding up to the limit is still read.
    const std::string padded = head + R"("limit":"50 KB"})";
    // Filled up to exactly 64,000 bytes, one fewer than the refused file in the table. White space
    // after the JSON value is allowed, unlike other text.
    EXPECT_NO_THROW(readRecipeFile(padded + std::string(64'000 - padded.size(), '\n')));
}

// A name of one character stacked with 31,900 combining marks: a file of 63.8 KB.
std::string hostileRecipe() {
    std::string name = "a";
    // A mark takes two bytes in UTF-8, so the name has 1 + 2 × 31,900 = 63,801 bytes, and the JSON
    // around it adds 44.
    for (int i = 0; i < 31'900; ++i)
        name += "\u0301";
    return R"({"brimlyRecipe":1,"name":")" + name + R"(","limit":"50 KB"})";
}

TEST(RecipeFile, ANameOfThousandsOfMarksIsRefusedByItsBytes) {
    const std::string file = hostileRecipe();
    // The file has to be within the size limit, or it would be refused for that before its name is
    // looked at.
    ASSERT_LE(std::int64_t(file.size()), maxRecipeFileBytes);
    try {
        readRecipeFile(file);
        ADD_FAILURE() << "read";
    } catch (const RecipeFileError& error) {
        // The name counts as one character to a reader, so the limit of 40 would let it through.
        // It also breaks the rule on marks per character, but the limit on bytes has to answer
        // first.
        EXPECT_EQ(recipeFileErrorText(error),
                  "The recipe’s “name” must take at most 1400 bytes of UTF-8.");
    }
    // The examples' own rules under an example's name hide nothing.
    EXPECT_EQ(readRecipeFile(R"({"brimlyRecipe":1,"name":"Web photo","limit":"500 KB",)"
                             R"("maxEdge":"1920 px"})")
                  .name,
              "Web photo");
}

TEST(RecipeFile, FilesOnDiskAreNeverOverwrittenAndOnlyRegularFilesRead) {
    test::TempDir dir;
    const UploadRecipe exam = recipe("Exam", printed(200, LengthUnit::Millimetres, 35, 45));
    const fs::path path = dir / "exam.brimly-recipe";
    saveRecipeFile(exam, path);
    EXPECT_TRUE(sameRules(loadRecipeFile(path).settings, exam.settings));
    // Without the third argument an existing file is an error, and its content must survive the
    // attempt, as the next check shows.
    EXPECT_THROW(saveRecipeFile(UploadRecipe::examples()[0], path), RecipeFileError);
    EXPECT_EQ(loadRecipeFile(path).name, "Exam") << "the first file stays";
    saveRecipeFile(UploadRecipe::examples()[0], path, true);
    EXPECT_EQ(loadRecipeFile(path).name, "Web photo");
    // No partly written file may stay beside the recipe, neither after the refused save nor after
    // the one that replaced it.
    EXPECT_FALSE(fs::exists(dir / "exam.brimly-recipe.part"));

    // The stream is a temporary, closed at the end of the statement, so its 200,000 bytes are on
    // disk before the file is loaded.
    std::ofstream(dir / "huge.brimly-recipe") << std::string(200'000, ' ');
    // Opening a pipe for reading normally blocks until somebody writes to it, and nobody does
    // here. A loader that waited would hang the test, not fail it.
    ASSERT_EQ(::mkfifo((dir / "pipe.brimly-recipe").c_str(), 0600), 0);
    // A link to a device that never reaches an end: reading until the end of the file would not
    // finish, so the loader must check what the link leads to or stop at a limit.
    fs::create_symlink("/dev/zero", dir / "zero.brimly-recipe");
    for (const char* name : {"huge.brimly-recipe", "missing.brimly-recipe", "pipe.brimly-recipe",
                             "zero.brimly-recipe"})
        EXPECT_THROW(loadRecipeFile(dir / name), RecipeFileError) << name;
    fs::create_directory(dir / "folder.brimly-recipe");
    EXPECT_THROW(loadRecipeFile(dir / "folder.brimly-recipe"), RecipeFileError);

    // The ending is matched without regard to case, needs a name before it, and must be the last
    // one.
    EXPECT_TRUE(isRecipeFileName("a.BRIMLY-RECIPE"));
    EXPECT_FALSE(isRecipeFileName(".brimly-recipe"));
    EXPECT_FALSE(isRecipeFileName("a.brimly-recipe.txt"));
}

// Each refusal is one sentence of the user's language with the file's values put in, and the
// engine's own ranges, not figures written into the text.
TEST(RecipeFile, RefusalsAreWholeTranslatedSentencesWithTheirValues) {
    // The marks show as square brackets in the expected texts. One pair around the whole sentence
    // means it was translated as one; a sentence joined from translated pieces would have brackets
    // inside.
    const test::MarkedTranslation marked({"RecipeFile", "RecipeName", "Failure", "FitError"});
    using Kind = RecipeFileError::Kind;
    // The field name "100%1 sure" looks like a placeholder itself and must come out unchanged, not
    // be filled in a second time. In the version message 7 comes from the file, while the 1 is
    // what this program reads.
    const std::pair<RecipeFileError, std::string> cases[] = {
        {RecipeFileError(Kind::tooLarge), "[The recipe file is larger than 64 KB.]"},
        {RecipeFileError(Kind::unknownField, "100%1 sure"),
         "[The recipe file has an unknown field “100%1 sure”.]"},
        {RecipeFileError::withNumbers(Kind::newerVersion, "brimlyRecipe", 7),
         "[This recipe file is of version 7, newer than this Brimly reads (1). Update Brimly to "
         "open it.]"},
        {RecipeFileError::withNumbers(Kind::exactLengthsOutOfRange, "exact", 20, 5000, 72),
         "[“exact” makes 20 × 5000 px at 72 DPI; each side must be 64–4096 px.]"},
        {RecipeFileError::withNameProblem("name", NameProblem::markPile, "a"),
         "[The recipe’s “name” must have no more than 30 accents or other marks on one "
         "character.]"},
        {RecipeFileError::withSystemError(Kind::cannotWrite, ENOSPC),
         "[The recipe file couldn’t be written: No space left on device.]"},
    };
    for (const auto& [error, text] : cases)
        EXPECT_EQ(recipeFileErrorText(error), text) << error.what();
    // what() gives the bare name of the kind, untranslated, for logs and test output; the sentence
    // for users comes from recipeFileErrorText.
    EXPECT_STREQ(RecipeFileError(Kind::notJson).what(), "notJson");

    // The name matches the example despite its capitals, and the message quotes the example's own
    // spelling. For the command line the sentence starts in lower case and names the option to
    // use.
    EXPECT_EQ(nameProblemText(NameProblem::exampleName, "WEB photo", NameUse::commandLine),
              "[the recipe's name must differ from the example “Web photo” (use --name NAME)]");
    // The message names the first and the last name tried, not the thousands between them.
    EXPECT_EQ(exportErrorText(ExportError("/out/a", std::make_error_code(std::errc::file_exists),
                                          ExportError::Reason::allNamesTaken, "a-brimly.jpg",
                                          "a-brimly-10000.jpg")),
              "[Couldn’t save into /out/a: every name from a-brimly.jpg to a-brimly-10000.jpg is "
              "taken]");
    // The same range that sizeLimitRangeText gives as 10 KB to 25 MB, written here in KB
    // throughout.
    EXPECT_EQ(errorDescription(FitError::Kind::invalidSettings),
              "[Choose 10–25,000 KB, a maximum edge of 64–8192 px, or exact dimensions of "
              "64–4096 px per side.]");
}

} // namespace
} // namespace brimly
