// SPDX-License-Identifier: GPL-3.0-or-later
#include "core_text.h"

#include "byte_count.h"
#include "requirement_text.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace brimly {

namespace {

// A number as core writes it ("1,234", "4.6") in the locale's digit grouping and decimal sign
// ("1.234", "4,6" in German); unchanged in the C locale.
QString localNumber(const std::string& number) {
    // A default-constructed QLocale follows the application's default locale and is made anew on
    // each call, so a changed default shows in the next text built.
    const QLocale locale;
    QString text;
    // The characters are mapped one at a time because comma and point can trade places: in German
    // "1,234.5" becomes "1.234,5". Two replace() passes over the whole string would change the
    // first pass's output again in the second.
    for (const char c : number) {
        if (c == '.')
            text += locale.decimalPoint();
        else if (c == ',')
            text += locale.groupSeparator();
        else
            text += QLatin1Char(c);
    }
    return text;
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

// Passes pointer and length because a string_view need not end in a NUL. Bytes that are not valid
// UTF-8 become replacement characters, so use this for display only.
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// 20000 → "20,000".
QString groupedDigits(std::int64_t value) {
    const std::string digits = std::to_string(value);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come number a multiple of three; i > 0 keeps
        // it from leading a number such as 500. For 20000 that is i = 2, with three digits left.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return QString::fromStdString(grouped);
}

QString sizeRule(std::int64_t minBytes, std::int64_t targetBytes) {
    // A minimum of zero or less means there is none, so only the upper bound is written.
    if (minBytes <= 0)
        return translate("Size", "≤ %1").arg(byteCountText(targetBytes));
    // The counts are split up here to compare their units; the finished wording still comes from
    // byteCountText(). A bare number may stand first only if the second size has the same unit.
    // Zero is left out because its text is a fixed phrase, and a negative count because its sign
    // is added by byteCountText(), not held in the number.
    const ByteCount least = byteCount(minBytes);
    const ByteCount most = byteCount(targetBytes);
    // Both in one unit: the unit is written once ("20–50 KB").
    if (least.unit == most.unit && least.unit != ByteUnit::zero && !least.negative)
        return translate("Size", "%1–%2", "sizes in one unit: the first without it")
            .arg(localNumber(least.number), byteCountText(targetBytes));
    // With different units each size keeps its own, as in "800 KB–1.5 MB".
    return translate("Size", "%1–%2").arg(byteCountText(minBytes), byteCountText(targetBytes));
}

} // namespace

// A negative n, the default, leaves a %n marker unfilled; pass a count of 0 or more to have the
// plural form chosen. Without a matching translation the source text itself comes back.
QString translate(const char* context, const char* source, const char* comment, int n) {
    return QCoreApplication::translate(context, source, comment, n);
}

std::string translatedText(const char* context, const char* source,
                           std::initializer_list<std::string_view> args) {
    // The scan can go byte by byte: in UTF-8 the percent sign and the digits are single bytes that
    // never occur inside a longer character. A translation may therefore reorder or repeat markers
    // freely.
    const std::string text = utf8(translate(context, source));
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // At the last byte n is 0, so nothing is read past the end. A byte below '0' gives a
        // negative difference that turns into a huge std::size_t and fails the range check. Only
        // one digit is read: "%10" is marker 1 followed by a 0, so nine arguments are the most
        // that can be reached.
        const std::size_t n = i + 1 < text.size() ? std::size_t(text[i + 1] - '0') : 0;
        if (text[i] == '%' && n >= 1 && n <= args.size()) {
            // The argument goes straight to the output and is not scanned again, so a folder
            // called "50%1" comes out unchanged. Chained QString::arg() calls would fill in its
            // marker.
            out += *(args.begin() + (n - 1));
            // Skips the digit; the loop's own increment then moves past the percent sign.
            ++i;
        } else {
            // A marker without an argument is kept as written: "%3" with two arguments stays "%3".
            out += text[i];
        }
    }
    return out;
}

