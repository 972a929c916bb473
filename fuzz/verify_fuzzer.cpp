// SPDX-License-Identifier: GPL-3.0-or-later
// Verification of results built from hostile bytes: it may refuse anything, but what it passes
// must be a JPEG or PNG, as named, within the limit.

#include "codec.h"
#include "fuzz_input.h"
#include "image_fitter.h"

// Presents arbitrary bytes to ImageFitter::verify as a finished result. A hash of the bytes picks
// the extension, claimed size and settings, so the same input repeats the same case. A refusal
// must be a FitError of kind verificationFailed and ends the case; whatever passes is checked
// again for limit, format and pixel size, and a mismatch faults.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    brimly::fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brimly;
    using F = OutputFormat;
    const std::uint64_t h = fuzz::hash(data, size);
    FitResult result;
    result.data.assign(data, data + size);
    result.fileExtension = (h & 1) ? "png" : "jpg";
    result.originalBytes = std::int64_t(size);
    // Mostly claim the size the header states, so that verification gets past its early checks.
    const auto header = codec::probeBuffer(data, size);
    // Bits 1 and 2 are both clear in one hash of four, so about three in four readable headers
    // keep their stated size. The others claim 0 to 299 per edge, zero included.
    if (header && (h & 6) != 0) {
        result.width = header->width;
        result.height = header->height;
    } else {
        result.width = std::int64_t((h >> 8) % 300);
        result.height = std::int64_t((h >> 20) % 300);
    }
    static const FitSettings settings[] = {
        {25'000'000, 0, F::Auto, 0, 0},
        {25'000'000, 8192, F::Jpeg, 0, 0},
        {25'000'000, 256, F::Png, 0, 0},
        {10'000, 64, F::Auto, 0, 0},
        {25'000'000, 0, F::Auto, 64, 64},
        {25'000'000, 0, F::Auto, 0, 64},
        {0, 0, F::Auto, 0, 0},
    };
    const FitSettings& s = settings[(h >> 32) % std::size(settings)];
    try {
        ImageFitter::verify(result, s);
    } catch (const FitError& error) {
        if (error.kind() != FitError::Kind::verificationFailed)
            fuzz::fault("verification threw something other than verificationFailed");
        return 0;
    }
    const bool isPng = fuzz::isPng(data, size);
    const bool isJpeg = fuzz::isJpeg(data, size);
    if (!s.isValid() || std::int64_t(size) > s.targetBytes || size == 0)
        fuzz::fault("verification passed a result that breaks the limits");
    if (result.fileExtension == "png" ? !isPng : !isJpeg)
        fuzz::fault("verification passed bytes that are not what their extension names");
    if ((s.outputFormat == F::Png && !isPng) || (s.outputFormat == F::Jpeg && !isJpeg))
        fuzz::fault("verification passed the wrong format");
    // Exact settings demand both edges as given. Otherwise the longer edge counts: with maxEdge
    // 256, 256 × 100 passes and 257 × 100 faults; a maxEdge of 0 means 8192.
    if (s.isExact() ? (result.width != s.exactWidth || result.height != s.exactHeight)
                    : std::max(result.width, result.height) > (s.maxEdge == 0 ? 8192 : s.maxEdge))
        fuzz::fault("verification passed the wrong pixel size");
    return 0;
}
