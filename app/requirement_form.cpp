// SPDX-License-Identifier: GPL-3.0-or-later
#include "requirement_form.h"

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

} // namespace

void RequirementForm::show(const FitSettings& settings) {
    const qint64 kb = settings.targetBytes / FitSettings::bytesPerKB;
    targetKB = kb;
    customKB = QString::number(kb);
    maxEdge = settings.maxEdge;
    outputFormat = settings.outputFormat;
    const bool exact = settings.exactWidth != 0 || settings.exactHeight != 0;
    exactPixels = exact;
    reencode = settings.reencode;
    minimumKB = settings.minBytes > 0 ? QString::number(settings.minBytes / FitSettings::bytesPerKB)
                                      : QString();
    resolution = settings.dpi > 0 ? QString::number(settings.dpi) : QString();
    if (exact) {
        exactUnit = settings.exactUnit;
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
    if (unit == exactUnit)
        return;
    const qint64 dpi = resolutionValid() ? parsedSide(resolution) : 0;
    const auto convert = [&](const QString& text) -> QString {
        const std::string typed = text.toStdString();
        if (exactUnit == LengthUnit::Pixels) {
            const auto pixels = parseCount(typed);
            if (!pixels || dpi <= 0)
                return text;
            const double inches = double(*pixels) / double(dpi);
            const double length =
                unit == LengthUnit::Inches ? inches : inches * 25.4 / millimetresPer(unit);
            return QString::fromStdString(lengthText(std::round(length * 100) / 100));
        }
        const auto length = parseTypedDecimal(text);
        if (!length)
            return text;
        if (unit == LengthUnit::Pixels)
            return dpi > 0 ? QString::number(pixelsFor(*length, exactUnit, dpi)) : text;
        return QString::fromStdString(
            lengthText(*length * millimetresPer(exactUnit) / millimetresPer(unit)));
    };
    pixelWidth = convert(pixelWidth);
    pixelHeight = convert(pixelHeight);
    exactUnit = unit;
}

FitSettings RequirementForm::fitSettings() const {
    const qint64 targetBytes = targetKBValid() ? targetKB * FitSettings::bytesPerKB : 0;
    const bool lengths = exactPixels && exactUnit != LengthUnit::Pixels;
    const qint64 width = exactPixels && !lengths ? parsedSide(pixelWidth) : 0;
    const qint64 height = exactPixels && !lengths ? parsedSide(pixelHeight) : 0;
    FitSettings settings(targetBytes, maxEdge, outputFormat, width, height);
    // A field that does not read gives a value isValid() refuses (−1), so nothing runs.
    if (!minimumKB.isEmpty()) {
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
    return kb >= 1 && (!targetKBValid() || kb < targetKB);
}

bool RequirementForm::resolutionValid() const {
    return resolution.isEmpty() || FitSettings::dpiRange.contains(parsedSide(resolution));
}

std::optional<std::pair<qint64, qint64>> RequirementForm::exactPixelSides() const {
    if (exactUnit == LengthUnit::Pixels) {
        const qint64 width = parsedSide(pixelWidth);
        const qint64 height = parsedSide(pixelHeight);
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
    return settings.isValid() && !exactWithoutSides(settings, exactPixels);
}

bool RequirementForm::exactSidesValid() const {
    if (exactUnit == LengthUnit::Pixels)
        return FitSettings::exactSideRange.contains(parsedSide(pixelWidth)) &&
               FitSettings::exactSideRange.contains(parsedSide(pixelHeight));
    const auto sides = exactPixelSides();
    return sides && parsedLength(pixelWidth) > 0 && parsedLength(pixelHeight) > 0 &&
           FitSettings::exactSideRange.contains(sides->first) &&
           FitSettings::exactSideRange.contains(sides->second);
}

std::pair<qint64, qint64> RequirementForm::cropFrame() const {
    constexpr qint64 fallbackSide = 600;
    if (exactUnit != LengthUnit::Pixels) {
        const auto sides = exactPixelSides();
        return sides ? *sides : std::pair{fallbackSide, fallbackSide};
    }
    return {parseDecimalInteger(pixelWidth).value_or(fallbackSide),
            parseDecimalInteger(pixelHeight).value_or(fallbackSide)};
}

} // namespace brimly
