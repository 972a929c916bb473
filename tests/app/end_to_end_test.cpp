// SPDX-License-Identifier: GPL-3.0-or-later
// A folder of real photos from adding to saved, verified copies through AppModel alone, with
// the real engine; then the requirements and recipes on a new model over the same store.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <QDir>
#include <QFileInfo>

#include "app_test_support.h"
#include "path_conversion.h"

namespace brimly {
namespace {

namespace fs = std::filesystem;
using test::fileUrl;
using test::ModelHarness;
using test::PhotoOptions;
using test::qpath;
using test::waitUntil;
using test::writePhoto;

// Takes generated photos through AppModel with the real engine: they are added, fitted, in some
// tests exported, and the resulting files are read back and decoded, so the checks rest on bytes
// as well as on what the model reports. ModelHarness supplies the temporary folder, the
// preferences and the waits between steps. Each step builds on the one before, as a fit needs
// added images and an export needs fitted copies. Tests that restart the harness reach the new
// model through `h->`, because the reference `m` belongs to the model that restart() destroys.
bool hasExif(const test::Decoded& decoded) {
    return std::any_of(
        decoded.metadata.begin(), decoded.metadata.end(), [](const std::string& name) {
            return name.find("exif") != std::string::npos || name.find("xmp") != std::string::npos;
        });
}

TEST(ModelEndToEnd, FolderOfPhotosToSavedCopiesAndBack) {
    ModelHarness h; // the real engine
    AppModel& m = h.model();
    const fs::path photos = h.dir() / "Holiday";
    fs::create_directories(photos / "day 2");
    PhotoOptions exif;
    exif.withExif = true;
    // The names beach10 and beach2 tell number order from plain text order, which would put
    // beach10 first.
    writePhoto(photos / "beach10.jpg", 2400, 1600, exif);
    writePhoto(photos / "beach2.jpg", 1600, 2400, exif);
    PhotoOptions alpha;
    alpha.alpha = true;
    alpha.transparentHalf = true;
    alpha.detailed = false;
    writePhoto(photos / "day 2" / "logo.png", 900, 600, alpha);
    writePhoto(photos / "day 2" / "scan.tif", 1200, 900);
    // Has a supported extension but no image inside, so it is added as an item and fails later.
    // notes.txt is the one entry reported as skipped, and the hidden file appears in neither
    // count.
    test::writeFile(photos / "broken.jpg", std::string("not a picture"));
    test::writeFile(photos / "notes.txt", std::string("packing list"));
    test::writeFile(photos / ".thumbs.jpg", std::string("hidden"));
    // Kept to prove at the end that fitting and saving left the original alone.
    const auto beachBytes = test::readFile(photos / "beach10.jpg");

    h.addAndWait({fileUrl(photos)});
    ASSERT_EQ(m.items().size(), 5);
    EXPECT_EQ(m.message(),
              QStringLiteral("Added 5 images, including subfolders. Skipped 1 unsupported or "
                             "unreadable entries."));
    QStringList order;
    for (const auto& item : m.items())
        order.append(QDir(qpath(photos)).relativeFilePath(item.source));
    EXPECT_EQ(order, QStringList({"beach2.jpg", "beach10.jpg", "broken.jpg", "day 2/logo.png",
                                  "day 2/scan.tif"}));
    // Five, although broken.jpg has no thumbnail: a preview that failed counts as done.
    EXPECT_EQ(m.previewsLoaded(), 5);
    for (const auto& item : m.items()) {
        EXPECT_EQ(item.inputBytes, qint64(fs::file_size(item.source.toStdString())))
            << item.source.toStdString();
        if (item.source.endsWith(QStringLiteral("broken.jpg")))
            continue;
        ASSERT_FALSE(item.thumbnail.isNull()) << item.source.toStdString();
        EXPECT_LE(std::max(item.thumbnail.width(), item.thumbnail.height()), 400);
    }
    // 2400 × 1600 shrinks by a factor of 6, and 1600 / 6 = 266.7 rounds to 267.
    EXPECT_EQ(m.items()[1].thumbnail.size(), QSize(400, 267)) << "proportional, longest side 400";
    const ImageItem& broken = m.items()[2];
    EXPECT_TRUE(broken.failed);
    EXPECT_EQ(broken.state,
              QStringLiteral("This file isn’t a supported image, or it could not be read. Try a "
                             "JPEG, PNG, HEIC, TIFF or BMP."));

    m.setTargetKB(300);
    m.setCustomKB(QStringLiteral("300"));
    m.setMaxEdge(1200);
    m.settingsChanged();
    // Saved before the requirements change further down, so that the restarts can show it kept its
    // own values.
    ASSERT_TRUE(m.saveRecipe(QStringLiteral("Holiday album")));
    h.fitAndWait();
    EXPECT_EQ(m.readyCount(), 4);
    // broken.jpg, which already failed while its preview was loading.
    EXPECT_EQ(m.failedCount(), 1);
    EXPECT_EQ(m.message(),
              QStringLiteral("4 ready to save. 1 couldn’t be read; see each image for details."));
    // The longest side goes from 2400 to 1200, so 1600 × 2400 is halved to 800 × 1200.
    EXPECT_EQ(m.items()[0].state, QStringLiteral("Verified · 800 × 1200 · JPG · ≤ 300 KB"));
    EXPECT_EQ(m.items()[3].output.result.fileExtension, "png") << "real transparency keeps PNG";
    EXPECT_GT(m.savedBytes(), 0);

    const fs::path out = h.dir() / "Upload";
    fs::create_directories(out);
    m.exportCopies();
    // The fake services only store the callback. Calling it below plays the user choosing a
    // folder, and an empty std::function would throw there.
    ASSERT_TRUE(h.services().pendingFolder);
    h.services().pendingFolder(qpath(out));
    ASSERT_TRUE(waitUntil([&] { return !m.exporting(); }));
    EXPECT_EQ(m.message(), QStringLiteral("Saved 4 fitted copies. Your originals are untouched."));
    EXPECT_EQ(m.exportedDirectory(), qpath(out));

    struct Expected {
        const char* name;
        int width;
        int height;
        const char* loader;
    };
    // beach10 is halved like beach2, while logo and scan are within 1200 already and keep their
    // size. The TIFF becomes a JPEG. The loader is the one that decoded the bytes, so it proves
    // the real format independently of the file extension.
    for (const Expected& e :
         {Expected{"beach2-brimly.jpg", 800, 1200, "VipsForeignLoadJpegBuffer"},
          Expected{"beach10-brimly.jpg", 1200, 800, "VipsForeignLoadJpegBuffer"},
          Expected{"logo-brimly.png", 900, 600, "VipsForeignLoadPngBuffer"},
          Expected{"scan-brimly.jpg", 1200, 900, "VipsForeignLoadJpegBuffer"}}) {
        const auto bytes = test::readFile(out / e.name);
        ASSERT_FALSE(bytes.empty()) << e.name;
        // A limit of 300 KB means 300,000 bytes, not 300 × 1024.
        EXPECT_LE(bytes.size(), 300'000u) << e.name;
        const auto decoded = test::decode(bytes);
        EXPECT_EQ(decoded.width, e.width) << e.name;
        EXPECT_EQ(decoded.height, e.height) << e.name;
        EXPECT_EQ(decoded.loader, e.loader) << e.name;
        EXPECT_FALSE(hasExif(decoded)) << e.name;
    }
    EXPECT_EQ(test::readFile(photos / "beach10.jpg"), beachBytes) << "originals are only read";

    // A second save into the same folder never overwrites.
    h.exportAndWait(qpath(out));
    EXPECT_EQ(m.message(), QStringLiteral("Saved 4 fitted copies. Your originals are untouched."));
    EXPECT_TRUE(fs::exists(out / "beach2-brimly-2.jpg"));
    // Four copies from each of the two saves.
    EXPECT_EQ(QDir(qpath(out)).entryList(QDir::Files).size(), 8);

    // Exact pixels from a built-in recipe, then a crop change.
    m.applyRecipe(UploadRecipe::examples()[1]);
    EXPECT_EQ(m.readyCount(), 0) << "copies made for other requirements are discarded";
    h.fitAndWait();
    EXPECT_EQ(m.items()[1].state, QStringLiteral("Verified · 600 × 600 · JPG · ≤ 200 KB"));
    // The id names the image for setCrop, independently of its position in the list.
    const Uuid beach = m.items()[1].id;
    // A square taken from 2400 × 1600 leaves width to spare, so moving the horizontal position
    // from the middle to 0.0 gives a different picture and the finished copy no longer applies.
    m.setCrop(beach, {0.0, 0.5});
    EXPECT_FALSE(m.items()[1].output.path);
    h.fitAndWait();
    EXPECT_TRUE(m.items()[1].output.path);

    // A new model on the same store: the recipe and the last requirements survive.
    h.restart();
    ASSERT_EQ(h->recipes().size(), 1);
    EXPECT_EQ(h->recipes()[0].name, "Holiday album");
    // 300 KB and a longest side of 1200 as entered above, with automatic format and no exact
    // pixels. Applying the built-in recipe did not alter the saved one.
    EXPECT_EQ(h->recipes()[0].settings, FitSettings(300'000, 1200, OutputFormat::Auto, 0, 0));
    EXPECT_EQ(h->fitSettings(), UploadRecipe::examples()[1].settings);
    EXPECT_EQ(h->activeRecipeName(), QStringLiteral("Square thumbnail"));
    // Requirements and recipes are stored, but the list of images is not.
    EXPECT_TRUE(h->items().isEmpty());
    h->applyRecipe(h->recipes()[0]);
    // Restarted directly after applyRecipe(), which shows that applying a recipe is enough to
    // store its requirements.
    h.restart();
    EXPECT_EQ(h->activeRecipeName(), QStringLiteral("Holiday album"));
    EXPECT_EQ(h->targetKB(), 300);
    EXPECT_EQ(h->maxEdge(), 1200);
    EXPECT_FALSE(h->exactPixels());
}

// A phone photo that already fits is kept as it stands, without its metadata; the sidebar's
// option turns that off, which discards the copy, and is stored with the requirements and in
// recipes.
TEST(ModelEndToEnd, PhotosThatAlreadyFitAreKeptUnlessTurnedOff) {
    ModelHarness h; // the real engine
    AppModel& m = h.model();
    PhotoOptions exif;
    exif.withExif = true;
    writePhoto(h.dir() / "aqua.jpg", 1200, 800, exif);
    const auto sourceBytes = qint64(fs::file_size(h.dir() / "aqua.jpg"));
    h.addAndWait({fileUrl(h.dir() / "aqua.jpg")});
    EXPECT_FALSE(m.reencode());
    h.fitAndWait();
    // A copy and not a reference, so it keeps the values of this first fit while the model's item
    // changes below.
    const ImageItem kept = m.items()[0];
    ASSERT_TRUE(kept.output.path);
    EXPECT_EQ(kept.state, QStringLiteral("Verified · Original kept · 1200 × 800 · JPG · ≤ 1 MB"));
    const auto copy = test::readFile(kept.output.path->toStdString());
    EXPECT_FALSE(hasExif(test::decode(copy)));
    EXPECT_LT(kept.output.bytes, sourceBytes);
    // With a single image the total is just this difference.
    EXPECT_EQ(m.savedBytes(), sourceBytes - kept.output.bytes) << "only the metadata was saved";

    // Saved while the option is off; its counterpart is saved below with the option on, so the two
    // recipes differ in `reencode`.
    ASSERT_TRUE(m.saveRecipe(QStringLiteral("Same encoder")));
    m.setReencode(true);
    m.settingsChanged();
    EXPECT_FALSE(m.items()[0].output.path) << "a copy made the other way is discarded";
    // The changed option no longer matches the saved recipe, so no recipe is active.
    EXPECT_FALSE(m.activeRecipeName());
    ASSERT_TRUE(m.saveRecipe(QStringLiteral("Fresh encoder")));
    h.fitAndWait();
    ASSERT_TRUE(m.items()[0].output.path);
    EXPECT_EQ(m.items()[0].state, QStringLiteral("Verified · 1200 × 800 · JPG · ≤ 1 MB"));

    h.restart();
    EXPECT_TRUE(h->reencode()) << "stored with the last requirements";
    ASSERT_EQ(h->recipes().size(), 2);
    const auto recipe = [&](const char* name) {
        const auto& list = h->recipes();
        // The name must be in the list, as the result is dereferenced without a test for the end.
        // Returning by value gives applyRecipe() a recipe that does not live inside the model's
        // own list.
        return *std::find_if(list.begin(), list.end(),
                             [&](const UploadRecipe& r) { return r.name == name; });
    };
    EXPECT_FALSE(recipe("Same encoder").settings.reencode);
    EXPECT_TRUE(recipe("Fresh encoder").settings.reencode);
    h->applyRecipe(recipe("Same encoder"));
    EXPECT_FALSE(h->reencode());
}

} // namespace
} // namespace brimly

namespace brimly {
namespace {

/// The resolution a JPEG's JFIF header states in dots per inch, or 0.
int jfifDpi(const std::vector<std::uint8_t>& jpeg) {
    // 18 bytes cover each index read here. The explicit length of 5 keeps the zero byte that ends
    // the identifier in the comparison, and a unit of 1 at index 13 means dots per inch; other
    // units give 0.
    if (jpeg.size() < 18 || jpeg[2] != 0xFF || jpeg[3] != 0xE0 ||
        std::string(jpeg.begin() + 6, jpeg.begin() + 11) != std::string("JFIF\0", 5) ||
        jpeg[13] != 1)
        return 0;
    // The horizontal density, high byte first: 200 is stored as 0 and 200, giving 0 << 8 | 200.
    return jpeg[14] << 8 | jpeg[15];
}

// A recipe file opened with the photos, as the desktop hands them over, then a fit run: the
// copy has the pixels the millimetres make, a size within the range and states the resolution.
TEST(ModelEndToEnd, RecipeFileOpenedWithAPhotoGivesCopiesThatMeetIt) {
    ModelHarness h; // the real engine
    AppModel& m = h.model();
    const fs::path recipe = h.dir() / "exam.brimly-recipe";
    test::writeText(recipe, R"({"brimlyRecipe":1,"name":"Exam photo","limit":"50 KB",)"
                            R"("minimum":"20 KB","exact":"35 × 45 mm","dpi":200})");
    const fs::path photo = h.dir() / "portrait.jpg";
    writePhoto(photo, 1600, 2000);
    // The recipe file goes in through the same call as the photo, but it sets the requirements and
    // does not become an item.
    h.addAndWait({fileUrl(recipe), fileUrl(photo)});
    ASSERT_EQ(m.items().size(), 1);
    EXPECT_EQ(m.activeRecipeName(), QStringLiteral("Exam photo"));

    h.fitAndWait();
    const ImageItem item = m.items().at(0);
    ASSERT_TRUE(item.output.path) << item.state.toStdString();
    // One inch is 25.4 mm, so 35 mm at 200 DPI is 275.6 pixels, rounded to 276, and 45 mm is
    // 354.3, rounded to 354.
    EXPECT_EQ(item.state, QStringLiteral("Verified · 276 × 354 · JPG · 20–50 KB · 200 DPI"));
    const auto bytes = test::readFile(toPath(*item.output.path));
    // The recipe sets a minimum too, so a copy that is too small would miss the requirements just
    // as one above 50,000 bytes would.
    EXPECT_GE(bytes.size(), 20'000u);
    EXPECT_LE(bytes.size(), 50'000u);
    EXPECT_EQ(jfifDpi(bytes), 200);
    const test::Decoded decoded = test::decode(bytes);
    EXPECT_EQ(decoded.width, 276);
    EXPECT_EQ(decoded.height, 354);

    // Saved, the copy is checked again against the same rules and written as it is.
    const fs::path saved = h.dir() / "upload";
    fs::create_directory(saved);
    h.exportAndWait(qpath(saved));
    // Equal bytes show that saving did not encode the picture again. The model's message is
    // printed on failure because it may tell why the export went wrong.
    EXPECT_EQ(test::readFile(saved / "portrait-brimly.jpg"), bytes) << m.message()->toStdString();
}

} // namespace
} // namespace brimly
