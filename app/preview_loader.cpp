// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview_loader.h"

#include "core_text.h"
#include "error_text.h"
#include "failure_text.h"
#include "fit_types.h"
#include "path_conversion.h"
#include "preview_image.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/qtconcurrenttask.h>

#include <sys/stat.h>

namespace brimly {

// Decodes previews on a thread pool and reports each outcome on the loader's own thread. load()
// files a Load in `loads_` and starts loadNow() on the pool; when its watcher finishes, the entry
// is released and the caller's function runs. cancel() moves the entries to `cancelled_`, where
// they wait for their work to end without reporting. Both lists belong to the loader's thread, and
// the work shares only the stop state with it.
qint64 regularFileSize(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return 0;
    return qint64(info.st_size);
}

// Lives in one of the two lists until its work ends. The watcher is a child of the loader, so
// deleting the loader deletes it too.
struct PreviewLoader::Load {
    std::stop_source stop;
    QFutureWatcher<PreviewOutcome>* watcher = nullptr;
};

PreviewLoader::PreviewLoader(FitEngine::Preview preview, QThreadPool* pool, int priority,
                             QObject* parent)
    : QObject(parent), preview_(std::move(preview)),
      pool_(pool ? pool : QThreadPool::globalInstance()), priority_(priority) {}

// Asks the work to stop without waiting for it. The watchers go with the loader, so neither an
// outcome nor the idle handler is called afterwards.
PreviewLoader::~PreviewLoader() {
    cancel();
}

PreviewOutcome PreviewLoader::loadNow(const FitEngine::Preview& preview,
                                      const std::filesystem::path& file, std::int64_t maxEdge,
                                      std::stop_token stop) {
    PreviewOutcome outcome;
    if (stop.stop_requested()) { // cancelled before its turn came
        outcome.cancelled = true;
        return outcome;
    }
    // Read before decoding, so the size is known even when the decode fails.
    outcome.fileSize = regularFileSize(file);
    try {
        outcome.image = imageFromPreview(preview(file, maxEdge, stop));
        if (outcome.image.isNull()) {
            outcome.error = fromUtf8(errorDescription(FitError::Kind::unreadable));
            outcome.unreadable = true;
        }
    } catch (const Cancelled&) {
        // Leaves `error` unset: a cancelled load is no failure to show.
        outcome.cancelled = true;
    } catch (...) {
        const FailureText failure = currentFailure();
        outcome.error = QString::fromStdString(failure.message);
        outcome.unreadable = failure.caseName == unreadableCase;
    }
    return outcome;
}

void PreviewLoader::load(const std::filesystem::path& file, std::int64_t maxEdge, Done done) {
    auto load = std::make_shared<Load>();
    load->watcher = new QFutureWatcher<PreviewOutcome>(this);
    loads_.append(load);
    // Connected before setFuture(), so that even work that ends at once is noticed.
    connect(load->watcher, &QFutureWatcherBase::finished, this,
            [this, raw = load.get(), done = std::move(done)] {
                const PreviewOutcome outcome = raw->watcher->result();
                release(raw); // before `done`, which may start or cancel loads
                // `done` may delete the loader, and noteIdle() must not run on it then.
                const QPointer<PreviewLoader> alive(this);
                done(outcome);
                if (alive)
                    noteIdle();
            });
    load->watcher->setFuture(
        QtConcurrent::task([preview = preview_, file, maxEdge, stop = load->stop.get_token()] {
            return loadNow(preview, file, maxEdge, stop);
        })
            .onThreadPool(*pool_)
            .withPriority(priority_)
            .spawn());
}

void PreviewLoader::cancel() {
    // The work runs on until its next cancellation point; its outcome goes nowhere.
    const auto loads = std::exchange(loads_, {});
    for (const auto& load : loads) {
        load->stop.request_stop();
        // Drops the connection that would call `done`; the new one below only clears the entry
        // away.
        load->watcher->disconnect(this);
        cancelled_.append(load);
        connect(load->watcher, &QFutureWatcherBase::finished, this, [this, raw = load.get()] {
            for (qsizetype i = 0; i < cancelled_.size(); ++i) {
                if (cancelled_[i].get() == raw) {
                    cancelled_[i]->watcher->disconnect(this);
                    cancelled_[i]->watcher->deleteLater();
                    cancelled_.removeAt(i);
                    break;
                }
            }
            noteIdle();
        });
    }
}

// Does nothing while either list has an entry, for instance when `done` has just started another
// load.
void PreviewLoader::noteIdle() {
    if (!isWorking() && idle_)
        idle_();
}

void PreviewLoader::release(Load* load) {
    for (qsizetype i = 0; i < loads_.size(); ++i) {
        if (loads_[i].get() == load) {
            // Never deleted inside its own signal.
            loads_[i]->watcher->disconnect(this);
            loads_[i]->watcher->deleteLater();
            loads_.removeAt(i);
            return;
        }
    }
}

} // namespace brimly
