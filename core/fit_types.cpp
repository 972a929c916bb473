// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit_types.h"

#include "byte_count.h"

#include <cctype>
#include <cmath>

namespace brimly {

// Holds the settings rules and the wording shown for results and errors. Formats, units and error
// kinds map to fixed strings, and lengths become pixels through pixelsFor, which setExactLengths
// uses to store the sides and FitSettings::isValid uses to check them, so dpi must be set first.
// Errors that know their numbers compose a message when they are built; the others fall back on
// the fixed text for their kind. errorDescription makes that choice, and what() passes its result
// on.
std::string_view rawValue(OutputFormat format) {
    switch (format) {
    case OutputFormat::Auto:
        return "auto";
    case OutputFormat::Jpeg:
        return "jpeg";
    case OutputFormat::Png:
        return "png";
    }
    return "auto";
}

// Compares against rawValue, so a new format is found here once it is in allOutputFormats and has
// its own raw string. The comparison is case-sensitive, and an unknown string gives nullopt.
std::optional<OutputFormat> outputFormatFromRaw(std::string_view raw) {
    for (OutputFormat format : allOutputFormats) {
        if (rawValue(format) == raw)
            return format;
    }
    return std::nullopt;
}

// Display text only: outputFormatFromRaw does not accept these strings, so anything that has to be
// read back needs rawValue.
std::string_view label(OutputFormat format) {
    switch (format) {
    case OutputFormat::Auto:
        return "Automatic";
    case OutputFormat::Jpeg:
        return "JPEG · white background";
    case OutputFormat::Png:
        return "PNG · preserve transparency";
    }
    return "Automatic";
}

std::string_view rawValue(LengthUnit unit) {
    switch (unit) {
    case LengthUnit::Pixels:
        return "px";
    case LengthUnit::Millimetres:
        return "mm";
    case LengthUnit::Centimetres:
        return "cm";
    case LengthUnit::Inches:
        return "in";
    }
    return "px";
}

// Accepts just the short forms from rawValue, such as "mm"; a spelled-out unit gives nullopt.
std::optional<LengthUnit> lengthUnitFromRaw(std::string_view raw) {
    for (LengthUnit unit : allLengthUnits) {
        if (rawValue(unit) == raw)
            return unit;
    }
    return std::nullopt;
}

// Pixels give 0 because they have no fixed physical size. Inches need their factor here for
// completeness, though pixelsFor takes them without it.
double millimetresPer(LengthUnit unit) {
    switch (unit) {
    case LengthUnit::Pixels:
        return 0;
    case LengthUnit::Millimetres:
        return 1;
    case LengthUnit::Centimetres:
        return 10;
    case LengthUnit::Inches:
        return 25.4;
    }
    return 0;
}

// Converts to inches, multiplies by dpi and rounds to the nearest pixel. For 5 cm at 300 dpi: 5 ×
// 10 / 25.4 is about 1.9685 in, or 590.55 pixels; adding the half gives 591.05 and the floor is
// 591.
std::int64_t pixelsFor(double length, LengthUnit unit, std::int64_t dpi) {
    // Inches directly, so that whole inches make whole pixels without a detour through mm.
    const double inches =
        unit == LengthUnit::Inches ? length : length * millimetresPer(unit) / 25.4;
    const double pixels = inches * double(dpi);
    // The negated test also catches NaN, for which a plain >= would be false. Everything that
    // passes is small enough for the cast to std::int64_t.
    if (!(pixels < 1e12))
        return INT64_MAX;
    // Negative lengths become 0 here instead of negative sides.
    if (!(pixels >= 0))
        return 0;
    // The small epsilon keeps exact halves from rounding down through binary error.
    return std::int64_t(std::floor(pixels + 0.5 + 1e-9));
}

// Keeps the lengths as typed beside the pixels derived from them. Without a positive dpi there is
// nothing to convert by, so both sides become 0 while the lengths stay.
void FitSettings::setExactLengths(LengthUnit unit, double width, double height) {
    exactUnit = unit;
    exactWidthLength = width;
    exactHeightLength = height;
    exactWidth = dpi > 0 ? pixelsFor(width, unit, dpi) : 0;
    exactHeight = dpi > 0 ? pixelsFor(height, unit, dpi) : 0;
}

bool FitSettings::isValid() const {
    // The range is stated in KB and the target in bytes, so both ends are scaled before the
    // comparison.
    const bool sizeOk =
        ValueRange{targetKBRange.min * bytesPerKB, targetKBRange.max * bytesPerKB}.contains(
            targetBytes);
    // 0 stands for no maximum edge and skips the range check.
    const bool edgeOk = maxEdge == 0 || maxEdgeRange.contains(maxEdge);
    // Either both sides are 0, which means no exact size, or each one has to pass the range check
    // by itself.
    const bool exactOk =
        (exactWidth == 0 && exactHeight == 0) ||
        (exactSideRange.contains(exactWidth) && exactSideRange.contains(exactHeight));
    // An equal minimum and target is refused: the comparison is strict.
    const bool minOk = minBytes == 0 || (minBytes >= 1 && minBytes < targetBytes);
    const bool dpiOk = dpi == 0 || dpiRange.contains(dpi);
    bool unitOk = exactWidthLength == 0 && exactHeightLength == 0;
    if (exactUnit != LengthUnit::Pixels) {
        const auto length = [](double v) { return std::isfinite(v) && v > 0; };
        // The order matters: dpi and both lengths are checked before pixelsFor runs on them. The
        // equality then ties the stored sides to the lengths, so changing a side, a length or the
        // dpi alone can make the settings invalid.
        unitOk = dpi != 0 && length(exactWidthLength) && length(exactHeightLength) &&
                 pixelsFor(exactWidthLength, exactUnit, dpi) == exactWidth &&
                 pixelsFor(exactHeightLength, exactUnit, dpi) == exactHeight;
    }
    return sizeOk && edgeOk && exactOk && minOk && dpiOk && unitOk;
}

// Tells an exact request with no sides apart from a flexible one, which the settings alone cannot
// do, as both hold 0 × 0.
bool exactWithoutSides(const FitSettings& settings, bool exactRequested) {
    return exactRequested && settings.exactWidth == 0 && settings.exactHeight == 0;
}

// Both coordinates are fractions from 0 to 1, ends included; NaN and infinity are refused.
bool CropPosition::isValid() const {
    const auto ok = [](double v) { return std::isfinite(v) && v >= 0.0 && v <= 1.0; };
    return ok(x) && ok(y);
}

std::int64_t FitResult::savedBytes() const {
    const auto saved = originalBytes - static_cast<std::int64_t>(data.size());
    return saved > 0 ? saved : 0;
}

// The general text for a kind, used when an error carries no message of its own. These strings
// repeat limits as plain words, so a changed limit has to be changed here too.
std::string_view errorDescription(FitError::Kind kind) noexcept {
    using K = FitError::Kind;
    switch (kind) {
    case K::invalidSettings:
        return "Choose 10–25,000 KB, a maximum edge of 64–8192 px, or exact dimensions of "
               "64–4096 px per side.";
    case K::unreadable:
        return "This file isn’t a supported image, or it could not be read. Try a JPEG, PNG, "
               "HEIC, TIFF or BMP.";
    case K::tooLarge:
        return "This image exceeds the safety limit of 100 megapixels or 250 MB. Resize a copy "
               "first.";
    case K::multipleFrames:
        return "Animated and multi-page images aren’t supported. Export a single frame first.";
    case K::cannotEncode:
        return "Brimly couldn’t encode this image. The original hasn’t changed.";
    case K::targetUnreachable:
        return "This image couldn’t fit the limit at a useful size. Try a larger limit.";
    case K::exactTargetUnreachable:
        return "These exact pixels won’t fit your size limit. Raise the KB limit, choose smaller "
               "dimensions, or try JPEG. No smaller copy was substituted.";
    case K::sourceTooSmall:
        return "This image is too small for the requested crop. Choose smaller exact dimensions "
               "or a larger original. Brimly never enlarges images.";
    case K::verificationFailed:
        return "The export didn’t pass its size, pixel or format check. No copy was marked ready.";
    case K::processingLimit:
        return "This crop needs more source pixels than Brimly’s memory limit allows. Crop a copy "
               "in an image editor first, or choose smaller exact dimensions.";
    case K::belowMinimum:
        return "Even the best copy that fits the limit is smaller than the minimum size.";
    }
    return {};
}

// Stable identifiers for a kind, separate from the sentences users read.
std::string_view caseName(FitError::Kind kind) noexcept {
    using K = FitError::Kind;
    switch (kind) {
    case K::invalidSettings:
        return "invalidSettings";
    case K::unreadable:
        return "unreadable";
    case K::tooLarge:
        return "tooLarge";
    case K::multipleFrames:
        return "multipleFrames";
    case K::cannotEncode:
        return "cannotEncode";
    case K::targetUnreachable:
        return "targetUnreachable";
    case K::exactTargetUnreachable:
        return "exactTargetUnreachable";
    case K::sourceTooSmall:
        return "sourceTooSmall";
    case K::verificationFailed:
        return "verificationFailed";
    case K::processingLimit:
        return "processingLimit";
    case K::belowMinimum:
        return "belowMinimum";
    }
    return {};
}

// Fills only the limit into default settings, so the minimum and dpi parts of the text follow the
// defaults of FitSettings.
std::string verifiedText(std::int64_t width, std::int64_t height, std::string_view extension,
                         std::int64_t limitBytes, bool kept) {
    FitSettings settings;
    settings.targetBytes = limitBytes;
    return verifiedText(width, height, extension, settings, kept);
}

// Without a minimum the rule reads as an upper limit, otherwise as a range. If the two counts read
// "20 KB" and "50 KB", the result is "20–50 KB"; with "900 KB" and "2 MB" both units stay.
std::string sizeRuleText(std::int64_t minBytes, std::int64_t targetBytes) {
    if (minBytes <= 0)
        return "≤ " + formatByteCount(targetBytes);
    std::string least = formatByteCount(minBytes);
    const std::string most = formatByteCount(targetBytes);
    // Takes everything from the last space on, so it relies on formatByteCount putting a space
    // before the unit.
    const auto unitOf = [](const std::string& text) { return text.substr(text.rfind(' ')); };
    if (unitOf(least) == unitOf(most))
        least.resize(least.rfind(' '));
    return least + "–" + most;
}

std::string verifiedText(std::int64_t width, std::int64_t height, std::string_view extension,
                         const FitSettings& settings, bool kept) {
    std::string upper(extension);
    // std::toupper is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the cast.
    for (char& c : upper)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    std::string text = std::string(kept ? "Verified · Original kept · " : "Verified · ") +
                       std::to_string(width) + " × " + std::to_string(height) + " · " + upper +
                       " · " + sizeRuleText(settings.minBytes, settings.targetBytes);
    if (settings.dpi != 0)
        text += " · " + std::to_string(settings.dpi) + " DPI";
    return text;
}

namespace {

// 20000 → "20,000".
std::string groupedDigits(std::int64_t value) {
    const std::string digits = std::to_string(value);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three. For 20000 that is i =
        // 2, with 3 left. The test i > 0 stops 100000 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

} // namespace

std::string belowMinimumMessage(std::int64_t bestBytes, std::int64_t minBytes) {
    std::string best = formatByteCount(bestBytes);
    std::string least = formatByteCount(minBytes);
    // Rounded counts can look the same although the sizes differ, which would make the sentence
    // contradict itself. Exact byte counts are shown instead, such as 19,999 bytes against 20,000
    // bytes.
    if (best == least) {
        best = groupedDigits(bestBytes) + " bytes";
        least = groupedDigits(minBytes) + " bytes";
    }
    return "The best copy is " + best + "; the form asks for at least " + least + ".";
}

// The message is composed once, here, and held by a shared pointer, so copying the error copies no
// text.
FitError FitError::belowMinimum(std::int64_t bestBytes, std::int64_t minBytes, std::int64_t width,
                                std::int64_t height) {
    FitError error(Kind::belowMinimum);
    error.message_ = std::make_shared<const std::string>(belowMinimumMessage(bestBytes, minBytes));
    error.bestBytes_ = bestBytes;
    error.bestWidth_ = width;
    error.bestHeight_ = height;
    return error;
}

// The advice to try JPEG is dropped when the copy already is one.
std::string exactTargetUnreachableMessage(std::int64_t smallestBytes, bool jpeg) {
    return "These exact pixels won’t fit your size limit: the smallest copy is " +
           formatByteCount(smallestBytes) +
           (jpeg ? ". Raise the KB limit or choose smaller dimensions."
                 : ". Raise the KB limit, choose smaller dimensions, or try JPEG.") +
           " No smaller copy was substituted.";
}

// The numbers are stored beside the message, so a caller can use them without parsing the text.
FitError FitError::exactTargetUnreachable(std::int64_t smallestBytes, bool jpeg, std::int64_t width,
                                          std::int64_t height) {
    FitError error(Kind::exactTargetUnreachable);
    error.message_ =
        std::make_shared<const std::string>(exactTargetUnreachableMessage(smallestBytes, jpeg));
    error.bestBytes_ = smallestBytes;
    error.bestWidth_ = width;
    error.bestHeight_ = height;
    return error;
}

// The kind stays unreadable, with damaged_ as the distinguishing mark. An empty `missing` leaves
// out the middle part: "JPEG" alone gives "This JPEG is damaged or incomplete. Copy or download it
// again."
FitError FitError::damaged(std::string_view format, std::string_view missing) {
    FitError error(Kind::unreadable);
    std::string text = "This " + std::string(format) + " is damaged or incomplete";
    if (!missing.empty())
        text += ": " + std::string(missing) + " is missing";
    error.message_ = std::make_shared<const std::string>(text + ". Copy or download it again.");
    error.damaged_ = true;
    return error;
}

// A composed message wins over the general text. The view into it lasts only as long as some copy
// of the error holds the string. The brimly:: prefix is needed because this member hides the free
// function of the same name.
std::string_view FitError::errorDescription() const noexcept {
    return message_ ? std::string_view(*message_) : brimly::errorDescription(kind_);
}

// Every description is a string literal or a std::string, so its data is NUL-terminated.
const char* FitError::what() const noexcept {
    return errorDescription().data();
}

} // namespace brimly
