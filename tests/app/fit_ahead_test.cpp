// SPDX-License-Identifier: GPL-3.0-or-later
// The run fits the next items ahead of the one it is on, with the real engine: what it leaves
// (copies, states, messages, counts) is what fitting one item at a time leaves, also across a
// pause and the "Fit remaining" after it.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>

#include <QDir>

#include "app_test_support.h"
#include "image_fitter.h"

namespace brimly {
namespace {

namespace fs = std::filesystem;
using test::fileUrls;
using test::ModelHarness;
using test::PhotoOptions;
using test::waitUntil;
using test::writePhoto;

/// What a run leaves in the model, item by item in batch order.
struct RunRecord {
    QStringList states;
    std::vector<std::vector<std::uint8_t>> copies; // empty for an item without a copy
    std::vector<bool> failed;
    qint64 completed = 0;
    std::optional<QString> message;
    qsizetype workingFiles = 0;

    bool operator==(const RunRecord&) const = default;
};

RunRecord record(AppModel& m) {
    RunRecord out;
    for (const ImageItem& item : m.items()) {
        out.states.append(item.state);
        out.copies.push_back(item.output.path ? test::readFile(item.output.path->toStdString())
                                              : std::vector<std::uint8_t>{});
        out.failed.push_back(item.failed);
    }
    out.completed = m.completed();
    out.message = m.message();
    out.workingFiles = QDir(m.workingFolder()).entryList(QDir::Files).size();
    return out;
}

/// The real engine, except that a fit of a file named "hold" waits until released (ending
/// with Cancelled when stopped). Counts the fits that returned a result.
class GatedEngine {
  public:
    FitEngine engine() const {
        FitEngine e = FitEngine::standard();
        e.fit = [state = state_](const fs::path& file, const FitSettings& settings,
                                 const CropPosition& crop, std::stop_token stop,
                                 FitThumbnail* thumbnail) {
            if (file.stem() == "hold") {
                std::unique_lock lock(state->mutex);
                state->waiting = true;
                state->changed.wait(lock, stop, [&] { return !state->held; });
                state->waiting = false;
                if (stop.stop_requested())
                    throw Cancelled();
            }
            FitResult result = ImageFitter::fit(file, settings, crop, stop, thumbnail);
            ++state->results;
            return result;
        };
        return e;
    }
    void hold() { state_->held = true; }
    void release() {
        std::lock_guard lock(state_->mutex);
        state_->held = false;
        state_->changed.notify_all();
    }
    bool waiting() const {
        std::lock_guard lock(state_->mutex);
        return state_->waiting;
    }
    int results() const { return state_->results; }

  private:
    struct State {
        mutable std::mutex mutex;
        std::condition_variable_any changed;
        bool held = false;
        bool waiting = false;
        std::atomic<int> results{0};
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

class FitAheadTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        photos_ = new test::TempDir;
        const fs::path& dir = photos_->path();
        PhotoOptions tall;
        tall.seed = 2;
        PhotoOptions alpha;
        alpha.alpha = true;
        alpha.transparentHalf = true;
        PhotoOptions smooth;
        smooth.detailed = false;
        writePhoto(dir / "1.jpg", 2400, 1600);
        writePhoto(dir / "hold.jpg", 1600, 2400, tall);
        writePhoto(dir / "3.png", 900, 700, alpha);
        writePhoto(dir / "4.jpg", 1800, 1200, smooth);
        writePhoto(dir / "5.tif", 1200, 900);
    }
    static void TearDownTestSuite() {
        delete photos_;
        photos_ = nullptr;
    }
    static std::vector<fs::path> photos() {
        const fs::path& dir = photos_->path();
        return {dir / "1.jpg", dir / "hold.jpg", dir / "3.png", dir / "4.jpg", dir / "5.tif"};
    }
    /// Requirements that make the engine search both quality and size.
    static void require(AppModel& m) {
        m.setTargetKB(150);
        m.setMaxEdge(1600);
        m.settingsChanged();
    }

