// One image of the batch.
#pragma once

#include <optional>

#include <QByteArray>
#include <QImage>
#include <QMetaType>
#include <QString>

#include "fit_types.h"
#include "uuid.h"

namespace brimly {

/// One image of the batch: its source, its thumbnail and the outcome of the last attempt.
/// Plain value record, owned by AppModel and only changed there (main thread). Copies are cheap
/// (the thumbnail is implicitly shared).
///
/// Pending: no output and not failed. Ready: output present. Failed: no output, failed set.
struct ImageItem {
    Uuid id;                       ///< fixed for the item's life
    QString source;                ///< the original file, as handed in; never written to
    QImage thumbnail;              ///< longest edge ≤ 400 px; a null image means none yet
    qint64 inputBytes = 0;         ///< size of the source file
    std::optional<QString> output; ///< the verified copy in the working folder
    QByteArray outputDigest;       ///< SHA-256 of `output` as written; saving re-checks it
    qint64 outputBytes = 0;
    qint64 width = 0; ///< of the fitted copy
    qint64 height = 0;
    QString fileExtension; ///< "jpg" or "png" once fitted
    QString state = QStringLiteral("Ready");
    bool failed = false;
    CropPosition crop = CropPosition::center;

    ImageItem() = default;
    /// A new item for `source` with a fresh random id and every other field at its start value.
    explicit ImageItem(QString source) : id(Uuid::random()), source(std::move(source)) {}

    bool isReady() const { return output.has_value(); }
    bool isPending() const { return !output && !failed; }
    bool isFailed() const { return !output && failed; }
};

} // namespace brimly

Q_DECLARE_METATYPE(brimly::ImageItem)
Q_DECLARE_METATYPE(brimly::Uuid)
