// SPDX-License-Identifier: GPL-3.0-or-later
#include "compare_source.h"

#include "app_model.h"
#include "core_text.h"
#include "error_text.h"
#include "export_run.h"
#include "jpeg_quality.h"
#include "path_conversion.h"
#include "preview_image.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/qtconcurrentrun.h>

#include <future>

namespace brimly {

// Decodes a fitted copy and its original as a pair and finds where they differ, one queued piece
// of work at a time. load() cancels older work, then queues an optional first picture and the
// whole pair; measure() queues a comparison of both pictures' grey samples. run() wraps each piece
// in a closure that startNext() launches on the global pool, and the finished handler delivers its
// result and starts the next. Each piece keeps the stop source current when it was queued, which
// is how cancel() silences it.
LumaPlane lumaOf(const QImage& image) {
    LumaPlane plane;
    if (image.isNull())
        return plane;
    const QImage pixels = image.format() == QImage::Format_RGB32 ||
                                  image.format() == QImage::Format_ARGB32_Premultiplied
                              ? image
                              : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    plane.width = pixels.width();
    plane.height = pixels.height();
    plane.samples.resize(std::size_t(plane.width) * std::size_t(plane.height));
    const bool opaque = pixels.format() == QImage::Format_RGB32;
    for (int y = 0; y < plane.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        std::uint8_t* out = plane.samples.data() + std::size_t(y) * plane.width;
        for (int x = 0; x < plane.width; ++x) {
            const QRgb p = row[x];
            // Premultiplied colour over white: c + (255 − alpha).
            const int white = opaque ? 0 : 255 - qAlpha(p);
            const int r = qRed(p) + white;
            const int g = qGreen(p) + white;
            const int b = qBlue(p) + white;
            // The weights add up to 256 and 128 rounds to nearest, so white stays (255 * 256 +
            // 128) >> 8 = 255.
            out[x] = std::uint8_t((77 * r + 150 * g + 29 * b + 128) >> 8);
        }
    }
    return plane;
}

std::optional<PictureDetail> CompareLoader::firstDetail(const CompareRequest& request) {
    const WorkingCopy& copy = request.copy;
    if (request.ownSize || request.settings.isExact())
        return std::nullopt;
    // A 4000 x 3000 copy with an edge of 1200 gets a reduced first look. With an edge of 4000 or
    // more there is none, as it would be no smaller than the whole pair.
    if (request.previewEdge > 0 &&
        request.previewEdge < std::max(copy.result.width, copy.result.height))
        return PictureDetail{request.previewEdge, {}};
    const QRect whole(0, 0, int(copy.result.width), int(copy.result.height));
    const QRect part = request.region.intersected(whole);
    // A part that covers the whole copy is left out, since the whole pair follows anyway.
    if (request.previewEdge <= 0 && !part.isEmpty() && part != whole)
        return PictureDetail{0, {part.x(), part.y(), part.width(), part.height()}};
    return std::nullopt;
}

ComparePictures CompareLoader::loadWith(const FitEngine& engine, const CompareRequest& request,
                                        std::stop_token stop, const PictureDetail& detail) {
    ComparePictures pictures;
    pictures.id = request.id;
    pictures.digest = request.copy.digest;
    pictures.ownSize = request.ownSize;
    pictures.reduced = detail.firstLookEdge > 0;
    if (!pictures.reduced && !detail.region.empty())
        pictures.region = QRect(int(detail.region.x), int(detail.region.y),
                                int(detail.region.width), int(detail.region.height));
    pictures.copyWidth = request.copy.result.width;
    pictures.copyHeight = request.copy.result.height;
    try {
        // The original decodes beside the copy.
        auto original = std::async(std::launch::async, [&] {
            return request.ownSize
                       ? engine.originalAtOwnSize(toPath(request.source), ownSizeLimit, stop)
                       : engine.originalAsCopy(toPath(request.source), request.settings,
                                               request.crop, request.copy.result, detail, stop);
        });
        std::optional<FitResult> checked;
        std::exception_ptr copyFailure;
        // A failure of the copy is held back here, so that the original's outcome is still
        // collected before either is reported.
        try {
            checked = checkedCopy(engine, request.copy, request.settings);
            if (checked->fileExtension == "jpg" && !checked->kept)
                pictures.quality = jpegQuality(checked->data);
            pictures.copy = imageFromPreview(engine.decodeCopy(checked->data, detail, stop));
            checked.reset(); // the bytes, before the original is waited for
        } catch (...) {
            copyFailure = std::current_exception();
        }
        // Waits for the original and rethrows its failure. If both decodes failed, this one is
        // thrown first and decides the error or the cancelled flag.
        const OriginalPicture drawn = original.get();
        if (copyFailure)
            std::rethrow_exception(copyFailure);
        pictures.original = imageFromPreview(drawn.picture);
        pictures.sourceWidth = drawn.sourceWidth;
        pictures.sourceHeight = drawn.sourceHeight;
        // A null picture without an exception counts as unreadable, so a result with neither error
        // nor cancellation has both pictures.
        if (pictures.copy.isNull() || pictures.original.isNull())
            pictures.error = fromUtf8(errorDescription(FitError::Kind::unreadable));
    } catch (const Cancelled&) {
        pictures.cancelled = true;
    } catch (...) {
        pictures.error = currentErrorText();
    }
    // One side may have been decoded before the other failed; clearing both means half a pair is
    // never handed out.
    if (pictures.error || pictures.cancelled) {
        pictures.copy = {};
        pictures.original = {};
    }
    return pictures;
}

CompareLoader::CompareLoader(Load load, QObject* parent)
    : QObject(parent), load_(std::move(load)), stop_(std::make_shared<std::stop_source>()) {}

// Asks running work to stop but does not wait for it, so a pool task can outlive the loader. Work
// given to run() therefore captures copies of what it needs, not the loader itself.
CompareLoader::~CompareLoader() {
    cancel();
}

template <typename T>
void CompareLoader::run(std::function<T(std::stop_token)> work,
                        std::function<void(const T&)> done) {
    const std::shared_ptr<std::stop_source> stop = stop_;
    queue_.push_back([this, work = std::move(work), done = std::move(done), stop] {
        auto* watcher = new QFutureWatcher<T>(this);
        ++running_;
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, stop, done] {
            // Lowered before done() runs, so that a load() made from within done() can start at
            // once; the startNext() below then finds work running and returns.
            --running_;
            watcher->deleteLater();
            if (!stop->stop_requested())
                done(watcher->result());
            // Reached after stopped work too; otherwise whatever a newer load() queued meanwhile
            // would never start.
            startNext();
        });
        // Set only after the connection is made, so that a quickly finished future cannot be
        // missed.
        watcher->setFuture(
            QtConcurrent::run(QThreadPool::globalInstance(),
                              [work, token = stop->get_token()] { return work(token); }));
    });
    startNext();
}

