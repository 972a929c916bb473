// SPDX-License-Identifier: GPL-3.0-or-later
// Runs an engine operation and names its outcome, so that tables of hostile inputs can state
// what each must give in one word: "ok", or the FitError case such as "tooLarge".
#pragma once

#include <filesystem>
#include <string>

#include "fit_types.h"
#include "image_fitter.h"

namespace brimly::test {

/// Small requirements, so that fitting a hostile file stays quick.
inline FitSettings smallFlexible() {
    return {50'000, 256, OutputFormat::Auto, 0, 0};
}
inline FitSettings smallExact() {
    return {50'000, 0, OutputFormat::Auto, 64, 64};
}

template <typename F> std::string outcomeOf(F&& operation) {
    try {
        operation();
        return "ok";
    } catch (const FitError& error) {
        return std::string(caseName(error.kind()));
    }
}

inline std::string fitOutcome(const std::filesystem::path& path,
                              const FitSettings& settings = smallFlexible()) {
    return outcomeOf([&] {
        const FitResult result = ImageFitter::fit(path, settings, CropPosition::center);
        // A result must always be one the engine itself accepts.
        ImageFitter::verify(result, settings);
    });
}

inline std::string previewOutcome(const std::filesystem::path& path, std::int64_t maxEdge = 400) {
    return outcomeOf([&] {
        const PreviewImage image = ImageFitter::preview(path, maxEdge);
        if (image.width < 1 || image.height < 1 || std::max(image.width, image.height) > maxEdge ||
            image.pixels.size() != std::size_t(image.width) * image.height * image.channels)
            throw std::logic_error("preview breaks its own promises");
    });
}

} // namespace brimly::test
