// SPDX-License-Identifier: GPL-3.0-or-later
// The fit's stages, verification and previews. The search over sizes and qualities that a fit
// ends with is in fit_search.cpp.
#include "image_fitter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <system_error>
#include <utility>

#include "codec.h"
#include "fit_search.h"

namespace brimly {

namespace {

using Kind = FitError::Kind;

constexpr std::int64_t exactExtraPixels = 2;

struct ValidatedSource {
    codec::Source source;
    std::int64_t fileSize;
    std::int64_t width;  // stored, before orientation
    std::int64_t height; // stored, before orientation

    // The sides once turned upright.
    bool quarterTurn() const { return codec::quarterTurn(source.header().orientation); }
    std::int64_t uprightWidth() const { return quarterTurn() ? height : width; }
    std::int64_t uprightHeight() const { return quarterTurn() ? width : height; }
};

// The one gate every source passes before any pixel is decoded. Only file attributes and
// headers are read.
ValidatedSource validatedSource(const std::filesystem::path& path) {
    if (path.empty())
        fail(Kind::unreadable);
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec)
        fail(Kind::unreadable);
    if (!std::filesystem::is_regular_file(status))
        fail(Kind::unreadable);
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > std::uintmax_t(maxSourceBytes))
        fail(ec ? Kind::unreadable : Kind::tooLarge);

    auto source = codec::openFile(path);
    if (!source)
        throw codec::unopenedFileError(path);
    const codec::Header& header = source->header();
    if (header.width <= 0 || header.height <= 0)
        fail(Kind::unreadable);
    if (header.width > maxSourceSide || header.height > maxSourceSide ||
        header.width * header.height > maxSourcePixels)
        fail(Kind::tooLarge);
    if (header.frames != 1)
        fail(Kind::multipleFrames);
    return {std::move(*source), std::int64_t(size), header.width, header.height};
}

// ceil(numerator × value / denominator) for non-negative integers.
std::int64_t ceilScaled(std::int64_t value, std::int64_t numerator, std::int64_t denominator) {
    return (numerator * value + denominator - 1) / denominator;
}

// The size the source is decoded at.
struct WorkingGeometry {
    bool exact = false;
    std::int64_t longestSide = 0;                      ///< flexible mode: the longest side
    std::pair<std::int64_t, std::int64_t> coverSize{}; ///< exact mode: just covers the frame
};

// Flexible mode keeps the source's size up to the maximum edge. Exact mode decodes the upright
// picture scaled to just cover the frame, after refusing a source smaller than the frame and a
// crop whose decoding would take more pixels than the processing limit.
WorkingGeometry workingGeometry(const ValidatedSource& source, const FitSettings& settings) {
    const std::int64_t pw = source.width;
    const std::int64_t ph = source.height;
    const std::int64_t longest = std::max(pw, ph);
    if (!settings.isExact()) {
        return {false, std::min(settings.longestSideLimit(), longest), {}};
    }
    const std::int64_t ew = settings.exactWidth;
    const std::int64_t eh = settings.exactHeight;
    const std::int64_t ow = source.uprightWidth();
    const std::int64_t oh = source.uprightHeight();
    if (ow < ew || oh < eh)
        fail(Kind::sourceTooSmall);
    // Cover scale s = max(ew / ow, eh / oh), kept as a fraction so the ceiling is exact.
    const bool widthDecides = ew * oh >= eh * ow;
    const std::int64_t num = widthDecides ? ew : eh;
    const std::int64_t den = widthDecides ? ow : oh;
    const std::int64_t workingSize =
        std::min(longest, ceilScaled(longest, num, den) + exactExtraPixels);
    // Decoded pixels pw × ph × (workingSize / longest)², compared without rounding.
    if (pw * ph * workingSize * workingSize > maxExactDecodePixels * longest * longest)
        fail(Kind::processingLimit);
    // The picture scaled to just cover the frame: num / den of each upright side, one side
    // exactly the frame's. Decoding straight to this size resamples the source once; a
    // working image a few pixels larger would need a second, softening resample.
    return {true,
            0,
            {widthDecides ? ew : std::max(ew, (ow * num + den / 2) / den),
             widthDecides ? std::max(eh, (oh * num + den / 2) / den) : eh}};
}

codec::Image decodeWorking(const ValidatedSource& source, const WorkingGeometry& geometry,
                           const std::stop_token& stop) {
    FitInProgress::shareCores();
    auto working = geometry.exact ? codec::decodeUprightTo(source.source, geometry.coverSize.first,
                                                           geometry.coverSize.second, stop)
                                  : codec::decodeUpright(source.source, geometry.longestSide, stop);
    if (!working) {
        checkCancelled(stop); // a stopped decode is not a damaged file
        throw codec::damagedSourceError(source.source);
    }
    return std::move(*working);
}

