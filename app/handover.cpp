// SPDX-License-Identifier: GPL-3.0-or-later
// The model's hand-over and inspection: fitted copies given to other programs (a drag, the
// clipboard, the image viewer).
#include "app_model.h"

#include <cerrno>

#include <QtConcurrent/qtconcurrentmap.h>

#include "error_text.h"
#include "export_run.h"
#include "handover_folder.h"
#include "path_conversion.h"

namespace brimly {

QString AppModel::inspectionCopy(const Uuid& id, QString* error) {
    auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        return QString();
    };
    const qsizetype row = rowOf(id);
    if (row < 0 || !items_[row].output.path)
        return fail(systemMessage(ENOENT));
    const ImageItem& item = items_[row];
    QString failure;
    const QString copy = folder_.makeInspectionCopy(
        *item.output.path, item.source, QString::fromStdString(item.output.result.fileExtension),
        failure);
    if (copy.isEmpty())
        return fail(failure);
    return copy;
}

QList<Uuid> AppModel::fittedSelection() const {
    QList<Uuid> ids;
    for (const ImageItem& item : items_) {
        if (item.output.path && selection_.contains(item.id))
            ids.append(item.id);
    }
    if (ids.isEmpty() && selection_.isEmpty()) {
        if (const auto item = current(); item && item->output.path)
            ids.append(item->id);
    }
    return ids;
}

void AppModel::reportCopied(qsizetype copies) {
    setMessage(copies == 1 ? tr("Copied the fitted copy.")
                           : tr("Copied %Ln fitted copies.", nullptr, int(copies)));
}

QStringList AppModel::handOverCopies(const QList<Uuid>& ids, QString* error) {
    auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        setMessage(tr("Couldn’t hand over the fitted copies: %1").arg(text));
        return QStringList();
    };
    if (!canHandOver()) {
        if (error)
            *error = tr("A fit run or a save is in progress.");
        return {};
    }
    QList<ImageItem> entries;
    for (const Uuid& id : ids) {
        const qsizetype row = rowOf(id);
        if (row < 0 || !items_[row].output.path)
            return fail(systemMessage(ENOENT));
        entries.append(items_[row]);
    }
    if (entries.isEmpty())
        return fail(systemMessage(ENOENT));
    QString folderError;
    const std::optional<QString> folder = HandoverFolder::makeFresh(folderError);
    if (!folder)
        return fail(folderError);
    const FitSettings settings = fitSettings();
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
    for (qsizetype first = 0; first < entries.size(); first += checkedAtOnce) {
        const QList<ImageItem> some = entries.mid(first, checkedAtOnce);
        struct Checked {
            std::optional<FitResult> result;
            QString error;
        };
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
            if (failure.isEmpty()) {
                try {
                    paths.append(fromPath(engine_.exportResult(
                        *checked[i].result, toPath(some[i].source).filename().native(), *target)));
                } catch (...) {
                    failure = tr("%1: %2").arg(fileDisplayName(some[i].source), currentErrorText());
                }
            }
            if (!failure.isEmpty()) {
                HandoverFolder::discard(*folder);
                return fail(failure);
            }
        }
    }
    return paths;
}

void AppModel::inspect() {
    const auto item = current();
    QString error;
    const QString copy = inspectionCopy(item ? item->id : Uuid(), &error);
    if (copy.isEmpty()) {
        setMessage(tr("Couldn’t open an inspection copy: %1").arg(error));
        return;
    }
    if (services_)
        services_->openInImageViewer(copy);
}

} // namespace brimly
