// SPDX-License-Identifier: GPL-3.0-or-later
// One image of the batch.
#pragma once

#include <optional>

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QMetaType>
#include <QString>

#include "fit_types.h"
#include "uuid.h"

namespace brimly {

/// A fitted copy on its way from the engine to the user's folder: the engine's result, kept as
/// the engine made it. Once the copy is written into the working folder its bytes live there
/// (`path`) and `result.data` is empty; saving and handing over read them back, check them
/// against `digest` and give the engine this same result with its data again.
struct WorkingCopy {
    FitResult result; ///< width, height, fileExtension, originalBytes, kept, and data until written
    QByteArray digest;           ///< SHA-256 of the copy's bytes; saving re-checks it
    std::optional<QString> path; ///< the file in the working folder, while the copy is there
    qint64 bytes = 0;            ///< size of the copy; 0 once discarded
    bool exportFailed = false;   ///< the last export of this copy failed (the state says why)

    /// The copy is gone from the working folder (its file is removed by the caller); what it
    /// was (its size in pixels and its format) is still told by `result`.
    void discard() {
        path.reset();
        digest.clear();
        bytes = 0;
        exportFailed = false;
        result.data = {};
    }
};

/// One image of the batch: its source, its thumbnail and the outcome of the last attempt.
/// Plain value record, owned by AppModel and only changed there (main thread). Copies are cheap
/// (the thumbnail is implicitly shared).
///
/// Where the item stands is its condition(), named from the pair (`output.path`, `failed`); `state`
/// is only the text shown for it.
struct ImageItem {
    /// What the last attempt left. `failed` is never set while there is an output.
    enum class Condition {
        Pending, ///< no copy and no failure: still to be fitted (isPending())
        Fitted,  ///< a verified copy is in the working folder (isFitted(): ready to save)
        Failed,  ///< no copy; `state` says why (isFailed())
    };

    /// The `state` texts the model sets, shown exactly so. Note that "Ready" is the text of a
    /// pending item (not fitted yet), not of a fitted one.
    static QString notFittedText() {
        return QCoreApplication::translate("brimly::ImageItem", "Ready");
    }
    static QString fittingText() {
        return QCoreApplication::translate("brimly::ImageItem", "Finding the best fit…");
    }
    static QString pausedText() {
        return QCoreApplication::translate("brimly::ImageItem", "Paused · ready to resume");
    }
    static QString cropAdjustedText() {
        return QCoreApplication::translate("brimly::ImageItem", "Crop adjusted · ready to fit");
    }

    Uuid id;               ///< fixed for the item's life
    QString source;        ///< the original file, as handed in; never written to
    QImage thumbnail;      ///< longest edge ≤ 400 px; a null image means none yet
    qint64 inputBytes = 0; ///< size of the source file
    /// The last fitted copy: its verified file is in the working folder while `output.path` is
    /// present; its width, height and extension are kept when it is discarded.
    WorkingCopy output;
    QString state = notFittedText();
    bool failed = false;
    /// With `failed`: the source could not be read as an image (a damaged file, or none), as
    /// against an image that did not fit.
    bool unreadable = false;
    /// A paused run stopped while fitting it: still to be fitted (pending), where fitting the
    /// rest resumes. Cleared whenever anything else is shown for it.
    bool paused = false;
    CropPosition crop = CropPosition::center;

    ImageItem() = default;
    /// A new item for `source` with a fresh random id and every other field at its start value.
    explicit ImageItem(QString source) : id(Uuid::random()), source(std::move(source)) {}

    Condition condition() const {
        if (output.path)
            return Condition::Fitted;
        return failed ? Condition::Failed : Condition::Pending;
    }
    bool isFitted() const { return condition() == Condition::Fitted; }
    bool isPending() const { return condition() == Condition::Pending; }
    bool isFailed() const { return condition() == Condition::Failed; }
};

} // namespace brimly

Q_DECLARE_METATYPE(brimly::ImageItem)
Q_DECLARE_METATYPE(brimly::Uuid)