// What the copy is encoded as.
struct OutputChoice {
    bool png = false;
    bool keepTransparency = false;
    const char* extension = "jpg";
};

// PNG when it is asked for, or when the choice is automatic and the working image really uses
// transparency; JPEG otherwise. Transparency is kept only in a PNG. The transparency check runs
// whatever the request, so an image it cannot read fails the same way for every format.
OutputChoice outputChoice(const codec::Image& working, OutputFormat requested) {
    const bool transparent = drawing([&] { return codec::containsTransparency(working); });
    const bool png =
        requested == OutputFormat::Png || (requested == OutputFormat::Auto && transparent);
    return {png, png && transparent, png ? "png" : "jpg"};
}

// The one image every candidate is drawn from: the working image itself, or composed over white
// when transparency is not kept. Takes the working image, so that the original pixels are let
// go as soon as a composed copy replaces them.
codec::Image candidateBase(codec::Image working, bool keepTransparency) {
    if (keepTransparency)
        return working;
    return drawing([&] { return codec::flattenOnWhite(working); });
}

// The largest difference a turned copy's decoded component planes may show against the
// source's: the inverse transform rounds the rearranged blocks a little differently.
constexpr int turnedCopyTolerance = 2;

// A JPEG source that already meets every requirement as it stands comes back as its own
// compressed data, without its metadata: no shrink is needed (in exact mode it is exactly the
// frame), the copy is a JPEG, its bytes fit the limit and the minimum, and it decodes to the
// source's own pixels (`working`, which the source decoded to at its own size, damage checks
// and all). Nothing otherwise, and the search runs as for every other source.
std::optional<FitResult> keptCopy(const ValidatedSource& source, const FitSettings& settings,
                                  const codec::Image& working, const std::stop_token& stop) {
    if (settings.reencode || settings.outputFormat == OutputFormat::Png ||
        source.source.header().type != codec::Container::Jpeg || working.hasAlpha())
        return std::nullopt;
    const std::int64_t uprightWidth = source.uprightWidth();
    const std::int64_t uprightHeight = source.uprightHeight();
    if (working.width() != uprightWidth || working.height() != uprightHeight)
        return std::nullopt;
    if (settings.isExact() &&
        (uprightWidth != settings.exactWidth || uprightHeight != settings.exactHeight))
        return std::nullopt;
    checkCancelled(stop);
    auto kept = codec::keptJpeg(source.source, int(settings.dpi), settings.targetBytes);
    if (!kept)
        return std::nullopt;
    const auto size = std::int64_t(kept->data.size());
    if (size > settings.targetBytes || size < settings.minBytes)
        return std::nullopt;
    // The copy decodes without a warning; one that is not turned decodes to exactly the pixels
    // the source does, a turned one to the same blocks rearranged.
    const int difference = codec::differenceFromJpeg(kept->data.data(), kept->data.size(), working);
    if (difference < 0 || (!kept->turned && difference != 0))
        return std::nullopt;
    if (kept->turned &&
        (kept->turnedDifference < 0 || kept->turnedDifference > turnedCopyTolerance))
        return std::nullopt;
    FitResult result;
    result.data = std::move(kept->data);
    result.width = uprightWidth;
    result.height = uprightHeight;
    result.fileExtension = "jpg";
    result.originalBytes = source.fileSize;
    result.kept = true;
    return result;
}

// The thumbnail's picture drawn from the image the fit decoded, when that is at least as large.
// A failure to draw it leaves it empty: the fit goes on, and the caller decodes it instead.
void drawThumbnail(const ValidatedSource& source, const codec::Image& working,
                   FitThumbnail& thumbnail) {
    if (thumbnail.maxEdge < 1)
        return;
    const auto [width, height] =
        codec::boundedSize(source.uprightWidth(), source.uprightHeight(),
                           std::min(thumbnail.maxEdge, ImageFitter::maxPreviewEdge));
    if (working.width() < width || working.height() < height)
        return;
    try {
        thumbnail.picture = codec::toPreview(codec::resized(working, int(width), int(height)));
    } catch (const codec::CodecError&) {
        thumbnail.picture = {};
    }
}

} // namespace