QString byteCountText(std::int64_t bytes) {
    // byteCount() decides unit, digits and sign; the switch adds the words. Each unit has a whole
    // phrase of its own, so a translation can move the number or change the spacing.
    const ByteCount count = byteCount(bytes);
    const QString number = localNumber(count.number);
    QString text;
    switch (count.unit) {
    case ByteUnit::zero:
        // Returns at once, so neither a number nor a sign is joined to this phrase.
        return translate("Size", "Zero KB");
    case ByteUnit::bytes:
        // Takes the integer count instead of the number's text, because the translation picks
        // singular or plural from it.
        text = translate("Size", "%n byte(s)", nullptr, int(count.bytes));
        break;
    case ByteUnit::KB:
        text = translate("Size", "%1 KB").arg(number);
        break;
    case ByteUnit::MB:
        text = translate("Size", "%1 MB").arg(number);
        break;
    case ByteUnit::GB:
        text = translate("Size", "%1 GB").arg(number);
        break;
    case ByteUnit::TB:
        text = translate("Size", "%1 TB").arg(number);
        break;
    case ByteUnit::PB:
        text = translate("Size", "%1 PB").arg(number);
        break;
    case ByteUnit::EB:
        text = translate("Size", "%1 EB").arg(number);
        break;
    }
    // The sign is put before the finished phrase, which spares the translations a negative form.
    return count.negative ? u'-' + text : text;
}

std::string formatByteCount(std::int64_t bytes) {
    return utf8(byteCountText(bytes));
}

std::string errorDescription(FitError::Kind kind) {
    using K = FitError::Kind;
    // The cases only pick a source text, and the one translate() call at the end looks it up.
    // QT_TRANSLATE_NOOP marks each literal for lupdate, which can't follow a variable; its context
    // has to match the "FitError" of that call.
    const char* text = nullptr;
    switch (kind) {
    // Returns from inside the switch because its six markers need values. They come from the
    // ranges in FitSettings, so the message follows a change of those constants.
    case K::invalidSettings: {
        constexpr ValueRange kb = FitSettings::targetKBRange;
        constexpr ValueRange edge = FitSettings::maxEdgeRange;
        constexpr ValueRange side = FitSettings::exactSideRange;
        return translatedText(
            "FitError",
            QT_TRANSLATE_NOOP("FitError", "Choose %1–%2 KB, a maximum edge of %3–%4 px, or exact "
                                          "dimensions of %5–%6 px per side."),
            {countText(kb.min), countText(kb.max), countText(edge.min), countText(edge.max),
             countText(side.min), countText(side.max)});
    }
    case K::unreadable:
        text = QT_TRANSLATE_NOOP("FitError",
                                 "This file isn’t a supported image, or it could not be read. Try "
                                 "a JPEG, PNG, HEIC, TIFF or BMP.");
        break;
    case K::tooLarge:
        // Both figures are part of the literal, not filled in from constants. Changing one also
        // changes the key under which translations are found.
        text = QT_TRANSLATE_NOOP("FitError",
                                 "This image exceeds the safety limit of 100 megapixels or 250 MB. "
                                 "Resize a copy first.");
        break;
    case K::multipleFrames:
        text = QT_TRANSLATE_NOOP(
            "FitError", "Animated and multi-page images aren’t supported. Export a single frame "
                        "first.");
        break;
    case K::cannotEncode:
        text = QT_TRANSLATE_NOOP("FitError",
                                 "Brimly couldn’t encode this image. The original hasn’t changed.");
        break;
    case K::targetUnreachable:
        text = QT_TRANSLATE_NOOP(
            "FitError", "This image couldn’t fit the limit at a useful size. Try a larger limit.");
        break;
    // The wording for an error without sizes; the FitError overload names the smallest copy when
    // it knows its size.
    case K::exactTargetUnreachable:
        text = QT_TRANSLATE_NOOP("FitError",
                                 "These exact pixels won’t fit your size limit. Raise the KB "
                                 "limit, choose smaller dimensions, or try JPEG. No smaller copy "
                                 "was substituted.");
        break;
    case K::sourceTooSmall:
        text = QT_TRANSLATE_NOOP("FitError",
                                 "This image is too small for the requested crop. Choose smaller "
                                 "exact dimensions or a larger original. Brimly never enlarges "
                                 "images.");
        break;
    case K::verificationFailed:
        text = QT_TRANSLATE_NOOP("FitError",
                                 "The export didn’t pass its size, pixel or format check. No copy "
                                 "was marked ready.");
        break;
    case K::processingLimit:
        text = QT_TRANSLATE_NOOP("FitError",
                                 "This crop needs more source pixels than Brimly’s memory limit "
                                 "allows. Crop a copy in an image editor first, or choose smaller "
                                 "exact dimensions.");
        break;
    case K::belowMinimum:
        text = QT_TRANSLATE_NOOP(
            "FitError", "Even the best copy that fits the limit is smaller than the minimum size.");
        break;
    }
    // The pointer is still null for a value outside the listed kinds, which then gives an empty
    // string.
    return text ? utf8(translate("FitError", text)) : std::string();
}

