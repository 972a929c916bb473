// SPDX-License-Identifier: GPL-3.0-or-later
// The outcome of one image of a brimly-fit run and its two printed forms: a line of text and
// a line of JSON. Plain functions of their arguments; safe on any thread.
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "export_naming.h"
#include "fit_types.h"
#include "jpeg_quality.h"

namespace brimly::cli {

/// What happened to one image.
struct Outcome {
    std::string source; ///< the path as given
    bool ok = false;
    std::filesystem::path output; ///< the file written; empty unless ok
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::string extension; ///< "jpg" or "png"; empty unless ok
    std::int64_t bytes = 0;
    std::int64_t originalBytes = 0;
    /// FitError case name, "cancelled", "io", "noImages", "folderTooLarge" or "internal"; empty
    /// when ok
    std::string error;
    std::string message;         ///< the verified text, or the error's message
    std::int64_t minBytes = 0;   ///< the run's minimum size, 0 when none was asked for
    std::int64_t dpi = 0;        ///< the run's stated resolution, 0 when none was asked for
    std::int64_t limitBytes = 0; ///< the run's size limit, for the text line of a saved copy
    /// The size of a copy that was made but not saved (below the minimum, over the limit at
    /// the exact pixels, refused by the folder); 0 when none was made.
    std::int64_t bestBytes = 0;
    /// Neither saved nor failed: an argument whose images were already fitted, or the output
    /// folder named as input. Such lines leave the exit status as it is.
    bool skipped = false;
    bool kept = false;   ///< the copy is the original's own data without its metadata
    bool dryRun = false; ///< output and bytes are what a real run would write
    int quality = 0;     ///< a JPEG copy's quality, 1–100, shown by a dry run; 0 when unknown
};

using brimly::jpegQuality;

/// A copy that was fitted to `settings` and written to `output`.
Outcome exportedOutcome(std::string source, const FitResult& result, std::filesystem::path output,
                        const FitSettings& settings);
/// The failure being handled (call inside a catch block), as currentFailure() names and
/// describes it; an engine error keeps the best copy's size and pixels it carries.
Outcome failureOutcome(std::string source);
/// A file that could not be opened: "Couldn’t read this file: Permission denied".
Outcome unreadableFile(std::string source, std::error_code code);
/// An argument refused before fitting (a folder without images, a pipe…), with its error name.
Outcome refusal(std::string source, std::string error, std::string message);
/// A line that is neither saved nor failed (see Outcome::skipped).
Outcome skippedLine(std::string source, std::string error, std::string message);
/// The run was stopped before the image was finished.
Outcome cancelledOutcome(std::string source);

/// The message of a named file that is no regular file (a pipe, a device, a socket).
std::string notAFileText();

/// `text` as it can be shown whole and read back: when it holds bytes that are not UTF-8 (or,
/// with `controls`, control characters such as a newline or ESC), each such byte is written
/// \xHH and each backslash \\, so that printf '%b' gives the original bytes back. Text with
/// nothing to escape is returned as it is.
std::string escapedText(std::string_view text, bool controls);

/// "<source>: <message>", plus " → <output>" when saved; a saved copy's message has its real
/// size ("Verified · 1600 × 1067 · JPG · 412 KB ≤ 500 KB"). Names are shown escaped (see
/// escapedText()), so one image is always one line. No newline.
std::string textLine(const Outcome& outcome);

/// One JSON object on one line with the keys source, ok, output, width, height, extension,
/// bytes, originalBytes, error, message and kept; output, extension and error are null when
/// they do not apply, the numbers 0, kept false. bestBytes follows when a copy was made but not
/// saved, minBytes and dpi when the run asked for them, dryRun when nothing was written, and
/// escaped (true) when source or output is not UTF-8 and is given escaped (see escapedText()). No
/// newline.
std::string jsonLine(const Outcome& outcome);

} // namespace brimly::cli
