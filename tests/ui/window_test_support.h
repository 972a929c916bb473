// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the window tests: a model over a temporary preferences file with canned desktop
// services and an engine that can hold a fit, photo fixtures, waits and screenshots.
#pragma once

#include "app_model.h"
#include "app_test_support.h"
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

/// Renders `widget` and saves it as <build folder>/screenshots/<name>.png; returns the image.
QImage screenshot(QWidget& widget, const QString& name);

using test::FakeServices;
using test::fileUrl;
using test::fileUrls;
using test::qpath;

/// Runs the event loop until `done` holds or `timeoutMs` passes. True when it held. Unlike
/// test::waitUntil it also carries out deferred deletes (QTest::qWaitFor), which closing
/// file dialogs and the crop sheet need.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 30'000);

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
    /// Previews decoded at the large preview's size (1600) so far, and the most at once.
    int largePreviews() const;
    int mostLargePreviewsAtOnce() const;

  private:
    struct State {
        mutable std::mutex mutex;
        std::condition_variable changed;
        std::set<std::string> held;
        std::set<std::string> waiting;
        bool closing = false;
        int largePreviews = 0;
        int largePreviewsNow = 0;
        int mostLargePreviewsAtOnce = 0;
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
