// SPDX-License-Identifier: GPL-3.0-or-later
#include "unicode_text.h"

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

namespace brimly {

namespace {

// Measures, cuts, trims, checks and compares UTF-8 text with ICU. Counting, cutting and comparing
// first convert to UTF-16, where malformed bytes become U+FFFD, so bad input still yields an
// answer. Trimming and the line check walk the original bytes instead: one has to return them
// unaltered, the other has to notice malformed ones. Calls share no state of their own, and
// lengths are narrowed to int32_t, ICU's index type.
icu::UnicodeString fromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string toUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// The iterator keeps a reference to `text` rather than a copy, so the caller's string must outlive
// it unchanged. The root locale keeps the boundaries independent of the user's language. Null when
// ICU cannot supply its rules.
std::unique_ptr<icu::BreakIterator> characterBreaks(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !breaks)
        return nullptr;
    breaks->setText(text);
    return breaks;
}

} // namespace

std::size_t graphemeCount(std::string_view text) {
    const auto unicode = fromUtf8(text);
    auto breaks = characterBreaks(unicode);
    // Without boundary rules the count falls back to code points: "e" followed by U+0301 then
    // counts as 2 instead of 1.
    if (!breaks)
        return static_cast<std::size_t>(unicode.countChar32());
    std::size_t count = 0;
    breaks->first();
    while (breaks->next() != icu::BreakIterator::DONE)
        ++count;
    return count;
}

std::string graphemePrefix(std::string_view text, std::size_t count) {
    const auto unicode = fromUtf8(text);
    auto breaks = characterBreaks(unicode);
    if (!breaks)
        return toUtf8(
            unicode.tempSubString(0, unicode.moveIndex32(0, static_cast<int32_t>(count))));
    int32_t end = breaks->first();
    for (std::size_t i = 0; i < count; ++i) {
        const int32_t next = breaks->next();
        // A `count` beyond the last cluster ends here with `end` at the end of the text, so the
        // whole text comes back; a `count` of 0 leaves `end` at 0.
        if (next == icu::BreakIterator::DONE)
            break;
        end = next;
    }
    return toUtf8(unicode.tempSubString(0, end));
}

std::string trimmedWhitespace(std::string_view text) {
    // Walk code points from both ends on the UTF-8 bytes so the kept middle stays byte-identical.
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t start = 0;
    while (start < length) {
        int32_t next = start;
        UChar32 c;
        U8_NEXT(bytes, next, length, c);
        // A malformed byte gives a negative `c`; it ends the trimming and is kept.
        if (c < 0 || !u_isUWhiteSpace(c))
            break;
        start = next;
    }
    int32_t end = length;
    // Stopping at `start` matters for text that is all white space: `start` is then already
    // `length`, and the result is empty.
    while (end > start) {
        int32_t previous = end;
        UChar32 c;
        U8_PREV(bytes, start, previous, c);
        if (c < 0 || !u_isUWhiteSpace(c))
            break;
        end = previous;
    }
    return std::string(
        text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Full folding makes "ß" equal "ss". Nothing is normalised, so a precomposed é differs from e
    // with a combining accent.
    return fromUtf8(a).caseCompare(fromUtf8(b), U_FOLD_CASE_DEFAULT) == 0;
}

// Returns the first fault in text order; blank is decided only after the whole text has passed the
// other tests, and covers empty text.
TextFault lineFault(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    bool visible = false;
    int marks = 0;
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        if (c < 0)
            return TextFault::notUtf8;
        const auto type = u_charType(c);
        if (type == U_CONTROL_CHAR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR)
            return TextFault::controlCharacter;
        // These are format characters by category, so the test above lets them through.
        if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069))
            return TextFault::directionControl;
        // Any other character resets the run: 30 marks in a row pass, the 31st is a fault.
        marks = (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0 ? marks + 1 : 0;
        if (marks > maxMarksInARow)
            return TextFault::markPile;
        visible = visible || (!u_isUWhiteSpace(c) &&
                              !u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT));
    }
    return visible ? TextFault::none : TextFault::blank;
}

namespace {

// The form two texts are compared in by readsAlike(); empty when it cannot be made.
std::string likeness(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* fold = icu::Normalizer2::getNFKCCasefoldInstance(status);
    if (U_FAILURE(status))
        return {};
    const icu::UnicodeString folded = fold->normalize(fromUtf8(text), status);
    if (U_FAILURE(status))
        return {};
    icu::UnicodeString spaced;
    bool space = false;
    for (int32_t i = 0; i < folded.length();) {
        const UChar32 c = folded.char32At(i);
        i += U16_LENGTH(c);
        if (u_isUWhiteSpace(c)) {
            // A space is only remembered here and written before the next visible character, so "
            // a  b " becomes "a b" with nothing at either end.
            space = !spaced.isEmpty();
            continue;
        }
        if (space)
            spaced.append(u' ');
        space = false;
        spaced.append(c);
    }
    std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker(uspoof_open(&status),
                                                                    uspoof_close);
    if (U_FAILURE(status))
        return toUtf8(spaced);
    icu::UnicodeString skeleton;
    // The skeleton maps look-alikes such as Cyrillic а and Latin a to one form but does not fold
    // case, which is why folding comes first.
    uspoof_getSkeletonUnicodeString(checker.get(), 0, spaced, skeleton, &status);
    return U_FAILURE(status) ? toUtf8(spaced) : toUtf8(skeleton);
}

} // namespace

bool readsAlike(std::string_view a, std::string_view b) {
    return likeness(a) == likeness(b);
}

} // namespace brimly
