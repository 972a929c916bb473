// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe_text.h"

#include <QtGlobal>

#include <system_error>

#include "core_text.h"
#include "requirement_text.h"
#include "unicode_text.h"

namespace brimly {

namespace {

// One rule's sentence for each use: the recipe file's names its field (%1) before the value.
struct NameSentences {
    // Here %1 is the field's name and %2 the value, if the rule has one.
    const char* recipeFile;
    // Here and in the command line's sentence %1 is the value itself, so a sentence can't move
    // between these fields and the recipe file's without renumbering its markers.
    const char* window;
    const char* commandLine;
};

// Plain digits without grouping, the same in every locale.
std::string number(std::int64_t value) {
    return std::to_string(value);
}

} // namespace

// Works in two steps: the first switch picks the rule's three sentences and its value, the second
// picks the sentence for `use` and fills it. A new problem needs only a case in the first switch,
// and a new use needs a field in NameSentences.
std::string nameProblemText(NameProblem problem, std::string_view name, NameUse use) {
    // Holds source texts, of which only the chosen one is translated at the end. The pointers
    // start out null, so each case has to set all three.
    NameSentences sentences{};
    // Stays empty for rules without a number or name. Their sentences have no marker for it, and
    // translatedText() ignores an argument that no marker asks for.
    std::string value;
    switch (problem) {
    case NameProblem::length:
        sentences = {
            QT_TRANSLATE_NOOP("RecipeName", "The recipe’s “%1” must have 1–%2 characters."),
            QT_TRANSLATE_NOOP("RecipeName", "The name must have 1–%1 characters."),
            QT_TRANSLATE_NOOP("RecipeName",
                              "the recipe's name must have 1–%1 characters (use --name NAME)")};
        // Only the upper bound is filled in; the lower bound of 1 is written in the sentences.
        value = number(UploadRecipe::maxNameLength);
        break;
    case NameProblem::bytes:
        sentences = {
            QT_TRANSLATE_NOOP("RecipeName",
                              "The recipe’s “%1” must take at most %2 bytes of UTF-8."),
            QT_TRANSLATE_NOOP("RecipeName", "The name must take at most %1 bytes of UTF-8."),
            QT_TRANSLATE_NOOP(
                "RecipeName",
                "the recipe's name must take at most %1 bytes of UTF-8 (use --name NAME)")};
        // A limit of its own beside the character count, because one code point takes one to four
        // bytes in UTF-8.
        value = number(UploadRecipe::maxNameBytes);
        break;
    case NameProblem::notUtf8:
        sentences = {QT_TRANSLATE_NOOP("RecipeName", "The recipe’s “%1” must be UTF-8 text."),
                     QT_TRANSLATE_NOOP("RecipeName", "The name must be UTF-8 text."),
                     QT_TRANSLATE_NOOP("RecipeName",
                                       "the recipe's name must be UTF-8 text (use --name NAME)")};
        break;
    case NameProblem::controlCharacter:
        sentences = {
            QT_TRANSLATE_NOOP("RecipeName",
                              "The recipe’s “%1” must be one line without control characters."),
            QT_TRANSLATE_NOOP("RecipeName",
                              "The name must be one line without control characters."),
            QT_TRANSLATE_NOOP("RecipeName",
                              "the recipe's name must be one line without control characters (use "
                              "--name NAME)")};
        break;
    case NameProblem::directionControl:
        sentences = {QT_TRANSLATE_NOOP("RecipeName",
                                       "The recipe’s “%1” must not hold characters that change the "
                                       "text’s direction."),
                     QT_TRANSLATE_NOOP("RecipeName",
                                       "The name must not hold characters that change the text’s "
                                       "direction."),
                     QT_TRANSLATE_NOOP("RecipeName",
                                       "the recipe's name must not hold characters that change the "
                                       "text’s direction (use --name NAME)")};
        break;
    case NameProblem::markPile:
        sentences = {
            QT_TRANSLATE_NOOP("RecipeName",
                              "The recipe’s “%1” must have no more than %2 accents or other "
                              "marks on one character."),
            QT_TRANSLATE_NOOP("RecipeName",
                              "The name must have no more than %1 accents or other marks on "
                              "one character."),
            QT_TRANSLATE_NOOP("RecipeName",
                              "the recipe's name must have no more than %1 accents or other "
                              "marks on one character (use --name NAME)")};
        value = number(maxMarksInARow);
        break;
    case NameProblem::exampleName:
        // The name is looked at for this problem only. The lookup can find nothing, and then the
        // sentences below speak of the examples in general instead of showing an empty name.
        if (const UploadRecipe* example = exampleLike(name)) {
            sentences = {
                QT_TRANSLATE_NOOP("RecipeName",
                                  "The recipe’s “%1” must differ from the example “%2”."),
                QT_TRANSLATE_NOOP("RecipeName", "The name must differ from the example “%1”."),
                QT_TRANSLATE_NOOP("RecipeName",
                                  "the recipe's name must differ from the example “%1” (use --name "
                                  "NAME)")};
            // Copies the example's own spelling, which is what the reader has to avoid, not the
            // name that was entered.
            value = example->name;
        } else {
            sentences = {
                QT_TRANSLATE_NOOP("RecipeName",
                                  "The recipe’s “%1” must differ from the examples’ names."),
                QT_TRANSLATE_NOOP("RecipeName", "The name must differ from the examples’ names."),
                QT_TRANSLATE_NOOP(
                    "RecipeName",
                    "the recipe's name must differ from the examples’ names (use --name "
                    "NAME)")};
        }
        break;
    }
    switch (use) {
    case NameUse::recipeFile:
        // "name" is the field as the file spells it, so it is passed as an argument and kept out
        // of the translations. It takes %1 and moves the value to %2.
        return translatedText("RecipeName", sentences.recipeFile, {"name", value});
    case NameUse::window:
        return translatedText("RecipeName", sentences.window, {value});
    case NameUse::commandLine:
        break;
    }
    // Placed after the switch so that every path returns a text.
    return translatedText("RecipeName", sentences.commandLine, {value});
}

std::string recipeFileErrorText(const RecipeFileError& error) {
    using Kind = RecipeFileError::Kind;
    const std::string& field = error.field();
    // Fixes the context, so each case gives only its source and arguments. The literals still need
    // QT_TRANSLATE_NOOP with "RecipeFile", the context used here. Arguments may be views of
    // temporary strings such as number(…): these live until the end of the return statement, and
    // by then the result is a string of its own.
    const auto text = [](const char* source, std::initializer_list<std::string_view> args = {}) {
        return translatedText("RecipeFile", source, args);
    };
    // A lambda, so that systemError() is read only by the kinds that report a system failure. The
    // number is looked up as an errno value in the generic category.
    const auto systemText = [&error] {
        return std::generic_category().message(error.systemError());
    };
    switch (error.kind()) {
    case Kind::tooLarge:
        return text(QT_TRANSLATE_NOOP("RecipeFile", "The recipe file is larger than %1."),
                    {formatByteCount(maxRecipeFileBytes)});
    case Kind::notJson:
        return text(QT_TRANSLATE_NOOP("RecipeFile", "The recipe file isn’t valid JSON in UTF-8."));
    case Kind::notARecipe:
        return text(QT_TRANSLATE_NOOP("RecipeFile",
                                      "This isn’t a Brimly recipe: it has no “%1” version number."),
                    {field});
    case Kind::newerVersion:
        // The first number is the version found in the file, the second the newest one this
        // program reads.
        return text(QT_TRANSLATE_NOOP("RecipeFile",
                                      "This recipe file is of version %1, newer than this Brimly "
                                      "reads (%2). Update Brimly to open it."),
                    {number(error.number(0)), number(recipeFileVersion)});
    case Kind::badVersion:
        return text(QT_TRANSLATE_NOOP("RecipeFile", "“%1” must be %2."),
                    {field, number(recipeFileVersion)});
    case Kind::unknownField:
        return text(QT_TRANSLATE_NOOP("RecipeFile", "The recipe file has an unknown field “%1”."),
                    {field});
    case Kind::missingField:
        return text(QT_TRANSLATE_NOOP("RecipeFile", "The recipe file has no “%1”."), {field});
    case Kind::notText:
        // For this kind and the next, detail() is a sample value to show after "such as", inserted
        // exactly as the error supplies it.
        return text(QT_TRANSLATE_NOOP("RecipeFile", "“%1” must be text such as %2."),
                    {field, error.detail()});
    case Kind::notWholeNumber:
        return text(QT_TRANSLATE_NOOP("RecipeFile", "“%1” must be a whole number such as %2."),
                    {field, error.detail()});
    case Kind::badName:
        // Here detail() is the rejected name itself, which nameProblemText() needs to find the
        // example it resembles.
        return nameProblemText(error.nameProblem(), error.detail(), NameUse::recipeFile);
    case Kind::badLimit: {
        // The range is in KB and formatByteCount() takes bytes, so both ends are multiplied. The
        // sample "50 KB" is an argument with its quotation marks, as JSON writes a string, and so
        // reads the same in every language.
        constexpr ValueRange kb = FitSettings::targetKBRange;
        return text(
            QT_TRANSLATE_NOOP("RecipeFile", "“%1” must be a size from %2 to %3, such as %4."),
            {field, formatByteCount(kb.min * FitSettings::bytesPerKB),
             formatByteCount(kb.max * FitSettings::bytesPerKB), "\"50 KB\""});
    }
    case Kind::badMinimum:
        return text(QT_TRANSLATE_NOOP("RecipeFile", "“%1” must be a size such as %2."),
                    {field, "\"20 KB\""});
    case Kind::minimumNotBelowLimit:
        // number(0) is the limit in bytes, shown in the same form as other sizes.
        return text(QT_TRANSLATE_NOOP("RecipeFile", "“%1” must be below the limit of %2."),
                    {field, formatByteCount(error.number(0))});
    case Kind::badDpi:
        return text(QT_TRANSLATE_NOOP("RecipeFile", "“%1” must be %2–%3."),
                    {field, number(FitSettings::dpiRange.min), number(FitSettings::dpiRange.max)});
    case Kind::badFormat:
        return text(QT_TRANSLATE_NOOP("RecipeFile", "“%1” must be %2, %3 or %4."),
                    {field, "\"auto\"", "\"jpeg\"", "\"png\""});
    case Kind::notTrueOrFalse:
        // Without quotation marks, unlike the format names above, since these are JSON's bare
        // literals and not strings.
        return text(QT_TRANSLATE_NOOP("RecipeFile", "“%1” must be %2 or %3."),
                    {field, "true", "false"});
    case Kind::edgeAndExact:
        // Two fields are at odds here, so both names are given directly and field() isn't used.
        return text(QT_TRANSLATE_NOOP("RecipeFile", "A recipe has either “%1” or “%2”, not both."),
                    {"maxEdge", "exact"});
    case Kind::badMaxEdge:
        // The quoted word and the quoted sample are literal values of the file and stay
        // untranslated; the bounds between them come from the constants.
        return text(QT_TRANSLATE_NOOP("RecipeFile", "“%1” must be %2 or %3–%4 px, such as %5."),
                    {field, "\"original\"", number(FitSettings::maxEdgeRange.min),
                     number(FitSettings::maxEdgeRange.max), "\"1920 px\""});
    case Kind::badExactShape:
        return text(QT_TRANSLATE_NOOP("RecipeFile",
                                      "“%1” must be W × H in px, mm, cm or in, such as %2 or %3."),
                    {field, "\"600 × 800 px\"", "\"35 × 45 mm\""});
    case Kind::exactSidesOutOfRange:
        return text(QT_TRANSLATE_NOOP("RecipeFile", "“%1” must have %2–%3 px per side."),
                    {field, number(FitSettings::exactSideRange.min),
                     number(FitSettings::exactSideRange.max)});
    case Kind::exactNeedsDpi:
        // detail() is the unit of length the sides were given in. A length becomes pixels only
        // through a resolution: 35 mm at 300 DPI is 35 / 25.4 × 300, about 413 px.
        return text(QT_TRANSLATE_NOOP("RecipeFile", "“%1” in %2 needs a “%3” to make it pixels."),
                    {field, error.detail(), "dpi"});
    case Kind::exactLengthsOutOfRange:
        // The error's numbers are read by position: 0 and 1 are the two sides in pixels, 2 the DPI
        // they were worked out with. Whoever raises this kind has to keep that order.
        return text(QT_TRANSLATE_NOOP("RecipeFile", "“%1” makes %2 × %3 px at %4 DPI; each side "
                                                    "must be %5–%6 px."),
                    {field, number(error.number(0)), number(error.number(1)),
                     number(error.number(2)), number(FitSettings::exactSideRange.min),
                     number(FitSettings::exactSideRange.max)});
    case Kind::unmeetable:
        return text(
            QT_TRANSLATE_NOOP("RecipeFile", "The recipe file’s requirements can’t be met."));
    case Kind::cannotOpen:
        return text(QT_TRANSLATE_NOOP("RecipeFile", "The recipe file couldn’t be opened: %1."),
                    {systemText()});
    case Kind::notRegularFile:
        return text(QT_TRANSLATE_NOOP("RecipeFile", "The recipe file isn’t a regular file."));
    case Kind::cannotRead:
        return text(QT_TRANSLATE_NOOP("RecipeFile", "The recipe file couldn’t be read: %1."),
                    {systemText()});
    case Kind::cannotWrite:
        return text(QT_TRANSLATE_NOOP("RecipeFile", "The recipe file couldn’t be written: %1."),
                    {systemText()});
    // Answered by the return after the switch, which also gives the function a result for a value
    // outside the listed kinds.
    case Kind::alreadyExists:
        break;
    }
    return text(QT_TRANSLATE_NOOP("RecipeFile",
                                  "A file of that name already exists; nothing was overwritten."));
}

} // namespace brimly
