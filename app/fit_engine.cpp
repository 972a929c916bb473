// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit_engine.h"

#include "export_naming.h"
#include "image_fitter.h"

namespace brimly {

// Builds the engine by filling each slot of a FitEngine with a lambda that forwards to the
// ImageFitter function of the same job. The lambdas capture nothing, so copies of the engine, such
// as those the runs take onto worker threads, share no state through them. Stop tokens arrive by
// value and are moved on.
FitEngine FitEngine::standard() {
    FitEngine engine;
    // `thumbnail` may be null: attemptFit() passes null when its edge is 0, and otherwise a local
    // that it still reads after a failed fit.
    engine.fit = [](const std::filesystem::path& url, const FitSettings& settings,
                    const CropPosition& crop, std::stop_token stop, FitThumbnail* thumbnail) {
        return ImageFitter::fit(url, settings, crop, std::move(stop), thumbnail);
    };
    engine.preview = [](const std::filesystem::path& url, std::int64_t maxEdge,
                        std::stop_token stop) {
        return ImageFitter::preview(url, maxEdge, std::move(stop));
    };
    engine.thumbnail = [](const std::filesystem::path& url, std::int64_t maxEdge,
                          std::stop_token stop) {
        return ImageFitter::thumbnail(url, maxEdge, std::move(stop));
    };
    // With no return value, a rejected result can reach checkedCopy() only as an exception.
    engine.verify = [](const FitResult& result, const FitSettings& settings) {
        ImageFitter::verify(result, settings);
    };
    // `originalName` is a view into a temporary path at the callers, valid only until this call
    // returns.
    engine.exportResult = [](const FitResult& result, std::string_view originalName,
                             const OutputFolder& folder) {
        return ImageFitter::exportResult(result, originalName, folder);
    };
    engine.decodeCopy = [](const std::vector<std::uint8_t>& data, const PictureDetail& detail,
                           std::stop_token stop) {
        return ImageFitter::decodeCopy(data, detail, std::move(stop));
    };
    engine.originalAsCopy = [](const std::filesystem::path& url, const FitSettings& settings,
                               const CropPosition& crop, const FitResult& copy,
                               const PictureDetail& detail, std::stop_token stop) {
        return ImageFitter::originalAsCopy(url, settings, crop, copy, detail, std::move(stop));
    };
    engine.originalAtOwnSize = [](const std::filesystem::path& url, std::int64_t maxEdge,
                                  std::stop_token stop) {
        return ImageFitter::originalAtOwnSize(url, maxEdge, std::move(stop));
    };
    engine.releaseMemory = [] { ImageFitter::releaseUnusedMemory(); };
    return engine;
}

} // namespace brimly
