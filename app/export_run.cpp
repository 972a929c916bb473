// SPDX-License-Identifier: GPL-3.0-or-later
#include "export_run.h"

#include <algorithm>
#include <stdexcept>

#include <QCoreApplication>

#include "background_work.h"
#include "decimal_text.h"
#include "error_text.h"
#include "path_conversion.h"
#include "working_folder.h"

namespace brimly {

namespace fs = std::filesystem;

namespace {

/// The chosen folder opened for a save, or why it could not be.
struct OpenedFolder {
    std::shared_ptr<const OutputFolder> folder;
    QString error;
};

/// One copy's save: none of these set when it was saved.
struct ExportStep {
    std::optional<QString> error;
    bool folderRemoved = false; ///< the folder itself is gone: no later copy can be saved
};

// Exports one item's working copy into `folder` under its result name, never replacing anything
// there. Returns the file written; throws what failed. Any thread.
fs::path exportCopy(const FitEngine& engine, const ImageItem& item, const FitSettings& settings,
                    const OutputFolder& folder) {
    return engine.exportResult(checkedCopy(engine, item.output, settings),
                               toPath(item.source).filename().native(), folder);
}

/// The failures of a save, one entry per reason: "a.jpg: reason" for one file, "a.jpg and 181
/// more: reason" for many with the same reason; past three reasons, the rest are counted and
/// the rows give the details.
QString failureSummary(const QList<std::pair<QString, QString>>& failures) {
    struct Group {
        QString reason;
        QString first;
        qsizetype count = 0;
    };
    QList<Group> groups;
    for (const auto& [name, reason] : failures) {
        auto found = std::find_if(groups.begin(), groups.end(),
                                  [&](const Group& group) { return group.reason == reason; });
        if (found == groups.end())
            groups.append({reason, name, 1});
        else
            ++found->count;
    }
    constexpr qsizetype shownReasons = 3;
    QStringList entries;
    qsizetype others = 0;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const Group& group = groups[i];
        if (i >= shownReasons && groups.size() > shownReasons + 1) {
            others += group.count;
            continue;
        }
        // Counted apart: lupdate stalls on a cast inside a conditional's translate() call.
        const int more = int(group.count - 1);
        entries.append(more > 0 ? QCoreApplication::translate("brimly::ExportRun",
                                                              "%1 and %Ln more: %2", nullptr, more)
                                      .arg(group.first, group.reason)
                                : QCoreApplication::translate("brimly::ExportRun", "%1: %2")
                                      .arg(group.first, group.reason));
    }
    if (others > 0)
        entries.append(QCoreApplication::translate(
            "brimly::ExportRun", "%Ln more couldn’t be saved; see each image for details.", nullptr,
            int(others)));
    return entries.join(QStringLiteral(" • "));
}

} // namespace

FitResult checkedCopy(const FitEngine& engine, const WorkingCopy& copy,
                      const FitSettings& settings) {
    QString readError;
    const std::optional<QByteArray> bytes =
        WorkingFolder::readCopy(copy.path.value_or(QString()), readError);
    if (!bytes)
        throw std::runtime_error(readError.toStdString());
    // A copy that changed since it was verified is not the one the user saw ready.
    if (WorkingFolder::digest(bytes->constData(), std::size_t(bytes->size())) != copy.digest)
        throw FitError(FitError::Kind::verificationFailed);
    FitResult result = copy.result;
    result.data.assign(bytes->begin(), bytes->end());
    engine.verify(result, settings);
    return result;
}

ExportRun::ExportRun(FitEngine engine, FitSettings settings, QString folder, QList<ImageItem> items,
                     QThreadPool& pool, int priority, Hooks hooks, QObject* parent)
    : QObject(parent), engine_(std::move(engine)), settings_(std::move(settings)),
      folder_(std::move(folder)), items_(std::move(items)), pool_(pool), priority_(priority),
      hooks_(std::move(hooks)) {}

void ExportRun::start() {
    if (items_.isEmpty()) {
        finish();
        return;
    }
    runInBackground<OpenedFolder>(
        this, pool_, priority_,
        [path = toPath(folder_)]() -> OpenedFolder {
            try {
                return {std::make_shared<const OutputFolder>(path), {}};
            } catch (...) {
                return {nullptr, currentErrorText()};
            }
        },
        [this](const OpenedFolder& opened) {
            if (!opened.folder) {
                // One reason for the folder, said once for all the copies that could not go there.
                fail(0, opened.error);
                return;
            }
            target_ = opened.folder;
            exportNext();
        });
}

void ExportRun::exportNext() {
    if (index_ >= items_.size()) {
        finish();
        return;
    }
    const ImageItem item = items_[index_];
    runInBackground<ExportStep>(
        this, pool_, priority_,
        [engine = engine_, item, folder = target_, settings = settings_]() -> ExportStep {
            try {
                exportCopy(engine, item, settings, *folder);
                return {};
            } catch (const ExportError&) {
                return {currentErrorText(), folder->removed()};
            } catch (...) {
                return {currentErrorText()};
            }
        },
        [this, item](const ExportStep& step) {
            if (step.folderRemoved) {
                // The folder was deleted: none of the copies left can go there either.
                fail(index_, *step.error);
                return;
            }
            hooks_.outcome(item, step.error);
            if (step.error)
                failures_.append({fileDisplayName(item.source), *step.error});
            else
                ++saved_;
            ++index_;
            exportNext();
        });
}

void ExportRun::fail(qsizetype from, const QString& error) {
    for (qsizetype rest = from; rest < items_.size(); ++rest) {
        hooks_.outcome(items_[rest], error);
        failures_.append({fileDisplayName(items_[rest].source), error});
    }
    finish();
}

void ExportRun::finish() {
    std::optional<QString> shown;
    // The copies are in the folder that was opened, wherever it has been moved since; a folder
    // deleted meanwhile is not offered to be shown.
    if (saved_ > 0 && !(target_ && target_->removed())) {
        const fs::path now = target_ ? target_->currentPath() : fs::path();
        shown = now.empty() || now == toPath(folder_) ? folder_ : fromPath(now);
    }
    QString message;
    if (failures_.isEmpty()) {
        message =
            saved_ == 1
                ? QCoreApplication::translate(
                      "brimly::ExportRun", "Saved %Ln fitted copy. Your originals are untouched.",
                      nullptr, 1)
                : QCoreApplication::translate(
                      "brimly::ExportRun", "Saved %Ln fitted copies. Your originals are untouched.",
                      nullptr, int(saved_));
    } else {
        message =
            QCoreApplication::translate("brimly::ExportRun", "Saved %1 of %2. %3")
                .arg(numberText(saved_), numberText(items_.size()), failureSummary(failures_));
    }
    hooks_.finished(shown, message);
    deleteLater();
}

} // namespace brimly
