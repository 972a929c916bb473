// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-over and inspection: fitted copies given to other programs (a drag, the clipboard, the
// image viewer).
#pragma once

#include <functional>

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include "desktop_services.h"
#include "fit_engine.h"
#include "fit_types.h"
#include "image_item.h"
#include "working_folder.h"

namespace brimly {

/// Gives fitted copies to other programs: a hand-over saves them into a fresh folder of
/// HandoverFolder, each taking the save's step (checkedCopy()) first; an inspection copy is a
/// copy of the working copy in the working folder's inspection folder, opened in the image
/// viewer. What fails is said through `say` (the model's message).
///
/// Threads: called on the main thread; a hand-over checks its copies on `pool`, side by side,
/// and blocks until they are written. `engine`, `pool`, `folder` and `services` must outlive
/// it; `services` may be null (nothing is opened then).
class Handover {
    Q_DECLARE_TR_FUNCTIONS(brimly::Handover)

  public:
    Handover(const FitEngine& engine, QThreadPool& pool, const WorkingFolder& folder,
             DesktopServices* services, std::function<void(const QString&)> say);

    /// Copies the working copy of `item` (none: not in the batch) into the inspection folder
    /// under a fresh name and returns the copy's path; on failure returns an empty string and
    /// sets `error`.
    QString inspectionCopy(const ImageItem* item, QString* error) const;
    /// Opens an inspection copy of `item` in the image viewer, or says why not.
    void inspect(const ImageItem* item) const;
    /// Saves the fitted copies of `items` under their result names (as a save names them), in
    /// their order, into a fresh hand-over folder and returns the files in that order. On
    /// failure (an empty list or an item without a copy among them) returns nothing, sets
    /// `error`, says so and leaves no hand-over folder behind.
    QStringList handOver(const QList<ImageItem>& items, const FitSettings& settings,
                         QString* error) const;
    /// Says that `copies` fitted copies went to the clipboard.
    void reportCopied(qsizetype copies) const;

  private:
    const FitEngine& engine_;
    QThreadPool& pool_;
    const WorkingFolder& folder_;
    DesktopServices* services_;
    std::function<void(const QString&)> say_;
};

} // namespace brimly
