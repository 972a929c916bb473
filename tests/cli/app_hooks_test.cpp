// SPDX-License-Identifier: GPL-3.0-or-later
// brimly-fit's folder arguments and recipes, through the option parser.
#include <gtest/gtest.h>

#include <QSettings>

#include <sys/stat.h>

#include "app_hooks.h"
#include "fixtures.h"
#include "marked_translation.h"
#include "recipe_store.h"

namespace brimly::cli {
namespace {

using test::TempDir;
using test::writeFile;
using test::writePhoto;

// These tests feed command lines to parseArguments() with the hooks of applicationHooks() and look
// at the settings, inputs and error lines that come back; no image is fitted here. The files named
// are really made in a temporary folder, since the answers depend on what the disk holds. Recipes
// live in a settings file of the test's own, so a recipe stored between two calls is there for the
// next one. An input refused for itself stays in the list with its reason, while a bad option or
// recipe ends the parse with a usage error.
class AppHooks : public ::testing::Test {
  protected:
    TempDir dir;
    TempDir out;
    // Must stay below dir: members are initialised in the order declared, and this one takes its
    // path from dir. On the way out it is destroyed first, so QSettings writes its last changes
    // while the folder still exists.
    QSettings store{QString::fromStdString((dir / "prefs.ini").string()), QSettings::IniFormat};

    // The arguments are taken by value, so the added -o never reaches the caller's list. Hooks are
    // made anew for each call.
    ParseResult parse(std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), {"-o", out.path().string()});
        return parseArguments(arguments, applicationHooks(store));
    }
};

