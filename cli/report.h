// The outcome of one image of a brimly-fit run and its two printed forms: a line of text and
// a line of JSON. Plain functions of their arguments; safe on any thread.
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "export_naming.h"
#include "fit_types.h"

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
    std::string message;       ///< the verified text, or the error's message
    std::int64_t minBytes = 0; ///< the run's minimum size, 0 when none was asked for
    std::int64_t dpi = 0;      ///< the run's stated resolution, 0 when none was asked for
    bool kept = false;         ///< the copy is the original's own data without its metadata
};

/// A copy that was fitted to `settings` and written to `output`.
Outcome savedOutcome(std::string source, const FitResult& result, std::filesystem::path output,
                     const FitSettings& settings);
/// The engine refused the image.
Outcome fitFailure(std::string source, const FitError& error);
/// A file-system failure, described by the system's own text for `code`.
Outcome ioFailure(std::string source, std::error_code code);
/// The copy could not be saved: described by the export's own text, which names the folder.
Outcome exportFailure(std::string source, const ExportError& error);
/// An argument refused before fitting (a folder without images, a pipe…), with its error name.
Outcome refusal(std::string source, std::string error, std::string message);
/// An unexpected exception, described by its what().
Outcome internalFailure(std::string source, const std::exception& error);
/// The run was stopped before the image was finished.
Outcome cancelledOutcome(std::string source);

/// The message of a named file that is no regular file (a pipe, a device, a socket).
inline constexpr std::string_view notAFileMessage =
    "This isn’t a regular file, so it can’t be read as an image.";

/// The message of a cancelled image.
inline constexpr std::string_view cancelledMessage = "Cancelled";

/// "<source>: <message>", plus " → <output>" when saved. No newline.
std::string textLine(const Outcome& outcome);

/// One JSON object on one line with the keys source, ok, output, width, height, extension,
/// bytes, originalBytes, error, message and kept; output, extension and error are null when they
/// do not apply, the numbers 0, kept false. minBytes and dpi follow kept when the run asked for
/// them. Bytes
/// that are not UTF-8 (possible in Linux file names) become U+FFFD. No newline.
std::string jsonLine(const Outcome& outcome);

} // namespace brimly::cli
