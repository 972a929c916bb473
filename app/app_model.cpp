// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_model.h"

#include "core_text.h"
#include "error_text.h"

#include <filesystem>
#include <functional>
#include <system_error>

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include "background_work.h"
#include "decimal_text.h"
#include "fit_run.h"
#include "fit_scheduler.h"
#include "fit_types.h"
#include "image_import.h"
#include "machine.h"
#include "model_pools.h"
#include "path_conversion.h"
#include "recipe_file.h"
#include "recipe_store.h"
#include "source_formats.h"
#include "working_folder.h"

namespace brimly {

namespace {

namespace fs = std::filesystem;

// How long after a run or a Clear the memory let go is handed back to the system (ms).
constexpr int memoryReleaseDelayMs = 1000;

/// Removes the item's working copy, if it has one. The item itself is left as it is.
void removeWorkingCopy(const ImageItem& item) {
    // An item without a path has no file to delete, so callers may pass an item in whatever state.
    // The item still names the path afterwards, so a caller that keeps it has to discard its
    // output as well.
    if (item.output.path)
        WorkingFolder::removeCopy(*item.output.path);
}

/// The row's state text while its copy is ready: "Verified · 1600 × 1067 · JPG · ≤ 500 KB".
QString verifiedState(const WorkingCopy& copy, const FitSettings& settings) {
    const FitResult& result = copy.result;
    return QString::fromStdString(
        verifiedText(result.width, result.height, result.fileExtension, settings, result.kept));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Creation and destruction

AppModel::AppModel(QSettings& defaults, DesktopServices* services, FitEngine engine,
                   QObject* parent)
    : QObject(parent), defaults_(defaults), services_(services), engine_(std::move(engine)),
      thumbnails_(engine_.thumbnail, &fitPool_, thumbnailPriority),
      refreshes_(engine_.thumbnail, &pool_, utilityPriority), book_(*this, defaults_, services_),
      handover_(engine_, pool_, folder_, services_,
                [this](const QString& text) { setMessage(text); }),
      undo_(undoMilliseconds,
            {[this](const std::optional<QString>& text) { setMessage(text); },
             [this] { return message_; }, [this] { Q_EMIT undoAvailableChanged(); }}) {
    // Starting a running timer begins its delay again, so several requests close together, such as
    // a Clear right after a run, end in one release, a full delay after the last of them.
    releaseTimer_.setSingleShot(true);
    releaseTimer_.setInterval(memoryReleaseDelayMs);
    // The worker gets its own copy of the function and never reaches back into the model. Its
    // priority, one below that of the refreshed thumbnails, puts the release behind them in the
    // queue.
    connect(&releaseTimer_, &QTimer::timeout, this, [this] {
        // Not while a run fits: its end asks again.
        if (!busy_)
            pool_.start([release = engine_.releaseMemory] { release(); }, utilityPriority - 1);
    });
    pool_.setMaxThreadCount(modelPoolThreads);
    // Outside a run this pool decodes thumbnails. fit() sets its thread count to the run's window
    // and finishRun() puts this value back.
    fitPool_.setMaxThreadCount(thumbnailsAtOnce);

    // The fields and the applied settings start out equal, so the first commit that changes
    // nothing is not taken for new requirements. With nothing stored, the applied settings stay at
    // the defaults.
    if (const auto restored = loadLastSettings(defaults_)) {
        form_.show(*restored);
        appliedSettings_ = *restored;
        if (const auto name = loadActiveRecipeName(defaults_)) {
            const std::string wanted = name->toStdString();
            // The stored name counts only together with its rules: a recipe deleted or changed
            // since then no longer matches, and the fields come back without an active recipe.
            auto matches = [&](const UploadRecipe& recipe) {
                return recipe.name == wanted && recipe.settings == *restored;
            };
            bool found = std::any_of(recipes().cbegin(), recipes().cend(), matches);
            for (const auto& example : UploadRecipe::examples())
                found = found || matches(example);
            if (found)
                activeRecipeName_ = *name;
        }
    }

    createWorkingFolder();
}

// Cancelling comes before waiting, so the pools finish early at the tasks' stopping points rather
// than working off the whole queue.
AppModel::~AppModel() {
    if (scanTask_)
        scanTask_->cancel();
    if (run_)
        run_->cancel();
    thumbnails_.cancel();
    refreshes_.cancel();
    fitPool_.waitForDone();
    pool_.waitForDone();
}

// Called by the constructor and again by fit(), so a folder that could not be made at start is
// tried again when a run needs it. Once it exists, the call returns at the first test.
bool AppModel::createWorkingFolder() {
    if (folder_.created())
        return true;
    if (const auto error = folder_.create()) {
        // Stored before setMessage() is called: with no text given, setMessage() shows this
        // problem in its place.
        workingFolderProblem_ = tr("Couldn’t create a working folder: %1").arg(*error);
        setMessage(std::nullopt);
        return false;
    }
    // Remembered before the reset, because a message has to be cleared only where the problem was
    // being shown. With the problem already gone, setMessage() no longer adds it.
    const bool hadProblem = workingFolderProblem_.has_value();
    workingFolderProblem_.reset();
    if (hadProblem)
        setMessage(std::nullopt);
    // Folders left by runs that were killed: a few hundred copies each, kept for good otherwise.
    pool_.start(
        [temporary = WorkingFolder::temporaryFolder()] {
            WorkingFolder::removeAbandoned(temporary);
        },
        utilityPriority);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Field writes

namespace {
// The field is written before the signal goes out, so a slot reads the new value, and an equal
// value emits nothing. The result tells the caller whether a dependent signal, such as
// batchChanged(), is due as well.
template <typename T, typename Signal>
bool assign(T& field, const T& value, AppModel* model, Signal signal) {
    if (field == value)
        return false;
    field = value;
    Q_EMIT(model->*signal)();
    return true;
}
} // namespace

// Replaces the picked rows even when the chosen item stays the same. With A, B and C picked and C
// chosen, choosing C again leaves C alone picked and emits selectionChanged() but not
// selectedChanged().
void AppModel::setSelected(const std::optional<Uuid>& id) {
    setSelection(id ? QList<Uuid>{*id} : QList<Uuid>());
    if (assign(selected_, id, this, &AppModel::selectedChanged))
        Q_EMIT batchChanged();
}

void AppModel::setSelection(QList<Uuid> ids) {
    // Ids without a row are dropped before the comparison, so the picked rows name items of the
    // batch and a list that comes out the same emits nothing. The order of picking is kept.
    ids.removeIf([this](const Uuid& id) { return rowOf(id) < 0; });
    if (ids != selection_) {
        selection_ = std::move(ids);
        Q_EMIT selectionChanged();
    }
}

void AppModel::toggleSelection(const Uuid& id) {
    if (rowOf(id) < 0)
        return;
    QList<Uuid> ids = selection_;
    // With nothing picked, the chosen item counts as picked, so adding a second row keeps both: A
    // chosen and B toggled gives A, B.
    if (ids.isEmpty() && selected_)
        ids.append(*selected_);
    // An added item becomes the chosen one. After a removal the last row left takes over: taking B
    // out of A, B, C leaves A, C with C chosen. When no row is left, the item taken out stays
    // chosen.
    std::optional<Uuid> chosen = id;
    if (ids.removeAll(id) == 0)
        ids.append(id);
    else if (!ids.isEmpty())
        chosen = ids.last();
    // Written directly rather than through setSelected(), which would cut the picked rows down to
    // this one item.
    if (assign(selected_, chosen, this, &AppModel::selectedChanged))
        Q_EMIT batchChanged();
    setSelection(std::move(ids));
}

void AppModel::extendSelection(const Uuid& id) {
    const qsizetype to = rowOf(id);
    if (to < 0)
        return;
    // The range starts at the chosen item, or at the first one when none is chosen, and earlier
    // picks are replaced. From row 5 to row 2 it picks rows 2, 3, 4 and 5. Row 2 is then chosen,
    // so extending to row 6 next picks rows 2 to 6.
    const std::optional<ImageItem> from = current();
    const qsizetype start = from ? rowOf(from->id) : to;
    QList<Uuid> ids;
    for (qsizetype row = std::min(start, to); row <= std::max(start, to); ++row)
        ids.append(items_[row].id);
    if (assign(selected_, std::optional<Uuid>(id), this, &AppModel::selectedChanged))
        Q_EMIT batchChanged();
    setSelection(std::move(ids));
}

void AppModel::setPreviewOriginal(bool on) {
    assign(previewOriginal_, on, this, &AppModel::previewOriginalChanged);
}

// Returns true whenever the edit was allowed, even if no field came out different, so edit() still
// commits. False means a run or a save is using the requirements.
bool AppModel::write(const std::function<void(RequirementForm&)>& change) {
    if (requirementsLocked())
        return false;
    RequirementForm edited = form_;
    change(edited);
    // The whole form is swapped in before the first signal. A slot that reads several fields
    // therefore sees them all after the edit, never a mixture.
    const RequirementForm was = std::exchange(form_, std::move(edited));
    // Each field as it is shown: a member or, for the exact sides, what their fields show.
    const auto announce = [&](auto field, void (AppModel::*signal)()) {
        if (std::invoke(field, was) != std::invoke(field, form_))
            Q_EMIT(this->*signal)();
    };
    announce(&RequirementForm::targetKB, &AppModel::targetKBChanged);
    announce(&RequirementForm::customKB, &AppModel::customKBChanged);
    announce(&RequirementForm::maxEdge, &AppModel::maxEdgeChanged);
    announce(&RequirementForm::outputFormat, &AppModel::outputFormatChanged);
    announce(&RequirementForm::exactPixels, &AppModel::exactPixelsChanged);
    announce(&RequirementForm::reencode, &AppModel::reencodeChanged);
    announce(&RequirementForm::fieldWidth, &AppModel::pixelWidthChanged);
    announce(&RequirementForm::fieldHeight, &AppModel::pixelHeightChanged);
    announce(&RequirementForm::minimumKB, &AppModel::minimumKBChanged);
    announce(&RequirementForm::resolution, &AppModel::resolutionChanged);
    announce(&RequirementForm::fieldUnit, &AppModel::exactUnitChanged);
    // Also when only the typed sides changed (typed anew in the unit shown, the same texts).
    if (was != form_)
        Q_EMIT requirementsChanged();
    return true;
}

void AppModel::edit(const std::function<void(RequirementForm&)>& change) {
    if (write(change))
        settingsChanged();
}

void AppModel::chooseExactUnit(LengthUnit unit) {
    // Compared with the unit the fields show, so choosing it again neither touches the typed sides
    // nor commits anything.
    if (unit != form_.fieldUnit())
        edit([&](RequirementForm& form) { form.chooseExactUnit(unit); });
}

void AppModel::setBusy(bool on) {
    assign(busy_, on, this, &AppModel::busyChanged);
}
void AppModel::setImporting(bool on) {
    assign(importing_, on, this, &AppModel::importingChanged);
}
void AppModel::setScanning(bool on) {
    assign(scanning_, on, this, &AppModel::scanningChanged);
}
void AppModel::setExporting(bool on) {
    assign(exporting_, on, this, &AppModel::exportingChanged);
}
void AppModel::setCompleted(qint64 value) {
    assign(completed_, value, this, &AppModel::completedChanged);
}
void AppModel::setPreviewsLoaded(qint64 value) {
    assign(previewsLoaded_, value, this, &AppModel::previewsLoadedChanged);
}
// Clearing the message counts as another message here: a call without text also ends an undo on
// offer. Code that offers an undo must therefore make its own setMessage() calls first, as clear()
// does.
void AppModel::setMessage(const std::optional<QString>& text, bool reportsSave) {
    // Any other message means something else happened: the undo on offer ends with it.
    if (undo_.available() && text != undo_.message())
        undo_.drop();
    // Without a working folder nothing can be fitted, so that stays said whatever else is.
    std::optional<QString> shown = text;
    // The problem is added behind the text, or stands alone when there is none: "Paused." becomes
    // "Paused. Couldn’t create a working folder: …". A text that already is the problem is not
    // doubled.
    if (workingFolderProblem_ && shown != workingFolderProblem_)
        shown = shown ? *shown + u' ' + *workingFolderProblem_ : *workingFolderProblem_;
    // messageChanged() also announces the save flag. The flag is set before the text, so slots see
    // both, and the signal is sent separately only when the flag flipped under an unchanged text.
    // Without a text the flag is false.
    const bool reportChanged = messageReportsSave_ != (reportsSave && shown.has_value());
    messageReportsSave_ = reportsSave && shown.has_value();
    if (!assign(message_, shown, this, &AppModel::messageChanged) && reportChanged)
        Q_EMIT messageChanged();
}
void AppModel::setExportedDirectory(const std::optional<QString>& folder) {
    assign(exportedDirectory_, folder, this, &AppModel::exportedDirectoryChanged);
}
void AppModel::setActiveRecipeName(const std::optional<QString>& name) {
    assign(activeRecipeName_, name, this, &AppModel::activeRecipeNameChanged);
}

void AppModel::emitItemsChanged() {
    // Done before itemsChanged(), so a view that resets itself on that signal does not find picked
    // ids of removed rows. The chosen item is not adjusted here; the callers that take items out
    // do that.
    setSelection(selection_); // drops the rows that are gone
    Q_EMIT itemsChanged();
    Q_EMIT batchChanged();
}

void AppModel::emitItemChanged(qsizetype row) {
    Q_EMIT itemChanged(row);
    Q_EMIT batchChanged();
}

// ---------------------------------------------------------------------------------------------
// Derived values

qint64 AppModel::pendingCount() const {
    return std::count_if(items_.cbegin(), items_.cend(),
                         [](const ImageItem& i) { return i.isPending(); });
}

qint64 AppModel::readyCount() const {
    return std::count_if(items_.cbegin(), items_.cend(),
                         [](const ImageItem& i) { return i.isFitted(); });
}

qint64 AppModel::failedCount() const {
    return std::count_if(items_.cbegin(), items_.cend(),
                         [](const ImageItem& i) { return i.isFailed(); });
}

bool AppModel::hasPausedItems() const {
    return std::any_of(items_.cbegin(), items_.cend(), [](const ImageItem& i) { return i.paused; });
}

std::optional<QString> AppModel::exportedFolder(const ImageItem& item) const {
    if (!item.output.path)
        return std::nullopt;
    const auto saved = exportedCopies_.constFind(*item.output.path);
    // A missing entry and a differing digest mean the same: the copy the item has now was not
    // saved, even if an earlier one at this path was.
    if (saved == exportedCopies_.cend() || saved->digest != item.output.digest)
        return std::nullopt;
    return saved->folder;
}

qint64 AppModel::unexportedCount() const {
    return std::count_if(items_.cbegin(), items_.cend(), [this](const ImageItem& i) {
        return i.output.path && !exportedFolder(i);
    });
}

// One ready copy saved elsewhere, or fitted again since its save, makes the answer false: with
// three ready copies and two of them in the folder, a save there still has work to do. A batch
// without copies gives false too.
bool AppModel::exportedInto(const QString& folder) const {
    const QString wanted = normalisedPath(folder);
    bool any = false;
    for (const auto& item : items_) {
        if (!item.output.path)
            continue;
        const std::optional<QString> saved = exportedFolder(item);
        if (!saved || normalisedPath(*saved) != wanted)
            return false;
        any = true;
    }
    return any;
}

QString AppModel::lastExportFolder() const {
    return loadLastSaveFolder(defaults_);
}

qint64 AppModel::savedBytes() const {
    qint64 total = 0;
    for (const auto& item : items_) {
        // A copy larger than its source counts as no saving instead of reducing the total: 900,000
        // bytes to 400,000 and 80,000 to 95,000 give 500,000, not 485,000.
        if (item.output.path)
            total += std::max<qint64>(0, item.inputBytes - item.output.bytes);
    }
    return total;
}

// Returns a copy of the item, so the result stays usable while the batch changes but does not
// follow later updates. A chosen id that has no row falls back to the first item.
std::optional<ImageItem> AppModel::current() const {
    if (selected_) {
        const qsizetype row = rowOf(*selected_);
        if (row >= 0)
            return items_[row];
    }
    if (items_.isEmpty())
        return std::nullopt;
    return items_.first();
}

// Callers look the row up anew each time an outcome arrives by id. They have to test for -1 where
// the item may be gone, because updateItem() indexes the list without checking.
qsizetype AppModel::rowOf(const Uuid& id) const {
    for (qsizetype row = 0; row < items_.size(); ++row) {
        if (items_[row].id == id)
            return row;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Committing the requirements

void AppModel::persistSettings() {
    // Half-typed or impossible requirements are not stored, so the next start restores the last
    // ones that were usable.
    if (!requirementsReady())
        return;
    storeLastSettings(defaults_, fitSettings(), activeRecipeName_);
}

void AppModel::settingsChanged() {
    if (requirementsLocked())
        return;
    const FitSettings settings = fitSettings();
    // The name is dropped before the settings are stored, otherwise the old recipe name would be
    // saved beside requirements that no longer match it.
    if (settings != appliedSettings_)
        setActiveRecipeName(std::nullopt);
    // Stored ahead of the early return, so an active name that changed while the settings stayed
    // equal is kept as well.
    persistSettings();
    // An edit that leads to the same settings, such as another way of typing the same value, ends
    // here and the fitted copies survive.
    if (settings == appliedSettings_)
        return;
    appliedSettings_ = settings;
    for (auto& item : items_) {
        // The file is deleted while the output still names its path; discarding first would leave
        // it behind in the working folder. The crop is not reset: the item keeps its position for
        // the next fit.
        removeWorkingCopy(item);
        item.output.discard();
        item.state = ImageItem::notFittedText();
        item.failed = false;
        item.paused = false;
    }
    if (!items_.isEmpty())
        emitItemsChanged();
    // No item is ready or failed any more, so the progress count starts again from nothing.
    setCompleted(0);
    setExportedDirectory(std::nullopt);
    setMessage(std::nullopt);
}

// ---------------------------------------------------------------------------------------------
// Fit run

void AppModel::fit(bool retryFailed) {
    if (busy_ || scanning_ || items_.isEmpty() || !requirementsReady() || exporting_ ||
        items_.size() > batchLimit)
        return;
    // The copies need the working folder: made now if it could not be before, or the run waits,
    // its reason shown.
    if (!createWorkingFolder())
        return;
    // The ids are gathered before any item is reset, because the reset clears the failed flag that
    // a retry selects by. Ready items fall under neither condition and keep their copies.
    QList<Uuid> ids;
    for (const auto& item : items_) {
        if (item.condition() ==
            (retryFailed ? ImageItem::Condition::Failed : ImageItem::Condition::Pending))
            ids.append(item.id);
    }
    if (ids.isEmpty())
        return;
    for (auto& item : items_) {
        if (ids.contains(item.id)) {
            // Cleared for the whole set before the run starts, so an item that a paused retry
            // never reached is no longer marked as failed.
            item.failed = false;
            item.paused = false;
            item.state = ImageItem::notFittedText();
        }
    }
    emitItemsChanged();
    // The count covers the whole batch, not just this run, and is taken after the reset above. Of
    // 10 items with 6 ready, 1 failed and 3 pending, a normal run starts at 7 and ends at 10; a
    // retry starts at 6 and ends at 7.
    setCompleted(readyCount() + failedCount());
    setMessage(std::nullopt);
    setBusy(true);
    const FitSettings snapshot = fitSettings();
    // The single setters write fields without committing them, so the applied settings may lag
    // behind. From here on they describe what the new copies are made with, which is what
    // settingsChanged() compares against.
    appliedSettings_ = snapshot;
    FitRun::Setup setup{engine_, snapshot};
    // A window set by the caller wins over the one derived from the machine. The same number sizes
    // the pool below, so the fits of one window can run side by side.
    setup.window = fitWindow_ > 0 ? fitWindow_ : fitsSideBySide(usableCores());
    setup.queue = FitRun::queueFor(setup.window, snapshot.targetBytes);
    setup.fitPool = &fitPool_;
    setup.pool = &pool_;
    setup.priority = userInitiatedPriority;
    setup.thumbnailEdge = thumbnailEdge;
    fitPool_.setMaxThreadCount(int(setup.window));
    QList<FitRun::Item> chosen;
    // Items without a thumbnail get one from their own fit. Their ids are kept so that the
    // thumbnail pass started again below does not decode them a second time.
    QSet<Uuid> drawn;
    for (const ImageItem& item : std::as_const(items_)) {
        if (ids.contains(item.id)) {
            chosen.append({item.id, item.source, item.crop, folder_.copyStem(item.id),
                           item.thumbnail.isNull()});
            if (item.thumbnail.isNull())
                drawn.insert(item.id);
        }
    }
    FitRun::Hooks hooks;
    // Choosing the item makes the view follow the run, and leaves it as the one picked row.
    // clear() and remove() refuse while the model is busy, so neither can take the row away
    // between the lookup and the update.
    hooks.reaching = [this](const Uuid& id) {
        setSelected(id);
        updateItem(rowOf(id), [](ImageItem& item) {
            item.state = ImageItem::fittingText();
            item.paused = false;
        });
    };
    hooks.reached = [this](const Uuid& id, const FitAttempt& outcome) { applyFit(id, outcome); };
    hooks.paused = [this](const Uuid& id) {
        if (const qsizetype row = rowOf(id); row >= 0) {
            updateItem(row, [](ImageItem& item) {
                item.state = ImageItem::pausedText();
                item.paused = true;
            });
        }
    };
    hooks.finished = [this](bool cancelled) { finishRun(cancelled); };
    // The hooks capture the model, and the run is its child, so it does not outlive what they
    // refer to. The pointer is set before start(), so pause() can reach the run from its first
    // step on.
    run_ = new FitRun(std::move(setup), std::move(chosen), std::move(hooks), this);
    run_->start();
    // The thumbnails still to come yield to the run: those decoding are cut short, the fits
    // draw those of their own items, and the others queue again behind the fits. Whatever the
    // run leaves without one is decoded once it is over.
    if (importing_) {
        thumbnailsYielded_ = true;
        loadThumbnails(drawn);
    }
}

void AppModel::applyFit(const Uuid& id, const FitAttempt& outcome) {
    const qsizetype row = rowOf(id);
    if (row < 0)
        return;
    // The thumbnail the fit drew for an item that had none: the source as it was fitted.
    if (items_[row].thumbnail.isNull() && !outcome.thumbnail.isNull()) {
        // The stamp goes with the thumbnail just taken over. Without it, the check further down
        // could not tell a later change of the source.
        thumbnailStamps_.insert(id, stampOf(items_[row].source));
        updateItem(row, [&](ImageItem& item) { item.thumbnail = outcome.thumbnail; });
    }
    if (outcome.copy && outcome.copy->path) {
        const QString verified = verifiedState(*outcome.copy, fitSettings());
        updateItem(row, [&](ImageItem& item) {
            item.output = *outcome.copy;
            // The size of the data that was fitted replaces the one read when the image was added,
            // so savedBytes() stays right if the file changed in between.
            item.inputBytes = outcome.copy->result.originalBytes;
            item.state = verified;
        });
        setCompleted(completed_ + 1);
        // The source was written to after its thumbnail was read, so the row would show other
        // content than the copy holds. An item without a stamp is left alone.
        const auto stamp = thumbnailStamps_.constFind(id);
        if (stamp != thumbnailStamps_.cend() && *stamp != stampOf(items_[row].source))
            refreshThumbnail(id);
    }
    const QString& failure = outcome.error;
    // Tests the item rather than the outcome: after a success the path is set and this is skipped,
    // while a copy that came without a path counts as a failure. Either way the progress count
    // rises by one.
    if (!items_[row].output.path) {
        updateItem(row, [&](ImageItem& item) {
            item.state = failure;
            item.failed = true;
            item.unreadable = outcome.unreadable;
        });
        setCompleted(completed_ + 1);
    }
}

void AppModel::finishRun(bool cancelled) {
    setBusy(false);
    fitPool_.setMaxThreadCount(thumbnailsAtOnce);
    // This is called through the run's own hook, so the run is still on the call stack. It is
    // deleted later by the event loop, and the pointer is cleared at once so that nothing cancels
    // a finished run.
    run_->deleteLater();
    run_ = nullptr;
    // The flag is reset as it is read, so the pass resumes once. cleanUp() clears it beforehand to
    // keep a run that is being stopped from starting new decodes.
    if (std::exchange(thumbnailsYielded_, false))
        loadThumbnails();
    // The run's decodes and encodings are over: what they held goes back to the system.
    releaseMemorySoon();
    // The texts name the button the footer shows: "Fit remaining" once a copy is ready, else
    // "Make it fit".
    if (cancelled && readyCount() == 0) {
        setMessage(tr("Paused. Choose Make it fit to continue."));
    } else if (cancelled) {
        setMessage(tr("Paused. Finished copies are safe. Choose Fit remaining to continue."));
    } else if (failedCount() > 0) {
        // Files that are no readable image are told apart from images that did not fit.
        const qsizetype unreadable =
            std::count_if(items_.cbegin(), items_.cend(),
                          [](const ImageItem& item) { return item.isFailed() && item.unreadable; });
        // The unreadable flag is counted only on failed items because resetting an item does not
        // clear it. With 5 failures, 2 of them unreadable, 3 are left as images that did not fit.
        const qsizetype unfitted = failedCount() - unreadable;
        // A translated text can take its plural form from one number only. The mixed case has two
        // numbers, so it inserts both as plain text.
        const QString failures =
            unreadable == 0
                ? tr("%Ln couldn’t fit; see each image for details.", nullptr, int(unfitted))
            : unfitted == 0
                ? tr("%Ln couldn’t be read; see each image for details.", nullptr, int(unreadable))
                : tr("%1 couldn’t fit and %2 couldn’t be read; see each image for details.")
                      .arg(numberText(unfitted), numberText(unreadable));
        setMessage(readyCount() > 0
                       ? tr("%Ln ready to save.", nullptr, int(readyCount())) + u' ' + failures
                       : failures);
    }
    // The run moved the choice along with it. At its end the first ready item is shown, whether
    // the run was completed or paused.
    if (readyCount() > 0) {
        const auto first = std::find_if(items_.cbegin(), items_.cend(),
                                        [](const ImageItem& i) { return i.isFitted(); });
        setSelected(first->id);
    }
}

void AppModel::pause() {
    // This asks the run to stop and returns. The model stays busy until the run calls its finished
    // hook, which leads to finishRun().
    if (run_)
        run_->cancel();
}

// ---------------------------------------------------------------------------------------------
// Exporting

void AppModel::exportCopies() {
    if (busy_ || exporting_ || readyCount() == 0 || !services_)
        return;
    FileDialogRequest request;
    request.startFolder = lastExportFolder();
    request.title = tr("Save fitted copies");
    request.acceptLabel = tr("Save here");
    request.choosesFiles = false;
    request.choosesFolders = true;
    request.multipleSelection = false;
    request.createsFolders = true;
    // The answer may come after the model is gone, so the callback holds a guarded pointer, not
    // the model itself.
    services_->chooseFolder(request, [model = QPointer<AppModel>(this)](const QString& folder) {
        if (!model)
            return;
        if (folder.isEmpty()) {
            Q_EMIT model->exportDeclined();
        } else if (model->exportedInto(folder)) {
            Q_EMIT model->exportAgainRequested(folder);
        } else {
            model->exportTo(folder);
            // The pointer is tested again because slots run during exportTo(). If no save is under
            // way by now, whoever waits for one is told so.
            if (model && !model->exporting())
                Q_EMIT model->exportDeclined(); // refused, or over at once
        }
    });
}

void AppModel::exportTo(const QString& folder) {
    // Checked again although exportCopies() tested some of this: a run may have started while the
    // dialog was open, and exportTo() is also called directly.
    if (busy_ || exporting_ || scanning_ || !requirementsReady())
        return;
    setExportedDirectory(std::nullopt);
    // What was said before no longer holds once a save begins; the save ends with its report.
    setMessage(std::nullopt);
    setExporting(true);
    const FitSettings settings = fitSettings();
    // The save works on copies of the items as they are now. An item without a copy is left out,
    // so the hooks may read the path of the items they are given.
    QList<ImageItem> fitted;
    for (const auto& item : items_) {
        if (item.output.path)
            fitted.append(item);
    }
    ExportRun::Hooks hooks;
    hooks.outcome = [this, settings, folder](const ImageItem& item,
                                             const std::optional<QString>& error) {
        showExportOutcome(settings, item, error);
        // The digest is recorded beside the path, so a later fit that writes to the same path is
        // seen as not yet saved.
        if (!error)
            exportedCopies_.insert(*item.output.path, {item.output.digest, folder});
    };
    // Exporting ends before the report is shown, so a slot that reacts to the message can start
    // new work. Without a folder to show, the last save folder stays as it was.
    hooks.finished = [this](const std::optional<QString>& shown, const QString& message) {
        setExporting(false);
        if (shown) {
            setExportedDirectory(shown);
            // Only a folder that was saved into is where the next save starts.
            storeLastSaveFolder(defaults_, *shown);
        }
        setMessage(message, true);
    };
    auto* run = new ExportRun(engine_, settings, folder, std::move(fitted), pool_, defaultPriority,
                              std::move(hooks), this);
    run->start();
}

// The row says whether its copy was saved; the message only sums the save up.
void AppModel::showExportOutcome(const FitSettings& settings, const ImageItem& exported,
                                 const std::optional<QString>& error) {
    const qsizetype row = rowOf(exported.id);
    // The outcome belongs to one particular copy. If the item has gone or has another copy by now,
    // its row is left as it is.
    if (row < 0 || !items_[row].output.path || items_[row].output.path != exported.output.path)
        return;
    const QString state =
        error ? tr("Not saved · %1").arg(*error) : verifiedState(exported.output, settings);
    // A first successful save finds the same verified text and a clear flag, so the row is not
    // refreshed. After a failed save, a successful one changes both back.
    if (items_[row].state != state || items_[row].output.exportFailed != error.has_value())
        updateItem(row, [&](ImageItem& item) {
            item.state = state;
            item.output.exportFailed = error.has_value();
        });
}

// ---------------------------------------------------------------------------------------------
// Hand-over and inspection

QString AppModel::inspectionCopy(const Uuid& id, QString* error) {
    const qsizetype row = rowOf(id);
    // An id without a row is passed on as a null item, so the hand-over part decides what to
    // report about it.
    return handover_.inspectionCopy(row >= 0 ? &items_[row] : nullptr, error);
}

void AppModel::inspect() {
    const auto item = current();
    handover_.inspect(item ? &*item : nullptr);
}

QList<Uuid> AppModel::fittedSelection() const {
    QList<Uuid> ids;
    // Walking the batch instead of the picked ids gives batch order: rows 7, 2 and 4 picked in
    // that order come out as 2, 4, 7.
    for (const ImageItem& item : items_) {
        if (item.output.path && selection_.contains(item.id))
            ids.append(item.id);
    }
    // The current item stands in only when nothing is picked. Picked rows without a fitted copy
    // give an empty list, not some other image.
    if (ids.isEmpty() && selection_.isEmpty()) {
        if (const auto item = current(); item && item->output.path)
            ids.append(item->id);
    }
    return ids;
}

QStringList AppModel::handOverCopies(const QList<Uuid>& ids, QString* error) {
    if (!canHandOver()) {
        if (error)
            *error = tr("A fit run or a save is in progress.");
        return {};
    }
    // An id no longer in the batch stands for an item without a copy, which is refused.
    QList<ImageItem> entries;
    for (const Uuid& id : ids) {
        const qsizetype row = rowOf(id);
        entries.append(row >= 0 ? items_[row] : ImageItem());
    }
    return handover_.handOver(entries, fitSettings(), error);
}

void AppModel::revealExportedDirectory() {
    if (!exportedDirectory_ || !services_)
        return;
    const QString folder = *exportedDirectory_;
    if (!services_->revealFolder(folder))
        setMessage(tr("Brimly couldn’t open a file manager. Your copies are in %1.").arg(folder));
}

void AppModel::cleanUp() {
    ++scanGeneration_;
    if (scanTask_)
        scanTask_->cancel();
    if (run_)
        run_->cancel();
    thumbnailsYielded_ = false; // the run that ends now starts none again
    thumbnails_.cancel();
    refreshes_.cancel();
    folder_.removeAll();
}

void AppModel::waitForBackgroundWork() {
    // A finished task posts its result to a watcher; delivering it may start the next task.
    do {
        fitPool_.waitForDone();
        pool_.waitForDone();
        QCoreApplication::sendPostedEvents();
    } while (pool_.activeThreadCount() > 0 || fitPool_.activeThreadCount() > 0);
}

// ---------------------------------------------------------------------------------------------
// Editing

void AppModel::clear() {
    if (busy_ || exporting_)
        return;
    undo_.drop();
    // The items and their copies are set aside, not deleted, until the undo expires; their
    // thumbnails are not kept meanwhile (an undo reads them again).
    QList<ImageItem> cleared = items_;
    // The batch and this list share their data until one of them is changed. Writing here
    // separates them, so the rows still shown keep their thumbnails until the batch is emptied
    // below.
    for (ImageItem& item : cleared)
        item.thumbnail = QImage();
    // These are taken before the calls below reset them, so that the undo can put them back.
    const std::optional<Uuid> wasSelected = selected_;
    const QHash<QString, ExportedCopy> exportedBefore = exportedCopies_;
    const std::optional<QString> wasExported = exportedDirectory_;
    exportedCopies_.clear();
    folder_.removeInspectionCopies();
    ++scanGeneration_;
    if (scanTask_) {
        scanTask_->cancel();
        scanTask_.reset();
    }
    setScanning(false);
    thumbnails_.cancel();
    setImporting(false);
    if (!items_.isEmpty()) {
        items_.clear();
        emitItemsChanged();
    }
    setSelected(std::nullopt);
    setMessage(std::nullopt);
    setExportedDirectory(std::nullopt);
    setCompleted(0);
    // An empty batch still had its walk, messages and folder reset, but there is nothing to bring
    // back and so no undo is offered.
    if (cleared.isEmpty())
        return;
    // Offered after the message was cleared above; the other way round, clearing it would end the
    // offer at once.
    undo_.offer(
        cleared.size() == 1 ? tr("Cleared %Ln image.", nullptr, 1)
                            : tr("Cleared %Ln images.", nullptr, int(cleared.size())),
        [this, cleared, wasSelected, exportedBefore, wasExported] {
            // The old batch is not merged into a new one, nor put back during a run, a save or a
            // walk. The copies set aside then have no owner left and are deleted.
            if (!items_.isEmpty() || !acceptsImages()) {
                for (const auto& item : cleared)
                    removeWorkingCopy(item);
                return;
            }
            // The items return before the choice is set, since setSelected() picks only ids that
            // have a row. The saved folders return before the signals, so slots count unsaved
            // copies correctly. Of the picked rows, only the chosen one comes back.
            items_ = cleared;
            exportedCopies_ = exportedBefore;
            emitItemsChanged();
            setSelected(wasSelected);
            setExportedDirectory(wasExported);
            setCompleted(readyCount() + failedCount());
            if (std::any_of(items_.cbegin(), items_.cend(),
                            [](const ImageItem& item) { return item.thumbnail.isNull(); }))
                loadThumbnails();
        },
        [this, cleared] {
            for (const auto& item : cleared)
                removeWorkingCopy(item);
            releaseMemorySoon();
        });
    // The thumbnails and whatever the batch's decodes left in the allocator.
    releaseMemorySoon();
}

void AppModel::undo() {
    // While a run or a save is in progress the call does nothing and leaves the offer standing.
    if (!undo_.available() || requirementsLocked())
        return;
    undo_.undo();
}

void AppModel::releaseMemorySoon() {
    // A moment later, once what the views held of the batch (rows deleted later, the preview
    // the run rests on) and the decodes cut short have let go of their memory; on the pool,
    // behind the work queued there.
    if (engine_.releaseMemory)
        releaseTimer_.start();
}

void AppModel::remove(const Uuid& id) {
    if (busy_ || exporting_)
        return;
    undo_.drop();
    const qsizetype row = rowOf(id);
    const bool wasSelected = selected_ == id;
    std::optional<ImageItem> taken;
    if (row >= 0) {
        taken = items_.takeAt(row);
        emitItemsChanged();
    }
    // Done after the list has changed, so the new choice is the first item still there. Removing
    // an item that was not chosen leaves the choice where it was.
    if (wasSelected)
        setSelected(items_.isEmpty() ? std::nullopt : std::optional<Uuid>(items_.first().id));
    if (!taken)
        return;
    // As with Clear, the item and its copy are set aside until the undo expires.
    const ImageItem removed = std::move(*taken);
    // Unlike after a Clear, the thumbnail stays with the item set aside, so an undo can show it
    // without reading the source again.
    undo_.offer(
        tr("Removed %1.").arg(fileDisplayName(removed.source)),
        [this, removed, row, wasSelected] {
            // The same file may have been added again, or the batch filled up, while the undo was
            // on offer. The removed item would then be a duplicate or one too many, so its copy is
            // deleted instead.
            if (!acceptsImages() || items_.size() >= batchLimit ||
                normalisedSources().contains(normalisedPath(removed.source))) {
                removeWorkingCopy(removed);
                return;
            }
            // Inserting past the end is not allowed, so the old row is capped at the length: an
            // item from row 4 goes to the end of a batch that now holds 2.
            items_.insert(std::min(row, items_.size()), removed);
            emitItemsChanged();
            if (wasSelected)
                setSelected(removed.id);
        },
        [removed] { removeWorkingCopy(removed); });
}

void AppModel::setCrop(const Uuid& id, const CropPosition& position) {
    if (busy_ || exporting_ || !form_.exactPixels || !position.isValid())
        return;
    const qsizetype row = rowOf(id);
    // Dropping the crop where it already is must not cost a finished copy, so an equal position
    // ends here.
    if (row < 0 || items_[row].crop == position)
        return;
    // Deleted before the update below discards the output and with it the path. The other items
    // keep their copies.
    removeWorkingCopy(items_[row]);
    updateItem(row, [&](ImageItem& item) {
        item.crop = position;
        item.output.discard();
        item.failed = false;
        item.paused = false;
        item.state = ImageItem::cropAdjustedText();
    });
    // Counted anew, because the item may have been ready, failed or pending. With 7 ready and 1
    // failed, moving the crop of a ready image brings the count from 8 to 7.
    setCompleted(readyCount() + failedCount());
    setExportedDirectory(std::nullopt);
    setPreviewOriginal(false);
    setMessage(tr("Crop updated for this image. Fit it again to check the export."));
}

} // namespace brimly