void CompareLoader::startNext() {
    if (running_ > 0 || queue_.empty())
        return;
    const std::function<void()> start = std::move(queue_.front());
    queue_.pop_front();
    start();
}

void CompareLoader::load(const CompareRequest& request,
                         std::function<void(const ComparePictures&)> done) {
    cancel();
    if (const std::optional<PictureDetail> first = firstDetail(request))
        run<ComparePictures>([load = load_, request, detail = *first](
                                 std::stop_token stop) { return load(request, stop, detail); },
                             done);
    run<ComparePictures>(
        [load = load_, request](std::stop_token stop) { return load(request, stop, {}); },
        std::move(done));
}

void CompareLoader::measure(const ComparePictures& pictures,
                            std::function<void(const TileDifferences&)> done) {
    if (pictures.ownSize || !pictures.isWhole() || pictures.original.isNull())
        return done({});
    // A digest already measured is answered within this call, before measure() returns; a new one
    // is answered later, from the finished handler.
    if (const auto kept = measured_.constFind(pictures.digest); kept != measured_.constEnd())
        return done(*kept);
    run<TileDifferences>(
        [original = pictures.original, copy = pictures.copy](std::stop_token stop) {
            return tileDifferences(lumaOf(original), lumaOf(copy), tileSize, stop);
        },
        [this, digest = pictures.digest, done = std::move(done)](const TileDifferences& found) {
            // An empty result is not kept, so the next measure() of this digest runs again.
            if (!found.empty())
                measured_.insert(digest, found);
            done(found);
        });
}

void CompareLoader::cancel() {
    // Work under way runs to its next stop; its outcome goes nowhere.
    queue_.clear();
    stop_->request_stop();
    // A stop request cannot be withdrawn, so later work needs a fresh source; with the old one its
    // results would be dropped as well.
    stop_ = std::make_shared<std::stop_source>();
}

} // namespace brimly
