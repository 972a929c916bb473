// SPDX-License-Identifier: GPL-3.0-or-later
// One fit run of the batch: the engine's fits, queued ahead of the run, and each copy written
// once the run reaches its item.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>

#include <QFuture>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include "fit_engine.h"
#include "fit_types.h"
#include "image_item.h"
#include "uuid.h"

namespace brimly {

/// What the engine made of one item: its copy (the bytes in memory until the run writes them
/// into the working folder), or why there is none.
struct FitAttempt {
    std::optional<WorkingCopy> copy;
    /// The item's thumbnail, drawn by the fit when it was asked for one; null otherwise.
    QImage thumbnail;
    bool cancelled = false;
    QString error;
    bool unreadable = false; ///< with `error`: the source could not be read as an image
};

/// One run over the items to fit, in the order given. The run is on one item at a time and
/// takes its result, in order, once the engine has it, while the engine already fits the next
/// ones: `window` side by side, queued up to `queue` items ahead (this one included), so that
/// one slow image does not leave the other cores idle until the run has passed it. A result
/// fitted ahead waits in memory, unwritten, until the run reaches its item; its copy is then
/// written into the working folder and the outcome handed to the model.
///
/// Threads: made, started, cancelled and destroyed on the main thread (a child of the model).
/// The fits run on `fitPool` and the writes on `pool`; their results come back as continuations
/// on the main thread. The hooks are called there, each once per item or run, in the order
/// declared.
class FitRun : public QObject {
  public:
    /// One item to fit, as the batch holds it when the run starts (items cannot change while a
    /// run is under way).
    struct Item {
        Uuid id;
        QString source;
        CropPosition crop;
        QString stem;           ///< its working copy, without the extension
        bool thumbnail = false; ///< the fit draws the item's thumbnail too (it has none yet)
    };
    struct Hooks {
        std::function<void(const Uuid&)> reaching; ///< the run is on this item now
        /// The item's outcome: its copy written (`copy->path`), or no copy and `error`.
        std::function<void(const Uuid&, const FitAttempt&)> reached;
        /// The run was cancelled on this item; a copy made of it is already removed.
        std::function<void(const Uuid&)> paused;
        std::function<void(bool cancelled)> finished; ///< the run is over
    };
    struct Setup {
        FitEngine engine;
        FitSettings settings;
        qsizetype window = 1;
        qsizetype queue = 1;
        QThreadPool* fitPool = nullptr;
        QThreadPool* pool = nullptr;
        int priority = 0;               ///< of the fits and the writes on their pools
        std::int64_t thumbnailEdge = 0; ///< the longest side of a thumbnail a fit draws
    };

    /// How many items a run with `window` fits side by side queues ahead, for copies of at most
    /// `targetBytes` each.
    static qsizetype queueFor(qsizetype window, std::int64_t targetBytes);

    FitRun(Setup setup, QList<Item> items, Hooks hooks, QObject* parent);
    /// Drops the fits ahead; a fit or write under way ends by itself (see cancel()).
    ~FitRun() override;

    /// Reaches the first item.
    void start() { next(); }
    /// Stops the run: the fit and the write under way at their next cancellation point, the fits
    /// ahead at once; their results are dropped. The run ends (`finished`) once the item it is on
    /// has come back.
    void cancel();
    bool cancelled() const { return cancelled_; }

  private:
    struct Ahead {
        Uuid id;
        std::stop_source stop;
        QFuture<FitAttempt> fit;
    };

    void next();
    void startFit(const Item& item);
    void reach(const Uuid& id, FitAttempt attempt);
    void written(const Uuid& id, const FitAttempt& outcome);
    void dropFitsAhead();
    void finish();

    Setup setup_;
    QList<Item> items_;
    Hooks hooks_;
    qsizetype index_ = 0;
    bool cancelled_ = false;
    // Fits of the item the run is on and of the next ones, in the order started, until the run
    // reaches their item.
    QList<Ahead> ahead_;
    std::stop_source current_; // the fit and the write of the item the run is on
};

} // namespace brimly
