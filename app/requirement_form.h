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
    /// The exact sides as the user typed them, in exactUnit: the requirements are made from
    /// these alone, whatever unit the fields show them in.
    QString pixelWidth = QStringLiteral("600");
    QString pixelHeight = QStringLiteral("600");
    QString minimumKB;  ///< the minimum file size in KB; empty for no minimum
    QString resolution; ///< the print resolution in DPI; empty for none
    /// The unit the exact sides were typed in: pixelWidth and pixelHeight are lengths in it.
    LengthUnit exactUnit = LengthUnit::Pixels;
    /// The unit the fields show the sides in (fieldUnit() says whether they can).
    LengthUnit shownUnit = LengthUnit::Pixels;
    /// The resolution was set to takenResolution by a switch between pixels and a length,
    /// and has not been touched since: switching back to the pixels typed turns it off again.
    bool resolutionTaken = false;

    /// The resolution a unit switch between pixels and a length takes when none is set.
    static constexpr qint64 takenResolution = 300;

    friend bool operator==(const RequirementForm&, const RequirementForm&) = default;

    /// Shows `settings` in the fields. The exact sides and their unit change only when
    /// `settings` has exact sides; otherwise they stay as typed.
    void show(const FitSettings& settings);
    /// The limit field's text: customKB as typed, targetKB that text as a decimal integer or 0.
    void typeLimit(const QString& text);
    /// A size preset: targetKB and customKB both become `kb`.
    void chooseLimit(qint64 kb);
    /// The unit the fields show the sides in. The typed sides stay as they are: the fields show
    /// them converted, and switching back shows the typed texts again. Between pixels and a
    /// length without a valid resolution, takenResolution is set first (and turned off again
    /// on the way back to the pixels typed, unless it was touched since).
    void chooseExactUnit(LengthUnit unit);
    /// The user typed a side into its field: both sides are now typed in fieldUnit() (the
    /// other as the field shows it), and that side is `text`.
    void typeWidth(const QString& text);
    void typeHeight(const QString& text);
    /// The resolution field's text, as the user typed or chose it.
    void typeResolution(const QString& text);

    /// The unit the fields show: shownUnit where the typed sides convert into it (the same
    /// unit, two lengths, or pixels and a length with a valid resolution), else exactUnit.
    LengthUnit fieldUnit() const;
    /// The texts the fields show: the typed ones in their unit; in another unit each side that
    /// reads as a number converted (pixels whole, lengths from pixels to 0.01, between lengths
    /// to 0.001); a text that does not read as it is.
    QString fieldWidth() const { return shown(pixelWidth); }
    QString fieldHeight() const { return shown(pixelHeight); }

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

  private:
    QString shown(const QString& typed) const;
    /// Both sides typed anew in fieldUnit(), as the fields show them.
    void retypeInFieldUnit();
    /// The resolution field as a number where it is a valid one, else 0.
    qint64 validResolution() const;
};

} // namespace brimly
