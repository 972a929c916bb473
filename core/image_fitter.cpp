// The fit search, verification and previews.
#include "image_fitter.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "codec.h"

namespace brimly {

namespace {

using Kind = FitError::Kind;

constexpr std::int64_t maxFileBytes = 250'000'000;
constexpr std::int64_t maxSidePixels = 100'000;
// With the side limit this also keeps the products in fit() within 64 bits: 10^8 pixels times a
// working side of 10^5 squared is 10^18, below the maximum of about 9.2 × 10^18.
constexpr std::int64_t maxPixels = 100'000'000;
constexpr std::int64_t uncappedLongestSide = 8192; // the longest side when maxEdge is 0
// Room for rounding in the scaled decode, so that the shorter side does not come out just under
// the exact frame.
constexpr std::int64_t exactExtraPixels = 2;
constexpr std::int64_t processingLimitPixels = 64'000'000;
constexpr double firstQuality = 0.94;
constexpr double qualityFloor = 0.45;
// Nine halvings narrow the 0.49 between floor and first quality to about 0.001, so one size costs
// at most eleven JPEG encodings.
constexpr int bisectionSteps = 9;
constexpr std::int64_t smallestUsefulSide = 64;
// A backstop: from 8192 pixels the 22nd shrink to four fifths already falls under
// smallestUsefulSide and ends the search.
constexpr int maxSizeAttempts = 32;
constexpr std::int64_t maxPreviewEdge = 1600;

[[noreturn]] void fail(Kind kind) { throw FitError(kind); }

void checkCancelled(const std::stop_token& stop) {
    if (stop.stop_requested())
        throw Cancelled();
}

// The opened source with the facts fit() needs later; the sides are swapped there when the
// orientation asks for a quarter turn.
struct ValidatedSource {
    codec::Source source;
    std::int64_t fileSize;
    std::int64_t width;  // stored, before orientation
    std::int64_t height; // stored, before orientation
};

// The one gate every source passes before any pixel is decoded. Only file attributes and
// headers are read.
ValidatedSource validatedSource(const std::filesystem::path& url) {
    if (url.empty())
        fail(Kind::unreadable);
    std::error_code ec;
    const auto status = std::filesystem::status(url, ec);
    if (ec)
        fail(Kind::unreadable);
    // The status follows links, so a link to a regular file passes, while folders, pipes and
    // devices are refused before anything opens them.
    if (!std::filesystem::is_regular_file(status))
        fail(Kind::unreadable);
    const auto size = std::filesystem::file_size(url, ec);
    // On error file_size() returns the largest uintmax_t, which would also exceed the limit, so
    // `ec` decides first which kind is reported.
    if (ec || size > std::uintmax_t(maxFileBytes))
        fail(ec ? Kind::unreadable : Kind::tooLarge);

    auto source = codec::openFile(url);
    if (!source)
        fail(Kind::unreadable);
    const codec::Header& header = source->header();
    if (header.width <= 0 || header.height <= 0)
        fail(Kind::unreadable);
    // The sides are tested before the product, which is therefore formed only from sides of at
    // most 100,000 and stays within 10^10.
    if (header.width > maxSidePixels || header.height > maxSidePixels ||
        header.width * header.height > maxPixels)
        fail(Kind::tooLarge);
    if (header.frames != 1)
        fail(Kind::multipleFrames);
    return {std::move(*source), std::int64_t(size), header.width, header.height};
}

// A codec failure while drawing or encoding is always reported as cannotEncode.
template <typename F>
auto drawing(F&& f) -> decltype(f()) {
    // Only CodecError is translated; Cancelled and other exceptions pass through unchanged.
    try {
        return f();
    } catch (const codec::CodecError&) {
        fail(Kind::cannotEncode);
    }
}

std::vector<std::uint8_t> encode(const codec::Image& image, bool png, double quality) {
    return drawing([&] { return png ? codec::encodePng(image) : codec::encodeJpeg(image, quality); });
}

bool imageContainsTransparency(const codec::Image& image) {
    return drawing([&] { return codec::containsTransparency(image); });
}

// ceil(numerator × value / denominator) for non-negative integers.
std::int64_t ceilScaled(std::int64_t value, std::int64_t numerator, std::int64_t denominator) {
    // Adding denominator − 1 before the integer division rounds up: 4000 × 1000 / 3000 gives
    // 4,002,999 / 3000 = 1334, where plain division would give 1333.
    return (numerator * value + denominator - 1) / denominator;
}

// The highest JPEG quality that fits, or nothing when even the floor does not. The first
// quality is taken as is when it fits; otherwise the range between floor and first quality is
// bisected a fixed number of times.
std::optional<std::vector<std::uint8_t>> searchJpegQuality(const codec::Image& candidate,
                                                           std::int64_t targetBytes,
                                                           const std::stop_token& stop) {
    const auto fits = [&](const std::vector<std::uint8_t>& bytes) {
        return std::int64_t(bytes.size()) <= targetBytes;
    };
    auto first = encode(candidate, false, firstQuality);
    if (fits(first))
        return first;
    // Trying the floor before bisecting settles hopeless sizes after two encodings and gives the
    // loop a result to fall back on.
    auto best = encode(candidate, false, qualityFloor);
    if (!fits(best))
        return std::nullopt;
    double low = qualityFloor;
    double high = firstQuality;
    // `low` is always a quality that fits, with its bytes in `best`, and `high` one that does not.
    // The first middle is 0.695; if it fits, the next is 0.8175, otherwise 0.5725. This relies on
    // files growing with quality.
    for (int step = 0; step < bisectionSteps; ++step) {
        checkCancelled(stop);
        const double mid = (low + high) / 2;
        auto bytes = encode(candidate, false, mid);
        if (fits(bytes)) {
            best = std::move(bytes);
            low = mid;
        } else {
            high = mid;
        }
    }
    return best;
}

} // namespace

FitResult ImageFitter::fit(const std::filesystem::path& url, const FitSettings& settings,
                           const CropPosition& crop, std::stop_token stop) {
    if (!settings.isValid() || !crop.isValid())
        fail(Kind::invalidSettings);
    checkCancelled(stop);

    const ValidatedSource source = validatedSource(url);
    const std::int64_t pw = source.width;
    const std::int64_t ph = source.height;
    const std::int64_t longest = std::max(pw, ph);
    const bool exact = settings.isExact();
    const std::int64_t ew = settings.exactWidth;
    const std::int64_t eh = settings.exactHeight;

    // The working size: the longest side the source is decoded at.
    std::int64_t workingSize = 0;
    if (!exact) {
        const std::int64_t edge = settings.maxEdge == 0 ? uncappedLongestSide : settings.maxEdge;
        // The smaller of the two means a source below the limit keeps its size: 4000 × 3000 with a
        // limit of 2560 decodes at 2560, 1200 × 900 at 1200.
        workingSize = std::min(edge, longest);
    } else {
        const int orientation = source.source.header().orientation;
        // EXIF orientations 5 to 8 swap width and height when turned upright. The exact frame
        // refers to the upright picture, so it must be compared with the swapped sides.
        const bool quarterTurn = orientation >= 5 && orientation <= 8;
        const std::int64_t ow = quarterTurn ? ph : pw;
        const std::int64_t oh = quarterTurn ? pw : ph;
        if (ow < ew || oh < eh)
            fail(Kind::sourceTooSmall);
        // Cover scale s = max(ew / ow, eh / oh), kept as a fraction so the ceiling is exact.
        const bool widthDecides = ew * oh >= eh * ow;
        // The side needing the larger scale decides, or the other would not be covered. For 4000 ×
        // 3000 and a 1000 × 1000 frame, height decides with 1000/3000, so the longest side becomes
        // 1334 + 2 = 1336 and the shorter about 1002. As the source is at least as large as the
        // frame, the scale never exceeds 1.
        const std::int64_t num = widthDecides ? ew : eh;
        const std::int64_t den = widthDecides ? ow : oh;
        workingSize = std::min(longest, ceilScaled(longest, num, den) + exactExtraPixels);
        // Decoded pixels pw × ph × (workingSize / longest)², compared without rounding.
        if (pw * ph * workingSize * workingSize > processingLimitPixels * longest * longest)
            fail(Kind::processingLimit);
    }

    const auto working = codec::decodeUpright(source.source, workingSize);
    if (!working)
        fail(Kind::unreadable);

    // Transparency is judged on the decoded pixels, so the automatic format can be settled only
    // after decoding. An image without any is composed over white even when PNG was asked for.
    const bool transparent = imageContainsTransparency(*working);
    const bool png = settings.outputFormat == OutputFormat::Png ||
                     (settings.outputFormat == OutputFormat::Auto && transparent);
    const bool keepTransparency = png && transparent;
    const char* extension = png ? "png" : "jpg";

    // The earlier test used header sizes; this one uses the sides the decode really gave, before
    // the crop relies on them.
    if (exact && (working->width() < ew || working->height() < eh))
        fail(Kind::sourceTooSmall);

    // Every candidate is drawn from this one image: the working image itself, or composed over
    // white when transparency is not kept.
    const codec::Image base =
        keepTransparency ? *working : drawing([&] { return codec::flattenOnWhite(*working); });
    codec::Image candidate =
        exact ? drawing([&] { return codec::coverCrop(base, int(ew), int(eh), crop.x, crop.y); })
              : base;

    // Each round tries one pixel size, largest first, and the first that fits is returned. PNG has
    // no quality to lower and gets one encoding per size; JPEG searches its quality range before
    // any pixels are given up.
    for (int attempt = 0; attempt < maxSizeAttempts; ++attempt) {
        checkCancelled(stop);
        std::optional<std::vector<std::uint8_t>> answer;
        if (png) {
            auto bytes = encode(candidate, true, 1.0);
            if (std::int64_t(bytes.size()) <= settings.targetBytes)
                answer = std::move(bytes);
        } else {
            answer = searchJpegQuality(candidate, settings.targetBytes, stop);
        }
        if (answer) {
            FitResult result;
            result.data = std::move(*answer);
            result.width = candidate.width();
            result.height = candidate.height();
            result.fileExtension = extension;
            result.originalBytes = source.fileSize;
            // Verification comes before the return, so a copy that breaks a requirement leaves as
            // an exception and not as a result.
            verify(result, settings);
            return result;
        }
        // Exact pixels may not shrink, so the first size is also the last.
        if (exact)
            fail(Kind::exactTargetUnreachable);

        const std::int64_t w = candidate.width();
        const std::int64_t h = candidate.height();
        // Both sides drop to four fifths, rounded down: 2560 × 1920, 2048 × 1536, 1638 × 1228. The
        // minimum of 1 keeps the short side of a very narrow image from reaching zero.
        const std::int64_t nw = std::max<std::int64_t>(1, w * 4 / 5);
        const std::int64_t nh = std::max<std::int64_t>(1, h * 4 / 5);
        // The useful-side limit applies only to shrunken sizes: an image that starts below 64
        // pixels still gets its one attempt, but a longest side of 79 would become 63 and ends the
        // search.
        if (std::max(nw, nh) < smallestUsefulSide || (nw == w && nh == h))
            fail(Kind::targetUnreachable);
        // Resizing from `base` instead of the previous candidate keeps resampling losses from
        // adding up over the rounds.
        candidate = drawing([&] { return codec::resized(base, int(nw), int(nh)); });
    }
    fail(Kind::targetUnreachable);
}

void ImageFitter::verify(const FitResult& result, const FitSettings& settings) {
    const auto check = [](bool ok) {
        if (!ok)
            fail(Kind::verificationFailed);
    };
    check(settings.isValid());
    check(!result.data.empty() && std::int64_t(result.data.size()) <= settings.targetBytes);
    const auto header = codec::probeBuffer(result.data.data(), result.data.size());
    // A missing header throws here, which is what allows the checks below to dereference it.
    check(header && header->frames == 1 && header->type != codec::Container::Unknown);
    check(header->width == result.width && header->height == result.height);
    // Any extension other than "png" is held to be JPEG, and the type read from the bytes must
    // agree with it.
    const auto named =
        result.fileExtension == "png" ? codec::Container::Png : codec::Container::Jpeg;
    check(header->type == named);
    if (settings.outputFormat == OutputFormat::Png)
        check(header->type == codec::Container::Png);
    if (settings.outputFormat == OutputFormat::Jpeg)
        check(header->type == codec::Container::Jpeg);
    if (settings.isExact()) {
        check(header->width == settings.exactWidth && header->height == settings.exactHeight);
    } else {
        // This must be the same limit fit() derives its working size from, or correct copies would
        // be refused.
        const std::int64_t edge = settings.maxEdge == 0 ? uncappedLongestSide : settings.maxEdge;
        check(std::max(header->width, header->height) <= edge);
    }
}

PreviewImage ImageFitter::preview(const std::filesystem::path& url, std::int64_t maxEdge,
                                  std::stop_token stop) {
    checkCancelled(stop);
    const ValidatedSource source = validatedSource(url);
    const auto image = codec::decodeUpright(source.source, std::clamp<std::int64_t>(maxEdge, 1, maxPreviewEdge));
    if (!image)
        fail(Kind::unreadable);
    // The decode is not given the stop token, so a request made meanwhile takes effect here,
    // before the conversion.
    checkCancelled(stop);
    // Nothing is encoded for a preview, so a codec failure is reported as unreadable and not
    // through drawing(), which would say cannotEncode.
    try {
        return codec::toPreview(*image);
    } catch (const codec::CodecError&) {
        fail(Kind::unreadable);
    }
}

} // namespace brimly
