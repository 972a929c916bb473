// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "core_text.h"
#include "error_text.h"
#include "export_naming.h"
#include "report.h"

namespace brimly::cli {
namespace {

// The outcome of a failure thrown as `exception`, as a run reports it.
template <typename E> Outcome failing(std::string source, const E& exception) {
    // The exception is thrown and caught here because failureOutcome receives only the source name
    // and has to find the error in the exception being handled. The call must therefore stay
    // inside the catch block. Taking E as a template parameter keeps the static type of the
    // argument, so a FitError is thrown as a FitError.
    try {
        throw exception;
    } catch (...) {
        return failureOutcome(std::move(source));
    }
}

// The window's text for the same failure.
template <typename E> std::string windowText(const E& exception) {
    // currentErrorText takes no argument either, so it also depends on being called while the
    // exception is being handled.
    try {
        throw exception;
    } catch (...) {
        return currentErrorText().toStdString();
    }
}

// Builds a fit result without encoding anything. The data is `bytes` zeros, as the reports use its
// size and not its content, and `kept` stays at its default, which the JSON test expects to be
// false.
FitResult result(std::int64_t width, std::int64_t height, std::string extension, std::size_t bytes,
                 std::int64_t originalBytes) {
    FitResult r;
    r.width = width;
    r.height = height;
    r.fileExtension = std::move(extension);
    r.data.assign(bytes, 0);
    r.originalBytes = originalBytes;
    return r;
}

TEST(Report, VerifiedText) {
    // Units are decimal, so 500'000 bytes read as 500 KB and 1'500'000 as 1.5 MB. Whole values
    // carry no decimals, and in the last case the one byte above 10'000 is rounded away.
    EXPECT_EQ(verifiedText(1600, 1067, "jpg", 500'000), "Verified · 1600 × 1067 · JPG · ≤ 500 KB");
    EXPECT_EQ(verifiedText(1080, 1080, "png", 2'000'000), "Verified · 1080 × 1080 · PNG · ≤ 2 MB");
    EXPECT_EQ(verifiedText(1600, 900, "jpg", 1'500'000), "Verified · 1600 × 900 · JPG · ≤ 1.5 MB");
    EXPECT_EQ(verifiedText(64, 64, "png", 10'001), "Verified · 64 × 64 · PNG · ≤ 10 KB");
}

TEST(Report, TextLines) {
    const FitSettings settings(500'000, 2560, OutputFormat::Auto, 0, 0);
    // The text line puts the real size beside the limit: 480'000 bytes of data against the 500'000
    // in the settings gives "480 KB ≤ 500 KB". The original's 4'000'000 bytes do not appear.
    EXPECT_EQ(
        textLine(exportedOutcome("in/beach.jpg", result(1600, 1067, "jpg", 480'000, 4'000'000),
                                 "out/beach-brimly.jpg", settings)),
        "in/beach.jpg: Verified · 1600 × 1067 · JPG · 480 KB ≤ 500 KB → out/beach-brimly.jpg");
    EXPECT_EQ(
        textLine(failing("anim.gif", FitError(FitError::Kind::multipleFrames))),
        "anim.gif: Animated and multi-page images aren’t supported. Export a single frame first.");
    // The expected words are the system's own text for the error code, without any prefix, so this
    // line depends on the platform's wording.
    EXPECT_EQ(textLine(failing(
                  "a.jpg", std::system_error(std::make_error_code(std::errc::permission_denied)))),
              "a.jpg: Permission denied");
    EXPECT_EQ(textLine(cancelledOutcome("a.jpg")), "a.jpg: Cancelled");
}

TEST(Report, JsonObjectsHaveExactlyTheKeysInOrder) {
    const std::vector<std::string> keys = {"source", "ok",        "output", "width",
                                           "height", "extension", "bytes",  "originalBytes",
                                           "error",  "message",   "kept"};
    // Checks the shape shared by successes and failures, then hands the object back for its values
    // to be checked. ordered_json matters here: the plain json type sorts its keys, which would
    // hide a change in their order.
    const auto parse = [&](const Outcome& outcome) {
        const std::string line = jsonLine(outcome);
        EXPECT_EQ(line.find('\n'), std::string::npos);
        const auto object = nlohmann::ordered_json::parse(line);
        std::vector<std::string> seen;
        for (const auto& item : object.items())
            seen.push_back(item.key());
        EXPECT_EQ(seen, keys);
        return object;
    };

    const FitSettings settings(2'000'000, 0, OutputFormat::Png, 1080, 1080);
    const auto saved =
        parse(exportedOutcome("shots/a.png", result(1080, 1080, "png", 1'234'567, 9'000'000),
                              "out/a-brimly.png", settings));
    EXPECT_EQ(saved["source"], "shots/a.png");
    EXPECT_EQ(saved["ok"], true);
    EXPECT_EQ(saved["output"], "out/a-brimly.png");
    EXPECT_EQ(saved["width"], 1080);
    EXPECT_EQ(saved["height"], 1080);
    EXPECT_EQ(saved["extension"], "png");
    EXPECT_EQ(saved["bytes"], 1'234'567);
    EXPECT_EQ(saved["originalBytes"], 9'000'000);
    EXPECT_TRUE(saved["error"].is_null());
    // Unlike the text line, the JSON message names only the limit. The exact size is in "bytes",
    // so 1'234'567 is not repeated in rounded form.
    EXPECT_EQ(saved["message"], "Verified · 1080 × 1080 · PNG · ≤ 2 MB");
    EXPECT_EQ(saved["kept"], false);
    // Setting `kept` alone must change both the flag and the message, which gains "Original kept"
    // after "Verified".
    FitResult original = result(1080, 1080, "jpg", 1'234'567, 1'300'000);
    original.kept = true;
    const auto kept = parse(exportedOutcome("shots/b.jpg", original, "out/b-brimly.jpg",
                                            FitSettings(2'000'000, 0, OutputFormat::Auto, 0, 0)));
    EXPECT_EQ(kept["kept"], true);
    EXPECT_EQ(kept["message"], "Verified · Original kept · 1080 × 1080 · JPG · ≤ 2 MB");

    // A FitError reports the name of its kind, a system error reports "io" and a cancelled run
    // reports "cancelled". The message is the readable text that goes with it.
    const struct {
        Outcome outcome;
        const char* error;
        std::string message;
    } failures[] = {
        {failing("small.jpg", FitError(FitError::Kind::sourceTooSmall)), "sourceTooSmall",
         std::string(errorDescription(FitError::Kind::sourceTooSmall))},
        {failing("a.jpg", std::system_error(std::make_error_code(std::errc::no_space_on_device))),
         "io", "No space left on device"},
        {cancelledOutcome("b.jpg"), "cancelled", "Cancelled"},
    };
    for (const auto& f : failures) {
        const auto object = parse(f.outcome);
        EXPECT_EQ(object["ok"], false);
        EXPECT_TRUE(object["output"].is_null());
        EXPECT_TRUE(object["extension"].is_null());
        // Numbers stay integer 0 on failure while output and extension become null. The type is
        // checked separately because json compares 0 and 0.0 as equal, so the value check alone
        // would let a floating-point zero through.
        for (const char* number : {"width", "height", "bytes", "originalBytes"}) {
            EXPECT_TRUE(object[number].is_number_integer()) << number;
            EXPECT_EQ(object[number], 0) << number;
        }
        EXPECT_EQ(object["error"], f.error);
        EXPECT_EQ(object["message"], f.message);
        EXPECT_EQ(object["kept"], false);
    }
}

// Linux file names are bytes. A name that is not UTF-8 or holds control characters is shown
// escaped, so that a text line is one line and a JSON line leads back to the file.
TEST(Report, NamesThatAreNotTextAreEscapedAndCanBeReadBack) {
    // Text lines escape control characters as well as bad bytes, while JSON escapes a name only if
    // it is not valid UTF-8, since a JSON string can carry a newline or ESC itself. Once a name
    // holds bad bytes its backslashes are doubled, so that `\xFF` made from a byte differs from
    // the same four characters in a name. A backslash in a valid name stays single.
    const struct {
        const char* what;
        std::string name;
        std::string text; // as a text line shows it
        std::string json; // as a JSON line's source holds it
        // Whether the JSON object has the extra "escaped" key. It is absent for names shown
        // unchanged, which is why the exact key list in the test above does not hold it.
        bool escaped;
    } cases[] = {
        {"plain", "beach.jpg", "beach.jpg", "beach.jpg", false},
        {"Latin-1", "caf\xe9.jpg", "caf\\xE9.jpg", "caf\\xE9.jpg", true},
        {"a backslash beside bad bytes", "a\\b\xff.jpg", "a\\\\b\\xFF.jpg", "a\\\\b\\xFF.jpg",
         true},
        {"a backslash alone", "a\\b.jpg", "a\\b.jpg", "a\\b.jpg", false},
        {"a newline and ESC", "two\nlines\x1b[31m.jpg", "two\\x0Alines\\x1B[31m.jpg",
         "two\nlines\x1b[31m.jpg", false},
        {"a C1 control", "x\xC2\x9B.jpg", "x\\xC2\\x9B.jpg", "x\xC2\x9B.jpg", false},
        {"a cut-off sequence", "photo\xE2\x82.jpg", "photo\\xE2\\x82.jpg", "photo\\xE2\\x82.jpg",
         true},
        {"valid text stays", "café – 📷.jpg", "café – 📷.jpg", "café – 📷.jpg", false},
    };
    const FitSettings settings(500'000, 2560, OutputFormat::Auto, 0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string line = textLine(cancelledOutcome(c.name));
        EXPECT_EQ(line, c.text + ": Cancelled");
        EXPECT_EQ(line.find('\n'), std::string::npos);
        // The name goes in as both source and output, so both fields must follow the same rule.
        // Parsing is a check in itself: the parser rejects a string that is not valid UTF-8, so a
        // raw bad byte in the line would throw here.
        const auto object = nlohmann::json::parse(jsonLine(exportedOutcome(
            c.name, result(100, 100, "jpg", 1000, 2000), "out/" + c.name, settings)));
        EXPECT_EQ(object["source"], c.json);
        EXPECT_EQ(object["output"], "out/" + c.json);
        EXPECT_EQ(object.contains("escaped"), c.escaped);
    }
}

// Every kind of failure reads the same in the window and on the command line.
TEST(Report, FailuresReadAlikeInTheWindowAndOnTheCommandLine) {
    namespace fs = std::filesystem;
    const auto noSpace = std::make_error_code(std::errc::no_space_on_device);
    const ExportError notSaved("/home/me/upload", noSpace);
    // Its what() would also carry "walk" and the path, but the expected message below is only the
    // error code's text. ExportError differs in that its folder is part of the message.
    const fs::filesystem_error walk("walk", fs::path("/a/b"), noSpace);
    const std::runtime_error odd("something odd");
    // Throws the exception twice, once for each route, and holds both to one text, so the command
    // line and the window cannot drift apart unnoticed.
    const auto check = [](const auto& exception, const char* caseName, const std::string& text) {
        const Outcome outcome = failing("x.jpg", exception);
        EXPECT_EQ(outcome.error, caseName);
        EXPECT_EQ(outcome.message, text);
        EXPECT_EQ(windowText(exception), text);
    };
    using Kind = FitError::Kind;
    // The kinds are listed by hand, so a new one is covered only once it is added here. The
    // temporary string behind c_str() lives until the call to check returns.
    for (const Kind kind : {Kind::invalidSettings, Kind::unreadable, Kind::tooLarge,
                            Kind::multipleFrames, Kind::cannotEncode, Kind::targetUnreachable,
                            Kind::exactTargetUnreachable, Kind::sourceTooSmall,
                            Kind::verificationFailed, Kind::processingLimit, Kind::belowMinimum})
        check(FitError(kind), std::string(caseName(kind)).c_str(),
              std::string(errorDescription(kind)));
    check(notSaved, "io", "Couldn’t save into /home/me/upload: No space left on device");
    check(walk, "io", "No space left on device");
    check(std::system_error(noSpace), "io", "No space left on device");
    check(odd, "internal", "something odd");
}

} // namespace
} // namespace brimly::cli
