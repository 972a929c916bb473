// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for driving AppModel headless: a preferences file, canned desktop services, a
// scriptable stand-in engine and event-loop waits.
#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include <QList>
#include <QSettings>
#include <QString>
#include <QUrl>

#include "app_model.h"
#include "desktop_services.h"
#include "fit_engine.h"
#include "fixtures.h"

namespace brimly::test {

/// Runs the event loop until `done` holds or `timeoutMs` passes. True when it held.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 30'000);

inline QUrl fileUrl(const std::filesystem::path& path) {
    return QUrl::fromLocalFile(QString::fromStdString(path.string()));
}
inline QString qpath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}
QList<QUrl> fileUrls(const std::vector<std::filesystem::path>& paths);

/// Desktop services that record requests and answer when the test says so.
class FakeServices : public DesktopServices {
  public:
    void chooseFiles(const FileDialogRequest& request,
                     std::function<void(const QList<QUrl>&)> onChosen) override {
        ++filesDialogs;
        filesRequest = request;
        pendingFiles = std::move(onChosen);
    }
    void chooseFolder(const FileDialogRequest& request,
                      std::function<void(const QString&)> onChosen) override {
        ++folderDialogs;
        folderRequest = request;
        pendingFolder = std::move(onChosen);
    }
    void chooseSaveFile(const FileDialogRequest& request, const QString& suggestedName,
                        std::function<void(const QString&)> onChosen) override {
        ++saveDialogs;
        saveRequest = request;
        suggestedSaveName = suggestedName;
        pendingSave = std::move(onChosen);
    }
    void ask(const QString& title, const QString& text, const QStringList& choices,
             std::function<void(int)> onAnswer) override {
        questions.append(title + u'\n' + text);
        questionChoices = choices;
        pendingAnswer = std::move(onAnswer);
    }
    void openInImageViewer(const QString& file) override { opened.append(file); }
    bool revealFolder(const QString& folder) override {
        revealed.append(folder);
        return revealWorks;
    }
    void openLink(const QUrl& link) override { links.append(link); }

    int filesDialogs = 0; ///< dialogs asked for, of each kind
    int folderDialogs = 0;
    std::optional<FileDialogRequest> filesRequest;
    std::optional<FileDialogRequest> folderRequest;
    std::function<void(const QList<QUrl>&)> pendingFiles;
    std::function<void(const QString&)> pendingFolder;
    int saveDialogs = 0;
    std::optional<FileDialogRequest> saveRequest;
    QString suggestedSaveName;
    std::function<void(const QString&)> pendingSave;
    QStringList questions; ///< title and text of each question asked
    QStringList questionChoices;
    std::function<void(int)> pendingAnswer;
    QStringList opened;
    QStringList revealed;
    bool revealWorks = true; ///< what revealFolder() answers
    QList<QUrl> links;
};

/// A stand-in engine driven by file contents, so runs do not depend on image decoding:
///  - preview and thumbnail: a 4 × 3 image of value 200 for files whose text starts with "IMG"
///    or "BAD", else `unreadable`;
///  - fit: files starting with "IMG" give a "jpg" result of 160 × 120 whose bytes are "IMG"
///    (padded to 20,003 bytes for files starting with "IMGBIG"); files
///    starting with "BAD" fail with `targetUnreachable`, anything else with `unreadable`; a
///    thumbnail asked of it is 4 × 3 of value fitThumbnailValue (unless setFitsDrawThumbnails
///    says no), also when the fit fails on "BAD";
///  - verify: passes when the bytes start with "IMG" and fit the limit, else `verificationFailed`;
///  - exportResult: writes "<stem>-brimly[-n].<ext>" exclusively.
/// A fit of a file named in hold() waits until release(); with `honourStop` it also ends with
/// Cancelled when stopped. A preview of a file named in holdPreview() waits likewise (ending
/// with Cancelled when stopped).
class FakeEngine {
  public:
    FakeEngine();
    ~FakeEngine();
    FitEngine engine() const;

    void hold(const std::string& fileName, bool honourStop);
    void release(const std::string& fileName);
    void holdPreview(const std::string& fileName);
    /// True once a held call for `fileName` is waiting.
    bool waiting(const std::string& fileName) const;
    int fitCalls() const { return state_->fitCalls; }
    /// File names passed to fit, in call order.
    std::vector<std::string> fitted() const;
    /// "fit NAME" and "thumbnail NAME" for each fit and thumbnail, in the order they started.
    std::vector<std::string> calls() const;
    void setFitsDrawThumbnails(bool draw);
    static constexpr std::uint8_t fitThumbnailValue = 90;

  private:
    struct State {
        std::mutex mutex;
        std::condition_variable_any changed;
        std::map<std::string, bool> held; // name → honour stop
        std::set<std::string> heldPreviews;
        std::set<std::string> waiting;
        std::vector<std::string> fitted;
        std::vector<std::string> calls;
        std::atomic<int> fitCalls{0};
        std::atomic<bool> fitsDrawThumbnails{true};
        bool shuttingDown = false;
    };
    std::shared_ptr<State> state_;
};

/// Temporary preferences file plus a model built on it; restart() makes a new model on the same
/// store. The working folder of every model is removed at the end.
class ModelHarness {
  public:
    explicit ModelHarness(std::optional<FitEngine> engine = std::nullopt);
    ~ModelHarness();

    AppModel& model() { return *model_; }
    AppModel* operator->() { return model_.get(); }
    QSettings& settings() { return *settings_; }
    FakeServices& services() { return services_; }
    const TempDir& dir() const { return dir_; }
    void restart();

    /// add() and wait until nothing is scanning or loading thumbnails.
    void addAndWait(const QList<QUrl>& locations);
    /// fit() and wait until the run has ended.
    void fitAndWait(bool retryFailed = false);
    /// exportTo() and wait until the save has ended.
    void exportAndWait(const QString& folder);

  private:
    TempDir dir_;
    FakeServices services_;
    FitEngine engine_;
    std::unique_ptr<QSettings> settings_;
    std::unique_ptr<AppModel> model_;
};

/// A file whose content is `text` (see FakeEngine for the meaning of the prefixes).
void writeText(const std::filesystem::path& path, const std::string& text);

/// What a tree looks like: every entry below `root` with its type, mode, size, modification
/// time and contents (or link target).
std::map<std::string, std::string> snapshot(const std::filesystem::path& root);

/// While alive, the current thread (and threads it starts) is refused files that their mode
/// forbids, even when running as root: the capabilities that bypass permission checks are
/// dropped from the effective set and restored afterwards. permissionsApply() is false when
/// that is impossible here.
class PermissionChecksEnforced {
  public:
    PermissionChecksEnforced();
    ~PermissionChecksEnforced();
    bool permissionsApply() const { return applies_; }

  private:
    bool applies_ = false;
    bool dropped_ = false;
    unsigned saved_[2][3]{};
};

} // namespace brimly::test

// Readable test failure output for Qt strings.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
