// brimly-fit's folder arguments and recipes, through the option parser.
#include <gtest/gtest.h>

#include <QSettings>

#include "app_hooks.h"
#include "fixtures.h"
#include "recipe_store.h"

namespace brimly::cli {
namespace {

using test::TempDir;
using test::writeFile;
using test::writePhoto;

class AppHooks : public ::testing::Test {
protected:
    TempDir dir;
    TempDir out;
    QSettings store{QString::fromStdString((dir / "prefs.ini").string()), QSettings::IniFormat};

    ParseResult parse(std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), {"-o", out.path().string()});
        return parseArguments(arguments, applicationHooks(store));
    }
};

TEST_F(AppHooks, RecipesComeFromExamplesAndTheUsersStore) {
    writePhoto(dir / "a.jpg", 80, 60);
    const std::string file = (dir / "a.jpg").string();

    auto parsed = parse({"--recipe", "  square THUMBNAIL ", file});
    ASSERT_EQ(parsed.action, ParseAction::run) << parsed.message;
    EXPECT_EQ(parsed.options.settings, FitSettings(200'000, 2560, OutputFormat::Jpeg, 600, 600));

    // Typed requirements take precedence over the recipe's.
    parsed = parse({"--limit", "300KB", "--recipe", "Square thumbnail", file});
    ASSERT_EQ(parsed.action, ParseAction::run) << parsed.message;
    EXPECT_EQ(parsed.options.settings, FitSettings(300'000, 2560, OutputFormat::Jpeg, 600, 600));

    const UploadRecipe passport(Uuid::random(), "Passport", {150'000, 2560, OutputFormat::Jpeg, 600, 600});
    ASSERT_TRUE(storeRecipes(store, {passport}));
    parsed = parse({"--recipe", "passport", file});
    ASSERT_EQ(parsed.action, ParseAction::run) << parsed.message;
    EXPECT_EQ(parsed.options.settings, passport.settings);

    parsed = parse({"--recipe", "Nope", file});
    EXPECT_EQ(parsed.action, ParseAction::usageError);
    EXPECT_EQ(parsed.message, "no recipe named 'Nope'");
}

TEST_F(AppHooks, FoldersAreWalkedInNaturalOrderLooseFilesAsTyped) {
    std::filesystem::create_directories(dir / "photos" / "sub");
    writePhoto(dir / "photos" / "img10.jpg", 40, 30);
    writePhoto(dir / "photos" / "img2.jpg", 40, 30);
    writePhoto(dir / "photos" / "sub" / "b.png", 40, 30);
    writePhoto(dir / "photos" / ".hidden.jpg", 40, 30);
    writeFile(dir / "photos" / "notes.txt", std::string("not an image"));
    writeFile(dir / "loose.dat", std::string("kept whatever its extension"));

    const auto parsed = parse({(dir / "photos").string(), (dir / "loose.dat").string()});
    ASSERT_EQ(parsed.action, ParseAction::run) << parsed.message;
    std::vector<std::string> names;
    for (const auto& input : parsed.options.inputs)
        names.push_back(std::filesystem::relative(input, dir.path()).string());
    EXPECT_EQ(names, (std::vector<std::string>{"loose.dat", "photos/img2.jpg", "photos/img10.jpg",
                                               "photos/sub/b.png"}));

    std::filesystem::create_directories(dir / "empty");
    EXPECT_EQ(parse({(dir / "empty").string()}).action, ParseAction::usageError);
}

TEST_F(AppHooks, FolderEntriesKeepNamesThatAreNotUtf8) {
    std::filesystem::create_directories(dir / "odd");
    const std::string name = "x\xff.jpg";
    writePhoto(dir / "odd" / name, 40, 30);
    const auto parsed = parse({(dir / "odd").string()});
    ASSERT_EQ(parsed.action, ParseAction::run) << parsed.message;
    ASSERT_EQ(parsed.options.inputs.size(), 1u);
    EXPECT_EQ(parsed.options.inputs[0].filename().string(), name);
    EXPECT_TRUE(std::filesystem::exists(parsed.options.inputs[0]));
}

TEST_F(AppHooks, PlainFilesStayExactlyAsTyped) {
    const auto parsed = parse({"relative/missing.jpg", "b.jpg"});
    ASSERT_EQ(parsed.action, ParseAction::run) << parsed.message;
    EXPECT_EQ(parsed.options.inputs,
              (std::vector<std::filesystem::path>{"relative/missing.jpg", "b.jpg"}));
}

} // namespace
} // namespace brimly::cli
