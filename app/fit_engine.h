// SPDX-License-Identifier: GPL-3.0-or-later
// The engine operations the batch model calls, as replaceable functions.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stop_token>
#include <string_view>
#include <vector>

#include "fit_types.h"
#include "image_fitter.h"

namespace brimly {

class OutputFolder;

/// The engine operations used by AppModel and, for previews, by PreviewLoader. Each is called
/// on a worker thread, several fits at once (a run fits ahead of the item it is on) alongside
/// previews and a save step, so each must be reentrant. standard() forwards to ImageFitter;
/// tests substitute their own.
struct FitEngine {
    using Preview = std::function<PreviewImage(const std::filesystem::path& file,
                                               std::int64_t maxEdge, std::stop_token stop)>;

    /// With a thumbnail asked for (not null), its picture is drawn beside the copy where the
    /// fit can (image_fitter.h).
    std::function<FitResult(const std::filesystem::path& file, const FitSettings& settings,
                            const CropPosition& crop, std::stop_token stop,
                            FitThumbnail* thumbnail)>
        fit;
    Preview preview;
    /// The same picture as `preview` at the same size, decoded the cheapest way: the batch's
    /// thumbnails.
    Preview thumbnail;
    std::function<void(const FitResult& result, const FitSettings& settings)> verify;
    /// Writes a copy into the folder a save opened once (export_naming.h).
    std::function<std::filesystem::path(const FitResult& result, std::string_view originalName,
                                        const OutputFolder& folder)>
        exportResult;
    /// For the compare view: a copy's bytes decoded, and its source drawn as the copy was or at
    /// its own size (image_fitter.h).
    std::function<PreviewImage(const std::vector<std::uint8_t>& data, const PictureDetail& detail,
                               std::stop_token stop)>
        decodeCopy;
    std::function<OriginalPicture(const std::filesystem::path& file, const FitSettings& settings,
                                  const CropPosition& crop, const FitResult& copy,
                                  const PictureDetail& detail, std::stop_token stop)>
        originalAsCopy;
    std::function<OriginalPicture(const std::filesystem::path& file, std::int64_t maxEdge,
                                  std::stop_token stop)>
        originalAtOwnSize;
    /// Hands memory the engine no longer needs back to the system; called after a fit run.
    /// May be empty.
    std::function<void()> releaseMemory;

    /// The real engine (ImageFitter).
    static FitEngine standard();
};

} // namespace brimly
