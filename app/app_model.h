// SPDX-License-Identifier: GPL-3.0-or-later
// The batch model: the one observable object behind every view.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string_view>
#include <utility>

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include "batch_undo.h"
#include "desktop_services.h"
#include "export_run.h"
#include "fit_engine.h"
#include "fit_run.h"
#include "fit_types.h"
#include "handover.h"
#include "image_item.h"
#include "preview_loader.h"
#include "recipe_book.h"
#include "requirement_form.h"
#include "upload_recipe.h"
#include "uuid.h"
#include "working_folder.h"

namespace brimly {

/// Owns the batch, the requirement fields, the saved recipes and the working folder, and runs
/// adding, fitting and saving as cancellable background work: the façade the views and tests
/// see, over parts that each do one job and hold their own state (RequirementForm, RecipeBook,
/// FitRun, ExportRun, Handover, BatchUndo; adding and thumbnails in a file of their own:
/// batch_import.cpp).
///
/// Threads: create, call and destroy the model on one thread that runs a Qt event loop (the main
/// thread). Every field is read and written there only. Folder walks, thumbnails, the engine
/// call and each save step run on the model's own thread pool and hand their results back to
/// the main thread through the event loop; workers never touch the model. A run reaches one
/// image at a time, while the engine may already be fitting the next ones (see fit()).
/// Destroying the model cancels its background work and waits until no worker is left, but
/// leaves the working folder in place (cleanUp() removes it).
///
/// Observing the model: every observable field is a Q_PROPERTY with a change signal emitted
/// after the field changed. The batch has three signals:
///  - itemsChanged(): the list of items changed as a whole (items added, removed, cleared, or
///    many items updated at once). A list view resets itself.
///  - itemChanged(row): the item at `row` changed in place; the list's length and order are the
///    same. A list view refreshes that one row.
///  - batchChanged(): emitted after either of the two, and when `selected` changes; the change
///    signal of the derived values (counts, savedBytes, current).
/// The requirement fields each have their own signal and, after any of them, requirementsChanged()
/// (the change signal of fitSettings, requirementSummary and requirementsReady).
///
/// Operations that start work check their preconditions first and return silently when one
/// fails; every outcome is reported in `message` and in each item's `state`.
class AppModel : public QObject {
    Q_OBJECT

