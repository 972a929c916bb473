// SPDX-License-Identifier: GPL-3.0-or-later
#include "handover.h"

#include <cerrno>
#include <utility>

#include <QtConcurrent/qtconcurrentmap.h>

#include "error_text.h"
#include "export_run.h"
#include "handover_folder.h"
#include "path_conversion.h"

namespace brimly {

// Gives fitted copies out in two ways. inspect() has inspectionCopy() place a single copy in the
// inspection folder, then passes its path to the desktop services. handOver() returns the paths of
// all its entries or none: it makes and opens a fresh folder, then alternates between checking a
// group of copies in parallel on the pool and saving that group one by one on the calling thread.
// Both put the reason for a failure in `error`, which may be null; handOver() also says it, while
// inspectionCopy() leaves that to its caller.
Handover::Handover(const FitEngine& engine, QThreadPool& pool, const WorkingFolder& folder,
                   DesktopServices* services, std::function<void(const QString&)> say)
    : engine_(engine), pool_(pool), folder_(folder), services_(services), say_(std::move(say)) {}

QString Handover::inspectionCopy(const ImageItem* item, QString* error) const {
    auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        return QString();
    };
    // A null item and an item without a written copy read alike, as the system's text for a
    // missing file. Past this line `output.path` can be dereferenced.
    if (!item || !item->output.path)
        return fail(systemMessage(ENOENT));
    QString failure;
    const QString copy = folder_.makeInspectionCopy(
        *item->output.path, item->source, QString::fromStdString(item->output.result.fileExtension),
        failure);
    if (copy.isEmpty())
        return fail(failure);
    return copy;
}

void Handover::reportCopied(qsizetype copies) const {
    say_(copies == 1 ? tr("Copied the fitted copy.")
                     : tr("Copied %Ln fitted copies.", nullptr, int(copies)));
}

QStringList Handover::handOver(const QList<ImageItem>& entries, const FitSettings& settings,
                               QString* error) const {
    auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        say_(tr("Couldn’t hand over the fitted copies: %1").arg(text));
        return QStringList();
    };
    if (entries.isEmpty())
        return fail(systemMessage(ENOENT));
    // The whole list is looked through before a folder is made, so an item without a copy ends the
    // call with nothing to undo.
    for (const ImageItem& item : entries) {
        if (!item.output.path)
            return fail(systemMessage(ENOENT));
    }
    QString folderError;
    const std::optional<QString> folder = HandoverFolder::makeFresh(folderError);
    if (!folder)
        return fail(folderError);
    std::shared_ptr<const OutputFolder> target;
    try {
        target = std::make_shared<const OutputFolder>(toPath(*folder));
    } catch (...) {
        return fail(currentErrorText());
    }
    // The copies are checked side by side, a few at a time so that only those few are held,
    // and saved in the order given, so that like-named copies are numbered in that order.
    constexpr qsizetype checkedAtOnce = 8;
    QStringList paths;
    // mid() shortens the last group: 20 entries are taken as 8, 8 and 4.
    for (qsizetype first = 0; first < entries.size(); first += checkedAtOnce) {
        const QList<ImageItem> some = entries.mid(first, checkedAtOnce);
        struct Checked {
            std::optional<FitResult> result;
            QString error;
        };
        // The results come back in the order of `some`, so checked[i] belongs to some[i].
        // Exceptions become text inside the lambda, where the failing file's name is still known;
        // QtConcurrent would not carry an arbitrary exception across threads intact.
        const QList<Checked> checked = QtConcurrent::blockingMapped(
            &pool_, some, [engine = engine_, settings](const ImageItem& item) {
                try {
                    return Checked{checkedCopy(engine, item.output, settings), {}};
                } catch (...) {
                    return Checked{std::nullopt, tr("%1: %2").arg(fileDisplayName(item.source),
                                                                  currentErrorText())};
                }
            });
        for (qsizetype i = 0; i < some.size(); ++i) {
            QString failure = checked[i].error;
            // An empty text means the check passed, and only then does `result` hold a value to
            // dereference.
            if (failure.isEmpty()) {
                try {
                    paths.append(fromPath(engine_.exportResult(
                        *checked[i].result, toPath(some[i].source).filename().native(), *target)));
                } catch (...) {
                    failure = tr("%1: %2").arg(fileDisplayName(some[i].source), currentErrorText());
                }
            }
            // The first failure in list order ends the hand-over; copies saved before it, in this
            // group or earlier ones, go with the folder.
            if (!failure.isEmpty()) {
                HandoverFolder::discard(*folder);
                return fail(failure);
            }
        }
    }
    return paths;
}

void Handover::inspect(const ImageItem* item) const {
    QString error;
    const QString copy = inspectionCopy(item, &error);
    if (copy.isEmpty()) {
        say_(tr("Couldn’t open an inspection copy: %1").arg(error));
        return;
    }
    if (services_)
        services_->openInImageViewer(copy);
}

} // namespace brimly