FitResult ImageFitter::fit(const std::filesystem::path& path, const FitSettings& settings,
                           const CropPosition& crop, std::stop_token stop,
                           FitThumbnail* thumbnail) {
    if (!settings.isValid() || !crop.isValid())
        fail(Kind::invalidSettings);
    checkCancelled(stop);

    const ValidatedSource source = validatedSource(path);
    const FitInProgress inProgress;
    const WorkingGeometry geometry = workingGeometry(source, settings);
    // A large working image leaves large free blocks behind in the allocator's arenas; they go
    // back to the system once every image of this fit is let go, however the fit ends.
    struct ReleaseAfterLargeImage {
        bool large = false;
        ~ReleaseAfterLargeImage() {
            if (large)
                codec::releaseUnusedMemory();
        }
    } releaseAfter;
    codec::Image working = decodeWorking(source, geometry, stop);
    releaseAfter.large =
        std::int64_t(working.width()) * working.height() >= codec::largeImagePixels;
    if (thumbnail)
        drawThumbnail(source, working, *thumbnail);
    if (auto kept = keptCopy(source, settings, working, stop)) {
        verify(*kept, settings);
        return std::move(*kept);
    }
    const OutputChoice output = outputChoice(working, settings.outputFormat);
    if (geometry.exact &&
        (working.width() < settings.exactWidth || working.height() < settings.exactHeight))
        fail(Kind::sourceTooSmall);
    const codec::Image base = candidateBase(std::move(working), output.keepTransparency);

    const SearchTarget target{output.png, settings.targetBytes, settings.minBytes,
                              int(settings.dpi)};
    SearchAnswer answer =
        geometry.exact
            ? searchFrame(drawing([&] {
                              return codec::coverCrop(base, int(settings.exactWidth),
                                                      int(settings.exactHeight), crop.x, crop.y);
                          }),
                          target, stop)
            : searchShrinking(base, target, stop);
    if (std::int64_t(answer.data.size()) < settings.minBytes)
        throw FitError::belowMinimum(std::int64_t(answer.data.size()), settings.minBytes,
                                     answer.width, answer.height);

    FitResult result;
    result.data = std::move(answer.data);
    result.width = answer.width;
    result.height = answer.height;
    result.fileExtension = output.extension;
    result.originalBytes = source.fileSize;
    verify(result, settings);
    return result;
}

void ImageFitter::releaseUnusedMemory() {
    codec::releaseUnusedMemory();
}

void ImageFitter::verify(const FitResult& result, const FitSettings& settings) {
    const auto check = [](bool ok) {
        if (!ok)
            fail(Kind::verificationFailed);
    };
    check(settings.isValid());
    check(!result.data.empty() && std::int64_t(result.data.size()) <= settings.targetBytes);
    check(std::int64_t(result.data.size()) >= settings.minBytes);
    if (settings.dpi != 0)
        check(codec::statedPixelsPerInch(result.data.data(), result.data.size()) ==
              int(settings.dpi));
    const auto header = codec::probeBuffer(result.data.data(), result.data.size());
    check(header && header->frames == 1 && header->type != codec::Container::Unknown);
    check(header->width == result.width && header->height == result.height);
    const auto named =
        result.fileExtension == "png" ? codec::Container::Png : codec::Container::Jpeg;
    check(header->type == named);
    // No metadata of the source may have come along (a JFIF header is not metadata).
    if (header->type == codec::Container::Jpeg)
        check(codec::carriesNoMetadata(result.data.data(), result.data.size()));
    if (settings.outputFormat == OutputFormat::Png)
        check(header->type == codec::Container::Png);
    if (settings.outputFormat == OutputFormat::Jpeg)
        check(header->type == codec::Container::Jpeg);
    if (settings.isExact()) {
        check(header->width == settings.exactWidth && header->height == settings.exactHeight);
    } else {
        check(std::max(header->width, header->height) <= settings.longestSideLimit());
    }
}

namespace {

// A preview or a thumbnail of the source at `path`, decoded by `decode`.
template <typename Decode>
PreviewImage previewOf(const std::filesystem::path& path, std::int64_t maxEdge,
                       const std::stop_token& stop, Decode decode) {
    checkCancelled(stop);
    const ValidatedSource source = validatedSource(path);
    const auto image =
        decode(source.source, std::clamp<std::int64_t>(maxEdge, 1, ImageFitter::maxPreviewEdge));
    if (!image) {
        checkCancelled(stop);
        throw codec::damagedSourceError(source.source);
    }
    checkCancelled(stop);
    try {
        return codec::toPreview(*image);
    } catch (const codec::CodecError&) {
        fail(Kind::unreadable);
    }
}

} // namespace

PreviewImage ImageFitter::preview(const std::filesystem::path& path, std::int64_t maxEdge,
                                  std::stop_token stop) {
    return previewOf(path, maxEdge, stop, [&](const codec::Source& source, std::int64_t edge) {
        return codec::decodeUpright(source, edge, stop);
    });
}