    Q_PROPERTY(QList<brimly::ImageItem> items READ items NOTIFY itemsChanged)
    Q_PROPERTY(
        std::optional<brimly::Uuid> selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(QList<brimly::Uuid> selection READ selection NOTIFY selectionChanged)
    Q_PROPERTY(qint64 targetKB READ targetKB WRITE setTargetKB NOTIFY targetKBChanged)
    Q_PROPERTY(QString customKB READ customKB WRITE setCustomKB NOTIFY customKBChanged)
    Q_PROPERTY(qint64 maxEdge READ maxEdge WRITE setMaxEdge NOTIFY maxEdgeChanged)
    Q_PROPERTY(brimly::OutputFormat outputFormat READ outputFormat WRITE setOutputFormat NOTIFY
                   outputFormatChanged)
    Q_PROPERTY(bool exactPixels READ exactPixels WRITE setExactPixels NOTIFY exactPixelsChanged)
    Q_PROPERTY(bool reencode READ reencode WRITE setReencode NOTIFY reencodeChanged)
    Q_PROPERTY(QString pixelWidth READ pixelWidth WRITE setPixelWidth NOTIFY pixelWidthChanged)
    Q_PROPERTY(QString pixelHeight READ pixelHeight WRITE setPixelHeight NOTIFY pixelHeightChanged)
    Q_PROPERTY(QString minimumKB READ minimumKB WRITE setMinimumKB NOTIFY minimumKBChanged)
    Q_PROPERTY(QString resolution READ resolution WRITE setResolution NOTIFY resolutionChanged)
    Q_PROPERTY(
        brimly::LengthUnit exactUnit READ exactUnit WRITE setExactUnit NOTIFY exactUnitChanged)
    Q_PROPERTY(QList<brimly::UploadRecipe> recipes READ recipes NOTIFY recipesChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool importing READ importing NOTIFY importingChanged)
    Q_PROPERTY(bool scanning READ scanning NOTIFY scanningChanged)
    Q_PROPERTY(std::optional<QString> activeRecipeName READ activeRecipeName NOTIFY
                   activeRecipeNameChanged)
    Q_PROPERTY(qint64 previewsLoaded READ previewsLoaded NOTIFY previewsLoadedChanged)
    Q_PROPERTY(bool exporting READ exporting NOTIFY exportingChanged)
    Q_PROPERTY(qint64 completed READ completed NOTIFY completedChanged)
    Q_PROPERTY(std::optional<QString> message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool previewOriginal READ previewOriginal WRITE setPreviewOriginal NOTIFY
                   previewOriginalChanged)
    Q_PROPERTY(std::optional<QString> exportedDirectory READ exportedDirectory NOTIFY
                   exportedDirectoryChanged)

    Q_PROPERTY(bool undoAvailable READ undoAvailable NOTIFY undoAvailableChanged)

    Q_PROPERTY(qint64 pendingCount READ pendingCount NOTIFY batchChanged)
    Q_PROPERTY(qint64 readyCount READ readyCount NOTIFY batchChanged)
    Q_PROPERTY(qint64 failedCount READ failedCount NOTIFY batchChanged)
    Q_PROPERTY(qint64 savedBytes READ savedBytes NOTIFY batchChanged)
    Q_PROPERTY(std::optional<brimly::ImageItem> current READ current NOTIFY batchChanged)
    Q_PROPERTY(brimly::FitSettings fitSettings READ fitSettings NOTIFY requirementsChanged)
    Q_PROPERTY(QString requirementSummary READ requirementSummary NOTIFY requirementsChanged)
    Q_PROPERTY(bool requirementsReady READ requirementsReady NOTIFY requirementsChanged)

  public:
    /// Most images a batch holds.
    static constexpr qsizetype batchLimit = 500;
    /// How long a Clear, a removal or a recipe deletion can be undone (it can no longer once
    /// anything else changes the message).
    static constexpr int undoMilliseconds = 15'000;

    /// Builds the model: start values, then the recipes, last requirements and active recipe
    /// name restored from `defaults`, then a fresh working folder in the system temporary
    /// folder. `defaults` and `services` must outlive the model; `services` may be null (no
    /// dialogs are shown then). `engine` is the fitting engine (tests pass a substitute).
    explicit AppModel(QSettings& defaults, DesktopServices* services = nullptr,
                      FitEngine engine = FitEngine::standard(), QObject* parent = nullptr);
    /// Cancels all background work and waits for the workers to stop.
    ~AppModel() override;

    // Observable fields -------------------------------------------------------------------

    const QList<ImageItem>& items() const { return items_; }
    std::optional<Uuid> selected() const { return selected_; }
    /// The rows picked for copying and dragging out, in the order picked: the selected item
    /// and the ones added with toggleSelection() or extendSelection(). Empty until a row is
    /// chosen.
    const QList<Uuid>& selection() const { return selection_; }
    // The requirement fields (RequirementForm), each a property of its own.
    qint64 targetKB() const { return form_.targetKB; }
    QString customKB() const { return form_.customKB; }
    qint64 maxEdge() const { return form_.maxEdge; }
    OutputFormat outputFormat() const { return form_.outputFormat; }
    bool exactPixels() const { return form_.exactPixels; }
    /// RequirementForm::reencode.
    bool reencode() const { return form_.reencode; }
    /// The exact sides as their fields show them, in exactUnit() (RequirementForm::fieldWidth()).
    QString pixelWidth() const { return form_.fieldWidth(); }
    QString pixelHeight() const { return form_.fieldHeight(); }
    QString minimumKB() const { return form_.minimumKB; }
    QString resolution() const { return form_.resolution; }
    /// The unit the exact-size fields show (RequirementForm::fieldUnit()); the sides keep the
    /// unit they were typed in (fitSettings().exactUnit).
    LengthUnit exactUnit() const { return form_.fieldUnit(); }
    const QList<UploadRecipe>& recipes() const { return book_.recipes(); }
    bool busy() const { return busy_; }
    bool importing() const { return importing_; }
    bool scanning() const { return scanning_; }
    std::optional<QString> activeRecipeName() const { return activeRecipeName_; }
    qint64 previewsLoaded() const { return previewsLoaded_; }
    bool exporting() const { return exporting_; }
    qint64 completed() const { return completed_; }
    std::optional<QString> message() const { return message_; }
    bool previewOriginal() const { return previewOriginal_; }
    std::optional<QString> exportedDirectory() const { return exportedDirectory_; }
    /// The message is the report of the last save (the folder it went into may be shown beside
    /// it); false for every other message and for none.
    bool messageReportsSave() const { return messageReportsSave_; }
    /// The last Clear or recipe deletion can still be undone (its message is shown).
    bool undoAvailable() const { return undo_.available(); }

    /// Chooses the item shown large; it alone is picked (selection()).
    void setSelected(const std::optional<Uuid>& id);
    /// Adds the item to the picked rows and chooses it, or takes it out again when it was
    /// picked (the last one left picked is then chosen).
    void toggleSelection(const Uuid& id);
    /// Picks every item from the chosen one to this one, in batch order, and chooses it.
    void extendSelection(const Uuid& id);
    void setPreviewOriginal(bool on);
    /// The user's edit of the requirements: `change` edits a copy of the fields, which then
    /// replaces them; the change signal of each field that differs is emitted in the order of
    /// the fields, then requirementsChanged() once when any did, and the fields are committed
    /// (settingsChanged()). Refused while a fit run or a save is in progress (the sidebar is
    /// disabled then).
    void edit(const std::function<void(RequirementForm&)>& change);
    /// The requirement fields written one by one, as edit() writes them but without committing
    /// them (settingsChanged() does that).
    void setTargetKB(qint64 kb) {
        write([&](RequirementForm& f) { f.targetKB = kb; });
    }
    void setCustomKB(const QString& text) {
        write([&](RequirementForm& f) { f.customKB = text; });
    }
    void setMaxEdge(qint64 pixels) {
        write([&](RequirementForm& f) { f.maxEdge = pixels; });
    }
    void setOutputFormat(OutputFormat format) {
        write([&](RequirementForm& f) { f.outputFormat = format; });
    }
    void setExactPixels(bool on) {
        write([&](RequirementForm& f) { f.exactPixels = on; });
    }
    void setReencode(bool on) {
        write([&](RequirementForm& f) { f.reencode = on; });
    }
    void setPixelWidth(const QString& text) {
        write([&](RequirementForm& f) { f.typeWidth(text); });
    }
    void setPixelHeight(const QString& text) {
        write([&](RequirementForm& f) { f.typeHeight(text); });
    }
    void setMinimumKB(const QString& text) {
        write([&](RequirementForm& f) { f.minimumKB = text; });
    }
    void setResolution(const QString& text) {
        write([&](RequirementForm& f) { f.typeResolution(text); });
    }
    void setExactUnit(LengthUnit unit) {
        write([&](RequirementForm& f) { f.chooseExactUnit(unit); });
    }

    /// The sidebar's edits, each one edit().
    void editLimit(const QString& text) {
        edit([&](RequirementForm& f) { f.typeLimit(text); });
    }
    void chooseLimit(qint64 kb) {
        edit([&](RequirementForm& f) { f.chooseLimit(kb); });
    }
    void chooseMaxEdge(qint64 pixels) {
        edit([&](RequirementForm& f) { f.maxEdge = pixels; });
    }
    void chooseOutputFormat(OutputFormat format) {
        edit([&](RequirementForm& f) { f.outputFormat = format; });
    }
    void chooseReencode(bool on) {
        edit([&](RequirementForm& f) { f.reencode = on; });
    }
    void chooseExactPixels(bool on) {
        edit([&](RequirementForm& f) { f.exactPixels = on; });
    }
    void editExactWidth(const QString& text) {
        edit([&](RequirementForm& f) { f.typeWidth(text); });
    }
    void editExactHeight(const QString& text) {
        edit([&](RequirementForm& f) { f.typeHeight(text); });
    }
    /// The minimum field's text (empty turns the minimum off).
    void editMinimum(const QString& text) {
        edit([&](RequirementForm& f) { f.minimumKB = text; });
    }
    /// The resolution field's text (empty turns it off).
    void editResolution(const QString& text) {
        edit([&](RequirementForm& f) { f.typeResolution(text); });
    }
    /// A resolution preset, or 0 for none: the field shows it.
    void chooseResolution(qint64 dpi) {
        edit([&](RequirementForm& f) {
            f.typeResolution(dpi > 0 ? QString::number(dpi) : QString());
        });
    }
    /// RequirementForm::chooseExactUnit(); nothing is committed when the fields already show
    /// that unit.
    void chooseExactUnit(LengthUnit unit);

    // Derived values (computed on every read) --------------------------------------------

    qint64 pendingCount() const;
    qint64 readyCount() const;
    qint64 failedCount() const;
    /// Some item still waits where a paused run left it: fitting the rest resumes that run.
    bool hasPausedItems() const;
    /// Ready items whose copy no export of this batch has written yet.
    qint64 unexportedCount() const;
    /// Every ready copy has already been exported into `folder` (an export there would repeat
    /// it).
    bool exportedInto(const QString& folder) const;
    /// The folder the last export went into (kept in the preferences); empty when none.
    QString lastExportFolder() const;
    /// Over the ready items: the sum of inputBytes − the copy's bytes, each term at least 0.
    qint64 savedBytes() const;
    /// The selected item, else the first item, else none.
    std::optional<ImageItem> current() const;
    /// The fields' own derived values (RequirementForm).
    FitSettings fitSettings() const { return form_.fitSettings(); }
    QString requirementSummary() const { return form_.summary(); }
    bool requirementsReady() const { return form_.ready(); }
    bool targetKBValid() const { return form_.targetKBValid(); }
    bool exactSidesValid() const { return form_.exactSidesValid(); }
    std::optional<std::pair<qint64, qint64>> exactPixelSides() const {
        return form_.exactPixelSides();
    }
    bool minimumValid() const { return form_.minimumValid(); }
    bool resolutionValid() const { return form_.resolutionValid(); }
    /// Images may be added now: no fit run, save or folder expansion is in progress.
    bool acceptsImages() const { return !busy_ && !exporting_ && !scanning_; }
    /// A crop can be placed: exact pixels with the requirements ready.
    bool cropAvailable() const { return form_.exactPixels && requirementsReady(); }
    std::pair<qint64, qint64> cropFrame() const { return form_.cropFrame(); }

    /// Position of the item with this id, or −1.
    qsizetype rowOf(const Uuid& id) const;
    /// The working folder of this run.
    QString workingFolder() const { return folder_.path(); }
    DesktopServices* desktopServices() const { return services_; }
    /// The engine the model fits with; views decode their previews through it as well.
    const FitEngine& engine() const { return engine_; }
    /// Where views decode their large previews, at previewPriority: the run's own pool, queued
    /// behind its fits, so that a preview never holds back a fit that waits for a core.
    QThreadPool* previewPool() { return &fitPool_; }
    static constexpr int previewPriority = 0;

    // Settings and recipes ----------------------------------------------------------------

    /// Commits the fields: stores the requirements, forgets the active recipe once they differ
    /// from it and discards copies made with other requirements. The edits above call it.
    void settingsChanged();
    /// Copies a valid recipe's requirements into the fields and makes it the active recipe.
    void applyRecipe(const UploadRecipe& recipe) { book_.applyRecipe(recipe); }
    /// Saves the current requirements under `name` (trimmed), replacing a recipe of the same
    /// name regardless of case. False when refused: busy, requirements not ready, invalid name,
    /// or a 21st recipe.
    bool saveRecipe(const QString& name) { return book_.saveRecipe(name); }
    /// Gives the saved recipe with this id the name `name` (trimmed), keeping its requirements;
    /// the active recipe name follows. False when refused: an invalid name, a name another
    /// recipe has already (regardless of case) or no such recipe. Allowed at any time.
    bool renameRecipe(const Uuid& id, const QString& name) { return book_.renameRecipe(id, name); }
    /// Deletes the saved recipe with this id. Allowed at any time; undo() brings it back.
    void deleteRecipe(const Uuid& id) { book_.deleteRecipe(id); }

    // Recipe files ------------------------------------------------------------------------

    /// Reads the recipe file at `path` and applies its requirements; it is kept among the
    /// recipes as well. A saved recipe of the same name (regardless of case) with the same rules
    /// is applied as it is; one with other rules is replaced only when the user agrees (asked
    /// through the desktop services). With 20 recipes already, a new one is applied but not
    /// kept. Every outcome is reported in `message`; a file that cannot be used changes nothing.
    /// Refused, with a message, while a fit run or a save is in progress.
    void openRecipeFile(const QString& path) { book_.openRecipeFile(path); }
    /// Shows a file dialog for recipe files and opens the ones chosen.
    void chooseRecipeFile() { book_.chooseRecipeFile(); }
    /// Asks where to save `recipe` as a recipe file and writes it there.
    void exportRecipe(const UploadRecipe& recipe) { book_.exportRecipe(recipe); }
    /// Exports the current requirements (when ready), named after the active recipe or else
    /// after the file chosen.
    void exportRequirements() { book_.exportRequirements(); }

    // Adding ------------------------------------------------------------------------------

    /// Shows the file dialog and adds what the user picks. Does nothing while busy or exporting.
    void chooseFiles();
    /// Adds files and folders (any order). Recipe files among them are opened
    /// (openRecipeFile) first. Plain files are appended at once; a selection with
    /// a folder is expanded in the background first. Ignored while busy, exporting or scanning.
    void add(const QList<QUrl>& given);

    // Fit run -----------------------------------------------------------------------------

    /// Fits the pending items (or, with `retryFailed`, the failed ones) one by one in the
    /// background. Returns at once; silently does nothing when a run may not start.
    void fit(bool retryFailed = false);
    /// Stops the run: the engine is cancelled at its next cancellation point, finished copies
    /// stay, results fitted ahead of the run are dropped. `busy` turns false once the run has
    /// noticed.
    void pause();
    /// How many items a run fits at once: the one it is on and the next ones (queued up to a
    /// few windows ahead), whose results wait unwritten until the run reaches them. 0, the
    /// default, sizes it from the machine's cores and available memory when the run starts;
    /// 1 fits one item at a time.
    void setFitWindow(int items) { fitWindow_ = std::max(0, items); }
    /// How long an undo stays on offer; undoMilliseconds unless set (tests shorten it).
    void setUndoWindow(int milliseconds) { undo_.setWindow(std::max(0, milliseconds)); }

    // Exporting (what the window calls Save) -----------------------------------------------

    /// Asks for a folder (starting in the last one exported into) and exports every ready copy
    /// into it. When every copy has already been exported into the chosen folder, nothing is
    /// written: exportAgainRequested() asks the window, which calls exportTo() once the user
    /// agrees. (Not called `export`, a C++ keyword.)
    void exportCopies();
    /// Exports every ready copy into `folder`, verifying each again and never overwriting a
    /// file. Returns at once; `exporting` is true until the export has ended.
    void exportTo(const QString& folder);
    /// Copies the working copy of the item into the inspection folder under a fresh name and
    /// returns the copy's path; on failure returns an empty string and sets `error`.
    QString inspectionCopy(const Uuid& id, QString* error = nullptr);
    /// Opens an inspection copy of the current item in the image viewer, or reports why not.
    void inspect();
    /// The fitted items among the picked rows in batch order, or the current item when none
    /// is picked and it is fitted: what a copy or a drag hands over.
    QList<Uuid> fittedSelection() const;
    /// Copies may be handed to other programs now: no fit run or save is in progress.
    bool canHandOver() const { return !busy_ && !exporting_; }
    /// Hands the fitted copies of `ids` to another program (a drag or the clipboard): each
    /// working copy is read back, checked against the bytes written and verified again, then
    /// saved under its result name (as a save names it) into a fresh folder of HandoverFolder.
    /// Returns the files in the order of `ids`. On failure returns nothing, sets `error`, says
    /// so in `message` and leaves no hand-over folder behind; while !canHandOver() it returns
    /// nothing and says nothing. Blocks until the copies are written, which run side by side.
    QStringList handOverCopies(const QList<Uuid>& ids, QString* error = nullptr);
    /// Says that `copies` fitted copies went to the clipboard: "Copied the fitted copy.",
    /// "Copied 2 fitted copies.".
    void reportCopied(qsizetype copies) { handover_.reportCopied(copies); }
    /// Shows the folder of the last save in the file manager, or says where the copies are when
    /// no file manager opens.
    void revealExportedDirectory();
    /// Called once before the application ends: cancels every task and deletes the working folder.
    void cleanUp();

    /// Blocks until no background work is left and its results have been handed to the model,
    /// including work that those results start in turn. For callers without an event loop of
    /// their own and for tests; never call it from a view (it blocks the main thread).
    void waitForBackgroundWork();

    // Editing -----------------------------------------------------------------------------

    /// Empties the batch and stops any folder walk or thumbnail pass. The items and their copies
    /// are kept aside until the undo expires, so undo() can bring them back.
    void clear();
    /// Undoes the last Clear, removal or recipe deletion while undoAvailable() holds.
    void undo();
    /// Takes one image out of the batch. The item and its copy are kept aside until the undo
    /// expires, so undo() can put it back in its place.
    void remove(const Uuid& id);
    /// Moves the crop window of one image (exact-pixel mode) and makes it pending again.
    void setCrop(const Uuid& id, const CropPosition& position);

  Q_SIGNALS:
    void itemsChanged();
    void itemChanged(qsizetype row);
    void batchChanged();
    void selectedChanged();
    void selectionChanged();
    void targetKBChanged();
    void customKBChanged();
    void maxEdgeChanged();
    void outputFormatChanged();
    void exactPixelsChanged();
    void reencodeChanged();
    void pixelWidthChanged();
    void pixelHeightChanged();
    void minimumKBChanged();
    void resolutionChanged();
    void exactUnitChanged();
    void requirementsChanged();
    void recipesChanged();
    void busyChanged();
    void importingChanged();
    void scanningChanged();
    void activeRecipeNameChanged();
    void previewsLoadedChanged();
    void exportingChanged();
    void completedChanged();
    void messageChanged();
    void previewOriginalChanged();
    void exportedDirectoryChanged();
    void undoAvailableChanged();
    /// The folder chosen for an export already holds an export of every ready copy.
    void exportAgainRequested(const QString& folder);
    /// The folder dialog of exportCopies() closed without a folder, or the export it asked for
    /// was refused or over at once: no export is under way.
    void exportDeclined();

  private:
    friend class RecipeBook; // edits the fields, says its outcomes and offers undo here

    /// The handle of a main-thread task: its cancelled flag, checked where the task may stop,
    /// and the stop source of the background work it waits on.
    struct TaskHandle {
        bool cancelled = false;
        std::stop_source stop;
        void cancel() {
            cancelled = true;
            stop.request_stop();
        }
    };
    using Task = std::shared_ptr<TaskHandle>;

    /// A file's size and modification time, to tell whether it changed; invalid when unread.
    struct FileStamp {
        qint64 size = -1;
        qint64 modified = -1;
        friend bool operator==(const FileStamp&, const FileStamp&) = default;
    };
    static FileStamp stampOf(const QString& file);
    struct ThumbnailEntry {
        Uuid id;
        QString source;
        FileStamp stamp; // of the source as its thumbnail was read
    };

    bool requirementsLocked() const { return busy_ || exporting_; }
    /// edit() without the commit; false when refused.
    bool write(const std::function<void(RequirementForm&)>& change);

    // Field writes that emit the change signals.
    void setBusy(bool on);
    void setImporting(bool on);
    void setScanning(bool on);
    void setExporting(bool on);
    void setCompleted(qint64 value);
    void setPreviewsLoaded(qint64 value);
    /// Shows `text` (none: no message); `reportsSave` for the report that ends a save.
    void setMessage(const std::optional<QString>& text, bool reportsSave = false);
    void setExportedDirectory(const std::optional<QString>& folder);
    void setActiveRecipeName(const std::optional<QString>& name);
    void emitItemsChanged();
    void emitItemChanged(qsizetype row);
    /// Changes the item at `row` in place and says so (itemChanged()).
    template <typename Change> void updateItem(qsizetype row, Change change) {
        change(items_[row]);
        emitItemChanged(row);
    }

    void persistSettings();
    /// Makes the working folder unless it exists; false (and the reason in `message`) when it
    /// cannot be made.
    bool createWorkingFolder();

    /// Adds the local files at `paths` not in the batch yet, in their order.
    void appendImages(const QStringList& paths);
    /// Starts a thumbnail pass over the items without a thumbnail, in place of any under way,
    /// but for those whose thumbnail the run under way draws.
    void loadThumbnails(const QSet<Uuid>& drawnByRun = {});
    struct ThumbnailPass;
    void loadNextThumbnail(const std::shared_ptr<ThumbnailPass>& pass);
    void thumbnailArrived(const std::shared_ptr<ThumbnailPass>& pass, qsizetype index,
                          const PreviewOutcome& outcome);
    QSet<QString> normalisedSources() const;
    /// After a fit of a source that changed since its thumbnail was read: the thumbnail is
    /// made again from the fitted copy, which holds the content that was fitted.
    void refreshThumbnail(const Uuid& id);

    /// The outcome of one item of the run: its copy, or why it has none.
    void applyFit(const Uuid& id, const FitAttempt& outcome);
    void finishRun(bool cancelled);
    /// Hands the memory the engine let go back to the system, on the pool, a moment later (after
    /// a run, a thumbnail pass and a Clear).
    void releaseMemorySoon();
    void showExportOutcome(const FitSettings& settings, const ImageItem& exported,
                           const std::optional<QString>& error);
    void setSelection(QList<Uuid> ids);

    QSettings& defaults_;
    DesktopServices* services_;
    FitEngine engine_;
    PreviewLoader thumbnails_; // the thumbnail pass, on pool_
    PreviewLoader refreshes_;  // thumbnails made again from fitted copies, on pool_
    // The source as each item's thumbnail was read.
    QHash<Uuid, FileStamp> thumbnailStamps_;

    QList<ImageItem> items_;
    std::optional<Uuid> selected_;
    QList<Uuid> selection_;
    RequirementForm form_;
    FitSettings appliedSettings_ = FitSettings::defaults();
    bool busy_ = false;
    bool importing_ = false;
    bool scanning_ = false;
    std::optional<QString> activeRecipeName_;
    Task scanTask_;
    qint64 scanGeneration_ = 0;
    qint64 previewsLoaded_ = 0;
    bool exporting_ = false;
    qint64 completed_ = 0;
    std::optional<QString> message_;
    bool messageReportsSave_ = false;
    bool previewOriginal_ = false;
    std::optional<QString> exportedDirectory_;
    // The working copies written by this batch's exports, by path: the copy's digest and the
    // folder it went into. A later fit writes a new copy to the same path; its digest tells it
    // from the one saved.
    struct ExportedCopy {
        QByteArray digest;
        QString folder;
    };
    QHash<QString, ExportedCopy> exportedCopies_;
    /// The folder the item's current copy was exported into, if it was.
    std::optional<QString> exportedFolder(const ImageItem& item) const;
    RecipeBook book_;
    Handover handover_; // over engine_, pool_, folder_ and services_
    BatchUndo undo_;
    FitRun* run_ = nullptr;          // the fit run under way, a child of the model
    bool thumbnailsYielded_ = false; // the run cut the thumbnail pass short; it resumes after
    QTimer releaseTimer_; // hands memory back to the system a moment after a run or a Clear
    int fitWindow_ = 0;   // items fitted at once by a run; 0: as many as the machine holds
    WorkingFolder folder_;
    std::optional<QString> workingFolderProblem_; // why the working folder could not be made

    // Declared last so it is destroyed first: its destructor waits for the workers while the
    // rest of the model still exists.
    QThreadPool pool_;
    QThreadPool fitPool_; // the run's fits
};

} // namespace brimly

Q_DECLARE_METATYPE(brimly::OutputFormat)
Q_DECLARE_METATYPE(brimly::LengthUnit)
Q_DECLARE_METATYPE(brimly::FitSettings)
Q_DECLARE_METATYPE(brimly::UploadRecipe)
