// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe_file.h"

#include <algorithm>
#include <cerrno>
#include <unordered_set>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_io.h"
#include "requirement_text.h"
#include "unicode_text.h"

namespace brimly {

namespace {

using json = nlohmann::json;

using Kind = RecipeFileError::Kind;

// Turns an upload recipe into a small JSON text and back, holding what it reads to strict rules.
// Reading runs from path to bytes to settings: loadRecipeFile gathers a bounded number of bytes,
// readRecipeFile parses them through strictJson and checks one field after another, and the first
// broken rule ends the read with a RecipeFileError. Writing goes from recipeFileText to
// saveRecipeFile. Both directions share the key names and the spelling of sizes, so a change on
// one side needs its match on the other.
[[noreturn]] void refuse(Kind kind, std::string field = {}, std::string detail = {}) {
    throw RecipeFileError(kind, std::move(field), std::move(detail));
}

// "50 KB", "20.5 KB": a byte count in KB with at most three decimals, read back exactly.
std::string kilobyteText(std::int64_t bytes) {
    std::string text = std::to_string(bytes / 1000);
    if (const std::int64_t rest = bytes % 1000; rest != 0) {
        // Adding 1000 keeps the leading zeros of the remainder: for 20050 bytes the rest is 50,
        // 1050 gives "050", and the loop below trims it to "05", so the text is "20.05 KB". The
        // rest is not zero here, so a nonzero digit stops that loop.
        std::string decimals = std::to_string(1000 + rest).substr(1);
        while (decimals.back() == '0')
            decimals.pop_back();
        text += "." + decimals;
    }
    return text + " KB";
}

// Spaces left out and the multiplication sign read as x: "35 × 45 mm" → "35x45mm".
std::string compact(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ')
            continue;
        if (text.compare(i, 2, "×") == 0) {
            out += 'x';
            // The sign takes two bytes in UTF-8; this skips the second one, and the loop's own
            // step the first.
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// The result refers into the object, which must outlive it. The key must be present, as at()
// throws the library's own exception otherwise, so callers test with contains first. The example
// travels in the refusal's detail.
const std::string& textField(const json& object, const char* key, std::string_view example) {
    const json& value = object.at(key);
    if (!value.is_string())
        refuse(Kind::notText, key, std::string(example));
    return value.get_ref<const std::string&>();
}

std::int64_t wholeField(const json& object, const char* key, std::string_view example) {
    const json& value = object.at(key);
    // The library keeps non-negative integers as unsigned, so a value above INT64_MAX has to be
    // refused before the conversion to a signed type. A number written as 300.0 is a floating one
    // to the library and is refused too.
    if (!value.is_number_integer() ||
        (value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX))
        refuse(Kind::notWholeNumber, key, std::string(example));
    return value.get<std::int64_t>();
}

// Must hold each key that recipeFileText writes; readRecipeFile refuses a file with a key that is
// not in this list.
constexpr const char* knownKeys[] = {"brimlyRecipe", "name",    "limit",
                                     "minimum",      "maxEdge", "exact",
                                     "dpi",          "format",  "keepPhotosThatFit"};

// The exact sides as a recipe names them: "600 × 600 px", "35 × 45 mm".
std::string exactSidesText(const FitSettings& s) {
    if (s.exactUnit == LengthUnit::Pixels)
        return std::to_string(s.exactWidth) + " × " + std::to_string(s.exactHeight) + " px";
    return lengthText(s.exactWidthLength) + " × " + lengthText(s.exactHeightLength) + " " +
           std::string(rawValue(s.exactUnit));
}

// The one JSON value of `bytes`, or a discarded value when they are anything else: not UTF-8
// JSON, a NUL anywhere, anything after the value, or a key repeated within an object (which a
// plain parse would let the last one win).
json strictJson(std::string_view bytes) {
    // The library's lexer takes a NUL for the end of the input, so without this test anything
    // after one would go unread.
    if (bytes.find('\0') != std::string_view::npos)
        return json(json::value_t::discarded);
    // Used as a stack that follows the nesting, so the same key may appear in two different
    // objects but not twice in one.
    std::vector<std::unordered_set<std::string>> keys; // the keys of each open object
    bool repeated = false;
    const json::parser_callback_t once = [&](int, json::parse_event_t event, json& parsed) {
        switch (event) {
        case json::parse_event_t::object_start:
            keys.emplace_back();
            break;
        case json::parse_event_t::object_end:
            if (!keys.empty())
                keys.pop_back();
            break;
        case json::parse_event_t::key:
            if (!keys.empty() && !keys.back().insert(parsed.get<std::string>()).second)
                repeated = true;
            break;
        default:
            break;
        }
        // Keeps each value; returning false would only drop one from the result and not stop the
        // parse, which is why a repeat is noted in a flag and judged afterwards.
        return true;
    };
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value,
    // the same answer the other refusals here give.
    json value = json::parse(bytes.begin(), bytes.end(), once, false);
    if (repeated)
        return json(json::value_t::discarded);
    return value;
}

} // namespace

// What the numbers mean depends on the kind: the file's version for newerVersion, the limit in
// bytes for minimumNotBelowLimit, and width, height and dpi for exactLengthsOutOfRange.
RecipeFileError RecipeFileError::withNumbers(Kind kind, std::string field, std::int64_t first,
                                             std::int64_t second, std::int64_t third) {
    RecipeFileError error(kind, std::move(field));
    error.numbers_ = {first, second, third};
    return error;
}

RecipeFileError RecipeFileError::withNameProblem(std::string field, NameProblem problem,
                                                 std::string name) {
    RecipeFileError error(Kind::badName, std::move(field), std::move(name));
    error.nameProblem_ = problem;
    return error;
}

// Takes the errno value as an argument, so a caller has to save it before any further system call
// can change it.
RecipeFileError RecipeFileError::withSystemError(Kind kind, int error) {
    RecipeFileError refusal(kind);
    refusal.systemError_ = error;
    return refusal;
}

const char* RecipeFileError::what() const noexcept {
    // A string_view need not end in a NUL, but caseName returns string literals only, so data() is
    // a proper C string with static lifetime.
    return caseName(kind_).data();
}

std::string_view caseName(RecipeFileError::Kind kind) noexcept {
    // Without a default label, a compiler that warns about unhandled enumerators can point at a
    // kind added later. A value outside the enumeration falls through to "internal".
    switch (kind) {
    case Kind::tooLarge:
        return "tooLarge";
    case Kind::notJson:
        return "notJson";
    case Kind::notARecipe:
        return "notARecipe";
    case Kind::newerVersion:
        return "newerVersion";
    case Kind::badVersion:
        return "badVersion";
    case Kind::unknownField:
        return "unknownField";
    case Kind::missingField:
        return "missingField";
    case Kind::notText:
        return "notText";
    case Kind::notWholeNumber:
        return "notWholeNumber";
    case Kind::badName:
        return "badName";
    case Kind::badLimit:
        return "badLimit";
    case Kind::badMinimum:
        return "badMinimum";
    case Kind::minimumNotBelowLimit:
        return "minimumNotBelowLimit";
    case Kind::badDpi:
        return "badDpi";
    case Kind::badFormat:
        return "badFormat";
    case Kind::notTrueOrFalse:
        return "notTrueOrFalse";
    case Kind::edgeAndExact:
        return "edgeAndExact";
    case Kind::badMaxEdge:
        return "badMaxEdge";
    case Kind::badExactShape:
        return "badExactShape";
    case Kind::exactSidesOutOfRange:
        return "exactSidesOutOfRange";
    case Kind::exactNeedsDpi:
        return "exactNeedsDpi";
    case Kind::exactLengthsOutOfRange:
        return "exactLengthsOutOfRange";
    case Kind::unmeetable:
        return "unmeetable";
    case Kind::cannotOpen:
        return "cannotOpen";
    case Kind::notRegularFile:
        return "notRegularFile";
    case Kind::cannotRead:
        return "cannotRead";
    case Kind::cannotWrite:
        return "cannotWrite";
    case Kind::alreadyExists:
        return "alreadyExists";
    }
    return "internal";
}

// Fields at their zero or false setting are left out, and the reader then keeps what
// FitSettings::defaults() gives for them.
std::string recipeFileText(const UploadRecipe& recipe) {
    const FitSettings& s = recipe.settings;
    // Keys in the order a person reads them.
    std::string text = "{\n";
    const auto line = [&text](const char* key, const json& value, bool last = false) {
        // dump quotes and escapes the text, so a quotation mark in a recipe name cannot end its
        // string early. The last entry must go without a comma, or strictJson would reject the
        // file.
        text += "  " + json(key).dump() + ": " + value.dump() + (last ? "\n" : ",\n");
    };
    line("brimlyRecipe", recipeFileVersion);
    line("name", recipe.name);
    line("limit", kilobyteText(s.targetBytes));
    if (s.minBytes != 0)
        line("minimum", kilobyteText(s.minBytes));
    // One of the two keys is written, not both, because the reader refuses a file that has both.
    // The maxEdge of an exact recipe is therefore not kept, and sameRules ignores it for such
    // recipes.
    if (s.isExact()) {
        line("exact", exactSidesText(s));
    } else {
        line("maxEdge",
             s.maxEdge == 0 ? std::string("original") : std::to_string(s.maxEdge) + " px");
    }
    if (s.dpi != 0)
        line("dpi", s.dpi);
    // This is the last entry unless keepPhotosThatFit follows, so the same flag decides both the
    // comma here and the line below.
    line("format", std::string(rawValue(s.outputFormat)), !s.reencode);
    if (s.reencode)
        line("keepPhotosThatFit", false, true);
    return text + "}\n";
}

UploadRecipe readRecipeFile(std::string_view bytes) {
    // Checked before parsing, so that the parser works on a bounded text.
    if (std::int64_t(bytes.size()) > maxRecipeFileBytes)
        refuse(Kind::tooLarge);
    const json file = strictJson(bytes);
    if (file.is_discarded())
        refuse(Kind::notJson);
    if (!file.is_object() || !file.contains("brimlyRecipe"))
        refuse(Kind::notARecipe, "brimlyRecipe");
    // The version is judged before the other keys: a file from a later format with new fields is
    // then reported as newer and not as having an unknown field.
    const std::int64_t version = wholeField(file, "brimlyRecipe", "1");
    if (version > recipeFileVersion)
        throw RecipeFileError::withNumbers(Kind::newerVersion, "brimlyRecipe", version);
    if (version < 1)
        refuse(Kind::badVersion, "brimlyRecipe");
    for (const auto& [key, value] : file.items()) {
        if (std::find(std::begin(knownKeys), std::end(knownKeys), key) == std::end(knownKeys))
            refuse(Kind::unknownField, key);
    }
    for (const char* key : {"name", "limit"}) {
        if (!file.contains(key))
            refuse(Kind::missingField, key);
    }

    // A reference into the parsed file, which lives until the function returns; refuseName copies
    // from it when it throws.
    const std::string& name = textField(file, "name", "\"Exam photo\"");
    const auto refuseName = [&name](NameProblem problem) {
        throw RecipeFileError::withNameProblem("name", problem, name);
    };
    if (const auto problem = nameProblem(name))
        refuseName(*problem);

    FitSettings settings = FitSettings::defaults();
    const ValueRange kb = FitSettings::targetKBRange;
    const auto limit = parseByteSize(textField(file, "limit", "\"50 KB\""));
    // The range is given in KB and is scaled to bytes for the comparison, as "50 KB" has been
    // parsed to 50000. A run of digits too long for 64 bits arrives as the largest int64 value and
    // does not wrap round to a small one.
    if (!limit ||
        !ValueRange{kb.min * FitSettings::bytesPerKB, kb.max * FitSettings::bytesPerKB}.contains(
            *limit))
        refuse(Kind::badLimit, "limit");
    settings.targetBytes = *limit;

    if (file.contains("minimum")) {
        const auto least = parseByteSize(textField(file, "minimum", "\"20 KB\""));
        // The test is on the rounded byte count, so "0.0004 KB" is refused just as "0 KB" is.
        if (!least || *least < 1)
            refuse(Kind::badMinimum, "minimum");
        if (*least >= settings.targetBytes)
            throw RecipeFileError::withNumbers(Kind::minimumNotBelowLimit, "minimum",
                                               settings.targetBytes);
        settings.minBytes = *least;
    }

    // Read before "exact", whose physical lengths need the dpi.
    if (file.contains("dpi")) {
        const std::int64_t dpi = wholeField(file, "dpi", "300");
        if (!FitSettings::dpiRange.contains(dpi))
            refuse(Kind::badDpi, "dpi");
        settings.dpi = dpi;
    }

    if (file.contains("format")) {
        const auto format = outputFormatFromRaw(textField(file, "format", "\"jpeg\""));
        if (!format)
            refuse(Kind::badFormat, "format");
        settings.outputFormat = *format;
    }

    if (file.contains("keepPhotosThatFit")) {
        const json& keep = file.at("keepPhotosThatFit");
        if (!keep.is_boolean())
            refuse(Kind::notTrueOrFalse, "keepPhotosThatFit");
        // The file states the opposite of the setting: keepPhotosThatFit false means reencode
        // true.
        settings.reencode = !keep.get<bool>();
    }

    if (file.contains("maxEdge") && file.contains("exact"))
        refuse(Kind::edgeAndExact);
    if (file.contains("maxEdge")) {
        const std::string edge = compact(textField(file, "maxEdge", "\"1920 px\""));
        std::optional<std::int64_t> pixels;
        // Zero stands for the original size, and only this word skips the range check below. "1920
        // px" is compacted to "1920px" and its first four characters are parsed; a bare "1920" has
        // no unit and is refused.
        if (edge == "original")
            pixels = 0;
        else if (edge.size() > 2 && edge.compare(edge.size() - 2, 2, "px") == 0)
            pixels = parseCount(std::string_view(edge).substr(0, edge.size() - 2));
        if (!pixels || (edge != "original" && !FitSettings::maxEdgeRange.contains(*pixels)))
            refuse(Kind::badMaxEdge, "maxEdge");
        settings.maxEdge = *pixels;
    }
    if (file.contains("exact")) {
        const std::string exact = compact(textField(file, "exact", "\"35 × 45 mm\""));
        const ValueRange sides = FitSettings::exactSideRange;
        // The ending chooses the reading: "600x600px" holds pixel counts, and other endings are
        // tried as physical lengths.
        if (exact.size() > 2 && exact.compare(exact.size() - 2, 2, "px") == 0) {
            const auto size = parseDimensions(std::string_view(exact).substr(0, exact.size() - 2));
            if (!size)
                refuse(Kind::badExactShape, "exact");
            if (!sides.contains(size->first) || !sides.contains(size->second))
                refuse(Kind::exactSidesOutOfRange, "exact");
            settings.exactWidth = size->first;
            settings.exactHeight = size->second;
        } else {
            const auto lengths = parseLengths(exact);
            // parseLengths accepts a zero side, as in "0x45mm", so that case is turned away here.
            if (!lengths || lengths->width <= 0 || lengths->height <= 0)
                refuse(Kind::badExactShape, "exact");
            if (settings.dpi == 0)
                refuse(Kind::exactNeedsDpi, "exact", std::string(rawValue(lengths->unit)));
            settings.setExactLengths(lengths->unit, lengths->width, lengths->height);
            // The pixel sides that follow from the lengths are held to the same range as sides
            // given in pixels. The refusal carries them with the dpi, so that a message can show
            // how the lengths worked out.
            if (!sides.contains(settings.exactWidth) || !sides.contains(settings.exactHeight))
                throw RecipeFileError::withNumbers(Kind::exactLengthsOutOfRange, "exact",
                                                   settings.exactWidth, settings.exactHeight,
                                                   settings.dpi);
        }
    }

    // The name was checked alone above. This second check compares it with the examples and needs
    // the finished settings, so it has to come after all the fields.
    if (const auto problem = newNameProblem(name, settings))
        refuseName(*problem);
    // The file carries no id, so reading the same file twice gives two recipes with different ids.
    UploadRecipe recipe(Uuid::random(), name, settings);
    if (!recipe.isValid()) // every rule was checked above; this keeps the promise regardless
        refuse(Kind::unmeetable);
    return recipe;
}

UploadRecipe loadRecipeFile(const std::filesystem::path& path) {
    // Without waiting: a pipe or a device of that name is opened at once and then refused.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        throw RecipeFileError::withSystemError(Kind::cannotOpen, errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        refuse(Kind::notRegularFile);
    }
    std::string bytes;
    char buffer[8192];
    // Stops once the limit is passed, at most one buffer beyond it, and readRecipeFile then
    // refuses the surplus as tooLarge. The size from fstat is not relied on, since a file can grow
    // while it is read.
    while (std::int64_t(bytes.size()) <= maxRecipeFileBytes) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // Saved first because close may set errno itself.
            const int error = errno;
            ::close(fd);
            throw RecipeFileError::withSystemError(Kind::cannotRead, error);
        }
        if (got == 0)
            break;
        bytes.append(buffer, std::size_t(got));
    }
    ::close(fd);
    return readRecipeFile(bytes);
}

