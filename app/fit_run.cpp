// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit_run.h"

#include <algorithm>
#include <utility>

#include <QtConcurrent/qtconcurrenttask.h>

#include "background_work.h"
#include "error_text.h"
#include "failure_text.h"
#include "path_conversion.h"
#include "preview_image.h"
#include "working_folder.h"

namespace brimly {

namespace {

// How far ahead of the run fits are queued: up to this many fit windows, and no more than the
// finished copies waiting for the run can hold in `heldCopiesBudget` (a result waiting holds
// only its copy's bytes, at most the limit), but always at least one window. A shallow queue
// runs dry: once the run catches up with an image still being fitted, the images queued after
// it finish and their cores go idle until the run moves on.
constexpr qsizetype fitsQueuedPerWindow = 8;
constexpr std::int64_t heldCopiesBudget = std::int64_t(256) << 20;

/// The engine's fit of one item, on a worker thread, and its thumbnail when `thumbnailEdge` is
/// not 0. Nothing is written: a fit made ahead of the run keeps its bytes in memory until the
/// run reaches its item.
FitAttempt attemptFit(const FitEngine& engine, const QString& source, const FitSettings& settings,
                      const CropPosition& crop, std::int64_t thumbnailEdge, std::stop_token stop) {
    FitAttempt attempt;
    if (stop.stop_requested()) { // dropped before its turn came
        attempt.cancelled = true;
        return attempt;
    }
    // Kept whether the fit succeeds or not: a source that does not fit has its picture too.
    FitThumbnail thumbnail{thumbnailEdge, {}};
    try {
        WorkingCopy copy;
        copy.result = engine.fit(toPath(source), settings, crop, stop,
                                 thumbnailEdge > 0 ? &thumbnail : nullptr);
        // Hashed here, beside the other fits, rather than when the run reaches the item: that
        // step is the one part of a run that goes one item at a time.
        const std::vector<std::uint8_t>& bytes = copy.result.data;
        copy.digest =
            WorkingFolder::digest(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        copy.bytes = qint64(bytes.size());
        attempt.copy = std::move(copy);
    } catch (const Cancelled&) {
        attempt.cancelled = true;
    } catch (...) {
        const FailureText failure = currentFailure();
        attempt.error = QString::fromStdString(failure.message);
        attempt.unreadable = failure.caseName == unreadableCase;
    }
    if (!attempt.cancelled)
        attempt.thumbnail = imageFromPreview(thumbnail.picture);
    return attempt;
}

/// The attempt's copy written as `stem` plus its extension, on a worker thread, once the run has
/// reached its item: its bytes then live in the working folder only. A copy that is not
/// written (the run stopped, or the write failed, which `error` says) has no `path`.
FitAttempt writeCopy(FitAttempt attempt, std::stop_token stop, const QString& stem) {
    if (!attempt.copy)
        return attempt;
    WorkingCopy& copy = *attempt.copy;
    if (!stop.stop_requested()) {
        const QString path = stem + u'.' + QString::fromStdString(copy.result.fileExtension);
        if (const auto writeError = WorkingFolder::writeCopy(path, copy.result.data))
            attempt.error = *writeError;
        else
            copy.path = path;
    }
    copy.result.data = {};
    return attempt;
}

} // namespace

FitRun::FitRun(Setup setup, QList<Item> items, Hooks hooks, QObject* parent)
    : QObject(parent), setup_(std::move(setup)), items_(std::move(items)),
      hooks_(std::move(hooks)) {}

qsizetype FitRun::queueFor(qsizetype window, std::int64_t targetBytes) {
    if (window == 1)
        return 1;
    const std::int64_t held = heldCopiesBudget / std::max<std::int64_t>(1, targetBytes);
    return std::clamp<qsizetype>(qsizetype(held), window, fitsQueuedPerWindow * window);
}

FitRun::~FitRun() {
    dropFitsAhead();
}

void FitRun::next() {
    if (cancelled_ || index_ >= items_.size()) {
        finish();
        return;
    }
    const Uuid id = items_[index_].id;
    hooks_.reaching(id);
    for (qsizetype next = index_; next < items_.size() && next < index_ + setup_.queue; ++next) {
        const bool started = std::any_of(ahead_.cbegin(), ahead_.cend(), [&](const Ahead& ahead) {
            return ahead.id == items_[next].id;
        });
        if (!started)
            startFit(items_[next]);
    }
    const auto found = std::find_if(ahead_.begin(), ahead_.end(),
                                    [&](const Ahead& ahead) { return ahead.id == id; });
    Ahead current = *found;
    ahead_.erase(found);
    current_ = current.stop;
    // At once when the engine already has the result, else once it has.
    current.fit.then(this, [this, id](FitAttempt attempt) { reach(id, std::move(attempt)); });
}

void FitRun::startFit(const Item& item) {
    Ahead ahead{item.id, std::stop_source(), {}};
    ahead.fit = QtConcurrent::task([engine = setup_.engine, source = item.source,
                                    settings = setup_.settings, crop = item.crop,
                                    edge = item.thumbnail ? setup_.thumbnailEdge : 0,
                                    stop = ahead.stop.get_token()] {
                    return attemptFit(engine, source, settings, crop, edge, stop);
                })
                    .onThreadPool(*setup_.fitPool)
                    .withPriority(setup_.priority)
                    .spawn();
    ahead_.append(std::move(ahead));
}

void FitRun::reach(const Uuid& id, FitAttempt attempt) {
    runInBackground<FitAttempt>(
        this, *setup_.pool, setup_.priority,
        [attempt = std::move(attempt), stop = current_.get_token(),
         stem = items_[index_].stem]() mutable {
            return writeCopy(std::move(attempt), stop, stem);
        },
        [this, id](const FitAttempt& outcome) { written(id, outcome); });
}

void FitRun::written(const Uuid& id, const FitAttempt& outcome) {
    // A result that arrives after a pause is never kept.
    if (outcome.cancelled || (outcome.copy && cancelled_)) {
        if (outcome.copy && outcome.copy->path)
            WorkingFolder::removeCopy(*outcome.copy->path);
        hooks_.paused(id);
        finish();
        return;
    }
    hooks_.reached(id, outcome);
    current_ = std::stop_source();
    ++index_;
    next();
}

void FitRun::cancel() {
    cancelled_ = true;
    current_.request_stop();
    dropFitsAhead();
}

void FitRun::dropFitsAhead() {
    for (Ahead& ahead : ahead_)
        ahead.stop.request_stop();
    ahead_.clear();
}

void FitRun::finish() {
    dropFitsAhead();
    hooks_.finished(cancelled_);
}

} // namespace brimly
