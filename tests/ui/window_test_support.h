// Helpers for the window tests: a model over a temporary preferences file with canned desktop
// services and an engine that can hold a fit, photo fixtures, waits and screenshots.
#pragma once

#include "app_model.h"
#include "desktop_services.h"
#include "fit_engine.h"
#include "fixtures.h"

#include <QImage>
#include <QList>
#include <QSettings>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace brimly::window_test {

/// Runs the event loop until `done` holds or `timeoutMs` passes. True when it held.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 30'000);

/// Renders `widget` and saves it as <build folder>/screenshots/<name>.png; returns the image.
QImage screenshot(QWidget& widget, const QString& name);

QUrl fileUrl(const std::filesystem::path& path);
QList<QUrl> fileUrls(const std::vector<std::filesystem::path>& paths);
QString qpath(const std::filesystem::path& path);

/// Desktop services that record every request; panels answer when the test calls the
/// stored callbacks.
class FakeServices : public DesktopServices {
  public:
    void chooseFiles(const OpenPanelRequest& request,
                     std::function<void(const QList<QUrl>&)> onChosen) override;
    void chooseFolder(const OpenPanelRequest& request,
                      std::function<void(const QString&)> onChosen) override;
    void openInImageViewer(const QString& file) override { opened.append(file); }
    void revealFolder(const QString& folder) override { revealed.append(folder); }
    void openLink(const QUrl& link) override { links.append(link); }

    int filesPanels = 0;
    int folderPanels = 0;
    std::function<void(const QList<QUrl>&)> pendingFiles;
    std::function<void(const QString&)> pendingFolder;
    QStringList opened;
    QStringList revealed;
    QList<QUrl> links;
};

/// The real engine, except that a fit of a file named in hold() waits until release() or
/// until it is stopped (then it ends as cancelled).
class GatedEngine {
  public:
    GatedEngine();
    ~GatedEngine();
    FitEngine engine() const;

    void hold(const std::string& fileName);
    void release(const std::string& fileName);
    /// True once a fit of `fileName` is waiting.
    bool waiting(const std::string& fileName) const;

  private:
    struct State {
        mutable std::mutex mutex;
        std::condition_variable changed;
        std::set<std::string> held;
        std::set<std::string> waiting;
        bool closing = false;
    };
    std::shared_ptr<State> state_;
};

/// A temporary folder, a preferences file in it, canned services and a model over both.
class ModelFixture {
  public:
    ModelFixture();
    ~ModelFixture();

    AppModel& model() { return *model_; }
    QSettings& settings() { return *settings_; }
    FakeServices& services() { return services_; }
    GatedEngine& engine() { return engine_; }
    const test::TempDir& dir() const { return dir_; }

    /// Writes `count` photos named <stem>-<n>.jpg of `width` × `height` into the folder.
    std::vector<std::filesystem::path> photos(int count, int width = 1200, int height = 800,
                                              const std::string& stem = "photo");
    /// add() and wait until nothing is scanning or loading thumbnails.
    void addAndWait(const QList<QUrl>& locations);
    /// fit() and wait until the run has ended.
    void fitAndWait();

  private:
    test::TempDir dir_;
    FakeServices services_;
    GatedEngine engine_;
    std::unique_ptr<QSettings> settings_;
    std::unique_ptr<AppModel> model_;
};

} // namespace brimly::window_test