// With replace, the text goes to a neighbouring ".part" file that is renamed over the path at the
// end, so a failed write leaves the old file as it was. Without it, the path is created directly
// and must not exist yet.
void saveRecipeFile(const UploadRecipe& recipe, const std::filesystem::path& path, bool replace) {
    const std::string text = recipeFileText(recipe);
    const auto fail = [&](int error) {
        throw RecipeFileError::withSystemError(Kind::cannotWrite, error);
    };
    std::filesystem::path target = path;
    if (replace)
        target += ".part";
    // O_EXCL makes creation fail when the name is taken. For a ".part" file already there, that is
    // reported as cannotWrite with EEXIST, and the file is left alone.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST && !replace)
            refuse(Kind::alreadyExists);
        fail(errno);
    }
    int error = writeAll(fd, text.data(), text.size());
    // The data is flushed before the rename, so that the name does not come to stand for content
    // that is not yet on disk. Each later step keeps the first error.
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && replace && ::rename(target.c_str(), path.c_str()) != 0)
        error = errno;
    // Reached only after this call created the target, so the unlink does not remove a file that
    // was there before.
    if (error != 0) {
        ::unlink(target.c_str());
        fail(error);
    }
}

bool isRecipeFileName(std::string_view fileName) {
    const std::string suffix = "." + std::string(recipeFileExtension);
    // An equal length is refused too: a name needs at least one character before the suffix.
    if (fileName.size() <= suffix.size())
        return false;
    const std::string_view end = fileName.substr(fileName.size() - suffix.size());
    return equalsIgnoringCase(end, suffix);
}

} // namespace brimly
