// SPDX-License-Identifier: GPL-3.0-or-later
// BoundedPreview: placeholder, background loading, cancellation and bounded decoding.
#include "bounded_preview.h"
#include "fixtures.h"
#include "palette.h"
#include "ui_test_support.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace brimly {
namespace {

using test::Backdrop;
using test::PhotoOptions;
using test::screenshot;
using test::TempDir;
using test::waitFor;
using test::writePhoto;

// The engine the application decodes with.
FitEngine::Preview realPreview() {
    return FitEngine::standard().preview;
}

PhotoOptions smooth() {
    PhotoOptions options;
    options.detailed = false;
    return options;
}

// Pixels of the placeholder symbol: close to muted, inside the centred 48-point square.
int placeholderPixels(const QImage& image, const BoundedPreview& preview,
                      const Backdrop& backdrop) {
    // In a 400 × 300 preview the box covers x 176 to 223 and y 126 to 173. QRect's bottom() and
    // right() are the last row and column inside, so the loops use <= and visit 48 × 48 = 2304
    // pixels.
    const QRect box(preview.width() / 2 - 24, preview.height() / 2 - 24, 48, 48);
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (test::colorDistance(backdrop.pixel(image, &preview, QPoint(x, y)),
                                    Palette::muted()) <= 3)
                ++count;
    return count;
}

// Each test gets its own directory, a member of the fixture, so it outlives TearDown. The wait
// there therefore ends before the directory object is destroyed.
class BoundedPreviewTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // Loads cut short finish on the pool; let them end before the files go.
        QThreadPool::globalInstance()->waitForDone();
        // Runs after the wait, so whatever the finished loads posted to this thread is handled
        // here and does not reach the next test.
        QCoreApplication::processEvents();
    }

    TempDir dir;
};

TEST_F(BoundedPreviewTest, ShowsThePlaceholderThenTheImageFittedAndCentred) {
    const auto file = dir / "wide.png";
    writePhoto(file, 900, 450, smooth());

    auto* preview = new BoundedPreview(realPreview(), file);
    Backdrop backdrop(preview, Palette::paper(), 0);
    backdrop.resize(400, 300);
    // Every imageChanged is recorded, with an image or without. The single entry expected below
    // therefore also shows that no signal came while the image was still null, which would have
    // added a 0 × 0 size.
    std::vector<QSize> shown;
    QObject::connect(preview, &BoundedPreview::imageChanged,
                     [&] { shown.push_back(preview->image().size()); });
    EXPECT_FALSE(preview->isLoading()); // nothing starts before the widget is shown

    backdrop.show();
    EXPECT_TRUE(preview->isLoading());
    QImage image = screenshot(backdrop, QStringLiteral("bounded_preview_placeholder"));
    EXPECT_FALSE(preview->hasImage());
    // The box holds 2304 pixels, so 200 is a low floor: enough to tell that the symbol is drawn,
    // without fixing its exact shape.
    EXPECT_GT(placeholderPixels(image, *preview, backdrop), 200);

    ASSERT_TRUE(waitFor([&] { return !preview->isLoading(); }));
    ASSERT_TRUE(preview->hasImage());
    EXPECT_EQ(preview->image().size(), QSize(900, 450));
    EXPECT_EQ(shown, std::vector<QSize>{QSize(900, 450)});

    // 900 × 450 in 400 × 300: 400 × 200, centred with 50 above and below.
    EXPECT_EQ(preview->imageRect(), QRectF(0, 50, 400, 200));
    image = screenshot(backdrop, QStringLiteral("bounded_preview_image"));
    // Rows 20 and 280 lie in the bands above 50 and below 250 that the fitted image leaves free,
    // so the backdrop's paper colour must show there.
    EXPECT_COLOR_NEAR(image.pixelColor(200, 20), Palette::paper(), 1);
    EXPECT_COLOR_NEAR(image.pixelColor(200, 280), Palette::paper(), 1);
    const QImage& source = preview->image();
    for (const QPoint p : {QPoint(100, 100), QPoint(200, 150), QPoint(300, 200)}) {
        // Maps the centre of a widget pixel back to the source, at 2.25 source pixels to one. For
        // (100, 100) that is 100.5 × 2.25 = 226.1 across and 50.5 × 2.25 = 113.6 down, cut to
        // (226, 113). The tolerance of 6 leaves room for the smoothing of the downscale.
        const QPoint inSource((p.x() + 0.5) * 900 / 400, (p.y() - 50 + 0.5) * 450 / 200);
        EXPECT_COLOR_NEAR(image.pixelColor(p), source.pixelColor(inSource), 6);
    }
    EXPECT_EQ(placeholderPixels(image, *preview, backdrop), 0);
}

