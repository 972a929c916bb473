// The fitting engine: stateless operations that turn one image file and one set of
// requirements into a verified copy, make previews and write results under their names.
//
// Every operation is reentrant and may run on any thread, several at once. Nothing is kept
// between calls. Source files are only ever read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stop_token>
#include <string_view>

#include "fit_types.h"

namespace brimly {

class ImageFitter {
public:
    ImageFitter() = delete;

    /// Makes the best copy of `path` that meets `settings`: the largest pixel size and, for
    /// JPEG, the highest quality found that fits, verified by re-reading its bytes.
    /// `crop` places the frame in exact mode. Throws FitError, or Cancelled when `stop` was
    /// requested at a cancellation point (start, each size attempt, each bisection step).
    static FitResult fit(const std::filesystem::path& path, const FitSettings& settings,
                         const CropPosition& crop, std::stop_token stop = {});

    /// Re-reads the header of `result.data` and checks size, pixels and format against
    /// `settings`. Throws FitError(verificationFailed) at the first check that fails.
    static void verify(const FitResult& result, const FitSettings& settings);

    /// An upright preview whose longest side is at most `maxEdge` clamped to 1…1600.
    /// Refuses the same files as fit(). Throws FitError or Cancelled (checked before and
    /// after decoding).
    static PreviewImage preview(const std::filesystem::path& path, std::int64_t maxEdge,
                                std::stop_token stop = {});

    /// Writes `result` into `directory` as "<stem>-brimly[-n].<ext>", creating the file
    /// exclusively so nothing is ever overwritten. Returns the path written. Throws
    /// std::filesystem::filesystem_error for every file-system failure (a file-exists error
    /// when all 10,000 names are taken). No partial file is left behind.
    /// (Named exportResult because `export` is reserved in C++.)
    static std::filesystem::path exportResult(const FitResult& result, std::string_view originalName,
                                              const std::filesystem::path& directory);

    /// The file name stem exportResult() uses for `originalName`: extension removed, NFD,
    /// at most 200 UTF-8 bytes cut at grapheme boundaries, "image" when empty.
    static std::string resultStem(std::string_view originalName);
};

/// Where decoders may keep the pixel cache of a large image while reading it (a file created
/// exclusively, readable by this user only, removed once the image is read): a private folder
/// of the caller's, such as its working folder. Until set, the system's temporary folder. Set
/// it before fits or previews run, as it changes the process environment.
void setScratchFolder(const std::filesystem::path& folder);

} // namespace brimly
