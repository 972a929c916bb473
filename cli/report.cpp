// SPDX-License-Identifier: GPL-3.0-or-later
#include "report.h"

#include "core_text.h"
#include "failure_text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

namespace brimly::cli {

// The encoded data is only measured here, not kept: its size becomes `bytes`. The size limit is
// stored beside the finished message because textLine() composes its own message whenever
// `limitBytes` is above 0. `minBytes`, `dpi`, `dryRun` and `quality` keep their defaults.
Outcome exportedOutcome(std::string source, const FitResult& result, std::filesystem::path output,
                        const FitSettings& settings) {
    Outcome outcome;
    outcome.source = std::move(source);
    outcome.ok = true;
    outcome.output = std::move(output);
    outcome.width = result.width;
    outcome.height = result.height;
    outcome.extension = result.fileExtension;
    outcome.bytes = static_cast<std::int64_t>(result.data.size());
    outcome.originalBytes = result.originalBytes;
    outcome.limitBytes = settings.targetBytes;
    outcome.kept = result.kept;
    outcome.message = verifiedText(result.width, result.height, result.fileExtension,
                                   settings.targetBytes, result.kept);
    return outcome;
}

// Must run while an exception is being handled, since it is examined twice: currentFailure()
// supplies the name and message, then a rethrow picks out a FitError for its best size.
Outcome failureOutcome(std::string source) {
    FailureText failure = currentFailure();
    Outcome outcome =
        refusal(std::move(source), std::move(failure.caseName), std::move(failure.message));
    try {
        // Rethrows the exception already being handled, to sort it by type; with none active, this
        // would end the process through std::terminate. Both handlers below absorb it, so other
        // exception types simply leave the three numbers at 0.
        throw;
    } catch (const FitError& error) {
        outcome.bestBytes = error.bestBytes();
        outcome.width = error.bestWidth();
        outcome.height = error.bestHeight();
    } catch (...) {
    }
    return outcome;
}

Outcome unreadableFile(std::string source, std::error_code code) {
    return refusal(std::move(source), "io",
                   translate("brimly-fit", "Couldn’t read this file: %1")
                       .arg(QString::fromStdString(code.message()))
                       .toStdString());
}

Outcome skippedLine(std::string source, std::string error, std::string message) {
    Outcome outcome = refusal(std::move(source), std::move(error), std::move(message));
    // `ok` stays false as for a refusal, so this flag is what tells the two apart. jsonLine() does
    // not print it.
    outcome.skipped = true;
    return outcome;
}

// Leaves `ok` false and the sizes 0, which makes jsonLine() print null for output and extension.
Outcome refusal(std::string source, std::string error, std::string message) {
    Outcome outcome;
    outcome.source = std::move(source);
    outcome.error = std::move(error);
    outcome.message = std::move(message);
    return outcome;
}

Outcome cancelledOutcome(std::string source) {
    Outcome outcome;
    outcome.source = std::move(source);
    outcome.error = "cancelled";
    outcome.message = cancelledText();
    return outcome;
}

namespace {

// The length of the UTF-8 sequence at the start of `text`, or 0 when it is not one.
std::size_t sequenceLength(std::string_view text) {
    // `text` must not be empty, as its first byte is read unchecked; both callers loop only while
    // bytes remain.
    const auto c = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    // The range allowed for the second byte. Some lead bytes narrow it below; later bytes always
    // use 0x80–0xBF.
    unsigned char low = 0x80, high = 0xBF;
    if (c < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII characters.
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        // After 0xE0 a second byte under 0xA0 would be an overlong form; after 0xED one above 0x9F
        // would encode a surrogate (U+D800 and up).
        low = c == 0xE0 ? 0xA0 : 0x80;
        high = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        // The same for four bytes: 0xF0 needs at least 0x90 to avoid overlong forms, and 0xF4 at
        // most 0x8F to stay within U+10FFFF.
        low = c == 0xF0 ? 0x90 : 0x80;
        high = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(text[k]);
        if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

// C0 controls, DEL and the C1 controls (U+0080–U+009F, two bytes in UTF-8).
bool isControl(std::string_view sequence) {
    const auto c = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1)
        return c < 0x20 || c == 0x7F;
    // Expects a sequence that sequenceLength() accepted, so the second byte is at least 0x80. C2
    // 9F is the last control; C2 A0, the no-break space, is not one.
    return sequence.size() == 2 && c == 0xC2 && static_cast<unsigned char>(sequence[1]) < 0xA0;
}

bool needsEscape(std::string_view text, bool controls) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = sequenceLength(text.substr(i));
        // The zero test comes first: it keeps isControl() from reading an empty view, and
        // returning here means `i` always advances.
        if (length == 0 || (controls && isControl(text.substr(i, length))))
            return true;
        i += length;
    }
    return false;
}

std::string hexByte(unsigned char byte) {
    static constexpr char digits[] = "0123456789ABCDEF";
    return std::string("\\x") + digits[byte >> 4] + digits[byte & 0xF];
}

} // namespace

