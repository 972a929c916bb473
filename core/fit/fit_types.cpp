// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit_types.h"

#include <cmath>

namespace brimly {

// Maps formats, units and error kinds to fixed strings, turns physical lengths into pixels, checks
// settings and builds errors that carry measured numbers. The reverse lookups search by calling
// rawValue, so each spelling is kept in one place. setExactLengths and FitSettings::isValid share
// pixelsFor: the first stores the pixel sides it derives, the second derives them again and
// demands equality. The dpi therefore has to be set before setExactLengths is called, and a later
// change of dpi needs another call.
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

// The match is exact and case-sensitive: "png" is found, while "PNG" gives nullopt.
std::optional<OutputFormat> outputFormatFromRaw(std::string_view raw) {
    for (OutputFormat format : allOutputFormats) {
        if (rawValue(format) == raw)
            return format;
    }
    return std::nullopt;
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

std::optional<LengthUnit> lengthUnitFromRaw(std::string_view raw) {
    for (LengthUnit unit : allLengthUnits) {
        if (rawValue(unit) == raw)
            return unit;
    }
    return std::nullopt;
}

// A pixel has no physical size, so it gives 0, and pixelsFor then turns any finite length in
// pixels into 0.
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

// Rounds to the nearest pixel, halves upwards. For 35 mm at 300 dpi: 35 / 25.4 × 300 is about
// 413.39, adding the half gives 413.89, and the floor is 413.
std::int64_t pixelsFor(double length, LengthUnit unit, std::int64_t dpi) {
    // Inches directly, so that whole inches make whole pixels without a detour through mm.
    const double inches =
        unit == LengthUnit::Inches ? length : length * millimetresPer(unit) / 25.4;
    const double pixels = inches * double(dpi);
    // Written as a negation so that NaN, which fails every comparison, ends here together with
    // infinity and huge values. None of them may reach the integer cast below, where the result
    // would be undefined.
    if (!(pixels < 1e12))
        return INT64_MAX;
    if (!(pixels >= 0))
        return 0;
    // The small epsilon keeps exact halves from rounding down through binary error.
    return std::int64_t(std::floor(pixels + 0.5 + 1e-9));
}

void FitSettings::setExactLengths(LengthUnit unit, double width, double height) {
    exactUnit = unit;
    exactWidthLength = width;
    exactHeightLength = height;
    exactWidth = dpi > 0 ? pixelsFor(width, unit, dpi) : 0;
    exactHeight = dpi > 0 ? pixelsFor(height, unit, dpi) : 0;
}

bool FitSettings::isValid() const {
    const bool sizeOk =
        ValueRange{targetKBRange.min * bytesPerKB, targetKBRange.max * bytesPerKB}.contains(
            targetBytes);
    const bool edgeOk = maxEdge == 0 || maxEdgeRange.contains(maxEdge);
    const bool exactOk =
        (exactWidth == 0 && exactHeight == 0) ||
        (exactSideRange.contains(exactWidth) && exactSideRange.contains(exactHeight));
    // The minimum has to lie strictly below the target; a negative minimum is refused, and 0
    // switches the rule off.
    const bool minOk = minBytes == 0 || (minBytes >= 1 && minBytes < targetBytes);
    const bool dpiOk = dpi == 0 || dpiRange.contains(dpi);
    // With pixels as the unit both stored lengths must be 0, so no leftover physical length can
    // disagree with the sides.
    bool unitOk = exactWidthLength == 0 && exactHeightLength == 0;
    if (exactUnit != LengthUnit::Pixels) {
        const auto length = [](double v) { return std::isfinite(v) && v > 0; };
        // Deriving the sides again catches stale ones. 2 in at 300 dpi stores 600; if dpi then
        // becomes 150, the result is 300 and the settings are invalid.
        unitOk = dpi != 0 && length(exactWidthLength) && length(exactHeightLength) &&
                 pixelsFor(exactWidthLength, exactUnit, dpi) == exactWidth &&
                 pixelsFor(exactHeightLength, exactUnit, dpi) == exactHeight;
    }
    return sizeOk && edgeOk && exactOk && minOk && dpiOk && unitOk;
}

bool exactWithoutSides(const FitSettings& settings, bool exactRequested) {
    return exactRequested && settings.exactWidth == 0 && settings.exactHeight == 0;
}

bool CropPosition::isValid() const {
    const auto ok = [](double v) { return std::isfinite(v) && v >= 0.0 && v <= 1.0; };
    return ok(x) && ok(y);
}

// A copy larger than the original counts as 0 bytes saved, not as a negative number.
std::int64_t FitResult::savedBytes() const {
    const auto saved = originalBytes - static_cast<std::int64_t>(data.size());
    return saved > 0 ? saved : 0;
}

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

// hasSizes_ marks the size fields as filled in; damaged() leaves it untouched because it has no
// sizes to report.
FitError FitError::belowMinimum(std::int64_t bestBytes, std::int64_t minBytes, std::int64_t width,
                                std::int64_t height) {
    FitError error(Kind::belowMinimum);
    error.bestBytes_ = bestBytes;
    error.minBytes_ = minBytes;
    error.bestWidth_ = width;
    error.bestHeight_ = height;
    error.hasSizes_ = true;
    return error;
}

FitError FitError::exactTargetUnreachable(std::int64_t smallestBytes, bool jpeg, std::int64_t width,
                                          std::int64_t height) {
    FitError error(Kind::exactTargetUnreachable);
    error.bestBytes_ = smallestBytes;
    error.bestWidth_ = width;
    error.bestHeight_ = height;
    error.triedJpeg_ = jpeg;
    error.hasSizes_ = true;
    return error;
}

// Keeps the kind unreadable and sets damaged_ to tell this case apart. The format text is copied
// into shared storage, so the caller's view may end and copies of the error share one string.
FitError FitError::damaged(std::string_view format, Missing missing) {
    FitError error(Kind::unreadable);
    error.format_ = std::make_shared<const std::string>(format);
    error.missing_ = missing;
    error.damaged_ = true;
    return error;
}

// Every case name is a string literal, so its data is NUL-terminated.
const char* FitError::what() const noexcept {
    return caseName(kind_).data();
}

} // namespace brimly