// The photos all differ in size, so the size of the image shown tells which url, and after the
// rewrite which content, it was decoded from.
TEST_F(BoundedPreviewTest, AnotherUrlShowsThePlaceholderAtOnceThenOnlyTheNewImage) {
    const auto first = dir / "first.png";
    const auto second = dir / "second.png";
    const auto third = dir / "third.jpg";
    writePhoto(first, 4000, 3000, smooth());
    writePhoto(second, 640, 480, smooth());
    writePhoto(third, 300, 500, smooth());

    auto* preview = new BoundedPreview(realPreview(), first);
    Backdrop backdrop(preview, Palette::paper(), 0);
    backdrop.resize(360, 240);
    std::vector<QSize> shown;
    QObject::connect(preview, &BoundedPreview::imageChanged, [&] {
        // Signals that come without an image are left out, so the list holds just the pictures
        // that reached the widget, in order.
        if (preview->hasImage())
            shown.push_back(preview->image().size());
    });
    backdrop.show();
    // Switch while the first is still loading (its result cannot arrive before the event loop
    // runs again).
    ASSERT_TRUE(preview->isLoading());
    preview->setUrl(second);
    ASSERT_TRUE(waitFor([&] { return !preview->isLoading(); }));
    // Waiting for the pool and then running the event loop gives a late result of the first url
    // its chance to arrive. The list must still hold the second photo alone, which shows that such
    // a result is dropped.
    QThreadPool::globalInstance()->waitForDone(); // the first decode has ended too
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, std::vector<QSize>{QSize(640, 480)});
    EXPECT_EQ(preview->image().size(), QSize(640, 480));
    screenshot(backdrop, QStringLiteral("bounded_preview_switched"));

    // With an image on screen, a new url drops it at once.
    preview->setUrl(third);
    // Checked straight after setUrl, before any wait, so the old image has to go within the call
    // itself.
    EXPECT_FALSE(preview->hasImage());
    const QImage image = screenshot(backdrop, QStringLiteral("bounded_preview_switching"));
    EXPECT_GT(placeholderPixels(image, *preview, backdrop), 200);
    ASSERT_TRUE(waitFor([&] { return !preview->isLoading(); }));
    EXPECT_EQ(preview->image().size(), QSize(300, 500));
    EXPECT_EQ(shown, (std::vector<QSize>{QSize(640, 480), QSize(300, 500)}));
    screenshot(backdrop, QStringLiteral("bounded_preview_portrait"));

    // The same url again keeps what is shown; reload() reads a file rewritten in place.
    preview->setUrl(third);
    EXPECT_TRUE(preview->hasImage());
    EXPECT_FALSE(preview->isLoading());
    // The path stays the same while the content changes from 300 × 500 to 500 × 200, so the final
    // size shows that reload() read the file again.
    writePhoto(third, 500, 200, smooth());
    preview->reload();
    EXPECT_FALSE(preview->hasImage());
    ASSERT_TRUE(waitFor([&] { return !preview->isLoading(); }));
    EXPECT_EQ(preview->image().size(), QSize(500, 200));
}

