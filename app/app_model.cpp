#include "app_model.h"

#include "decimal_text.h"
#include "error_text.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHash>
#include <QSet>
#include <QtConcurrent/qtconcurrenttask.h>

#include "byte_count.h"
#include "fit_scheduler.h"
#include "fit_types.h"
#include "image_import.h"
#include "machine.h"
#include "path_conversion.h"
#include "recipe_store.h"
#include "unicode_text.h"
#include "working_folder.h"

namespace brimly {

/// What the engine made of one item, before anything is written: the result with its bytes,
/// or why there is none.
struct FitAttempt {
    std::optional<FitResult> result;
    QByteArray digest; ///< of the result's bytes
    bool cancelled = false;
    QString error;
};

namespace {

namespace fs = std::filesystem;

// Queue priorities of the model's thread pool: higher runs first.
constexpr int userInitiatedPriority = 2;
constexpr int defaultPriority = 1;
constexpr int utilityPriority = 0;
static_assert(AppModel::previewPriority < userInitiatedPriority, "previews queue behind fits");

constexpr std::int64_t thumbnailEdge = 400;
// How long after a run or a Clear the memory let go is handed back to the system (ms).
constexpr int memoryReleaseDelayMs = 1000;
// How far ahead of the run fits are queued: up to this many fit windows, and no more than the
// finished copies waiting for the run can hold in `heldCopiesBudget` (a result waiting holds
// only its copy's bytes, at most the limit), but always at least one window. A shallow queue
// runs dry: once the run catches up with an image still being fitted, the images queued after
// it finish and their cores go idle until the run moves on.
constexpr qsizetype fitsQueuedPerWindow = 8;
constexpr std::int64_t heldCopiesBudget = std::int64_t(256) << 20;
// Thumbnails decoded side by side: half the cores, up to 4 (the model's pool keeps threads
// beside them for the run's writes and the save).
const int thumbnailsAtOnce = std::clamp(usableCores() / 2, 1, 4);

/// The file name of a source for messages.
QString sourceName(const QString& source) {
    return displayText(QFileInfo(source).fileName());
}

/// An exact-size text as a number, −1 when it does not parse.
qint64 parsedSide(const QString& text) {
    return parseDecimalInteger(text).value_or(-1);
}

QString formatPart(OutputFormat format) {
    switch (format) {
    case OutputFormat::Auto:
        return QStringLiteral("Auto format");
    case OutputFormat::Jpeg:
        return QStringLiteral("JPEG");
    case OutputFormat::Png:
        return QStringLiteral("PNG");
    }
    return QStringLiteral("Auto format");
}

QString byteCountText(qint64 bytes) {
    return QString::fromStdString(formatByteCount(bytes));
}

/// A fit as the worker leaves it: the copy already written into the working folder (its bytes
/// are not carried back), or why there is none.
struct FitOutcome {
    std::optional<FitResult> result; ///< without its data once written
    QString path;                    ///< the working copy, when written
    qint64 bytes = 0;
    QByteArray digest;
    bool cancelled = false;
    QString error;
};

/// The engine's fit of one item, on a worker thread. Nothing is written: a fit made ahead of the
/// run keeps its bytes in memory until the run reaches its item.
FitAttempt attemptFit(const FitEngine& engine, const QString& source, const FitSettings& settings,
                      const CropPosition& crop, std::stop_token stop) {
    FitAttempt attempt;
    if (stop.stop_requested()) { // dropped before its turn came
        attempt.cancelled = true;
        return attempt;
    }
    try {
        attempt.result = engine.fit(toPath(source), settings, crop, stop);
        // Hashed here, beside the other fits, rather than when the run reaches the item: that
        // step is the one part of a run that goes one item at a time.
        const std::vector<std::uint8_t>& bytes = attempt.result->data;
        attempt.digest =
            WorkingFolder::digest(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    } catch (const Cancelled&) {
        attempt.cancelled = true;
    } catch (...) {
        attempt.error = currentErrorText();
    }
    return attempt;
}

/// The copy of an attempt written as `stem` plus its extension, on a worker thread, once the
/// run has reached its item. A stopped run writes no copy.
FitOutcome writeCopy(FitAttempt attempt, std::stop_token stop, const QString& stem) {
    FitOutcome outcome;
    outcome.result = std::move(attempt.result);
    outcome.cancelled = attempt.cancelled;
    outcome.error = std::move(attempt.error);
    if (outcome.result && !stop.stop_requested()) {
        FitResult& result = *outcome.result;
        const QString path = stem + u'.' + QString::fromStdString(result.fileExtension);
        if (const auto writeError = WorkingFolder::writeCopy(path, result.data)) {
            outcome.error = *writeError;
        } else {
            outcome.path = path;
            outcome.bytes = qint64(result.data.size());
            outcome.digest = std::move(attempt.digest);
        }
    }
    if (outcome.result)
        outcome.result->data = {};
    return outcome;
}

struct ScanOutcome {
    std::optional<ImportSelection> selection;
    bool cancelled = false;
    QString error;
};

} // namespace

/// One item's fit started by the run, for the item the run is on or for one it will reach next.
struct AppModel::FitAhead {
    Uuid id;
    Task work;                         ///< stops the engine's fit
    std::optional<FitAttempt> attempt; ///< once the engine has returned, until the run takes it
    std::function<void(FitAttempt)> waiting; ///< the run, once it waits for this item
};

struct AppModel::SaveEntry {
    QString source;
    QString output;
    QByteArray outputDigest;
    qint64 width = 0;
    qint64 height = 0;
    QString fileExtension;
    qint64 inputBytes = 0;
};

struct AppModel::SaveRun {
    QString folder;
    QList<SaveEntry> entries;
    FitSettings settings;
    qint64 saved = 0;
    QStringList failures;
};

// ---------------------------------------------------------------------------------------------
// Creation and destruction

AppModel::AppModel(QSettings& defaults, DesktopServices* services, FitEngine engine,
                   QObject* parent)
    : QObject(parent), defaults_(defaults), services_(services), engine_(std::move(engine)),
      thumbnails_(engine_.preview, &pool_, utilityPriority) {
    releaseTimer_.setSingleShot(true);
    releaseTimer_.setInterval(memoryReleaseDelayMs);
    connect(&releaseTimer_, &QTimer::timeout, this, [this] {
        // Not while a run fits: its end asks again.
        if (!busy_)
            pool_.start([release = engine_.releaseMemory] { release(); }, utilityPriority - 1);
    });
    pool_.setMaxThreadCount(thumbnailsAtOnce + 2);

    recipes_ = loadRecipes(defaults_);

    if (const auto restored = loadLastSettings(defaults_)) {
        applySettingsToFields(*restored);
        appliedSettings_ = *restored;
        if (const auto name = loadActiveRecipeName(defaults_)) {
            const std::string wanted = name->toStdString();
            auto matches = [&](const UploadRecipe& recipe) {
                return recipe.name == wanted && recipe.settings == *restored;
            };
            bool found = std::any_of(recipes_.cbegin(), recipes_.cend(), matches);
            for (const auto& example : UploadRecipe::examples())
                found = found || matches(example);
            if (found)
                activeRecipeName_ = *name;
        }
    }

    createWorkingFolder();
}

AppModel::~AppModel() {
    for (const Task& handle : {scanTask_, worker_, task_}) {
        if (handle)
            handle->cancel();
    }
    dropFitsAhead();
    thumbnails_.cancel();
    fitPool_.waitForDone();
    pool_.waitForDone();
}

void AppModel::createWorkingFolder() {
    if (const auto error = folder_.create()) {
        setMessage(QStringLiteral("Couldn’t create a working folder: ") + *error);
        return;
    }
}

template <typename T, typename Work, typename Done>
void AppModel::runInBackground(int priority, Work work, Done done) {
    auto* watcher = new QFutureWatcher<T>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [watcher, done]() mutable {
        watcher->deleteLater();
        done(watcher->future().result());
    });
    watcher->setFuture(
        QtConcurrent::task(std::move(work)).onThreadPool(pool_).withPriority(priority).spawn());
}

// ---------------------------------------------------------------------------------------------
// Field writes

namespace {
template <typename T, typename Signal>
bool assign(T& field, const T& value, AppModel* model, Signal signal) {
    if (field == value)
        return false;
    field = value;
    Q_EMIT(model->*signal)();
    return true;
}
} // namespace

void AppModel::setSelected(const std::optional<Uuid>& id) {
    if (assign(selected_, id, this, &AppModel::selectedChanged))
        Q_EMIT batchChanged();
}

void AppModel::setPreviewOriginal(bool on) {
    assign(previewOriginal_, on, this, &AppModel::previewOriginalChanged);
}

void AppModel::setTargetKB(qint64 kb) {
    if (!requirementsLocked() && assign(targetKB_, kb, this, &AppModel::targetKBChanged))
        Q_EMIT requirementsChanged();
}

void AppModel::setCustomKB(const QString& text) {
    if (!requirementsLocked() && assign(customKB_, text, this, &AppModel::customKBChanged))
        Q_EMIT requirementsChanged();
}

void AppModel::setMaxEdge(qint64 pixels) {
    if (!requirementsLocked() && assign(maxEdge_, pixels, this, &AppModel::maxEdgeChanged))
        Q_EMIT requirementsChanged();
}

void AppModel::setOutputFormat(OutputFormat format) {
    if (!requirementsLocked() &&
        assign(outputFormat_, format, this, &AppModel::outputFormatChanged))
        Q_EMIT requirementsChanged();
}

void AppModel::setExactPixels(bool on) {
    if (!requirementsLocked() && assign(exactPixels_, on, this, &AppModel::exactPixelsChanged))
        Q_EMIT requirementsChanged();
}

void AppModel::setPixelWidth(const QString& text) {
    if (!requirementsLocked() && assign(pixelWidth_, text, this, &AppModel::pixelWidthChanged))
        Q_EMIT requirementsChanged();
}

void AppModel::setPixelHeight(const QString& text) {
    if (!requirementsLocked() && assign(pixelHeight_, text, this, &AppModel::pixelHeightChanged))
        Q_EMIT requirementsChanged();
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
void AppModel::setMessage(const std::optional<QString>& text) {
    assign(message_, text, this, &AppModel::messageChanged);
}
void AppModel::setExportedDirectory(const std::optional<QString>& folder) {
    assign(exportedDirectory_, folder, this, &AppModel::exportedDirectoryChanged);
}
void AppModel::setActiveRecipeName(const std::optional<QString>& name) {
    assign(activeRecipeName_, name, this, &AppModel::activeRecipeNameChanged);
}
void AppModel::setRecipes(QList<UploadRecipe> recipes) {
    recipes_ = std::move(recipes);
    Q_EMIT recipesChanged();
}

void AppModel::emitItemsChanged() {
    Q_EMIT itemsChanged();
    Q_EMIT batchChanged();
}

void AppModel::emitItemChanged(qsizetype row) {
    Q_EMIT itemChanged(row);
    Q_EMIT batchChanged();
}

template <typename Change> void AppModel::updateItem(qsizetype row, Change change) {
    change(items_[row]);
    emitItemChanged(row);
}

// ---------------------------------------------------------------------------------------------
// Derived values

qint64 AppModel::pendingCount() const {
    return std::count_if(items_.cbegin(), items_.cend(),
                         [](const ImageItem& i) { return i.isPending(); });
}

qint64 AppModel::readyCount() const {
    return std::count_if(items_.cbegin(), items_.cend(),
                         [](const ImageItem& i) { return i.isReady(); });
}

qint64 AppModel::failedCount() const {
    return std::count_if(items_.cbegin(), items_.cend(),
                         [](const ImageItem& i) { return i.isFailed(); });
}

qint64 AppModel::savedBytes() const {
    qint64 total = 0;
    for (const auto& item : items_) {
        if (item.output)
            total += std::max<qint64>(0, item.inputBytes - item.outputBytes);
    }
    return total;
}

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

FitSettings AppModel::fitSettings() const {
    const qint64 targetBytes = targetKBValid() ? targetKB_ * FitSettings::bytesPerKB : 0;
    const qint64 width = exactPixels_ ? parsedSide(pixelWidth_) : 0;
    const qint64 height = exactPixels_ ? parsedSide(pixelHeight_) : 0;
    return FitSettings(targetBytes, maxEdge_, outputFormat_, width, height);
}

QString AppModel::requirementSummary() const {
    const FitSettings settings = fitSettings();
    QString pixels;
    if (exactPixels_)
        pixels = pixelWidth_ + QStringLiteral(" × ") + pixelHeight_ + QStringLiteral(" px");
    else if (maxEdge_ == 0)
        pixels = QStringLiteral("Up to %1 px").arg(FitSettings::uncappedLongestSide);
    else
        pixels = QStringLiteral("Up to ") + QString::number(maxEdge_) + QStringLiteral(" px");
    return QStringLiteral("≤ ") + byteCountText(settings.targetBytes) + QStringLiteral(" · ") +
           pixels + QStringLiteral(" · ") + formatPart(outputFormat_);
}

bool AppModel::exactWithoutNumbers() const {
    const FitSettings settings = fitSettings();
    return exactPixels_ && settings.exactWidth == 0 && settings.exactHeight == 0;
}

bool AppModel::requirementsReady() const {
    return fitSettings().isValid() && !exactWithoutNumbers();
}

bool AppModel::exactSidesValid() const {
    return FitSettings::exactSideRange.contains(parsedSide(pixelWidth_)) &&
           FitSettings::exactSideRange.contains(parsedSide(pixelHeight_));
}

std::pair<qint64, qint64> AppModel::cropFrame() const {
    constexpr qint64 fallbackSide = 600;
    return {parseDecimalInteger(pixelWidth_).value_or(fallbackSide),
            parseDecimalInteger(pixelHeight_).value_or(fallbackSide)};
}

qsizetype AppModel::rowOf(const Uuid& id) const {
    for (qsizetype row = 0; row < items_.size(); ++row) {
        if (items_[row].id == id)
            return row;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Settings and recipes

void AppModel::applySettingsToFields(const FitSettings& settings) {
    const qint64 kb = settings.targetBytes / FitSettings::bytesPerKB;
    setTargetKB(kb);
    setCustomKB(QString::number(kb));
    setMaxEdge(settings.maxEdge);
    setOutputFormat(settings.outputFormat);
    const bool exact = settings.exactWidth != 0 || settings.exactHeight != 0;
    setExactPixels(exact);
    if (exact) {
        setPixelWidth(QString::number(settings.exactWidth));
        setPixelHeight(QString::number(settings.exactHeight));
    }
}

void AppModel::persistSettings() {
    if (!requirementsReady())
        return;
    storeLastSettings(defaults_, fitSettings(), activeRecipeName_);
}

void AppModel::persistRecipes() {
    storeRecipes(defaults_, recipes_);
}

void AppModel::settingsChanged() {
    if (requirementsLocked())
        return;
    const FitSettings settings = fitSettings();
    if (settings != appliedSettings_)
        setActiveRecipeName(std::nullopt);
    persistSettings();
    if (settings == appliedSettings_)
        return;
    appliedSettings_ = settings;
    for (auto& item : items_) {
        if (item.output)
            WorkingFolder::removeCopy(*item.output);
        item.output.reset();
        item.outputBytes = 0;
        item.state = ImageItem::notFittedText();
        item.failed = false;
    }
    if (!items_.isEmpty())
        emitItemsChanged();
    setCompleted(0);
    setExportedDirectory(std::nullopt);
    setMessage(std::nullopt);
}

void AppModel::applyRecipe(const UploadRecipe& recipe) {
    if (requirementsLocked() || !recipe.isValid())
        return;
    applySettingsToFields(recipe.settings);
    settingsChanged();
    setActiveRecipeName(QString::fromStdString(recipe.name));
    persistSettings();
}

bool AppModel::saveRecipe(const QString& name) {
    if (requirementsLocked() || !requirementsReady())
        return false;
    const std::string trimmed = trimmedWhitespace(name.toStdString());
    qsizetype found = -1;
    for (qsizetype i = 0; i < recipes_.size() && found < 0; ++i) {
        if (equalsIgnoringCase(recipes_[i].name, trimmed))
            found = i;
    }
    const UploadRecipe recipe(found >= 0 ? recipes_[found].id : Uuid::random(), trimmed,
                              fitSettings());
    if (!recipe.isValid())
        return false;
    QList<UploadRecipe> updated = recipes_;
    if (found < 0) {
        if (updated.size() >= maxRecipes)
            return false;
        updated.append(recipe);
    } else {
        updated[found] = recipe;
    }
    setRecipes(std::move(updated));
    persistRecipes();
    setActiveRecipeName(QString::fromStdString(trimmed));
    persistSettings();
    return true;
}

void AppModel::deleteRecipe(const Uuid& id) {
    std::optional<QString> name;
    const auto found = std::find_if(recipes_.cbegin(), recipes_.cend(),
                                    [&](const UploadRecipe& recipe) { return recipe.id == id; });
    if (found != recipes_.cend())
        name = QString::fromStdString(found->name);
    if (name == activeRecipeName_)
        setActiveRecipeName(std::nullopt);
    QList<UploadRecipe> kept;
    for (const auto& recipe : recipes_) {
        if (recipe.id != id)
            kept.append(recipe);
    }
    if (kept.size() != recipes_.size())
        setRecipes(std::move(kept));
    persistRecipes();
    persistSettings();
}

// ---------------------------------------------------------------------------------------------
// Adding images

QSet<QString> AppModel::normalisedSources() const {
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
    request.title = QStringLiteral("Choose images or folders");
    request.multipleSelection = true;
    request.choosesFiles = true;
    request.choosesFolders = true;
    request.allowedMimeTypes = {QStringLiteral("inode/directory"), QStringLiteral("image/jpeg"),
                                QStringLiteral("image/png"),       QStringLiteral("image/heic"),
                                QStringLiteral("image/tiff"),      QStringLiteral("image/bmp"),
                                QStringLiteral("image/gif")};
    services_->chooseFiles(request,
                           [model = QPointer<AppModel>(this)](const QList<QUrl>& locations) {
                               if (model)
                                   model->add(locations);
                           });
}

void AppModel::add(const QList<QUrl>& locations) {
    if (!acceptsImages())
        return;
    const bool anyFolder =
        std::any_of(locations.begin(), locations.end(), [](const QUrl& location) {
            std::error_code error;
            return location.isLocalFile() && fs::is_directory(toPath(localPath(location)), error);
        });
    if (!anyFolder) {
        appendImages(locations);
        return;
    }

    const qint64 generation = ++scanGeneration_;
    const QSet<QString> excluding = normalisedSources();
    const qint64 capacity = std::max<qint64>(0, batchLimit - items_.size());
    thumbnails_.cancel();
    setScanning(true);
    setImporting(true);
    setMessage(std::nullopt);

    const Task scan = std::make_shared<TaskHandle>();
    scanTask_ = scan;
    runInBackground<ScanOutcome>(
        userInitiatedPriority,
        [locations, excluding, capacity, stop = scan->stop.get_token()] {
            ScanOutcome outcome;
            try {
                outcome.selection = ImageImport::expand(locations, excluding, capacity, stop);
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
            if (selection.stoppedAtLimit) {
                setMessage(QStringLiteral("This selection exceeds the ") +
                           QString::number(batchLimit) +
                           QStringLiteral("-image batch limit. No images were added. ") +
                           QStringLiteral("Choose a smaller folder."));
                loadThumbnails();
                return;
            }
            appendImages(selection.urls);
            if (!importing_)
                loadThumbnails();
            const qint64 added = selection.urls.size();
            const qint64 passedOver = selection.skipped + selection.unreadable;
            if (added == 0) {
                setMessage(QStringLiteral("No new supported images found. Hidden files, links and "
                                          "app packages are skipped."));
            } else {
                QString text = QStringLiteral("Added ") + QString::number(added) +
                               QStringLiteral(" images, including subfolders.");
                if (passedOver >= 1)
                    text += QStringLiteral(" Skipped ") + QString::number(passedOver) +
                            QStringLiteral(" unsupported or unreadable entries.");
                setMessage(text);
            }
        });
}

void AppModel::appendImages(const QList<QUrl>& locations) {
    QSet<QString> known = normalisedSources();
    QStringList kept;
    for (const QUrl& location : locations) {
        if (!location.isLocalFile())
            continue;
        const QString path = localPath(location);
        const QString normalised = normalisedPath(path);
        if (known.contains(normalised))
            continue;
        known.insert(normalised);
        kept.append(path);
    }
    if (kept.isEmpty()) {
        setMessage(QStringLiteral(
            "Those images are already in this batch. Use Clear to start a new one."));
        return;
    }
    if (items_.size() + kept.size() > batchLimit) {
        setMessage(QStringLiteral("Add up to 500 images per batch."));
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
    QList<ThumbnailEntry> entries;
    QHash<qsizetype, PreviewOutcome> arrived;
    qsizetype started = 0;
    qsizetype applied = 0;
};

void AppModel::loadThumbnails() {
    thumbnails_.cancel();
    auto pass = std::make_shared<ThumbnailPass>();
    for (const auto& item : items_) {
        if (item.thumbnail.isNull())
            pass->entries.append({item.id, item.source});
    }
    setImporting(true);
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
    thumbnails_.load(toPath(pass->entries[index].source), thumbnailEdge,
                     [this, pass, index](const PreviewOutcome& outcome) {
                         if (!outcome.cancelled)
                             thumbnailArrived(pass, index, outcome);
                     });
}

void AppModel::thumbnailArrived(const std::shared_ptr<ThumbnailPass>& pass, qsizetype index,
                                const PreviewOutcome& outcome) {
    pass->arrived.insert(index, outcome);
    // The outcomes are applied in batch order, each as soon as every earlier one is.
    while (pass->arrived.contains(pass->applied)) {
        const PreviewOutcome next = pass->arrived.take(pass->applied);
        const qsizetype row = rowOf(pass->entries[pass->applied].id);
        ++pass->applied;
        if (row >= 0) {
            const bool markFailed = next.error && !items_[row].output && !busy_;
            updateItem(row, [&](ImageItem& item) {
                item.thumbnail = next.image;
                item.inputBytes = next.fileSize;
                if (markFailed) {
                    item.failed = true;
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
    if (pass->applied == pass->entries.size()) {
        setImporting(false);
        // The decodes of the sources, large ones included, are over.
        releaseMemorySoon();
    }
}

// ---------------------------------------------------------------------------------------------
// Fit run

void AppModel::fit(bool retryFailed) {
    if (busy_ || scanning_ || items_.isEmpty() || !requirementsReady() || exporting_ ||
        items_.size() > batchLimit)
        return;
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
            item.failed = false;
            item.state = ImageItem::notFittedText();
        }
    }
    emitItemsChanged();
    setCompleted(readyCount() + failedCount());
    setMessage(std::nullopt);
    setBusy(true);
    const FitSettings snapshot = fitSettings();
    appliedSettings_ = snapshot;
    runWindow_ = fitWindow_ > 0 ? fitWindow_ : fitsSideBySide(usableCores());
    const std::int64_t held = heldCopiesBudget / std::max<std::int64_t>(1, snapshot.targetBytes);
    runQueue_ = runWindow_ == 1 ? 1
                                : std::clamp<qsizetype>(qsizetype(held), runWindow_,
                                                        fitsQueuedPerWindow * runWindow_);
    fitPool_.setMaxThreadCount(int(runWindow_));
    const Task run = std::make_shared<TaskHandle>();
    task_ = run;
    fitNext(run, std::move(ids), 0, snapshot);
}

void AppModel::fitNext(const Task& run, QList<Uuid> ids, qsizetype index, FitSettings snapshot) {
    // Items cannot be removed or reordered while busy, so every id is still in the batch.
    while (index < ids.size() && rowOf(ids[index]) < 0)
        ++index;
    if (run->cancelled || index >= ids.size()) {
        finishRun(run);
        return;
    }
    const Uuid id = ids[index];
    const qsizetype row = rowOf(id);
    setSelected(id);
    updateItem(row, [](ImageItem& item) { item.state = ImageItem::fittingText(); });

    // This item and the next ones are being fitted, `runWindow_` at once; the run takes this
    // one's result, in order, once the engine has it. Fits are queued a few windows ahead, so
    // that one slow image does not leave the other cores idle until the run has passed it.
    for (qsizetype next = index; next < ids.size() && next < index + runQueue_; ++next) {
        const bool started = std::any_of(ahead_.cbegin(), ahead_.cend(),
                                         [&](const auto& ahead) { return ahead->id == ids[next]; });
        if (!started && rowOf(ids[next]) >= 0)
            startFit(ids[next], snapshot);
    }
    const auto found = std::find_if(ahead_.begin(), ahead_.end(),
                                    [&](const auto& ahead) { return ahead->id == id; });
    const std::shared_ptr<FitAhead> current = *found;
    ahead_.erase(found);
    worker_ = current->work;
    auto reached = [this, run, ids, index, snapshot, id](FitAttempt attempt) {
        reachFit(run, ids, index, snapshot, id, std::move(attempt));
    };
    if (current->attempt)
        reached(std::move(*current->attempt));
    else
        current->waiting = std::move(reached);
}

void AppModel::startFit(const Uuid& id, const FitSettings& snapshot) {
    const qsizetype row = rowOf(id);
    auto ahead = std::make_shared<FitAhead>();
    ahead->id = id;
    ahead->work = std::make_shared<TaskHandle>();
    ahead_.append(ahead);
    auto* watcher = new QFutureWatcher<FitAttempt>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [watcher, ahead] {
        watcher->deleteLater();
        FitAttempt attempt = watcher->future().result();
        if (ahead->waiting)
            std::exchange(ahead->waiting, nullptr)(std::move(attempt));
        else
            ahead->attempt = std::move(attempt);
    });
    watcher->setFuture(
        QtConcurrent::task([engine = engine_, source = items_[row].source, snapshot,
                            crop = items_[row].crop, stop = ahead->work->stop.get_token()] {
            return attemptFit(engine, source, snapshot, crop, stop);
        })
            .onThreadPool(fitPool_)
            .withPriority(userInitiatedPriority)
            .spawn());
}

void AppModel::dropFitsAhead() {
    for (const auto& ahead : std::as_const(ahead_))
        ahead->work->cancel();
    ahead_.clear();
}

void AppModel::reachFit(const Task& run, QList<Uuid> ids, qsizetype index, FitSettings snapshot,
                        const Uuid& id, FitAttempt attempt) {
    runInBackground<FitOutcome>(
        userInitiatedPriority,
        [attempt = std::move(attempt), stop = worker_->stop.get_token(),
         stem = folder_.copyStem(id)]() mutable {
            return writeCopy(std::move(attempt), stop, stem);
        },
        [this, run, ids, index, snapshot, id](const FitOutcome& outcome) {
            const qsizetype row = rowOf(id);
            // A result that arrives after a pause is never kept.
            const bool cancelled = outcome.cancelled || (outcome.result && run->cancelled);
            if (cancelled || row < 0) {
                if (!outcome.path.isEmpty())
                    WorkingFolder::removeCopy(outcome.path);
                if (row >= 0)
                    updateItem(row, [](ImageItem& item) { item.state = ImageItem::pausedText(); });
                finishRun(run);
                return;
            }
            if (!outcome.path.isEmpty()) {
                const FitResult& result = *outcome.result;
                const QString verified = QString::fromStdString(verifiedText(
                    result.width, result.height, result.fileExtension, fitSettings().targetBytes));
                updateItem(row, [&](ImageItem& item) {
                    item.output = outcome.path;
                    item.outputBytes = outcome.bytes;
                    item.inputBytes = result.originalBytes;
                    item.width = result.width;
                    item.height = result.height;
                    item.fileExtension = QString::fromStdString(result.fileExtension);
                    item.outputDigest = outcome.digest;
                    item.state = verified;
                });
                setCompleted(completed_ + 1);
            }
            const QString& failure = outcome.error;
            if (!items_[row].output) {
                updateItem(row, [&](ImageItem& item) {
                    item.state = failure;
                    item.failed = true;
                });
                setCompleted(completed_ + 1);
            }
            worker_.reset();
            fitNext(run, ids, index + 1, snapshot);
        });
}

void AppModel::finishRun(const Task& run) {
    const bool cancelled = run->cancelled;
    setBusy(false);
    task_.reset();
    worker_.reset();
    dropFitsAhead();
    // The run's decodes and encodings are over: what they held goes back to the system.
    releaseMemorySoon();
    if (cancelled) {
        setMessage(
            QStringLiteral("Paused. Finished copies are safe. Choose Fit remaining to continue."));
    } else if (failedCount() > 0) {
        setMessage(QString::number(readyCount()) + QStringLiteral(" ready to save. ") +
                   QString::number(failedCount()) +
                   QStringLiteral(" couldn’t fit; see each image for details."));
    }
    if (readyCount() > 0) {
        const auto first = std::find_if(items_.cbegin(), items_.cend(),
                                        [](const ImageItem& i) { return i.isReady(); });
        setSelected(first->id);
    }
}

void AppModel::pause() {
    if (worker_)
        worker_->cancel();
    dropFitsAhead();
    if (task_)
        task_->cancel();
}

// ---------------------------------------------------------------------------------------------
// Saving

void AppModel::exportCopies() {
    if (busy_ || exporting_ || readyCount() == 0 || !services_)
        return;
    FileDialogRequest request;
    request.title = QStringLiteral("Save fitted copies");
    request.acceptLabel = QStringLiteral("Save here");
    request.choosesFiles = false;
    request.choosesFolders = true;
    request.multipleSelection = false;
    request.createsFolders = true;
    services_->chooseFolder(request, [model = QPointer<AppModel>(this)](const QString& folder) {
        if (model && !folder.isEmpty())
            model->exportTo(folder);
    });
}

void AppModel::exportTo(const QString& folder) {
    if (busy_ || exporting_ || scanning_ || !requirementsReady())
        return;
    setExportedDirectory(std::nullopt);
    setExporting(true);
    auto run = std::make_shared<SaveRun>();
    run->folder = folder;
    run->settings = fitSettings();
    for (const auto& item : items_) {
        if (item.output)
            run->entries.append({item.source, *item.output, item.outputDigest, item.width,
                                 item.height, item.fileExtension, item.inputBytes});
    }
    saveNext(std::move(run), 0);
}

void AppModel::saveNext(std::shared_ptr<SaveRun> run, qsizetype index) {
    if (index >= run->entries.size()) {
        finishSave(*run);
        return;
    }
    const SaveEntry entry = run->entries[index];
    runInBackground<std::optional<QString>>(
        defaultPriority,
        [engine = engine_, entry, folder = run->folder,
         settings = run->settings]() -> std::optional<QString> {
            try {
                QString readError;
                const std::optional<QByteArray> bytes =
                    WorkingFolder::readCopy(entry.output, readError);
                if (!bytes)
                    return readError;
                // A copy that changed since it was verified is not the one the user saw ready.
                if (WorkingFolder::digest(bytes->constData(), std::size_t(bytes->size())) !=
                    entry.outputDigest)
                    throw FitError(FitError::Kind::verificationFailed);
                FitResult result;
                result.data.assign(bytes->begin(), bytes->end());
                result.width = entry.width;
                result.height = entry.height;
                result.fileExtension = entry.fileExtension.toStdString();
                result.originalBytes = entry.inputBytes;
                engine.verify(result, settings);
                engine.exportResult(result, toPath(entry.source).filename().native(),
                                    toPath(folder));
                return std::nullopt;
            } catch (...) {
                return currentErrorText();
            }
        },
        [this, run, index, name = sourceName(entry.source)](const std::optional<QString>& error) {
            if (error)
                run->failures.append(name + QStringLiteral(": ") + *error);
            else
                ++run->saved;
            saveNext(run, index + 1);
        });
}

void AppModel::finishSave(const SaveRun& run) {
    setExporting(false);
    if (run.saved > 0)
        setExportedDirectory(run.folder);
    if (run.failures.isEmpty()) {
        setMessage(QStringLiteral("Saved ") + QString::number(run.saved) +
                   QStringLiteral(" fitted ") +
                   (run.saved == 1 ? QStringLiteral("copy") : QStringLiteral("copies")) +
                   QStringLiteral(". Your originals are untouched."));
    } else {
        setMessage(QStringLiteral("Saved ") + QString::number(run.saved) + QStringLiteral(" of ") +
                   QString::number(run.entries.size()) + QStringLiteral(". ") +
                   run.failures.join(QStringLiteral(" • ")));
    }
}

QString AppModel::inspectionCopy(const Uuid& id, QString* error) {
    auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        return QString();
    };
    const qsizetype row = rowOf(id);
    if (row < 0 || !items_[row].output)
        return fail(systemMessage(ENOENT));
    const ImageItem& item = items_[row];
    QString failure;
    const QString copy =
        folder_.makeInspectionCopy(*item.output, item.source, item.fileExtension, failure);
    if (copy.isEmpty())
        return fail(failure);
    return copy;
}

void AppModel::inspect() {
    const auto item = current();
    QString error;
    const QString copy = inspectionCopy(item ? item->id : Uuid(), &error);
    if (copy.isEmpty()) {
        setMessage(QStringLiteral("Couldn’t open an inspection copy: ") + error);
        return;
    }
    if (services_)
        services_->openInImageViewer(copy);
}

void AppModel::cleanUp() {
    ++scanGeneration_;
    for (const Task& handle : {scanTask_, worker_, task_}) {
        if (handle)
            handle->cancel();
    }
    dropFitsAhead();
    thumbnails_.cancel();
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
    for (const auto& item : items_) {
        if (item.output)
            WorkingFolder::removeCopy(*item.output);
    }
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
    // The thumbnails and whatever the batch's decodes left in the allocator.
    releaseMemorySoon();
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
    const qsizetype row = rowOf(id);
    if (row >= 0) {
        if (items_[row].output)
            WorkingFolder::removeCopy(*items_[row].output);
        items_.removeIf([&](const ImageItem& item) { return item.id == id; });
        emitItemsChanged();
    }
    if (selected_ == id)
        setSelected(items_.isEmpty() ? std::nullopt : std::optional<Uuid>(items_.first().id));
}

void AppModel::setCrop(const Uuid& id, const CropPosition& position) {
    if (busy_ || exporting_ || !exactPixels_ || !position.isValid())
        return;
    const qsizetype row = rowOf(id);
    if (row < 0 || items_[row].crop == position)
        return;
    if (items_[row].output)
        WorkingFolder::removeCopy(*items_[row].output);
    updateItem(row, [&](ImageItem& item) {
        item.crop = position;
        item.output.reset();
        item.outputBytes = 0;
        item.failed = false;
        item.state = ImageItem::cropAdjustedText();
    });
    setCompleted(readyCount() + failedCount());
    setExportedDirectory(std::nullopt);
    setPreviewOriginal(false);
    setMessage(QStringLiteral("Crop updated for this image. Fit it again to check the export."));
}

} // namespace brimly
