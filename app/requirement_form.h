// SPDX-License-Identifier: GPL-3.0-or-later
// The requirement fields as the sidebar shows them, and what they describe.
#pragma once

#include <optional>
#include <utility>

#include <QString>

#include "fit_types.h"

namespace brimly {

/// The requirement fields: the texts as typed (a text that does not read as a number stays as
/// it is, and only keeps fitting and saving from starting), the choices as chosen. A plain value
/// compared field by field; AppModel holds one and changes it through AppModel::edit(). Any
/// thread.
struct RequirementForm {
    qint64 targetKB = FitSettings::defaultTargetKB; ///< the limit field read as a number, else 0
    QString customKB = QString::number(FitSettings::defaultTargetKB); ///< the limit as typed
    qint64 maxEdge = FitSettings::defaultMaxEdge;
    OutputFormat outputFormat = OutputFormat::Auto;
    bool exactPixels = false;
    /// Every copy is encoded afresh, also a JPEG that already meets the requirements as it
    /// stands (which is otherwise kept as it is, without its metadata).
    bool reencode = false;
    QString pixelWidth = QStringLiteral("600");
    QString pixelHeight = QStringLiteral("600");
    QString minimumKB;  ///< the minimum file size in KB; empty for no minimum
    QString resolution; ///< the print resolution in DPI; empty for none
    /// The unit of the exact sides: pixelWidth and pixelHeight are lengths in it.
    LengthUnit exactUnit = LengthUnit::Pixels;

    friend bool operator==(const RequirementForm&, const RequirementForm&) = default;

    /// Shows `settings` in the fields. The exact sides and their unit change only when
    /// `settings` has exact sides; otherwise they stay as typed.
    void show(const FitSettings& settings);
    /// The limit field's text: customKB as typed, targetKB that text as a decimal integer or 0.
    void typeLimit(const QString& text);
    /// A size preset: targetKB and customKB both become `kb`.
    void chooseLimit(qint64 kb);
    /// The unit of the exact sides. Sides that read as numbers are converted into the new unit
    /// where they can be (between lengths always, to or from pixels with a resolution);
    /// otherwise the texts stay as they are.
    void chooseExactUnit(LengthUnit unit);

    /// The requirements the fields describe (unvalidated).
    FitSettings fitSettings() const;
    /// One line such as "≤ 500 KB · Up to 1920 px · Auto format".
    QString summary() const;
    /// fitSettings is valid and not exact mode with both sides 0: fitting and saving may start.
    bool ready() const;
    /// The size limit field is within FitSettings::targetKBRange.
    bool targetKBValid() const { return FitSettings::targetKBRange.contains(targetKB); }
    /// Both exact-size texts are whole numbers within FitSettings::exactSideRange, or, in a
    /// unit of length, lengths that make such pixels at a valid resolution.
    bool exactSidesValid() const;
    /// The pixels the exact-size texts make: the numbers in pixels, the lengths made pixels at
    /// the resolution; none when a text does not read or a length has no resolution.
    std::optional<std::pair<qint64, qint64>> exactPixelSides() const;
    /// The minimum field is empty, or a whole number of KB from 1 to below the limit.
    bool minimumValid() const;
    /// The resolution field is empty, or a whole number within FitSettings::dpiRange.
    bool resolutionValid() const;
    /// The frame the crop editor shows, width and height: each exact-size text as a number, or
    /// 600 for a text that is not one.
    std::pair<qint64, qint64> cropFrame() const;
};

} // namespace brimly
