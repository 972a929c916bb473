// SPDX-License-Identifier: GPL-3.0-or-later
// The save of the batch's fitted copies into a folder the user chose, and the step each copy
// takes on its way out of the working folder, which the hand-over shares.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include "export_naming.h"
#include "fit_engine.h"
#include "fit_types.h"
#include "image_item.h"

namespace brimly {

/// A working copy as the user may have it: read back, checked against the digest taken when it
/// was written and verified again. Returns the engine's result with its bytes; throws what
/// failed. Any thread.
FitResult checkedCopy(const FitEngine& engine, const WorkingCopy& copy,
                      const FitSettings& settings);

/// One save: the fitted items as it began, each copy checked (checkedCopy()) and saved into
/// the chosen folder under its result name in batch order, never replacing a file there. The
/// folder is opened once before the first copy: every copy is created relative to it, so a link
/// or another folder put in its place during the save redirects nothing.
///
/// Threads: made, started and destroyed on the main thread (a child of the model); opening the
/// folder and each copy's step run on `pool`, one at a time, and come back as continuations on
/// the main thread, where the hooks are called.
class ExportRun : public QObject {
  public:
    struct Hooks {
        /// One copy's outcome, in batch order: saved, or `error` says why not.
        std::function<void(const ImageItem&, const std::optional<QString>& error)> outcome;
        /// The save is over: the folder to show, when a copy went there and it still exists,
        /// and the message that sums the save up.
        std::function<void(const std::optional<QString>& folder, const QString& message)> finished;
    };

    ExportRun(FitEngine engine, FitSettings settings, QString folder, QList<ImageItem> items,
              QThreadPool& pool, int priority, Hooks hooks, QObject* parent);

    /// Opens the folder and saves the first copy. The run deletes itself once finished.
    void start();

  private:
    void exportNext();
    void fail(qsizetype from, const QString& error);
    void finish();

    FitEngine engine_;
    FitSettings settings_;
    QString folder_;
    std::shared_ptr<const OutputFolder> target_; // the chosen folder, once opened
    QList<ImageItem> items_;
    QThreadPool& pool_;
    int priority_;
    Hooks hooks_;
    qsizetype index_ = 0;
    qint64 saved_ = 0;
    // Failed entries: the file name and the reason, in batch order.
    QList<std::pair<QString, QString>> failures_;
};

} // namespace brimly