TEST_F(BoundedPreviewTest, AFileThatCannotBeDecodedKeepsThePlaceholder) {
    const auto broken = dir / "broken.jpg";
    // The bytes open with the JPEG start-of-image and APP0 markers, so a look at the signature
    // alone would take this for a JPEG. The failure comes only on decoding.
    test::writeFile(broken, std::string("\xFF\xD8\xFF\xE0 this is not a JPEG after all"));
    auto* preview = new BoundedPreview(realPreview(), broken);
    Backdrop backdrop(preview, Palette::paper(), 0);
    backdrop.resize(300, 200);
    bool finished = false;
    // Connected before the widget is shown, because loading starts with show(). A failed load
    // leaves no image to wait for, so the test waits for this signal instead.
    QObject::connect(preview, &BoundedPreview::loadFinished, [&] { finished = true; });
    backdrop.show();
    ASSERT_TRUE(waitFor([&] { return finished; }));
    EXPECT_FALSE(preview->hasImage());
    const QImage image = screenshot(backdrop, QStringLiteral("bounded_preview_undecodable"));
    EXPECT_GT(placeholderPixels(image, *preview, backdrop), 200);

    // A missing file behaves the same.
    finished = false;
    // The flag is cleared before this call, so the wait below ends on the signal for the missing
    // file and not on the earlier one.
    preview->setUrl(dir / "missing.png");
    ASSERT_TRUE(waitFor([&] { return finished; }));
    EXPECT_FALSE(preview->hasImage());
}

TEST_F(BoundedPreviewTest, AHugeSourceIsShownFromADecodeOfAtMost1600Pixels) {
    const auto huge = dir / "huge.png";
    writePhoto(huge, 12000, 8000, smooth());
    auto* preview = new BoundedPreview(realPreview(), huge);
    Backdrop backdrop(preview, Palette::paper(), 0);
    backdrop.resize(480, 360);
    backdrop.show();
    ASSERT_TRUE(waitFor([&] { return !preview->isLoading(); }, 120000));
    ASSERT_TRUE(preview->hasImage());
    EXPECT_EQ(preview->image().width(), 1600);
    // The longer edge is brought to 1600, and 8000 × 1600 / 12000 = 1066.7 rounds to 1067. Fitted
    // to a width of 480 this gives a height of 320.1, hence the tolerance on the next height.
    EXPECT_EQ(preview->image().height(), 1067);
    EXPECT_EQ(preview->imageRect().width(), 480);
    EXPECT_NEAR(preview->imageRect().height(), 320, 0.5);
    screenshot(backdrop, QStringLiteral("bounded_preview_huge_source"));
}

// The real preview, counted, each decode taking at least `ms` and deaf to stop requests, like
// a codec call in progress.
struct CountedPreview {
    // Updated on pool threads and read by the test, so each count is atomic: decodes begun,
    // decodes running now, and the highest number that ran at once.
    struct Counts {
        std::atomic<int> calls{0};
        std::atomic<int> now{0};
        std::atomic<int> most{0};
    };
    // Shared with the function preview() returns, so a decode still running keeps the counts alive
    // even after this object is gone.
    std::shared_ptr<Counts> counts = std::make_shared<Counts>();

    FitEngine::Preview preview(int ms) const {
        return [counts = counts, ms](const std::filesystem::path& url, std::int64_t maxEdge,
                                     std::stop_token) {
            ++counts->calls;
            const int now = ++counts->now;
            // Raises the maximum without a lock. A failed exchange reloads `most`, so the loop
            // ends once this value is stored or another thread has stored one at least as high:
            // with now 2 and most 1 it stores 2, but stops if 3 was written meanwhile.
            for (int most = counts->most;
                 now > most && !counts->most.compare_exchange_weak(most, now);)
                ;
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            // The empty stop token means the real decode is never asked to stop, so a load cut
            // short by the widget still runs to its end and stays counted in `now` until then.
            PreviewImage image = realPreview()(url, maxEdge, {});
            --counts->now;
            return image;
        };
    }
};