std::string belowMinimumMessage(std::int64_t bestBytes, std::int64_t minBytes) {
    QString best = byteCountText(bestBytes);
    QString least = byteCountText(minBytes);
    // Compares the finished texts, not the numbers, since two different counts can round to the
    // same one. "The best copy is 20 KB; the form asks for at least 20 KB" would explain nothing,
    // so both are then written out in bytes, a minimum of 20000 as "20,000 bytes".
    if (best == least) {
        best = translate("Size", "%1 bytes", "a count of bytes with its thousands grouped")
                   .arg(groupedDigits(bestBytes));
        least = translate("Size", "%1 bytes", "a count of bytes with its thousands grouped")
                    .arg(groupedDigits(minBytes));
    }
    return utf8(translate("FitError", "The best copy is %1; the form asks for at least %2.")
                    .arg(best, least));
}

std::string errorDescription(const FitError& error) {
    using K = FitError::Kind;
    // The most specific message wins: first those with sizes, then those about damage, then the
    // kind's fixed text. hasSizes() is asked before the byte counts are read.
    if (error.hasSizes() && error.kind() == K::belowMinimum)
        return belowMinimumMessage(error.bestBytes(), error.minBytes());
    if (error.hasSizes() && error.kind() == K::exactTargetUnreachable) {
        const QString smallest = byteCountText(error.bestBytes());
        // Two whole sentences instead of one with an optional clause, so that each can be
        // translated properly. The advice to try JPEG is dropped once JPEG has been tried.
        return utf8(
            error.triedJpeg()
                ? translate("FitError", "These exact pixels won’t fit your size limit: the "
                                        "smallest copy is %1. Raise the KB limit or choose "
                                        "smaller dimensions. No smaller copy was substituted.")
                      .arg(smallest)
                : translate("FitError", "These exact pixels won’t fit your size limit: the "
                                        "smallest copy is %1. Raise the KB limit, choose smaller "
                                        "dimensions, or try JPEG. No smaller copy was "
                                        "substituted.")
                      .arg(smallest));
    }
    if (error.isDamaged()) {
        // A named format is inserted as it is, while an empty one becomes the translatable word
        // "image", giving "This image is damaged or incomplete".
        const QString format =
            error.damagedFormat().empty()
                ? translate("FitError", "image", "a damaged file of unknown format")
                : fromUtf8(error.damagedFormat());
        switch (error.missing()) {
        case FitError::Missing::lowerPart:
            return utf8(translate("FitError", "This %1 is damaged or incomplete: its lower part is "
                                              "missing. Copy or download it again.")
                            .arg(format));
        case FitError::Missing::end:
            return utf8(translate("FitError",
                                  "This %1 is damaged or incomplete: its end is missing. "
                                  "Copy or download it again.")
                            .arg(format));
        // Leaves the switch for the sentence that doesn't say which part is lost.
        case FitError::Missing::unknown:
            break;
        }
        return utf8(
            translate("FitError", "This %1 is damaged or incomplete. Copy or download it again.")
                .arg(format));
    }
    return errorDescription(error.kind());
}

std::string sizeRuleText(std::int64_t minBytes, std::int64_t targetBytes) {
    return utf8(sizeRule(minBytes, targetBytes));
}

std::string verifiedText(std::int64_t width, std::int64_t height, std::string_view extension,
                         std::int64_t limitBytes, bool kept) {
    // The other overload also reads minBytes and dpi, so here those two come from the defaults of
    // FitSettings.
    FitSettings settings;
    settings.targetBytes = limitBytes;
    return verifiedText(width, height, extension, settings, kept);
}

std::string verifiedText(std::int64_t width, std::int64_t height, std::string_view extension,
                         const FitSettings& settings, bool kept) {
    const QString format = fromUtf8(extension).toUpper();
    const QString rule = sizeRule(settings.minBytes, settings.targetBytes);
    // Pixel counts use QString::number(), which adds no grouping: 1600, not "1,600". The pattern
    // is chosen whole for kept and not kept, so each stays one translatable text.
    QString text = kept ? translate("Verified", "Verified · Original kept · %1 × %2 · %3 · %4")
                              .arg(QString::number(width), QString::number(height), format, rule)
                        : translate("Verified", "Verified · %1 × %2 · %3 · %4")
                              .arg(QString::number(width), QString::number(height), format, rule);
    // A dpi of 0 means no resolution was asked for. The finished line becomes %1 of a wider
    // pattern, and both markers are filled in one pass, so nothing inside the line is taken for a
    // marker.
    if (settings.dpi != 0)
        text = translate("Verified", "%1 · %2 DPI").arg(text, QString::number(settings.dpi));
    return utf8(text);
}

