// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fuzzing seed corpus: small photos drawn in every format and variant, plus the
// hand-made hostile headers of the hardening tests.
//
// Usage: fuzz_seed_corpus <folder>
#include <cstdio>
#include <functional>
#include <string>

#include "fixtures.h"
#include "hostile_files.h"

using namespace brimly::test;
using hostile::Bytes;

// Fills the folder named on the command line with seed files, creating it if needed. Each file
// goes through the `seed` lambda, which calls a maker, writes its bytes and counts it; `photo` and
// `recipe` only build a name and a maker for it. A maker that throws a standard exception costs
// just its own file, which is reported on stderr while the run goes on.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    int written = 0;
    // `make` runs inside the try block, so a failure to draw is caught like a failure to write.
    // The count rises only after the write, which leaves skipped files out of it.
    const auto seed = [&](const std::string& name, const std::function<Bytes()>& make) {
        try {
            writeFile(out / name, make());
            ++written;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "skipped %s: %s\n", name.c_str(), e.what());
        }
    };
    const auto photo = [&](const std::string& name, const std::string& ext, int w, int h,
                           PhotoOptions o = {}) {
        // Capturing by reference works because `seed` calls the maker before it returns.
        seed(name + "." + ext, [&] { return hostile::drawn(ext, w, h, o); });
    };

    for (const char* ext : {"jpg", "png", "gif", "tif", "heic", "bmp", "webp"})
        photo("plain", ext, 48, 32);
    PhotoOptions o;
    // Assigning {} puts every option back to its default. Without this reset before each group,
    // one variant's settings would leak into the next.
    o = {};
    o.alpha = true;
    o.transparentPixels = 1;
    photo("alpha-254", "png", 40, 30, o);
    photo("alpha-254", "tif", 40, 30, o);
    photo("alpha-254", "heic", 40, 30, o);
    o = {};
    o.transparentHalf = true;
    photo("half-transparent", "png", 40, 30, o);
    photo("half-transparent", "gif", 40, 30, o);
    o = {};
    // Orientation 6 in EXIF asks the viewer for a quarter turn clockwise, which swaps the shown
    // width and height.
    o.orientation = 6;
    photo("orientation-6", "jpg", 48, 32, o);
    photo("orientation-6", "tif", 48, 32, o);
    o = {};
    o.sixteenBit = true;
    photo("16-bit", "png", 32, 24, o);
    photo("16-bit", "tif", 32, 24, o);
    o = {};
    o.grey = true;
    photo("grey", "jpg", 32, 24, o);
    photo("grey", "png", 32, 24, o);
    o = {};
    o.cmyk = true;
    photo("cmyk", "jpg", 32, 24, o);
    o = {};
    o.pages = 2;
    photo("two-pages", "tif", 24, 16, o);
    photo("two-frames", "gif", 24, 16, o);
    o = {};
    o.withExif = true;
    photo("exif", "jpg", 32, 24, o);
    o = {};
    o.progressive = true;
    photo("progressive", "jpg", 48, 32, o);
    // There is deliberately no reset before this line: `progressive` stays set, so the file
    // combines both options.
    o.restartInterval = 1;
    photo("progressive-restarts", "jpg", 48, 32, o);
    o = {};
    o.restartInterval = 2;
    photo("restarts", "jpg", 48, 32, o);
    o = {};
    o.profile = "srgb";
    photo("srgb-profile", "jpg", 32, 24, o);
    o = {};
    o.detailed = false;
    photo("smooth", "jpg", 300, 200, o);
    photo("smooth", "png", 300, 200, o);

    seed("truncated.jpg", [] {
        Bytes b = hostile::drawn("jpg", 64, 48);
        // Keeping the first half leaves the file's signature in place while the end of its data is
        // gone.
        b.resize(b.size() / 2);
        return b;
    });
    seed("truncated.png", [] {
        Bytes b = hostile::drawn("png", 64, 48);
        b.resize(b.size() / 2);
        return b;
    });
    seed("jpeg-with-zip.jpg", [] {
        // The explicit length of 10 keeps the five zero bytes; without it the string would end
        // after the first five characters. PK\x03\x04 is the signature that opens a ZIP entry.
        return hostile::appended(hostile::drawn("jpg", 32, 24),
                                 std::string("PK\x03\x04\x14\0\0\0\0\0", 10) + "zip");
    });
    seed("gif-script.gif", [] { return hostile::gifScriptPolyglot(); });
    seed("png-100001x1.png", [] { return hostile::pngClaiming(100'001, 1); });
    seed("png-60000x60000.png", [] { return hostile::pngClaiming(60'000, 60'000); });
    seed("png-10000x10000-empty.png", [] { return hostile::pngClaiming(10'000, 10'000); });
    seed("png-bomb-400x400.png", [] { return hostile::pngBomb(400, 400); });
    seed("apng-1000000.png", [] { return hostile::apngClaiming(1'000'000); });
    seed("jpeg-60000x60000.jpg", [] { return hostile::jpegClaiming(60'000, 60'000); });
    seed("jpeg-10000x10000.jpg", [] { return hostile::jpegClaiming(10'000, 10'000); });
    seed("gif-1000-frames.gif", [] { return hostile::gifFrames(1'000); });
    seed("gif-frame-60000.gif", [] { return hostile::gifFrames(1, 60'000, 60'000); });
    seed("gif-screen-60000.gif", [] { return hostile::gifScreenClaiming(60'000, 60'000); });
    seed("tiff-100001x1.tif", [] { return hostile::tiffClaiming(100'001, 1); });
    seed("tiff-two-pages.tif",
         [] { return hostile::tiffClaiming(16, 16, 2, hostile::Strip::raw); });
    seed("tiff-deflated-rgb.tif",
         [] { return hostile::tiffClaiming(500, 500, 1, hostile::Strip::deflated, 3); });
    seed("tiff-loop.tif", [] { return hostile::tiffLoop(); });
    // A negative height in a BMP header means that the rows are stored from the top down, so the
    // sign is part of the case.
    seed("bmp-60000x-60000.bmp", [] { return hostile::bmpClaiming(60'000, -60'000); });
    seed("bmp-16x16.bmp", [] { return hostile::bmpClaiming(16, 16, 16 * 16 * 3); });
    seed("bmp-rle-200x200.bmp", [] { return hostile::bmpRleBomb(200, 200); });
    seed("heic-ispe-60000.heic", [] { return hostile::heifClaiming(60'000, 60'000); });
    seed("text.jpg", [] { return hostile::appended({}, "This is not a picture.\n"); });
    // Recipe files, in their own folder: the form written, hand-written forms and refusals.
    const std::filesystem::path recipes = out / "recipe_file";
    // The recipe seeds carry this folder in their names, so it is made before the first of them is
    // written.
    std::filesystem::create_directories(recipes);
    const auto recipe = [&](const std::string& name, const std::string& text) {
        seed("recipe_file/" + name + ".brimly-recipe",
             [&] { return Bytes(text.begin(), text.end()); });
    };
    recipe("exam", "{\n  \"brimlyRecipe\": 1,\n  \"name\": \"Exam portal photo\",\n"
                   "  \"limit\": \"50 KB\",\n  \"minimum\": \"20 KB\",\n"
                   "  \"exact\": \"35 × 45 mm\",\n  \"dpi\": 200,\n  \"format\": \"jpeg\"\n}\n");
    recipe("web", R"({"brimlyRecipe":1,"name":"Web photo","limit":"500 KB","maxEdge":"1920 px"})");
    recipe("original", R"({"brimlyRecipe":1,"name":"Große Fotos 📷","limit":"1.5 MB",)"
                       R"("maxEdge":"original","format":"png","keepPhotosThatFit":false})");
    // Here the units follow the numbers without a space and the sides are joined by the letter x,
    // unlike the × of the exam and inches seeds.
    recipe("pixels", R"({"brimlyRecipe":1,"name":"Avatar","limit":"10KB","exact":"200x200px"})");
    recipe("inches", R"({"brimlyRecipe":1,"name":"Visa","limit":"240 KB","exact":"2 × 2 in",)"
                     R"("dpi":300})");
    recipe("marks", R"({"brimlyRecipe":1,"name":"e\u0301\u0301\u0301","limit":"50 KB"})");
    // U+202E reverses the display of what follows, so this name would show as "Exam exe.jpeg".
    // lineFault() reports such a character as directionControl.
    recipe("override", R"({"brimlyRecipe":1,"name":"Exam \u202Egepj.exe","limit":"50 KB"})");
    // The same key appears twice with different values: a parser that keeps the last one sees 1,
    // one that keeps the first sees 99.
    recipe("twice", R"({"brimlyRecipe":99,"brimlyRecipe":1,"name":"Form","limit":"50 KB"})");
    // The total includes the recipe files. Skipped seeds lower it but leave the exit code at 0.
    std::printf("%d seeds in %s\n", written, out.c_str());
    return 0;
}
