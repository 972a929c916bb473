// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting hostile files with small requirements. A result must be a complete image of the
// promised size that meets the requirements, checked here without the engine's own verifier,
// and the search that encodes ahead on spare cores must give exactly the answer of the one
// that tries each quality in turn.
#include <algorithm>
#include <string>

#include "fuzz_input.h"
#include "image_fitter.h"
#include "search_strategy.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    brimly::fuzz::initialise();
    return 0;
}

namespace {

struct Case {
    brimly::FitSettings settings;
    brimly::CropPosition crop;
};

bool hasSignature(const std::vector<std::uint8_t>& data, const std::string& extension) {
    if (extension == "png")
        return brimly::fuzz::isPng(data.data(), data.size());
    return extension == "jpg" && brimly::fuzz::isJpeg(data.data(), data.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brimly;
    static fuzz::InputFile file;
    using F = OutputFormat;
    static const Case cases[] = {
        {{10'000, 64, F::Auto, 0, 0}, CropPosition::center},
        {{50'000, 256, F::Jpeg, 0, 0}, CropPosition::center},
        {{20'000, 128, F::Png, 0, 0}, CropPosition::center},
        {{30'000, 200, F::Auto, 0, 0}, CropPosition::center},
        {{50'000, 0, F::Auto, 64, 64}, CropPosition::center},
        {{10'000, 0, F::Jpeg, 64, 64}, CropPosition(0, 1)},
        {{10'000, 0, F::Png, 64, 96}, CropPosition(1, 0)},
    };
    const Case& c = cases[fuzz::hash(data, size) % std::size(cases)];
    const auto path = file.write(data, size);
    struct Answer {
        std::string outcome = "ok";
        FitResult result;
    };
    const auto run = [&](SearchStrategy strategy) {
        setSearchStrategy(strategy);
        Answer answer;
        try {
            answer.result = ImageFitter::fit(path, c.settings, c.crop);
        } catch (const FitError& error) {
            answer.outcome = std::string(caseName(error.kind()));
        }
        return answer;
    };
    const Answer speculative = run(SearchStrategy::Speculative);
    const Answer sequential = run(SearchStrategy::Sequential);
    if (speculative.outcome != sequential.outcome ||
        speculative.result.data != sequential.result.data)
        fuzz::fault("the speculative search gives another answer than the sequential one");
    if (speculative.outcome != "ok")
        return 0; // any case is a fair answer to a hostile file; the sanitizers watch the way there

    const FitResult& result = speculative.result;
    const FitSettings& s = c.settings;
    if (std::int64_t(result.data.size()) > s.targetBytes)
        fuzz::fault("result larger than its limit");
    if (s.isExact() ? (result.width != s.exactWidth || result.height != s.exactHeight)
                    : (std::max(result.width, result.height) > s.maxEdge || result.width < 1 ||
                       result.height < 1))
        fuzz::fault("result breaks the pixel rule");
    if (!hasSignature(result.data, result.fileExtension))
        fuzz::fault("result bytes do not match their extension");
    if ((s.outputFormat == F::Png && result.fileExtension != "png") ||
        (s.outputFormat == F::Jpeg && result.fileExtension != "jpg"))
        fuzz::fault("result in a format other than the one asked for");
    if (result.originalBytes != std::int64_t(size))
        fuzz::fault("result reports a wrong original size");
    if (!fuzz::decodesAs(result.data.data(), result.data.size(), result.width, result.height))
        fuzz::fault("result does not decode to its stated size");
    return 0;
}
