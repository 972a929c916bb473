// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "recipe_text.h"
#include "unicode_text.h"
#include "upload_recipe.h"
#include "uuid.h"

namespace brimly {
namespace {

// A recipe joins an id, a name and FitSettings, and these tests fix what each may hold and how it
// is stored. nameProblem() names the first broken rule of a name, newNameProblem() adds a
// comparison with the built-in examples, and isValid() judges name and settings together. Reading
// a JSON record checks only its form, so a recipe that was read may still be invalid and needs
// isValid() as a separate step. The last tests cover the UUID text and the Unicode helpers for
// trimming, cutting and comparing.
const FitSettings good{500'000, 1920, OutputFormat::Auto, 0, 0};

// Pieces are joined as raw bytes, so a piece of several code points stays one character per
// repetition. A count of 0 gives an empty string.
std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

TEST(UploadRecipe, NameRulesCountCharactersNotBytes) {
    struct Case {
        std::string name;
        bool valid;
    };
    const std::string family = "👨‍👩‍👧"; // one character, 18 bytes
    const Case cases[] = {
        {"Passport", true},
        {repeat("😀", 40), true},
        {repeat("😀", 41), false},
        {repeat(family, 40), true},
        {repeat("e\u0301", 40), true}, // e + combining accent: 40 characters
        {repeat("a", 40), true},
        {repeat("a", 41), false},
        {"  " + repeat("b", 39), false},     // 41 as stored, 39 once trimmed
        {" " + repeat("b", 38) + " ", true}, // 40 as stored
        {"     ", false},
        {"\n\n", false},
        {"\t \u00A0\u2028", false}, // tab, no-break space, line separator
        {"", false},
    };
    // The settings are valid throughout, so the name alone decides the answer.
    for (const auto& c : cases)
        EXPECT_EQ(UploadRecipe(Uuid::random(), c.name, good).isValid(), c.valid) << c.name;

    // One line of text a person can read, bounded in bytes as well.
    struct Problem {
        // An empty optional means the name is accepted. Where several rules are broken, the
        // expected value also fixes which is reported: a letter with 31,900 accents piles up marks
        // too, yet the answer is bytes.
        std::string name;
        std::optional<NameProblem> problem;
    };
    // Forty of these take 40 × 35 = 1400 bytes, exactly the byte limit, so the limit does not
    // shorten a name of 40 such emoji.
    const std::string kiss =
        "👩🏽‍❤️‍💋‍👨🏿"; // one character, 35 bytes: among the longest emoji
    // One base letter may carry 30 marks, and the count starts again at the next letter: "a" with
    // 30 and "b" with 15 pairs pass, while 31 marks or 16 pairs, which make 32, do not. The Nul
    // case passes its length of 4 explicitly, since a plain C string would end before the zero
    // byte.
    const Problem problems[] = {
        {repeat(kiss, 40), std::nullopt},
        {"a" + repeat("\u0301", 31'900), NameProblem::bytes}, // one character of 63,801 bytes
        {repeat("e\u0301", 40) + repeat("\u0301", 700), NameProblem::bytes},
        {"a" + repeat("\u0301", 30) + "b" + repeat("\u0301\u20DD", 15), std::nullopt},
        {"a" + repeat("\u0301", 31), NameProblem::markPile},
        {"a" + repeat("\u0301\u20DD", 16), NameProblem::markPile}, // enclosing marks count too
        {"\xff", NameProblem::notUtf8},
        {"Exam\xc3", NameProblem::notUtf8},
        {"Two\nlines", NameProblem::controlCharacter},
        {"Tab\there", NameProblem::controlCharacter},
        {std::string("Nul\0", 4), NameProblem::controlCharacter},
        {"C1\u0085", NameProblem::controlCharacter},
        {"Line\u2028break", NameProblem::controlCharacter},
        {"Exam \u202Egepj.exe", NameProblem::directionControl}, // shown as "Exam exe.jpeg"
        {"\u2066Exam\u2069", NameProblem::directionControl},
        {"\u202AExam", NameProblem::directionControl},
        {"שלום\u200F 2", std::nullopt},              // a right-to-left mark places the number
        {"\u200B\u2060\uFEFF", NameProblem::length}, // only invisible characters
        {" \u200D \u3164 ", NameProblem::length},    // joiner and Hangul filler
        {"Pass\u200Bport", std::nullopt},
    };
    // The label is cut to 60 bytes, because one of the names is 63,801 bytes long.
    for (const auto& p : problems)
        EXPECT_EQ(nameProblem(p.name), p.problem) << p.name.substr(0, 60);
    EXPECT_EQ(nameProblemText(NameProblem::bytes, "", NameUse::window),
              "The name must take at most 1400 bytes of UTF-8.");
    EXPECT_EQ(nameProblemText(NameProblem::length, "", NameUse::window),
              "The name must have 1–40 characters.");

    // A new recipe's name never reads as an example's with other rules, which it would hide.
    const FitSettings other{123'000, 800, OutputFormat::Png, 0, 0};
    // Case, doubled or trailing spaces, full-width letters, a no-break space, an invisible space
    // and a Cyrillic look-alike must all count as the same name. Each is a valid name by itself,
    // so only the comparison with the examples refuses it.
    for (const char* name : {"Web photo", "WEB PHOTO", "web  photo ", "Ｗｅｂ ｐｈｏｔｏ",
                             "Web\u00A0photo", "Web\u200B photo", "Wеb photo" /* Cyrillic е */}) {
        EXPECT_EQ(newNameProblem(name, other), NameProblem::exampleName) << name;
        EXPECT_FALSE(nameProblem(name)) << name;
    }
    // The message quotes the example's own spelling, not the "web photo" that was typed.
    EXPECT_EQ(nameProblemText(NameProblem::exampleName, "web photo", NameUse::window),
              "The name must differ from the example “Web photo”.");
    // With the example's own settings the same name is allowed, since nothing different would be
    // hidden behind it.
    EXPECT_FALSE(newNameProblem("Web photo", UploadRecipe::examples()[0].settings));
    EXPECT_FALSE(newNameProblem("Web photos", other));
    EXPECT_EQ(newNameProblem("\xff", other), NameProblem::notUtf8);

    // The name is fine here; the limit of 5,000 bytes makes the recipe invalid.
    EXPECT_FALSE(
        UploadRecipe(Uuid::random(), "Tiny", {5'000, 0, OutputFormat::Auto, 0, 0}).isValid());
}

TEST(UploadRecipe, IdentityAndEquality) {
    const UploadRecipe a(Uuid::random(), "Forum", good);
    UploadRecipe b = a;
    EXPECT_EQ(a, b);
    b.id = Uuid::random();
    EXPECT_NE(a, b);
    // Back to an equal copy first, so that the settings are the only difference in the next
    // comparison.
    b = a;
    b.settings.outputFormat = OutputFormat::Png;
    EXPECT_NE(a, b);
}

TEST(UploadRecipe, ExamplesAreFixedAndStable) {
    const auto& examples = UploadRecipe::examples();
    ASSERT_EQ(examples.size(), 3u);
    EXPECT_EQ(examples[0].name, "Web photo");
    // The values are the byte limit, the longest edge, the format, and the exact width and height,
    // where 0 and 0 mean that no exact size is set.
    EXPECT_EQ(examples[0].settings, FitSettings(500'000, 1920, OutputFormat::Auto, 0, 0));
    EXPECT_EQ(examples[1].name, "Square thumbnail");
    EXPECT_EQ(examples[1].settings, FitSettings(200'000, 2560, OutputFormat::Jpeg, 600, 600));
    EXPECT_EQ(examples[2].name, "Portrait upload");
    EXPECT_EQ(examples[2].settings, FitSettings(200'000, 2560, OutputFormat::Jpeg, 600, 800));
    // A set drops duplicates, so three entries at the end prove three different ids.
    std::set<Uuid> ids;
    for (const auto& recipe : examples) {
        EXPECT_TRUE(recipe.isValid()) << recipe.name;
        EXPECT_NE(recipe.id, Uuid()) << "a nil id";
        ids.insert(recipe.id);
    }
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(UploadRecipe::examples()[0].id, examples[0].id); // stable within the run
}

TEST(UploadRecipe, RecordRoundTripAndRefusals) {
    // The spaces around the name must survive the round trip: storing does not trim.
    const UploadRecipe recipe(*Uuid::parse("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"), " Shop ✓ ",
                              {200'000, 2560, OutputFormat::Jpeg, 600, 800});
    const auto record = toRecord(recipe);
    EXPECT_EQ(record.size(), 3u);
    EXPECT_EQ(record.at("id"), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    EXPECT_EQ(record.at("name"), " Shop ✓ ");
    // Going through dump() and parse() tests the written text and not just the object in memory.
    EXPECT_EQ(uploadRecipeFromRecord(nlohmann::json::parse(record.dump())), recipe);

    // Reading validates nothing beyond the form.
    auto odd = record;
    odd["name"] = "";
    // A limit of 1 byte is far below the 5,000 that isValid() refuses, yet reading must hand it
    // over unchanged.
    odd["settings"]["targetBytes"] = 1;
    const auto read = uploadRecipeFromRecord(odd);
    EXPECT_EQ(read.name, "");
    EXPECT_EQ(read.settings.targetBytes, 1);

    // Each change is applied to a fresh copy, so every broken record has just one fault.
    const auto broken = [&](auto change) {
        auto copy = record;
        change(copy);
        return copy;
    };
    const nlohmann::json unreadable[] = {
        broken([](auto& r) { r.erase("id"); }),
        broken([](auto& r) { r.erase("name"); }),
        broken([](auto& r) { r.erase("settings"); }),
        broken([](auto& r) { r["id"] = "not-a-uuid"; }),
        broken([](auto& r) { r["id"] = "E621E1F8C36C495A93FC0C247A3E6E5F"; }),
        broken([](auto& r) { r["id"] = 12; }),
        broken([](auto& r) { r["name"] = nlohmann::json::array(); }),
        broken([](auto& r) { r["settings"].erase("exactHeight"); }),
        broken([](auto& r) { r["settings"]["outputFormat"] = "webp"; }),
        nlohmann::json::array(),
    };
    for (const auto& r : unreadable)
        EXPECT_THROW(uploadRecipeFromRecord(r), RecordError) << r.dump();

    // A list is read whole or not at all.
    const std::vector<UploadRecipe> list{recipe, UploadRecipe::examples()[1]};
    EXPECT_EQ(uploadRecipesFromRecord(toRecord(list)), list);
    // Two good entries followed by one without an id: the good ones must not be returned on their
    // own.
    auto withBad = toRecord(list);
    withBad.push_back(unreadable[0]);
    EXPECT_THROW(uploadRecipesFromRecord(withBad), RecordError);
    // A single recipe record is an object and must not be taken for a list of one.
    EXPECT_THROW(uploadRecipesFromRecord(record), RecordError);
}

TEST(Uuid, TextForm) {
    const auto id = Uuid::random();
    const auto text = id.toString();
    ASSERT_EQ(text.size(), 36u);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The groups have 8, 4, 4, 4 and 12 digits, which puts the hyphens at 8, 13, 18 and 23.
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(text[i], '-');
        else
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(text[i])) ||
                        (text[i] >= 'A' && text[i] <= 'F'))
                << text;
    }
    // The third group starts at index 14, and its first digit is the version: 4 stands for a
    // random UUID.
    EXPECT_EQ(text[14], '4');
    EXPECT_EQ(Uuid::parse(text), id);
    // Lower case is accepted when reading, although toString() writes upper case.
    EXPECT_EQ(Uuid::parse("e621e1f8-c36c-495a-93fc-0c247a3e6e5f"),
              Uuid::parse("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"));
    // In order: empty, a digit short, a digit too many, a wrong separator, a letter beyond F, and
    // a hyphen one place early with the right total length.
    for (const char* bad :
         {"", "E621E1F8-C36C-495A-93FC-0C247A3E6E5", "E621E1F8-C36C-495A-93FC-0C247A3E6E5FF",
          "E621E1F8+C36C-495A-93FC-0C247A3E6E5F", "G621E1F8-C36C-495A-93FC-0C247A3E6E5F",
          "E621E1F-8C36C-495A-93FC-0C247A3E6E5F"})
        EXPECT_FALSE(Uuid::parse(bad)) << bad;
    EXPECT_NE(Uuid::random(), Uuid::random());
}

TEST(UnicodeText, TrimPrefixAndCaseFolding) {
    EXPECT_EQ(trimmedWhitespace("  \n Passport\t\u00A0"), "Passport");
    EXPECT_EQ(trimmedWhitespace("a b"), "a b");
    EXPECT_EQ(trimmedWhitespace(" \u3000 "), "");
    // The flag consists of several code points but counts as the third character after "H" and
    // "o", so the cut must not fall inside it.
    EXPECT_EQ(graphemePrefix("Ho🏳️‍🌈liday", 3), "Ho🏳️‍🌈");
    EXPECT_EQ(graphemePrefix("ab", 5), "ab");
    EXPECT_TRUE(equalsIgnoringCase("passport", "PassPort"));
    // "ß" folds to "ss", so texts of different length can be equal and a length comparison up
    // front would be wrong.
    EXPECT_TRUE(equalsIgnoringCase("STRASSE", "straße"));
    EXPECT_FALSE(equalsIgnoringCase("passport", "passports"));
}

} // namespace
} // namespace brimly