TEST_F(AppHooks, RecipesComeFromExamplesAndTheUsersStore) {
    writePhoto(dir / "a.jpg", 80, 60);
    const std::string file = (dir / "a.jpg").string();

    // Case and outer spaces don't count: this finds "Square thumbnail".
    auto parsed = parse({"--recipe", "  square THUMBNAIL ", file});
    ASSERT_EQ(parsed.action, ParseAction::run) << parsed.message;
    EXPECT_EQ(parsed.options.settings, FitSettings(200'000, 2560, OutputFormat::Jpeg, 600, 600));

    // Typed requirements take precedence over the recipe's.
    parsed = parse({"--limit", "300KB", "--recipe", "Square thumbnail", file});
    ASSERT_EQ(parsed.action, ParseAction::run) << parsed.message;
    // Only the limit moves, from 200'000 to 300'000. --limit stands before --recipe here, so a
    // recipe read later doesn't undo an option typed earlier.
    EXPECT_EQ(parsed.options.settings, FitSettings(300'000, 2560, OutputFormat::Jpeg, 600, 600));

    const UploadRecipe passport(Uuid::random(), "Passport",
                                {150'000, 2560, OutputFormat::Jpeg, 600, 600});
    // A false result means the recipes were stored; the lookup by name just below relies on it.
    ASSERT_FALSE(storeRecipes(store, {passport}));
    parsed = parse({"--recipe", "passport", file});
    ASSERT_EQ(parsed.action, ParseAction::run) << parsed.message;
    EXPECT_EQ(parsed.options.settings, passport.settings);

    parsed = parse({"--recipe", "Nope", file});
    EXPECT_EQ(parsed.action, ParseAction::usageError);
    // The error lists the names that would do, saved ones first.
    EXPECT_EQ(parsed.message, "--recipe Nope: no recipe of that name; there are \"Passport\", "
                              "\"Web photo\", \"Square thumbnail\", \"Portrait upload\"");
    EXPECT_EQ(
        applicationHooks(store).recipeNames(),
        (std::vector<std::string>{"Passport", "Web photo", "Square thumbnail", "Portrait upload"}));
}

// Each argument gives its lines where it stands, named as typed; each file once.
TEST_F(AppHooks, EveryArgumentGetsItsLinesInTheOrderGiven) {
    namespace fs = std::filesystem;
    const std::string d = dir.path().string();
    const std::string photos = d + "/photos";
    fs::create_directories(dir / "photos" / "sub");
    fs::create_directories(dir / "empty" / "deeper");
    // img10 is written before img2, and also sorts before it byte by byte, yet the walk must give
    // img2 first: digits in names are compared as numbers.
    writePhoto(dir / "photos" / "img10.jpg", 40, 30);
    writePhoto(dir / "photos" / "img2.jpg", 40, 30);
    writePhoto(dir / "photos" / "sub" / "b.png", 40, 30);
    // No case below expects this file: a walk passes over names that begin with a dot.
    writePhoto(dir / "photos" / ".hidden.jpg", 40, 30);
    // An image under a name the walk leaves out.
    writePhoto(dir / "b.png", 40, 30);
    fs::rename(dir / "b.png", dir / "photos" / "b.txt");
    // Gives the folder a file but no image, in it or below it, so naming it yields noImages.
    writeFile(dir / "empty" / "notes.txt", std::string("not an image"));
    // Opening a FIFO to read blocks until a writer comes. The walk leaves it out without a line;
    // named directly, it is refused as unreadable.
    ASSERT_EQ(::mkfifo((dir / "photos" / "fifo.jpg").c_str(), 0600), 0);
    writeFile(dir / "loose.dat", std::string("kept whatever its extension"));
    fs::create_symlink(dir / "photos" / "img2.jpg", dir / "link.jpg");
    fs::create_directory_symlink(dir / "photos", dir / "album");
    // Serves as the output folder in place of the fixture's, so that a case can also name it as an
    // input.
    fs::create_directories(dir / "out" / "sub");

    using Line = std::pair<std::string, std::string>; // source, error of a refused argument
    const std::string noImages = "noImages";
    const std::string unreadable = "unreadable";
    const std::string duplicate = "duplicate";
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        // A folder gives a line for each image it adds, or a single line under its own name when
        // it adds none. In the third case img2.jpg was named before photos, so the folder adds
        // just img10.jpg and sub/b.png; in the fifth, album has already brought all three, so
        // photos is one duplicate.
        std::vector<Line> lines;
    } cases[] = {
        {"files named beside their folder",
         {photos, photos + "/b.txt", photos + "/fifo.jpg", d + "/link.jpg"},
         {{photos + "/img2.jpg", ""},
          {photos + "/img10.jpg", ""},
          {photos + "/sub/b.png", ""},
          {photos + "/b.txt", ""},
          {photos + "/fifo.jpg", unreadable},
          {d + "/link.jpg", duplicate}}},
        {"order of the arguments, folder as typed",
         {photos + "/", d + "/loose.dat"},
         {{photos + "/img2.jpg", ""},
          {photos + "/img10.jpg", ""},
          {photos + "/sub/b.png", ""},
          {d + "/loose.dat", ""}}},
        {"each file once, every argument a line",
         {d + "/loose.dat", d + "/./loose.dat", photos + "/sub/../img2.jpg", photos},
         {{d + "/loose.dat", ""},
          {d + "/./loose.dat", duplicate},
          {photos + "/sub/../img2.jpg", ""},
          {photos + "/img10.jpg", ""},
          {photos + "/sub/b.png", ""}}},
        {"a folder without images, named twice",
         {d + "/empty", d + "/loose.dat", d + "/empty/"},
         {{d + "/empty", noImages}, {d + "/loose.dat", ""}, {d + "/empty/", duplicate}}},
        {"a folder named through a link, then itself",
         {d + "/album", photos},
         {{d + "/album/img2.jpg", ""},
          {d + "/album/img10.jpg", ""},
          {d + "/album/sub/b.png", ""},
          {photos, duplicate}}},
        {"names stay as typed; missing files are left to the run to refuse",
         {"relative/missing.jpg", "b.jpg", "-"},
         {{"relative/missing.jpg", ""}, {"b.jpg", ""}, {"-", unreadable}}},
        {"the output folder itself, and a folder inside it, walked as any other",
         {d + "/out", d + "/out/sub"},
         {{d + "/out", "outputFolder"}, {d + "/out/sub", noImages}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"-o", d + "/out"});
        const auto parsed = parseArguments(arguments, applicationHooks(store));
        // Refused inputs don't stop the run: in the last case both are refused and the action is
        // still run.
        ASSERT_EQ(parsed.action, ParseAction::run) << parsed.message;
        std::vector<Line> lines;
        for (const Input& input : parsed.options.inputs) {
            lines.emplace_back(input.source, input.refused ? input.refused->error : "");
            if (input.refused) {
                EXPECT_EQ(input.refused->source, input.source);
                EXPECT_FALSE(input.refused->message.empty());
                // Skipped marks an input that needs no work, a duplicate or the output folder.
                // noImages and unreadable count as failures instead.
                EXPECT_EQ(input.refused->skipped, input.refused->error == duplicate ||
                                                      input.refused->error == "outputFolder");
            } else {
                // Paths compare element by element, without looking at the disk, so a path tidied
                // from "/sub/../img2.jpg" to "/img2.jpg" would fail here.
                EXPECT_EQ(input.path, fs::path(input.source));
            }
        }
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(AppHooks, FolderEntriesKeepNamesThatAreNotUtf8) {
    std::filesystem::create_directories(dir / "odd");
    // The byte 0xFF occurs nowhere in valid UTF-8, so a detour through a text string would change
    // the name and the file could no longer be opened.
    const std::string name = "x\xff.jpg";
    writePhoto(dir / "odd" / name, 40, 30);
    const auto parsed = parse({(dir / "odd").string()});
    ASSERT_EQ(parsed.action, ParseAction::run) << parsed.message;
    ASSERT_EQ(parsed.options.inputs.size(), 1u);
    EXPECT_EQ(parsed.options.inputs[0].path.filename().string(), name);
    EXPECT_TRUE(std::filesystem::exists(parsed.options.inputs[0].path));
}

} // namespace
} // namespace brimly::cli

namespace brimly::cli {
namespace {

// A recipe file named with --recipe: its rules under the options typed, or one line naming
// what is wrong with it.
TEST_F(AppHooks, RecipeFilesAreReadFromTheirPath) {
    writePhoto(dir / "a.jpg", 80, 60);
    const std::string photo = (dir / "a.jpg").string();
    const auto recipe = dir / "exam.brimly-recipe";
    writeFile(recipe, std::string(R"({"brimlyRecipe":1,"name":"Exam","limit":"50 KB",)"
                                  R"("minimum":"20 KB","exact":"35 × 45 mm","dpi":200})"));
    FitSettings exam(50'000, 2560, OutputFormat::Auto, 0, 0);
    exam.minBytes = 20'000;
    exam.dpi = 200;
    // At 200 DPI, 35 mm is 35 / 25.4 × 200 = 275.6, so 276 pixels, and 45 mm is 354.
    exam.setExactLengths(LengthUnit::Millimetres, 35, 45);
    auto parsed = parse({"--recipe", recipe.string(), photo});
    ASSERT_EQ(parsed.action, ParseAction::run) << parsed.message;
    EXPECT_EQ(parsed.options.settings, exam);

    // Typed options win; a new resolution makes the recipe's millimetres pixels anew.
    parsed = parse({"--recipe", recipe.string(), "--dpi", "300", photo});
    ASSERT_EQ(parsed.action, ParseAction::run) << parsed.message;
    // 35 / 25.4 × 300 = 413.4, so 413; pixels kept from the recipe's own 200 DPI would be 276.
    EXPECT_EQ(parsed.options.settings.exactWidth, 413);
    EXPECT_TRUE(parsed.options.settings.isValid());
    parsed = parse({"--recipe", recipe.string(), "--limit", "15KB", photo});
    // The recipe's minimum isn't dropped to suit a lower typed limit. The clash is an error that
    // names the recipe as its source, and typing --min as well settles it, as the next call shows.
    EXPECT_EQ(parsed.action, ParseAction::usageError);
    EXPECT_EQ(parsed.message, "the recipe's minimum of 20 KB is not below the size limit of 15 KB");
    parsed = parse({"--recipe", recipe.string(), "--limit", "15KB", "--min", "10KB", photo});
    ASSERT_EQ(parsed.action, ParseAction::run) << parsed.message;
    EXPECT_EQ(parsed.options.settings.minBytes, 10'000);
    parsed = parse({"--recipe", recipe.string(), "--max-edge", "1200", photo});
    ASSERT_EQ(parsed.action, ParseAction::run) << parsed.message;
    // A typed longest side replaces the recipe's exact size rather than joining it.
    EXPECT_FALSE(parsed.options.settings.isExact());
    EXPECT_TRUE(parsed.options.settings.isValid());

    // A recipe saved in the window carries the same rules by name.
    ASSERT_FALSE(storeRecipes(store, {UploadRecipe(Uuid::random(), "Exam photo", exam)}));
    // Comparing the whole settings shows that the minimum and resolution also survive the store.
    EXPECT_EQ(parse({"--recipe", "exam PHOTO", photo}).options.settings, exam);

    // Any existing file counts as a recipe file, whatever its name.
    const auto plain = dir / "rules.json";
    std::filesystem::copy_file(recipe, plain);
    EXPECT_EQ(parse({"--recipe", plain.string(), photo}).options.settings, exam);

    writeFile(dir / "bad.brimly-recipe",
              std::string(R"({"brimlyRecipe":9,"name":"Exam","limit":"50 KB"})"));
    parsed = parse({"--recipe", (dir / "bad.brimly-recipe").string(), photo});
    EXPECT_EQ(parsed.action, ParseAction::usageError);
    EXPECT_EQ(parsed.message, "recipe file '" + (dir / "bad.brimly-recipe").string() +
                                  "': This recipe file is of version 9, newer than this Brimly "
                                  "reads (1). Update Brimly to open it.");
    {
        // The line and the file's refusal are each one sentence of the user's language.
        const test::MarkedTranslation marked({"brimly-fit", "RecipeFile"});
        // Brackets mark each translated text. One pair inside the other means the refusal was
        // translated whole and then placed in the line; a sentence pieced together would show more
        // pairs.
        EXPECT_EQ(parse({"--recipe", (dir / "bad.brimly-recipe").string(), photo}).message,
                  "[recipe file '" + (dir / "bad.brimly-recipe").string() +
                      "': [This recipe file is of version 9, newer than this Brimly reads (1). "
                      "Update Brimly to open it.]]");
    }
    // Unlike "Nope" above, this path to an absent file gets the system's reason, not the list of
    // recipe names.
    parsed = parse({"--recipe", (dir / "missing.brimly-recipe").string(), photo});
    EXPECT_EQ(parsed.action, ParseAction::usageError);
    EXPECT_NE(parsed.message.find("No such file or directory"), std::string::npos)
        << parsed.message;
}

} // namespace
} // namespace brimly::cli