TEST_F(BoundedPreviewTest, WithALoadDelayOnlyTheUrlThatStaysIsDecodedAndTheStandInShowsMeanwhile) {
    std::vector<std::filesystem::path> files;
    // The widths run from 200 to 270 in steps of 10, so the final 270 × 150 can only come from the
    // last url set.
    for (int i = 0; i < 8; ++i) {
        files.push_back(dir / ("photo" + std::to_string(i) + ".png"));
        writePhoto(files.back(), 200 + 10 * i, 150, smooth());
    }
    const CountedPreview counted;
    auto* preview = new BoundedPreview(counted.preview(0));
    Backdrop backdrop(preview, Palette::paper(), 0);
    backdrop.resize(360, 240);
    preview->setLoadDelay(60'000); // never reached unless the url stays
    QImage standIn(40, 30, QImage::Format_RGB32);
    standIn.fill(QColor(200, 30, 30));
    preview->setStandIn(standIn);
    backdrop.show();
    for (const auto& file : files)
        preview->setUrl(file);
    QCoreApplication::processEvents();

    // Nothing decoded yet: the stand-in fills the fitted frame.
    EXPECT_EQ(counted.counts->calls, 0);
    EXPECT_TRUE(preview->isLoading());
    EXPECT_FALSE(preview->hasImage());
    const QImage waiting = screenshot(backdrop, QStringLiteral("bounded_preview_stand_in"));
    EXPECT_COLOR_NEAR(backdrop.pixel(waiting, preview, preview->rect().center()),
                      QColor(200, 30, 30), 6);

    // The run rests: only the url shown now is decoded, and it replaces the stand-in.
    preview->setLoadDelay(0);
    ASSERT_TRUE(waitFor([&] { return !preview->isLoading(); }));
    EXPECT_EQ(counted.counts->calls, 1);
    EXPECT_EQ(preview->image().size(), QSize(270, 150));
}

TEST_F(BoundedPreviewTest, ANewUrlWaitsForTheDecodeCutShortSoOnlyOneRunsAtATime) {
    std::vector<std::filesystem::path> files;
    for (int i = 0; i < 3; ++i) {
        files.push_back(dir / ("photo" + std::to_string(i) + ".png"));
        writePhoto(files.back(), 200 + 10 * i, 150, smooth());
    }
    const CountedPreview counted;
    // Each decode lasts at least 300 ms, which leaves time to change the url twice while the first
    // is still running.
    BoundedPreview preview(counted.preview(300));
    preview.resize(360, 240);
    preview.setUrl(files[0]);
    preview.show();
    // The url is changed only once the first decode has really begun. Earlier, the load might be
    // dropped before it started, and the count of two calls would not hold.
    ASSERT_TRUE(waitFor([&] { return counted.counts->now == 1; }));
    preview.setUrl(files[1]); // cut short: the first decode runs on
    // Replaces the second url while it still waits for the first decode to end, so that file is
    // never decoded. The 220 × 150 image is the third one, 200 + 10 × 2 wide.
    preview.setUrl(files[2]);
    ASSERT_TRUE(waitFor([&] { return !preview.isLoading(); }));
    EXPECT_EQ(counted.counts->most, 1);
    EXPECT_EQ(counted.counts->calls, 2); // the first, then the one still wanted
    EXPECT_EQ(preview.image().size(), QSize(220, 150));
}

TEST_F(BoundedPreviewTest, HidingOrDestroyingWhileLoadingIsSafeAndShowingLoadsAgain) {
    const auto file = dir / "photo.png";
    writePhoto(file, 3000, 2000, smooth());
    {
        auto preview = std::make_unique<BoundedPreview>(realPreview(), file);
        preview->resize(200, 150);
        preview->show();
        ASSERT_TRUE(preview->isLoading());
    } // destroyed with its load in flight
    // Lets the abandoned decode finish and then handles what it posted, with the widget already
    // gone. A result delivered to the destroyed preview would show up here.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();

    BoundedPreview preview(realPreview(), file);
    preview.resize(200, 150);
    preview.show();
    ASSERT_TRUE(preview.isLoading());
    preview.hide();
    EXPECT_FALSE(preview.isLoading());
    // The hidden preview's decode may still be running, so it is given time to end and deliver. No
    // image may appear from it, since hiding gave up that load.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(preview.hasImage());
    preview.show();
    ASSERT_TRUE(waitFor([&] { return !preview.isLoading(); }));
    // 3000 × 2000 is over the limit as well: 2000 × 1600 / 3000 = 1066.7, rounded to 1067.
    EXPECT_EQ(preview.image().size(), QSize(1600, 1067));
}

} // namespace
} // namespace brimly
