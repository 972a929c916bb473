// SPDX-License-Identifier: GPL-3.0-or-later
// Previews of hostile files: refused with a FitError or returned within their promises.
#include <algorithm>

#include "fuzz_input.h"
#include "image_fitter.h"

// Hands each input to ImageFitter::preview() as a file and checks the outcome. The input's hash
// picks the requested edge, so a saved input repeats its run. A returned image must fit its size
// bound and have a matching pixel buffer; a FitError must be one of three kinds.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    brimly::fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brimly;
    static fuzz::InputFile file;
    constexpr std::int64_t edges[] = {0, 64, 256};
    const std::int64_t maxEdge = edges[fuzz::hash(data, size) % 3];
    // An edge of 0 is requested as it stands but bounded as 1, so that preview must be 1 × 1; 64
    // and 256 pass through the clamp unchanged.
    const std::int64_t bound = std::clamp<std::int64_t>(maxEdge, 1, 1600);
    try {
        const PreviewImage image = ImageFitter::preview(file.write(data, size), maxEdge);
        if (image.width < 1 || image.height < 1 || std::max(image.width, image.height) > bound)
            fuzz::fault("preview outside its size bound");
        if (image.channels != 3 && image.channels != 4)
            fuzz::fault("preview with neither 3 nor 4 channels");
        if (image.pixels.size() !=
            std::size_t(image.width) * std::size_t(image.height) * std::size_t(image.channels))
            fuzz::fault("preview pixel buffer of the wrong size");
    } catch (const FitError& error) {
        const auto kind = error.kind();
        if (kind != FitError::Kind::unreadable && kind != FitError::Kind::tooLarge &&
            kind != FitError::Kind::multipleFrames)
            fuzz::fault("preview threw an error the source gate never throws");
    }
    return 0;
}
