// SPDX-License-Identifier: GPL-3.0-or-later
// The model's adding of images: the file dialog, folders expanded in the background, the batch's
// new rows and their thumbnails.
#include "app_model.h"

#include <filesystem>
#include <system_error>

#include <QPointer>

#include "background_work.h"
#include "decimal_text.h"
#include "error_text.h"
#include "image_import.h"
#include "model_pools.h"
#include "path_conversion.h"
#include "recipe_file.h"
#include "source_formats.h"

namespace brimly {

namespace fs = std::filesystem;

namespace {

// What the worker brings back: either `selection` is set, or `cancelled` is true, or `error` holds
// the text of another failure. Exceptions are turned into these fields on the worker, as one left
// in the future would be rethrown by `result()` in the completion handler.
struct ScanOutcome {
    std::optional<ImportSelection> selection;
    bool cancelled = false;
    QString error;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Adding images

QSet<QString> AppModel::normalisedSources() const {
    // The set holds the results of `normalisedPath`, so a path has to go through the same function
    // before it is looked up here.
    QSet<QString> sources;
    sources.reserve(items_.size());
    for (const auto& item : items_)
        sources.insert(normalisedPath(item.source));
    return sources;
}

void AppModel::chooseFiles() {
    if (busy_ || exporting_ || !services_)
        return;
    FileDialogRequest request;
    request.title = tr("Choose images or folders");
    request.multipleSelection = true;
    request.choosesFiles = true;
    request.choosesFolders = true;
    // A folder has this MIME type of its own, so it is listed next to the image types for the
    // filter to let folders through.
    request.allowedMimeTypes = {QStringLiteral("inode/directory")};
    for (std::string_view type : sourceMimeTypes())
        request.allowedMimeTypes.append(QString::fromLatin1(type.data(), qsizetype(type.size())));
    // The answer can come after the model is gone; the QPointer is then null and the choice is
    // dropped.
    services_->chooseFiles(request,
                           [model = QPointer<AppModel>(this)](const QList<QUrl>& locations) {
                               if (model)
                                   model->add(locations);
                           });
}

void AppModel::add(const QList<QUrl>& given) {
    QList<QUrl> locations;
    for (const QUrl& location : given) {
        // Anything of a recipe file's name but a folder is opened as one, which refuses a pipe
        // or a device without reading it.
        if (location.isLocalFile() && isRecipeFileName(localPath(location).toStdString())) {
            // With an error code `is_directory` returns false instead of throwing, so a missing
            // path with a recipe's name also goes to `openRecipeFile`.
            std::error_code error;
            if (!fs::is_directory(toPath(localPath(location)), error)) {
                openRecipeFile(localPath(location));
                continue;
            }
        }
        locations.append(location);
    }
    // When recipes were all that was given, the work ends here; going on with an empty list would
    // make `appendImages` report images already in the batch.
    if ((locations.isEmpty() && !given.isEmpty()) || !acceptsImages())
        return;
    // Only local files are read; any other location is left out here.
    QStringList paths;
    for (const QUrl& location : locations) {
        if (location.isLocalFile())
            paths.append(localPath(location));
    }
    // One folder is enough to send the whole choice through the scan, single files included;
    // without one the paths are added at once on this thread.
    const bool anyFolder = std::any_of(paths.begin(), paths.end(), [](const QString& path) {
        std::error_code error;
        return fs::is_directory(toPath(path), error);
    });
    if (!anyFolder) {
        appendImages(paths);
        return;
    }
    std::vector<fs::path> chosen;
    for (const QString& path : paths)
        chosen.push_back(toPath(path));

    // Each scan takes a new number. The completion handler compares it with the current one, so a
    // scan overtaken by a later one changes nothing when it ends.
    const qint64 generation = ++scanGeneration_;
    // The worker gets copies of the known paths and the free room, and so never reads `items_`
    // while this thread may change it.
    const QSet<QString> excluding = normalisedSources();
    const qint64 capacity = std::max<qint64>(0, batchLimit - items_.size());
    // The running thumbnail pass gives way to the scan. The handler below calls `loadThumbnails`
    // when the scan fails, hits the limit or adds nothing, so rows still without a thumbnail get
    // their turn again.
    thumbnails_.cancel();
    setScanning(true);
    setImporting(true);
    setMessage(std::nullopt);

    const Task scan = std::make_shared<TaskHandle>();
    scanTask_ = scan;
    runInBackground<ScanOutcome>(
        this, pool_, userInitiatedPriority,
        [chosen = std::move(chosen), excluding, capacity, stop = scan->stop.get_token()] {
            ScanOutcome outcome;
            try {
                outcome.selection = ImageImport::expand(chosen, excluding, capacity, stop);
            } catch (const Cancelled&) {
                outcome.cancelled = true;
            } catch (...) {
                outcome.error = currentErrorText();
            }
            return outcome;
        },
        [this, scan, generation](const ScanOutcome& outcome) {
            if (generation != scanGeneration_)
                return;
            // A cancel can come when the worker already has its selection; the files found are
            // then not added.
            if (outcome.selection && scan->cancelled)
                return;
            setScanning(false);
            setImporting(false);
            scanTask_.reset();
            if (!outcome.selection) {
                if (!outcome.cancelled)
                    setMessage(outcome.error);
                loadThumbnails();
                return;
            }
            const ImportSelection& selection = *outcome.selection;
            // The limit is all or nothing: no part of a selection that reaches it is added.
            if (selection.stoppedAtLimit) {
                setMessage(tr("This selection exceeds the %1-image batch limit. No images were "
                              "added. Choose a smaller folder.")
                               .arg(numberText(batchLimit)));
                loadThumbnails();
                return;
            }
            QStringList found;
            for (const fs::path& file : selection.files)
                found.append(fromPath(file));
            appendImages(found);
            // `importing_` was cleared above, so it is true here only if `appendImages` started a
            // thumbnail pass. Otherwise the pass cancelled before the scan still has to be taken
            // up again.
            if (!importing_)
                loadThumbnails();
            const qint64 added = found.size();
            const qint64 passedOver = selection.skipped + selection.unreadable;
            // The message is set after `appendImages`, which sets or clears the message itself and
            // would wipe out this summary.
            if (added == 0) {
                setMessage(tr("No new supported images found. Hidden files, links and app "
                              "packages are skipped."));
            } else {
                QString text = tr("Added %Ln images, including subfolders.", nullptr, int(added));
                if (passedOver >= 1)
                    text += u' ' + tr("Skipped %Ln unsupported or unreadable entries.", nullptr,
                                      int(passedOver));
                if (selection.excluded >= 1)
                    text += u' ' + (selection.excluded == 1
                                        ? tr("Left out %Ln image already in this batch.", nullptr,
                                             int(selection.excluded))
                                        : tr("Left out %Ln images already in this batch.", nullptr,
                                             int(selection.excluded)));
                setMessage(text);
            }
        });
}

// Adds either all the new paths or, when they exceed the limit, none. Rows are appended at the
// end, in the order given.
void AppModel::appendImages(const QStringList& paths) {
    QSet<QString> known = normalisedSources();
    QStringList kept;
    for (const QString& path : paths) {
        const QString normalised = normalisedPath(path);
        if (known.contains(normalised))
            continue;
        // Inserting as the loop goes also drops repeats within `paths`: for a, b, a with b already
        // in the batch, only the first a is kept.
        known.insert(normalised);
        kept.append(path);
    }
    if (kept.isEmpty()) {
        setMessage(tr("Those images are already in this batch. Use Clear to start a new one."));
        return;
    }
    // Duplicates are gone by now and don't count. Were the limit 100, 98 rows and 3 new paths
    // would be refused, 98 and 2 accepted.
    if (items_.size() + kept.size() > batchLimit) {
        setMessage(tr("Add up to %1 images per batch.").arg(numberText(batchLimit)));
        return;
    }
    // The size is read now (one stat per file), so no row reads "Zero KB" until its thumbnail
    // arrives; the thumbnail pass reads it again.
    for (const QString& path : kept) {
        ImageItem item(path);
        item.inputBytes = regularFileSize(toPath(path));
        items_.append(std::move(item));
    }
    emitItemsChanged();
    loadThumbnails();
    if (!selected_)
        setSelected(items_.first().id);
    setCompleted(readyCount() + failedCount());
    setExportedDirectory(std::nullopt);
    setMessage(std::nullopt);
}

/// One thumbnail pass: its entries in batch order, the previews decoding side by side, and the
/// outcomes that came back before an earlier entry's, waiting for their turn.
struct AppModel::ThumbnailPass {
    // The indices keep `applied` <= `started` <= `entries.size()`: entries below `applied` are
    // done, and those from there up to `started` are decoding or waiting in `arrived`, which is
    // keyed by entry index.
    QList<ThumbnailEntry> entries;
    QHash<qsizetype, PreviewOutcome> arrived;
    qsizetype started = 0;
    qsizetype applied = 0;
};

// Replaces any running pass with one over the rows that still have no thumbnail, leaving out those
// in `drawnByRun`. A row whose thumbnail stayed null is tried again.
void AppModel::loadThumbnails(const QSet<Uuid>& drawnByRun) {
    thumbnails_.cancel();
    auto pass = std::make_shared<ThumbnailPass>();
    for (const auto& item : items_) {
        if (item.thumbnail.isNull() && !drawnByRun.contains(item.id))
            pass->entries.append({item.id, item.source, {}});
    }
    setImporting(true);
    // Rows outside the pass count as loaded from the start: with 10 rows and 4 entries the
    // progress begins at 6.
    setPreviewsLoaded(items_.size() - pass->entries.size());
    if (pass->entries.isEmpty()) {
        setImporting(false);
        return;
    }
    while (pass->started < std::min(pass->entries.size(), qsizetype(thumbnailsAtOnce)))
        loadNextThumbnail(pass);
}

void AppModel::loadNextThumbnail(const std::shared_ptr<ThumbnailPass>& pass) {
    const qsizetype index = pass->started++;
    // The stamp is taken before the decode, so if the file changes meanwhile, the stamp kept is
    // the older one and differs from the file's new one.
    pass->entries[index].stamp = stampOf(pass->entries[index].source);
    thumbnails_.load(toPath(pass->entries[index].source), thumbnailEdge,
                     [this, pass, index](const PreviewOutcome& outcome) {
                         // A cancelled decode does not advance its pass, so a replaced pass stops
                         // here and leaves progress and `importing_` to its successor.
                         if (!outcome.cancelled)
                             thumbnailArrived(pass, index, outcome);
                     });
}

// Size and modification time together stand for the file's content without reading it. If either
// can't be had, the result is a default stamp. The time is a raw clock count, meant for comparing
// with other stamps.
AppModel::FileStamp AppModel::stampOf(const QString& file) {
    std::error_code error;
    const fs::path path = toPath(file);
    const auto size = fs::file_size(path, error);
    if (error)
        return {};
    const auto modified = fs::last_write_time(path, error);
    if (error)
        return {};
    return {qint64(size), qint64(modified.time_since_epoch().count())};
}

void AppModel::refreshThumbnail(const Uuid& id) {
    const qsizetype row = rowOf(id);
    if (row < 0 || !items_[row].output.path)
        return;
    const QString copy = *items_[row].output.path;
    // Taken now: the thumbnail stands for the content fitted, so a later fit of an unchanged
    // source keeps it.
    thumbnailStamps_.insert(id, stampOf(items_[row].source));
    // This goes through `refreshes_`, not `thumbnails_`, so the cancel at the start of a thumbnail
    // pass is not called on it.
    refreshes_.load(toPath(copy), thumbnailEdge, [this, id, copy](const PreviewOutcome& outcome) {
        // The row is looked up again because rows may have moved or gone during the decode. An
        // image of an output path the row no longer has is dropped.
        const qsizetype at = rowOf(id);
        if (outcome.cancelled || outcome.image.isNull() || at < 0 || items_[at].output.path != copy)
            return;
        updateItem(at, [&](ImageItem& item) { item.thumbnail = outcome.image; });
    });
}

// If entry 2 arrives first, it waits; entry 0 is applied on arrival, and entry 1 then brings 1 and
// 2 in one go. The refill below has two bounds: with 4 at once and entry 0 slow, decodes go on up
// to entry 7, then none starts until entry 0 is applied.
void AppModel::thumbnailArrived(const std::shared_ptr<ThumbnailPass>& pass, qsizetype index,
                                const PreviewOutcome& outcome) {
    pass->arrived.insert(index, outcome);
    // The outcomes are applied in batch order, each as soon as every earlier one is.
    while (pass->arrived.contains(pass->applied)) {
        const PreviewOutcome next = pass->arrived.take(pass->applied);
        // A row removed meanwhile gives a negative index. Its entry still counts as applied and
        // loaded, or the later entries would wait for ever.
        const qsizetype row = rowOf(pass->entries[pass->applied].id);
        ++pass->applied;
        if (row >= 0) {
            // A failed preview marks the row as failed only if it has no output and no run is
            // busy; otherwise the row's state is left as it is.
            const bool markFailed = next.error && !items_[row].output.path && !busy_;
            // `applied` has already moved on, hence the `- 1` to reach the entry just taken.
            thumbnailStamps_.insert(items_[row].id, pass->entries[pass->applied - 1].stamp);
            updateItem(row, [&](ImageItem& item) {
                item.thumbnail = next.image;
                item.inputBytes = next.fileSize;
                if (markFailed) {
                    item.failed = true;
                    item.unreadable = next.unreadable;
                    item.paused = false;
                    item.state = *next.error;
                }
            });
        }
        setPreviewsLoaded(previewsLoaded_ + 1);
    }
    // Keep the decodes going, but never far ahead of the first entry not yet shown.
    while (pass->started < pass->entries.size() &&
           pass->started - pass->applied < 2 * qsizetype(thumbnailsAtOnce) &&
           pass->started - pass->applied - pass->arrived.size() < qsizetype(thumbnailsAtOnce))
        loadNextThumbnail(pass);
    // Reached once the last entry in batch order is applied, which is not necessarily the last to
    // be decoded.
    if (pass->applied == pass->entries.size()) {
        setImporting(false);
        // The decodes of the sources, large ones included, are over.
        releaseMemorySoon();
    }
}

} // namespace brimly
