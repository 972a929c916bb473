// SPDX-License-Identifier: GPL-3.0-or-later
#include "requirement_form.h"

#include "core_text.h"
#include "decimal_text.h"

#include <cmath>
#include <string>

#include "requirement_text.h"

namespace brimly {

namespace {

/// An exact-size text as a number, −1 when it does not parse.
qint64 parsedSide(const QString& text) {
    return parseDecimalInteger(text).value_or(-1);
}

/// A length text as a number, 0 when it does not read.
double parsedLength(const QString& text) {
    return parseTypedDecimal(text).value_or(0);
}

/// Sides in `from` show in `to` only through a resolution: one is pixels, the other a length.
bool acrossPixels(LengthUnit from, LengthUnit to) {
    return (from == LengthUnit::Pixels) != (to == LengthUnit::Pixels);
}

} // namespace

void RequirementForm::show(const FitSettings& settings) {
    // Whole KB only: a remainder below one KB is dropped from the field.
    const qint64 kb = settings.targetBytes / FitSettings::bytesPerKB;
    targetKB = kb;
    customKB = QString::number(kb);
    maxEdge = settings.maxEdge;
    outputFormat = settings.outputFormat;
    // One side is enough for exact mode; the other then shows as 0.
    const bool exact = settings.exactWidth != 0 || settings.exactHeight != 0;
    exactPixels = exact;
    reencode = settings.reencode;
    minimumKB = settings.minBytes > 0 ? QString::number(settings.minBytes / FitSettings::bytesPerKB)
                                      : QString();
    resolution = settings.dpi > 0 ? QString::number(settings.dpi) : QString();
    // The resolution now comes from the settings, so a later unit switch must not clear it as one
    // it had filled in itself.
    resolutionTaken = false;
    if (exact) {
        exactUnit = settings.exactUnit;
        shownUnit = settings.exactUnit;
        if (settings.exactUnit == LengthUnit::Pixels) {
            pixelWidth = QString::number(settings.exactWidth);
            pixelHeight = QString::number(settings.exactHeight);
        } else {
            pixelWidth = QString::fromStdString(lengthText(settings.exactWidthLength));
            pixelHeight = QString::fromStdString(lengthText(settings.exactHeightLength));
        }
    }
}

void RequirementForm::typeLimit(const QString& text) {
    customKB = text;
    targetKB = parseDecimalInteger(text).value_or(0);
}

void RequirementForm::chooseLimit(qint64 kb) {
    targetKB = kb;
    customKB = QString::number(kb);
}

void RequirementForm::chooseExactUnit(LengthUnit unit) {
    // Pixels typed as 600 with no resolution and switched to inches take 300 DPI and show as 2.
    // Going on to another length changes neither the resolution nor the flag, so returning to
    // pixels still clears the 300.
    if (acrossPixels(exactUnit, unit) && validResolution() == 0) {
        resolution = QString::number(takenResolution);
        resolutionTaken = true;
    } else if (unit == exactUnit) {
        // Back to the typed sides: pixels need no resolution, lengths keep the one they use.
        if (resolutionTaken && unit == LengthUnit::Pixels)
            resolution.clear();
        resolutionTaken = false;
    }
    shownUnit = unit;
}

void RequirementForm::typeWidth(const QString& text) {
    // Runs before the new text is stored, as the text belongs to the unit on show and the old one
    // would otherwise be converted in its place.
    retypeInFieldUnit();
    pixelWidth = text;
}

void RequirementForm::typeHeight(const QString& text) {
    retypeInFieldUnit();
    pixelHeight = text;
}

void RequirementForm::typeResolution(const QString& text) {
    resolution = text;
    resolutionTaken = false;
}

void RequirementForm::retypeInFieldUnit() {
    // Unit and both texts are read before exactUnit changes, because shown() converts from
    // exactUnit and would return the typed text unconverted afterwards. With 600 × 900 px shown in
    // inches at 300 DPI, typing a width first turns the sides into 2 × 3 inches, then replaces the
    // 2.
    const LengthUnit unit = fieldUnit();
    pixelWidth = fieldWidth();
    pixelHeight = fieldHeight();
    exactUnit = unit;
    shownUnit = unit;
    // A resolution a switch took is kept from now on: sides typed in a length use it.
    resolutionTaken = false;
}

qint64 RequirementForm::validResolution() const {
    // The empty text is ruled out first because resolutionValid() accepts it as "none".
    return !resolution.isEmpty() && resolutionValid() ? parsedSide(resolution) : 0;
}

LengthUnit RequirementForm::fieldUnit() const {
    // If the resolution is cleared or becomes invalid while converted sides are on show, the
    // fields fall back to the typed unit; shownUnit is kept, so a valid resolution brings the
    // conversion back.
    return acrossPixels(exactUnit, shownUnit) && validResolution() == 0 ? exactUnit : shownUnit;
}

QString RequirementForm::shown(const QString& typed) const {
    const LengthUnit unit = fieldUnit();
    if (unit == exactUnit)
        return typed;
    const std::string text = typed.toStdString();
    if (exactUnit == LengthUnit::Pixels) {
        const auto pixels = parseCount(text);
        if (!pixels)
            return typed;
        // The divisor is not 0 here: fieldUnit() crosses between pixels and a length only with a
        // valid resolution. At 300 DPI, 1000 pixels are 3.333… inches, rounded below to 3.33.
        const double inches = double(*pixels) / double(validResolution());
        const double length =
            unit == LengthUnit::Inches ? inches : inches * 25.4 / millimetresPer(unit);
        return QString::fromStdString(lengthText(std::round(length * 100) / 100));
    }
    const auto length = parseTypedDecimal(typed);
    if (!length)
        return typed;
    if (unit == LengthUnit::Pixels)
        return QString::number(pixelsFor(*length, exactUnit, validResolution()));
    // Between two lengths the conversion goes through millimetres and needs no resolution.
    return QString::fromStdString(
        lengthText(*length * millimetresPer(exactUnit) / millimetresPer(unit)));
}

FitSettings RequirementForm::fitSettings() const {
    // KB are multiplied only when within the range; any other limit becomes 0 bytes.
    const qint64 targetBytes = targetKBValid() ? targetKB * FitSettings::bytesPerKB : 0;
    // In a length unit the pixel sides start at 0 and the lengths are handed over further down;
    // outside exact mode both sides stay 0, whatever the fields hold.
    const bool lengths = exactPixels && exactUnit != LengthUnit::Pixels;
    const qint64 width = exactPixels && !lengths ? parsedSide(pixelWidth) : 0;
    const qint64 height = exactPixels && !lengths ? parsedSide(pixelHeight) : 0;
    FitSettings settings(targetBytes, maxEdge, outputFormat, width, height);
    // A field that does not read gives a value isValid() refuses (−1), so nothing runs.
    if (!minimumKB.isEmpty()) {
        // A minimum of 0 is refused like unreadable text, since "no minimum" is the empty field.
        // The upper bound is tested before multiplying.
        const qint64 kb = parsedSide(minimumKB);
        settings.minBytes =
            kb >= 1 && kb <= FitSettings::targetKBRange.max ? kb * FitSettings::bytesPerKB : -1;
    }
    if (!resolution.isEmpty())
        settings.dpi = parsedSide(resolution);
    if (lengths)
        settings.setExactLengths(exactUnit, parsedLength(pixelWidth), parsedLength(pixelHeight));
    settings.reencode = reencode;
    return settings;
}

QString RequirementForm::summary() const {
    // The exact sides as typed, unless a length converts: then the pixels it makes.
    std::optional<std::string> sides;
    // Without a usable resolution there is nothing to convert, and the lengths are shown as typed
    // with their unit.
    if (const auto converted = exactPixelSides();
        exactPixels && exactUnit != LengthUnit::Pixels && converted)
        sides =
            QStringLiteral("%1 × %2 px").arg(converted->first).arg(converted->second).toStdString();
    else if (exactPixels)
        sides = (pixelWidth + QStringLiteral(" × ") + pixelHeight + u' ' +
                 QString::fromLatin1(rawValue(exactUnit).data()))
                    .toStdString();
    return QString::fromStdString(requirementSummaryText(fitSettings(), sides));
}

bool RequirementForm::minimumValid() const {
    if (minimumKB.isEmpty())
        return true;
    const qint64 kb = parsedSide(minimumKB);
    // The limit is compared only when it is valid itself, so a bad limit does not mark the minimum
    // as wrong too. With a limit of 500, 499 passes and 500 does not.
    return kb >= 1 && (!targetKBValid() || kb < targetKB);
}

bool RequirementForm::resolutionValid() const {
    return resolution.isEmpty() || FitSettings::dpiRange.contains(parsedSide(resolution));
}

std::optional<std::pair<qint64, qint64>> RequirementForm::exactPixelSides() const {
    if (exactUnit == LengthUnit::Pixels) {
        const qint64 width = parsedSide(pixelWidth);
        const qint64 height = parsedSide(pixelHeight);
        // Rejects the −1 of a text that does not parse. A 0 passes, so callers that need a real
        // side check for it themselves.
        if (width < 0 || height < 0)
            return std::nullopt;
        return std::pair{width, height};
    }
    const auto width = parseTypedDecimal(pixelWidth);
    const auto height = parseTypedDecimal(pixelHeight);
    if (!width || !height || resolution.isEmpty() || !resolutionValid())
        return std::nullopt;
    const qint64 dpi = parsedSide(resolution);
    return std::pair{qint64(pixelsFor(*width, exactUnit, dpi)),
                     qint64(pixelsFor(*height, exactUnit, dpi))};
}

bool RequirementForm::ready() const {
    const FitSettings settings = fitSettings();
    // The exact choice is passed along because the settings alone cannot show it: 0 × 0 typed in
    // pixels and exact mode turned off both give sides of 0.
    return settings.isValid() && !exactWithoutSides(settings, exactPixels);
}

bool RequirementForm::exactSidesValid() const {
    if (exactUnit == LengthUnit::Pixels)
        return FitSettings::exactSideRange.contains(parsedSide(pixelWidth)) &&
               FitSettings::exactSideRange.contains(parsedSide(pixelHeight));
    const auto sides = exactPixelSides();
    // The lengths must be above 0 themselves, besides making pixels within the range.
    return sides && parsedLength(pixelWidth) > 0 && parsedLength(pixelHeight) > 0 &&
           FitSettings::exactSideRange.contains(sides->first) &&
           FitSettings::exactSideRange.contains(sides->second);
}

std::pair<qint64, qint64> RequirementForm::cropFrame() const {
    constexpr qint64 fallbackSide = 600;
    if (exactUnit != LengthUnit::Pixels) {
        // Lengths fall back together, since one unreadable side or a missing resolution leaves no
        // pair. In pixels each side falls back alone: an unreadable width beside 400 gives 600 ×
        // 400.
        const auto sides = exactPixelSides();
        return sides ? *sides : std::pair{fallbackSide, fallbackSide};
    }
    return {parseDecimalInteger(pixelWidth).value_or(fallbackSide),
            parseDecimalInteger(pixelHeight).value_or(fallbackSide)};
}

} // namespace brimly