std::string savedCopyText(std::int64_t width, std::int64_t height, std::string_view extension,
                          std::int64_t bytes, std::int64_t limitBytes, bool kept, bool dryRun,
                          int quality) {
    const QString w = QString::number(width);
    const QString h = QString::number(height);
    const QString format = fromUtf8(extension).toUpper();
    // The minimum of 0 makes sizeRule() write the upper bound alone, so a 412 KB copy reads "412
    // KB ≤ 500 KB".
    const QString rule = translate("Verified", "%1 %2", "a copy's size, then the rule it meets")
                             .arg(byteCountText(bytes), sizeRule(0, limitBytes));
    QString text;
    if (dryRun)
        text =
            kept ? translate("Verified", "Would save · Original kept · %1 × %2 · %3 · %4")
                       .arg(w, h, format, rule)
                 : translate("Verified", "Would save · %1 × %2 · %3 · %4").arg(w, h, format, rule);
    else
        text = kept ? translate("Verified", "Verified · Original kept · %1 × %2 · %3 · %4")
                          .arg(w, h, format, rule)
                    : translate("Verified", "Verified · %1 × %2 · %3 · %4").arg(w, h, format, rule);
    // The quality appears for dry runs only; a real save ignores the argument, and 0 or less means
    // there is none to show.
    if (dryRun && quality > 0)
        text = translate("Verified", "%1 · quality %2").arg(text, QString::number(quality));
    return utf8(text);
}

std::string sizeLimitRangeText() {
    constexpr ValueRange kb = FitSettings::targetKBRange;
    // The range is held in KB and byteCountText() takes bytes, hence the factor.
    return utf8(translate("Size", "%1 to %2")
                    .arg(byteCountText(kb.min * FitSettings::bytesPerKB),
                         byteCountText(kb.max * FitSettings::bytesPerKB)));
}

std::string label(OutputFormat format) {
    switch (format) {
    case OutputFormat::Jpeg:
        return utf8(translate("Format", "JPEG · white background"));
    case OutputFormat::Png:
        return utf8(translate("Format", "PNG · preserve transparency"));
    // Auto is answered after the switch, so every path returns a label.
    case OutputFormat::Auto:
        break;
    }
    return utf8(translate("Format", "Automatic"));
}

std::string formatRuleText(OutputFormat format) {
    switch (format) {
    case OutputFormat::Jpeg:
        // Format names are the same in each language and skip translation, unlike "Auto format"
        // below.
        return "JPEG";
    case OutputFormat::Png:
        return "PNG";
    case OutputFormat::Auto:
        break;
    }
    return utf8(translate("Format", "Auto format"));
}

std::string requirementSummaryText(const FitSettings& settings,
                                   std::optional<std::string_view> sides) {
    QString pixels;
    // Tests whether `sides` was given, not whether it holds text: an empty view still replaces the
    // pixels from the settings.
    if (sides)
        pixels = fromUtf8(*sides);
    else if (settings.isExact())
        pixels =
            translate("Requirement", "%1 × %2 px")
                .arg(QString::number(settings.exactWidth), QString::number(settings.exactHeight));
    else
        pixels = translate("Requirement", "Up to %1 px").arg(settings.longestSideLimit());
    // The line grows by nesting, each result being %1 of the next pattern: "20–60 KB · 413 × 531
    // px", then "· 300 DPI", then "· Auto format". Each arg() call fills both markers in one pass,
    // so a "%1" typed into `sides` stays as typed.
    QString text =
        translate("Requirement", "%1 · %2")
            .arg(sizeRule(std::max<std::int64_t>(0, settings.minBytes), settings.targetBytes),
                 pixels);
    if (settings.dpi > 0)
        text = translate("Requirement", "%1 · %2 DPI").arg(text, QString::number(settings.dpi));
    return utf8(translate("Requirement", "%1 · %2")
                    .arg(text, QString::fromStdString(formatRuleText(settings.outputFormat))));
}

} // namespace brimly
