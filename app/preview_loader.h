// SPDX-License-Identifier: GPL-3.0-or-later
// Previews decoded in the background for the views and the batch's thumbnails.
#pragma once

#include "fit_engine.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QThreadPool;

namespace brimly {

/// Size of the file at `path` (links followed), 0 when it is no regular file or cannot be read.
qint64 regularFileSize(const std::filesystem::path& path);

/// What one preview load found.
struct PreviewOutcome {
    QImage image;                 ///< ready to draw; null when there is none
    std::optional<QString> error; ///< why there is no image (never set when cancelled)
    bool unreadable = false;      ///< with `error`: the file could not be read as an image
    bool cancelled = false;       ///< the engine gave up on a stop request
    qint64 fileSize = 0;          ///< size of the file as the load found it; 0 when unreadable
};

/// Loads previews through a FitEngine's preview operation on a thread pool and hands each
/// outcome to `done` on the loader's thread (the main thread, which must run an event loop).
///
/// Several loads may be under way at once; each outcome is handed over on its own, in the order
/// the loads finish. cancel() stops every load under way: the engine is asked to stop at its
/// next cancellation point and none of their outcomes is handed over, so a load cut short
/// never replaces a newer one. A decode already in progress runs on until that point;
/// isWorking() tells whether any is left, and the idle handler hears when the last one ends.
/// Destroying the loader cancels likewise. The work gets copies of everything it needs and
/// nothing of the loader; the pool's owner waits for it at the end. Main thread only.
class PreviewLoader : public QObject {
  public:
    using Done = std::function<void(const PreviewOutcome&)>;

    /// Loads through `preview` on `pool` (the global pool when null) at queue `priority`.
    explicit PreviewLoader(FitEngine::Preview preview, QThreadPool* pool = nullptr,
                           int priority = 0, QObject* parent = nullptr);
    ~PreviewLoader() override;

    /// Starts decoding `file` with its longest side at most `maxEdge`; `done` receives the
    /// outcome unless the load is cancelled first.
    void load(const std::filesystem::path& file, std::int64_t maxEdge, Done done);
    /// Stops every load under way; their outcomes are dropped.
    void cancel();
    /// Some load has not handed over its outcome yet.
    bool isLoading() const { return !loads_.isEmpty(); }
    /// Some decode is still running or queued, a cancelled one included.
    bool isWorking() const { return !loads_.isEmpty() || !cancelled_.isEmpty(); }
    /// Called on the loader's thread whenever the last decode still working has ended.
    void setIdleHandler(std::function<void()> idle) { idle_ = std::move(idle); }

    /// Decodes one preview on the calling thread, as a load's work does.
    static PreviewOutcome loadNow(const FitEngine::Preview& preview,
                                  const std::filesystem::path& file, std::int64_t maxEdge,
                                  std::stop_token stop);

  private:
    struct Load;

    void release(Load* load);
    void noteIdle();

    FitEngine::Preview preview_;
    QThreadPool* pool_;
    int priority_;
    QList<std::shared_ptr<Load>> loads_;
    QList<std::shared_ptr<Load>> cancelled_; // cut short, still running or queued
    std::function<void()> idle_;
};

} // namespace brimly
