// SPDX-License-Identifier: GPL-3.0-or-later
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

class OutputFolder;

/// A source decoded to be compared with its copy, and the source's own upright size.
struct OriginalPicture {
    PreviewImage picture;
    std::int64_t sourceWidth = 0;
    std::int64_t sourceHeight = 0;
};

/// A small picture of the source that a fit draws beside its copy, from the image it decoded
/// anyway: upright, its longest side at most `maxEdge`, the size thumbnail() gives the source.
struct FitThumbnail {
    std::int64_t maxEdge = 0;
    /// Empty when the fit decoded the source smaller than that, or ended before drawing it.
    PreviewImage picture;
};

/// How much of a picture the compare view asks for: all of it at the copy's pixel size, a first
/// look at a smaller size, or one part at the copy's pixel size.
struct PictureDetail {
    /// When not 0, a first look: its longest side at least this many pixels (for a JPEG up to
    /// twice as many, shrunk while decoding), drawn as cheaply as the decoder allows.
    std::int64_t firstLookEdge = 0;
    /// When not empty (and not a first look), only this part of the whole picture, in its
    /// pixels: the same pixels as that part of the whole.
    PixelRect region;
};

class ImageFitter {
  public:
    ImageFitter() = delete;

    /// Makes the best copy of `path` that meets `settings`: the largest pixel size and, for
    /// JPEG, the highest quality found that fits, verified by re-reading its bytes.
    /// A JPEG whose copy would stay under settings.minBytes at the first quality is raised
    /// above it as far as it fits; a copy that still stays under it fails as belowMinimum.
    /// `crop` places the frame in exact mode. Throws FitError, or Cancelled when `stop` was
    /// requested at a cancellation point (start, each size attempt, each bisection step).
    /// With `thumbnail`, its picture is drawn too (see FitThumbnail); the copy is the same.
    static FitResult fit(const std::filesystem::path& path, const FitSettings& settings,
                         const CropPosition& crop, std::stop_token stop = {},
                         FitThumbnail* thumbnail = nullptr);

    /// Re-reads the header of `result.data` and checks size (and minimum), pixels, format and
    /// stated resolution against `settings`. Throws FitError(verificationFailed) at the first check
    /// that fails.
    static void verify(const FitResult& result, const FitSettings& settings);

    /// The longest side a preview may have.
    static constexpr std::int64_t maxPreviewEdge = 1600;

    /// An upright preview whose longest side is at most `maxEdge` clamped to 1…maxPreviewEdge.
    /// Refuses the same files as fit(). Throws FitError or Cancelled (checked before and
    /// after decoding).
    static PreviewImage preview(const std::filesystem::path& path, std::int64_t maxEdge,
                                std::stop_token stop = {});
    /// The same picture at the same size, for a list: decoded the cheapest way that gives its
    /// pixels (a JPEG scaled down by up to 8 while decoding, to no less than that size), on one
    /// worker thread, so that many decode side by side. Refuses and throws as preview().
    static PreviewImage thumbnail(const std::filesystem::path& path, std::int64_t maxEdge,
                                  std::stop_token stop = {});

    /// A fitted copy's own pixels: `data` (the JPEG or PNG bytes fit() made) decoded upright at
    /// its own size, as carefully as a source, or as much of them as `detail` asks for. Throws
    /// FitError(unreadable), FitError(invalidSettings) for a region outside the copy, or
    /// Cancelled.
    static PreviewImage decodeCopy(const std::vector<std::uint8_t>& data,
                                   const PictureDetail& detail = {}, std::stop_token stop = {});

    /// The source at `path` drawn as `copy` (a result of fit() with `settings` and `crop`) was
    /// drawn from it, at the copy's pixel size: scaled to it, or for exact pixels scaled to cover
    /// the frame and cut at `crop`; composed over white when the copy is a JPEG. Refuses the
    /// same files as fit(). A flexible copy's picture may be a first look or one part of it, as
    /// `detail` says (an exact copy's is always whole). Throws FitError or Cancelled.
    static OriginalPicture originalAsCopy(const std::filesystem::path& path,
                                          const FitSettings& settings, const CropPosition& crop,
                                          const FitResult& copy, const PictureDetail& detail = {},
                                          std::stop_token stop = {});
    /// The source at its own upright size, its longest side at most `maxEdge` clamped to
    /// 1…uncappedLongestSide. Throws FitError or Cancelled.
    static OriginalPicture originalAtOwnSize(const std::filesystem::path& path,
                                             std::int64_t maxEdge, std::stop_token stop = {});

    /// Writes `result` into `folder` as "<stem>-brimly[-n].<ext>", never replacing an entry,
    /// so nothing is ever overwritten; the name appears only once the file is complete.
    /// Returns the path written (the folder's path joined with the name). Throws ExportError
    /// (export_naming.h) for every file-system failure (a file-exists error when all 10,000
    /// names are taken). No partial file is left behind.
    /// (Named exportResult because `export` is reserved in C++.)
    /// With `keepBytes`, a name that is not valid UTF-8 keeps its bytes as they are (see
    /// resultStem()).
    static std::filesystem::path exportResult(const FitResult& result,
                                              std::string_view originalName,
                                              const OutputFolder& folder, bool keepBytes = false);
    /// The same into the folder at `directory`, opened for this one copy.
    static std::filesystem::path exportResult(const FitResult& result,
                                              std::string_view originalName,
                                              const std::filesystem::path& directory);

    /// Hands memory no fit needs any more back to the system (the allocator's free arenas).
    /// For the end of a batch; fits of large images do it themselves.
    static void releaseUnusedMemory();

    /// The file name stem exportResult() uses for `originalName`: extension and leading dots
    /// removed, NFC, at most maxStemBytes UTF-8 bytes cut at grapheme boundaries, "image" when
    /// empty. Bytes that are not UTF-8 become U+FFFD, unless `keepBytes`: then such a stem keeps
    /// its bytes unchanged (not normalised), cut at maxStemBytes before any sequence the cut
    /// would split.
    static std::string resultStem(std::string_view originalName, bool keepBytes = false);

    /// The name exportResult() tries the `n`th time (1…10,000) for `stem` and `extension`:
    /// "beach-brimly.jpg", "beach-brimly-2.jpg".
    static std::string resultName(std::string_view stem, std::string_view extension, int n);
    /// How many names exportResult() tries before it gives up.
    static constexpr int maxNameNumber = 10'000;
    /// The longest stem resultStem() gives, in bytes.
    static constexpr std::size_t maxStemBytes = 200;
};

} // namespace brimly
