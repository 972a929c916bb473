// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_test_support.h"

#include "image_fitter.h"

#include <QDir>
#include <QTest>

#include <algorithm>
#include <chrono>

namespace brimly::window_test {

// Drives an AppModel through real fits while a test pauses, counts and captures what happens.
// ModelFixture builds the model on an engine whose preview and fit functions GatedEngine has
// wrapped. The wrappers and the GatedEngine share one State, guarded by its mutex, so hold() and
// release() steer fits that are already under way. A test can hold a file name before starting the
// fit, watch waiting() through waitFor(), then release it.
bool waitFor(const std::function<bool()>& done, int timeoutMs) {
    return QTest::qWaitFor(done, timeoutMs);
}

QImage screenshot(QWidget& widget, const QString& name) {
    const QString folder = QStringLiteral(BRIMLY_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    const QImage image = widget.grab().toImage();
    image.save(folder + u'/' + name + QStringLiteral(".png"));
    return image;
}

GatedEngine::GatedEngine() : state_(std::make_shared<State>()) {}

// The engine's functions keep State alive after this object is gone, so a fit still held then
// wakes and ends as cancelled instead of waiting for a release() that can no longer come.
GatedEngine::~GatedEngine() {
    std::lock_guard lock(state_->mutex);
    state_->closing = true;
    state_->changed.notify_all();
}

void GatedEngine::hold(const std::string& fileName) {
    std::lock_guard lock(state_->mutex);
    // Names form a set: holding the same name twice still takes only one release().
    state_->held.insert(fileName);
}

void GatedEngine::release(const std::string& fileName) {
    std::lock_guard lock(state_->mutex);
    state_->held.erase(fileName);
    state_->changed.notify_all();
}

bool GatedEngine::waiting(const std::string& fileName) const {
    std::lock_guard lock(state_->mutex);
    return state_->waiting.count(fileName) > 0;
}

int GatedEngine::largePreviews() const {
    std::lock_guard lock(state_->mutex);
    return state_->largePreviews;
}

int GatedEngine::mostLargePreviewsAtOnce() const {
    std::lock_guard lock(state_->mutex);
    return state_->mostLargePreviewsAtOnce;
}

FitEngine GatedEngine::engine() const {
    FitEngine engine = FitEngine::standard();
    // Captures the shared state and the standard preview by value, not `this`, so the returned
    // engine may outlive the GatedEngine.
    engine.preview = [state = state_, preview = engine.preview](const std::filesystem::path& url,
                                                                std::int64_t maxEdge,
                                                                std::stop_token stop) {
        const bool large = maxEdge >= 1600;
        if (large) {
            std::lock_guard lock(state->mutex);
            ++state->largePreviews;
            // With one large preview running, a second raises the current count to 2 and the peak
            // to 2; when one ends, the count drops to 1 and the peak stays 2.
            state->mostLargePreviewsAtOnce =
                std::max(state->mostLargePreviewsAtOnce, ++state->largePreviewsNow);
        }
        // Lowers the count in a destructor, so a preview that throws is counted out too.
        struct Done {
            std::shared_ptr<State> state;
            bool large;
            ~Done() {
                if (large) {
                    std::lock_guard lock(state->mutex);
                    --state->largePreviewsNow;
                }
            }
        } done{state, large};
        return preview(url, maxEdge, std::move(stop));
    };
    engine.fit = [state = state_](const std::filesystem::path& url, const FitSettings& settings,
                                  const CropPosition& crop, std::stop_token stop,
                                  FitThumbnail* thumbnail) {
        const std::string name = url.filename().string();
        {
            // The lock covers only the wait; the real fit below runs without it, so other fits and
            // the test's calls are not blocked meanwhile.
            std::unique_lock lock(state->mutex);
            if (state->held.count(name)) {
                state->waiting.insert(name);
                // A stop request does not notify `changed`, so the wait looks again every 10 ms.
                while (state->held.count(name) && !state->closing && !stop.stop_requested())
                    state->changed.wait_for(lock, std::chrono::milliseconds(10));
                state->waiting.erase(name);
                if (stop.stop_requested() || state->closing)
                    throw Cancelled();
            }
        }
        return ImageFitter::fit(url, settings, crop, stop, thumbnail);
    };
    return engine;
}

ModelFixture::ModelFixture() {
    // The settings come first because the model is built on a reference to them.
    settings_ = std::make_unique<QSettings>(qpath(dir_ / "preferences.ini"), QSettings::IniFormat);
    model_ = std::make_unique<AppModel>(*settings_, &services_, engine_.engine());
}

ModelFixture::~ModelFixture() {
    // Runs while the settings, services and temporary folder still exist; dir_ is declared first
    // and so is destroyed last.
    model_->cleanUp();
    model_.reset();
}

std::vector<std::filesystem::path> ModelFixture::photos(int count, int width, int height,
                                                        const std::string& stem) {
    std::vector<std::filesystem::path> paths;
    for (int i = 1; i <= count; ++i) {
        const auto path = dir_ / (stem + "-" + std::to_string(i) + ".jpg");
        test::PhotoOptions options;
        // Seeds follow the number in the file name, from 1 up, so a repeated call with the same
        // arguments writes the same paths with the same seeds.
        options.seed = unsigned(i);
        test::writePhoto(path, width, height, options);
        paths.push_back(path);
    }
    return paths;
}

void ModelFixture::addAndWait(const QList<QUrl>& locations) {
    model_->add(locations);
    waitFor([this] { return !model_->scanning() && !model_->importing(); });
}

void ModelFixture::fitAndWait() {
    model_->fit(false);
    waitFor([this] { return !model_->busy(); }, 120'000);
}

} // namespace brimly::window_test