    static test::TempDir* photos_;
};

test::TempDir* FitAheadTest::photos_ = nullptr;

TEST_F(FitAheadTest, CopiesStatesAndMessagesAreThoseOfOneItemAtATime) {
    auto runWith = [](int window, bool breakFourth) {
        ModelHarness h;
        AppModel& m = h.model();
        require(m);
        std::vector<fs::path> files = photos();
        // A copy of the fourth photo that turns unreadable once its thumbnail is loaded.
        const fs::path broken = h.dir() / "4.jpg";
        fs::copy_file(files[3], broken);
        if (breakFourth)
            files[3] = broken;
        h.addAndWait(fileUrls(files));
        if (breakFourth)
            test::writeFile(broken, std::string("no longer a picture"));
        m.setFitWindow(window);
        h.fitAndWait();
        return record(m);
    };
    for (const bool breakFourth : {false, true}) {
        SCOPED_TRACE(breakFourth ? "one item fails" : "every item fits");
        const RunRecord alone = runWith(1, breakFourth);
        ASSERT_EQ(alone.completed, 5);
        EXPECT_EQ(alone.failed[3], breakFourth);
        EXPECT_EQ(alone.message.has_value(), breakFourth);
        for (const int window : {2, 5})
            EXPECT_EQ(runWith(window, breakFourth), alone) << "window " << window;
    }
}

TEST_F(FitAheadTest, APauseDropsWhatWasFittedAheadAndFitRemainingMakesTheSameCopies) {
    RunRecord alone;
    {
        ModelHarness h;
        require(h.model());
        h.addAndWait(fileUrls(photos()));
        h.model().setFitWindow(1);
        h.fitAndWait();
        alone = record(h.model());
    }

    GatedEngine gate;
    ModelHarness h(gate.engine());
    AppModel& m = h.model();
    require(m);
    h.addAndWait(fileUrls(photos()));
    m.setFitWindow(5);
    gate.hold();
    m.fit(false);
    // The loop is on the second item while the three after it are already fitted.
    ASSERT_TRUE(waitUntil([&] {
        return gate.waiting() && gate.results() == 4 &&
               m.items()[1].state == QStringLiteral("Finding the best fit…");
    }));
    EXPECT_EQ(m.selected(), m.items()[1].id);
    m.pause();
    ASSERT_TRUE(waitUntil([&] { return !m.busy(); }));
    const RunRecord paused = record(m);
    EXPECT_EQ(paused.states.mid(1),
              QStringList({QStringLiteral("Paused · ready to resume"), "Ready", "Ready", "Ready"}));
    EXPECT_EQ(paused.states[0], alone.states[0]);
    EXPECT_EQ(paused.copies[0], alone.copies[0]);
    for (int i = 1; i < 5; ++i) {
        EXPECT_FALSE(m.items()[i].output.path) << "item " << i + 1;
        EXPECT_FALSE(m.items()[i].failed) << "item " << i + 1;
    }
    EXPECT_EQ(paused.workingFiles, 1) << "results fitted ahead are never written";
    EXPECT_EQ(paused.completed, 1);
    EXPECT_EQ(
        paused.message,
        QStringLiteral("Paused. Finished copies are safe. Choose Fit remaining to continue."));

    gate.release();
    h.fitAndWait();
    EXPECT_EQ(record(m), alone);
}

// While the run waits on one item, the items queued after it are fitted and wait with their
// copies in memory: deep enough that the cores do not run dry at the usual limits, but never
// more than about 256 MB of copies at the largest one, and never less than the run's window.
TEST(FitAheadQueue, HowFarAheadFollowsTheCopiesItWouldHold) {
    test::TempDir dir;
    std::vector<fs::path> files{dir / "hold.jpg"};
    writePhoto(files[0], 120, 80);
    for (int i = 1; i < 40; ++i) {
        files.push_back(dir / ("p" + std::to_string(i) + ".jpg"));
        fs::copy_file(files[0], files.back());
    }
    constexpr int window = 2;
    struct Case {
        qint64 targetKB;
        int queued; // fits started while the run waits on the first, that one included
    };
    const qint64 largestKB = FitSettings::targetKBRange.max;
    const auto copiesIn256MB =
        int((std::int64_t(256) << 20) / (largestKB * FitSettings::bytesPerKB));
    for (const Case c : {Case{1000, 8 * window}, Case{largestKB, copiesIn256MB}}) {
        GatedEngine gate;
        ModelHarness h(gate.engine());
        AppModel& m = h.model();
        m.setTargetKB(c.targetKB);
        m.settingsChanged();
        h.addAndWait(fileUrls(files));
        m.setFitWindow(window);
        gate.hold();
        m.fit(false);
        ASSERT_TRUE(waitUntil([&] { return gate.waiting() && gate.results() == c.queued - 1; }))
            << c.targetKB << " KB: " << gate.results() + 1 << " queued";
        // Nothing further starts until the run moves on.
        waitUntil([] { return false; }, 300);
        EXPECT_EQ(gate.results(), c.queued - 1) << c.targetKB << " KB";
        m.pause();
        ASSERT_TRUE(waitUntil([&] { return !m.busy(); }));
    }
}

} // namespace
} // namespace brimly
