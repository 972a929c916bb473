// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's results as people read them, in the user's language: errors, the status of a
// saved copy, sizes and requirements. UTF-8 std::string for brimly-fit, QString for the window.
#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "fit_types.h"

namespace brimly {

/// QCoreApplication::translate() by a shorter name (lupdate reads translate() calls alike).
QString translate(const char* context, const char* source, const char* comment = nullptr,
                  int n = -1);

/// translate(context, source) in UTF-8 with %1, %2… made `args` in one pass: the arguments are
/// bytes as they are (a file's name need not be UTF-8) and a % sign in them is never read as a
/// marker. Mark the source for lupdate with QT_TRANSLATE_NOOP(context, source).
std::string translatedText(const char* context, const char* source,
                           std::initializer_list<std::string_view> args = {});

/// "500 KB", "1.5 MB", "2 MB", "999 bytes", "1 byte"; 0 is "Zero KB" (see byteCount()).
QString byteCountText(std::int64_t bytes);
/// byteCountText() in UTF-8.
std::string formatByteCount(std::int64_t bytes);

/// The fixed message of one error kind.
std::string errorDescription(FitError::Kind kind);
/// The message of `error`: its kind's, or the one that names the sizes of belowMinimum and
/// exactTargetUnreachable, or what a damaged file lacks.
std::string errorDescription(const FitError& error);

/// "The best copy is 14 KB; the form asks for at least 20 KB." Both sizes are given in bytes
/// when they would read alike in KB.
std::string belowMinimumMessage(std::int64_t bestBytes, std::int64_t minBytes);

/// The status of a saved copy: "Verified · 1600 × 1067 · JPG · ≤ 500 KB", or for a kept one
/// "Verified · Original kept · 1600 × 1067 · JPG · ≤ 500 KB".
std::string verifiedText(std::int64_t width, std::int64_t height, std::string_view extension,
                         std::int64_t limitBytes, bool kept = false);
/// The same with the rules of `settings` that are set: the size as a range with a minimum
/// ("20–50 KB") and the stated resolution ("Verified · 413 × 531 · JPG · 20–50 KB · 300 DPI").
std::string verifiedText(std::int64_t width, std::int64_t height, std::string_view extension,
                         const FitSettings& settings, bool kept = false);
/// brimly-fit's line of a saved copy: verifiedText() with the copy's real size before the rule
/// ("Verified · 1600 × 1067 · JPG · 412 KB ≤ 500 KB"); for a dry run "Would save · …", with the
/// JPEG quality when `quality` is above 0.
std::string savedCopyText(std::int64_t width, std::int64_t height, std::string_view extension,
                          std::int64_t bytes, std::int64_t limitBytes, bool kept, bool dryRun,
                          int quality);
/// The size rule: "≤ 50 KB", or "20–50 KB" with a minimum (both in KB when the limit is, and
/// "800 KB–1.5 MB" when the units differ).
std::string sizeRuleText(std::int64_t minBytes, std::int64_t targetBytes);

/// The file-size limits one may ask for, FitSettings::targetKBRange: "10 KB to 25 MB".
std::string sizeLimitRangeText();

/// The format's label among the choices: "Automatic", "JPEG · white background", "PNG ·
/// preserve transparency".
std::string label(OutputFormat format);
/// The output format as requirements are summed up: "Auto format", "JPEG" or "PNG".
std::string formatRuleText(OutputFormat format);

/// Requirements in one line, written the same way wherever they are shown (the sidebar's
/// summary, the recipe manager, the questions about a recipe file): "20–60 KB · 413 × 531 px ·
/// 300 DPI · Auto format". The sides are the pixels (exact sides in a unit of length too), or
/// "Up to 2560 px"; `sides`, when given, stands in their place (fields typed but not valid).
std::string requirementSummaryText(const FitSettings& settings,
                                   std::optional<std::string_view> sides = std::nullopt);

} // namespace brimly