PreviewImage ImageFitter::thumbnail(const std::filesystem::path& path, std::int64_t maxEdge,
                                    std::stop_token stop) {
    // One worker each: thumbnails decode many at once, and each is small.
    struct OneWorker {
        OneWorker() { codec::setThreadWorkers(1); }
        ~OneWorker() { codec::setThreadWorkers(0); }
    } oneWorker;
    return previewOf(path, maxEdge, stop, [&](const codec::Source& source, std::int64_t edge) {
        return codec::decodeThumbnail(source, edge, stop);
    });
}

namespace {

PreviewImage toPicture(const std::optional<codec::Image>& image, const std::stop_token& stop) {
    if (!image) {
        checkCancelled(stop);
        fail(Kind::unreadable);
    }
    checkCancelled(stop);
    try {
        return codec::toPreview(*image);
    } catch (const codec::CodecError&) {
        fail(Kind::unreadable);
    }
}

} // namespace

namespace {

// How the codec is asked for `detail` of a `width` × `height` picture: a first look with its
// longest side at least the edge asked for, or a region within the picture.
struct DetailShape {
    std::int64_t width = 0;
    std::int64_t height = 0;
    codec::DecodeShape shape;
};

DetailShape shapeFor(const PictureDetail& detail, std::int64_t width, std::int64_t height) {
    DetailShape drawn{width, height, {}};
    const std::int64_t longest = std::max(width, height);
    if (detail.firstLookEdge > 0 && detail.firstLookEdge < longest) {
        // The copy's frame scaled as decodeUpright() would, rounded up so as never to fall short.
        const double scale = double(detail.firstLookEdge) / double(longest);
        const auto side = [&](std::int64_t length) {
            return std::max<std::int64_t>(1, std::int64_t(std::ceil(double(length) * scale)));
        };
        drawn = {side(width), side(height), {true, false, {}}};
    } else if (!detail.region.empty() && detail.firstLookEdge <= 0) {
        const PixelRect& r = detail.region;
        if (r.x < 0 || r.y < 0 || r.x + r.width > width || r.y + r.height > height)
            fail(Kind::invalidSettings);
        drawn.shape.region = r;
    }
    return drawn;
}

} // namespace

PreviewImage ImageFitter::decodeCopy(const std::vector<std::uint8_t>& data,
                                     const PictureDetail& detail, std::stop_token stop) {
    checkCancelled(stop);
    const auto copy = codec::openBytes(data.data(), data.size());
    if (!copy || copy->header().frames != 1)
        fail(Kind::unreadable);
    const codec::Header& header = copy->header();
    const bool turned = codec::quarterTurn(header.orientation);
    const DetailShape drawn = shapeFor(detail, turned ? header.height : header.width,
                                       turned ? header.width : header.height);
    return toPicture(codec::decodeUprightTo(*copy, drawn.width, drawn.height, stop, drawn.shape),
                     stop);
}

OriginalPicture ImageFitter::originalAsCopy(const std::filesystem::path& path,
                                            const FitSettings& settings, const CropPosition& crop,
                                            const FitResult& copy, const PictureDetail& detail,
                                            std::stop_token stop) {
    checkCancelled(stop);
    if (copy.width < 1 || copy.height < 1 || !crop.isValid())
        fail(Kind::invalidSettings);
    const ValidatedSource source = validatedSource(path);
    const bool jpeg = copy.fileExtension != "png";
    std::optional<codec::Image> image;
    if (settings.isExact()) {
        // Decoded as the fit decodes, then cut where the copy was cut.
        codec::Image working = decodeWorking(source, workingGeometry(source, settings), stop);
        const codec::Image base = jpeg ? candidateBase(std::move(working), false) : working;
        image = drawing([&] {
            return codec::coverCrop(base, int(copy.width), int(copy.height), crop.x, crop.y);
        });
    } else {
        if (copy.width > source.uprightWidth() || copy.height > source.uprightHeight())
            fail(Kind::invalidSettings);
        const DetailShape drawn = shapeFor(detail, copy.width, copy.height);
        image = codec::decodeUprightTo(source.source, drawn.width, drawn.height, stop, drawn.shape);
        if (image && jpeg)
            image = drawing([&] { return codec::flattenOnWhite(*image); });
    }
    return {toPicture(image, stop), source.uprightWidth(), source.uprightHeight()};
}

OriginalPicture ImageFitter::originalAtOwnSize(const std::filesystem::path& path,
                                               std::int64_t maxEdge, std::stop_token stop) {
    checkCancelled(stop);
    const ValidatedSource source = validatedSource(path);
    const auto image = codec::decodeUpright(
        source.source, std::clamp<std::int64_t>(maxEdge, 1, FitSettings::uncappedLongestSide),
        stop);
    return {toPicture(image, stop), source.uprightWidth(), source.uprightHeight()};
}

} // namespace brimly
