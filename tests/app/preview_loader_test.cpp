// SPDX-License-Identifier: GPL-3.0-or-later
// PreviewLoader: what an outcome holds for each way the engine answers, and which outcomes are
// handed over when loads overlap or are cancelled.
#include "app_test_support.h"
#include "core_text.h"
#include "image_fitter.h"
#include "preview_loader.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <system_error>
#include <thread>

namespace brimly::test {
namespace {

// Fills a well-formed three-channel image, so 4 by 3 gives 36 bytes. The casts make the product a
// size_t rather than an int.
PreviewImage grey(int width, int height) {
    PreviewImage image;
    image.width = width;
    image.height = height;
    image.channels = 3;
    image.pixels.assign(std::size_t(width) * std::size_t(height) * 3, 128);
    return image;
}

/// Waits for the stop request (or a minute), then ends as the engine does when stopped.
PreviewImage untilStopped(std::stop_token stop, std::atomic<bool>& started) {
    started = true;
    // 6000 turns of 10 ms bound the wait, so a stop request that never comes cannot block
    // waitForDone() for good.
    for (int i = 0; i < 6000 && !stop.stop_requested(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    throw Cancelled();
}

class PreviewLoaderTest : public ::testing::Test {
  protected:
    // Runs before the fixture's members are destroyed, so pool tasks have ended while the files in
    // dir are still there.
    void TearDown() override { QThreadPool::globalInstance()->waitForDone(); }

    // The temporary stream closes at the end of its statement, so all the bytes are written before
    // the path is returned. The content is no real image, which is fine because each test supplies
    // its own engine function.
    std::filesystem::path file(const std::string& name, std::size_t bytes = 1234) {
        const auto path = dir / name;
        std::ofstream(path) << std::string(bytes, 'x');
        return path;
    }

    TempDir dir;
};

TEST_F(PreviewLoaderTest, OutcomeCarriesTheImageOrOneTextForEachWayTheEngineFails) {
    struct Case {
        const char* name;
        std::function<PreviewImage()> answer;
        int width; // of the image; 0 for none
        std::optional<std::string> error;
        // A cancelled load has neither image nor error text; this flag tells it apart from a
        // failure.
        bool cancelled;
    };
    const std::string unreadable(errorDescription(FitError::Kind::unreadable));
    const Case cases[] = {
        {"decoded", [] { return grey(4, 3); }, 4, std::nullopt, false},
        {"engine_error", []() -> PreviewImage { throw FitError(FitError::Kind::tooLarge); }, 0,
         std::string(errorDescription(FitError::Kind::tooLarge)), false},
        // A preview with too few pixels for its size draws nothing: the file reads as unreadable.
        {"malformed",
         [] {
             PreviewImage image = grey(4, 3);
             // Width and height still claim 4 by 3, which needs 36 bytes, but only 5 remain.
             image.pixels.resize(5);
             return image;
         },
         0, unreadable, false},
        {"system_error",
         []() -> PreviewImage {
             // The expected text is the error code's message alone, without the "open" that what()
             // would include.
             throw std::system_error(std::make_error_code(std::errc::permission_denied), "open");
         },
         0, std::make_error_code(std::errc::permission_denied).message(), false},
        {"cancelled", []() -> PreviewImage { throw Cancelled(); }, 0, std::nullopt, true},
    };
    const auto path = file("photo.jpg", 1234);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::path asked;
        std::int64_t askedEdge = 0;
        PreviewLoader loader(
            [&](const std::filesystem::path& p, std::int64_t edge, std::stop_token) {
                asked = p;
                askedEdge = edge;
                return c.answer();
            });
        std::optional<PreviewOutcome> outcome;
        loader.load(path, 400, [&](const PreviewOutcome& o) { outcome = o; });
        // Holds even if the engine has already answered, since a load counts as running until its
        // outcome is handed over.
        EXPECT_TRUE(loader.isLoading());
        ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
        EXPECT_FALSE(loader.isLoading());
        // The engine call writes these plain variables, so they are read only once the outcome has
        // arrived.
        EXPECT_EQ(asked, path);
        EXPECT_EQ(askedEdge, 400);
        EXPECT_EQ(outcome->image.width(), c.width);
        EXPECT_EQ(outcome->image.isNull(), c.width == 0);
        EXPECT_EQ(outcome->error.has_value(), c.error.has_value());
        // EXPECT_EQ lets the test go on after a mismatch, so both optionals are checked before
        // either is dereferenced.
        if (c.error && outcome->error) {
            EXPECT_EQ(outcome->error->toStdString(), *c.error);
        }
        EXPECT_EQ(outcome->cancelled, c.cancelled);
        // The size is expected in every case, including those where the engine throws.
        EXPECT_EQ(outcome->fileSize, 1234);
    }
}

TEST_F(PreviewLoaderTest, CancelStopsTheEngineAndDropsTheOutcomeWhileLaterLoadsAllArrive) {
    const auto held = file("held.jpg");
    const auto first = file("first.jpg");
    const auto second = file("second.jpg");
    std::atomic<bool> started = false;
    std::atomic<bool> stopped = false;
    // The path picks the behaviour: held.jpg blocks until stopped, the others answer at once.
    // Cancelled is noted and rethrown so that the loader still sees it.
    PreviewLoader loader([&](const std::filesystem::path& p, std::int64_t, std::stop_token stop) {
        if (p == held) {
            try {
                return untilStopped(stop, started);
            } catch (const Cancelled&) {
                stopped = true;
                throw;
            }
        }
        return grey(p == first ? 6 : 8, 2);
    });

    std::vector<std::string> delivered;
    auto record = [&](const std::string& name) {
        // The name is captured by value because the callback outlives the parameter it came from.
        return [&delivered, name](const PreviewOutcome&) { delivered.push_back(name); };
    };
    loader.load(held, 100, record("held"));
    // Cancelling before the engine runs might mean it is never called, and then stopped would stay
    // false.
    ASSERT_TRUE(waitUntil([&] { return started.load(); }));
    loader.cancel();
    EXPECT_FALSE(loader.isLoading());
    // Two loads at once: each outcome is handed over on its own.
    loader.load(first, 100, record("first"));
    loader.load(second, 100, record("second"));
    ASSERT_TRUE(waitUntil([&] { return delivered.size() == 2 && stopped; }));
    // Draining the pool first and the event queue second gives a wrongly delivered "held" the
    // chance to show up in the list.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    // Either load may finish first, so sorting makes the comparison independent of order.
    std::sort(delivered.begin(), delivered.end());
    EXPECT_EQ(delivered, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(loader.isLoading());
}

// The flags live outside the inner block because the engine call and the callback refer to them
// and they are checked after the loader is gone.
TEST_F(PreviewLoaderTest, DestroyingTheLoaderStopsItsLoadsAndHandsNothingOver) {
    const auto held = file("held.jpg");
    std::atomic<bool> started = false;
    std::atomic<bool> stopped = false;
    bool delivered = false;
    {
        PreviewLoader loader([&](const std::filesystem::path&, std::int64_t, std::stop_token stop) {
            try {
                return untilStopped(stop, started);
            } catch (const Cancelled&) {
                stopped = true;
                throw;
            }
        });
        loader.load(held, 100, [&](const PreviewOutcome&) { delivered = true; });
        // Ensures the engine is inside its wait when the closing brace destroys the loader.
        ASSERT_TRUE(waitUntil([&] { return started.load(); }));
    }
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(delivered);
}

} // namespace
} // namespace brimly::test