std::string notAFileText() {
    return translate("brimly-fit", "This isn’t a regular file, so it can’t be read as an image.")
        .toStdString();
}

// Escaping applies to the whole text or not at all. With `controls`, a\b followed by a newline
// becomes a\\b\x0A, while a\b alone keeps its single backslash.
std::string escapedText(std::string_view text, bool controls) {
    if (!needsEscape(text, controls))
        return std::string(text);
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = sequenceLength(text.substr(i));
        if (length == 0) {
            out += hexByte(static_cast<unsigned char>(text[i]));
            // Moves on by one byte only, so that valid text after a broken sequence survives: E2
            // 82 41 gives \xE2\x82A.
            ++i;
            continue;
        }
        const std::string_view sequence = text.substr(i, length);
        if (controls && isControl(sequence)) {
            // A C1 control has two bytes and each gets its own escape: U+0085 becomes \xC2\x85.
            for (char byte : sequence)
                out += hexByte(static_cast<unsigned char>(byte));
        } else if (sequence == "\\") {
            out += "\\\\";
        } else {
            out += sequence;
        }
        i += length;
    }
    return out;
}

std::string textLine(const Outcome& outcome) {
    std::string message = outcome.message;
    // A saved copy with a limit gets a message built from its real byte count; otherwise the
    // stored message is used.
    if (outcome.ok && outcome.limitBytes > 0)
        message = savedCopyText(outcome.width, outcome.height, outcome.extension, outcome.bytes,
                                outcome.limitBytes, outcome.kept, outcome.dryRun, outcome.quality);
    // Composed from bytes: the names need not be UTF-8.
    std::string line = escapedText(outcome.source, true) + ": " + escapedText(message, true);
    if (outcome.ok)
        line += " → " + escapedText(outcome.output.string(), true);
    return line;
}

std::string jsonLine(const Outcome& outcome) {
    // Decided once for both names, because the single `escaped` key speaks for both. The output
    // counts only when `ok`, as it is printed as null otherwise.
    const bool escaped = needsEscape(outcome.source, false) ||
                         (outcome.ok && needsEscape(outcome.output.string(), false));
    const auto shown = [escaped](const std::string& text) {
        if (!escaped)
            return text;
        // Once escaped, backslashes are doubled in both fields alike.
        std::string out = escapedText(text, false);
        // Unchanged text had nothing to escape itself, but the other field did. An output a\b
        // beside a source with a stray FF byte must still become a\\b, or a reader undoing the
        // escapes would misread it.
        if (out == text) {
            out.clear();
            for (char c : text)
                out += c == '\\' ? std::string("\\\\") : std::string(1, c);
        }
        return out;
    };
    // The ordered type prints keys in the order they are assigned, so moving these lines changes
    // the output.
    nlohmann::ordered_json object;
    object["source"] = shown(outcome.source);
    object["ok"] = outcome.ok;
    object["output"] =
        outcome.ok ? nlohmann::ordered_json(shown(outcome.output.string())) : nullptr;
    object["width"] = outcome.width;
    object["height"] = outcome.height;
    object["extension"] = outcome.ok ? nlohmann::ordered_json(outcome.extension) : nullptr;
    object["bytes"] = outcome.bytes;
    object["originalBytes"] = outcome.originalBytes;
    object["error"] = outcome.ok ? nullptr : nlohmann::ordered_json(outcome.error);
    object["message"] = outcome.message;
    object["kept"] = outcome.kept;
    // From here on a key appears only when it has something to say; 0 stands for absent.
    if (outcome.bestBytes != 0)
        object["bestBytes"] = outcome.bestBytes;
    if (outcome.minBytes != 0)
        object["minBytes"] = outcome.minBytes;
    if (outcome.dpi != 0)
        object["dpi"] = outcome.dpi;
    if (outcome.dryRun) {
        object["dryRun"] = true;
        if (outcome.quality > 0)
            object["quality"] = outcome.quality;
    }
    if (escaped)
        object["escaped"] = true;
    // Indent -1 keeps the object on one line, and UTF-8 is written as it is. `message` is not
    // passed through shown(), so invalid bytes in it become U+FFFD here instead of making dump()
    // throw.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace brimly::cli
