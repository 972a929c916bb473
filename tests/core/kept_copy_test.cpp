// SPDX-License-Identifier: GPL-3.0-or-later
// A JPEG that already meets the requirements comes back as its own compressed data, without
// metadata; everything else is searched and encoded as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "codec.h"
#include "crafted_files.h"
#include "engine_checks.h"
#include "fixtures.h"
#include "image_fitter.h"
#include "jpeg_keep.h"
#include "reference_codec.h"

namespace brimly {
namespace {

using namespace brimly::test;

// Builds JPEGs with known contents, fits them and checks whether the copy carries the source's
// compressed data or was encoded anew. Fixtures add metadata, unused tables, damage or unusual
// coding to a generated photo; howFitted() reduces a fit to one word, and the tests then compare
// pixels, sizes and leftover bytes with the source. codec::jpegEssentials() is also called
// directly, because its stripped output gives the size from which several limits are set and its
// refusals show which files cannot be carried over. Files live in a TempDir owned by the running
// test.
Bytes text(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

// A phone-like photo: EXIF with GPS-like fields, an sRGB profile, XMP, IPTC, a comment, an
// EXIF thumbnail and a second picture after the end marker (announced by an MPF segment).
Bytes photoWithEverything(const TempDir& dir, int width, int height, std::size_t padding = 0) {
    PhotoOptions options;
    options.withExif = true;
    options.profile = "srgb";
    writePhoto(dir / "plain.jpg", width, height, options);
    writePhoto(dir / "thumb.jpg", 160, 120);
    const Bytes thumbnail = readFile(dir / "thumb.jpg");
    // The length is given because the literal contains zero bytes: 4 letters, 2 zeros and 10 more
    // characters make 16. Without it the view would end after "Exif".
    Bytes exifThumb = text(std::string_view("Exif\0\0thumbnail:", 16));
    exifThumb.insert(exifThumb.end(), thumbnail.begin(), thumbnail.end());
    std::string xmp = "http://ns.adobe.com/xap/1.0/";
    // The zero byte that ends the XMP identifier is added on its own, since a string made from a
    // literal stops at the first zero.
    xmp.push_back('\0');
    xmp += "<x:xmpmeta><rdf:Description dc:creator='secret photographer'/></x:xmpmeta>";
    // Padding makes the file larger without touching the picture. It has to fit in one segment,
    // whose two-byte length allows a body of at most 65,533 bytes.
    xmp += std::string(padding, ' ');
    Bytes jpeg =
        withSegmentsAfterStart(readFile(dir / "plain.jpg"),
                               {jpegSegment(0xE1, text(xmp)), jpegSegment(0xE1, exifThumb),
                                jpegSegment(0xED, text("Photoshop 3.0\0008BIM secret caption")),
                                jpegSegment(0xE2, text(std::string_view("MPF\0MM\0*", 8))),
                                jpegSegment(0xFE, text("secret comment"))});
    jpeg.insert(jpeg.end(), thumbnail.begin(), thumbnail.end()); // the "second picture"
    return jpeg;
}

// How far the component planes of `copy` are from those of `source` given a quarter turn
// clockwise (EXIF orientation 6), as libjpeg's inverse transform decodes both.
int differenceFromTurned(const Bytes& source, const Bytes& copy) {
    const auto a = jpegComponentPlanes(source);
    const auto b = jpegComponentPlanes(copy);
    // 1000 is more than two 8-bit samples can differ by, so planes of the wrong number or shape
    // fail any tolerance a caller uses.
    if (a.size() != b.size())
        return 1000;
    int most = 0;
    for (std::size_t c = 0; c < a.size(); ++c) {
        if (b[c].width != a[c].height || b[c].height != a[c].width)
            return 1000;
        // Turning clockwise puts the source's bottom-left sample at the copy's top-left: copy (0,
        // 0) reads source column 0, row height − 1. Moving right in the copy moves up in the
        // source.
        for (int y = 0; y < b[c].height; ++y)
            for (int x = 0; x < b[c].width; ++x)
                most = std::max(most, std::abs(b[c].at(x, y) - a[c].at(y, a[c].height - 1 - x)));
    }
    return most;
}

// "kept", "encoded" or the error's case name.
std::string howFitted(const std::filesystem::path& path, const FitSettings& settings,
                      FitResult* out = nullptr) {
    std::string how;
    const std::string outcome = outcomeOf([&] {
        FitResult result = ImageFitter::fit(path, settings, CropPosition::center);
        // Running this inside the lambda puts the general checks on kept and encoded copies alike,
        // whatever the calling test looks at afterwards.
        checkFittedCopy(result, settings);
        how = result.kept ? "kept" : "encoded";
        // When the fit throws, this is not reached and the caller's object stays as it was passed
        // in.
        if (out)
            *out = std::move(result);
    });
    return outcome == "ok" ? how : outcome;
}

std::size_t strippedSize(const Bytes& jpeg) {
    const auto essentials = codec::jpegEssentials(jpeg.data(), jpeg.size());
    EXPECT_TRUE(essentials);
    // EXPECT_TRUE records the failure and carries on, so the empty case needs its own answer here.
    // ASSERT_TRUE is not possible in a function that returns a value.
    return essentials ? essentials->data.size() : 0;
}

TEST(KeptCopy, SourcesThatFitAsTheyStandAreKeptAndTheRestEncoded) {
    TempDir dir;
    const Bytes everything = photoWithEverything(dir, 512, 384);
    writeFile(dir / "everything.jpg", everything);
    // Shows that stripping has more than 5,000 bytes to remove; without that, the "kept" case
    // below would say little about metadata.
    ASSERT_LT(strippedSize(everything) + 5000, everything.size());
    const Bytes padded = photoWithEverything(dir, 512, 384, 60'000);
    writeFile(dir / "padded.jpg", padded);
    const auto stripped = std::int64_t(strippedSize(padded));
    // The wide gap lets a limit of stripped + 100 lie far below the file's size, so that metadata
    // alone breaks it.
    ASSERT_GT(std::int64_t(padded.size()), stripped + 50'000);

    // The default 512 × 384 divides evenly into 16-pixel blocks (32 × 24), so a quarter turn can
    // rearrange whole blocks. The 500 × 375 case leaves partial blocks at the edges, which cannot
    // be moved that way.
    const auto photo = [&](const char* name, PhotoOptions options, int w = 512, int h = 384) {
        writePhoto(dir / name, w, h, options);
        return dir / name;
    };
    PhotoOptions progressive;
    progressive.progressive = true;
    PhotoOptions restarts;
    restarts.restartInterval = 2;
    PhotoOptions p3;
    p3.profile = "p3";
    PhotoOptions cmyk;
    cmyk.cmyk = true;
    PhotoOptions grey;
    grey.grey = true;
    PhotoOptions turned;
    turned.orientation = 6;
    const auto plain = photo("plain-source.jpg", {});

    // Two million bytes is far more than these photos need, so the size limit does not decide the
    // cases that use it.
    const FitSettings roomy = flexible(2'000'000);
    FitSettings reencode = roomy;
    reencode.reencode = true;
    FitSettings withDpi = roomy;
    withDpi.dpi = 300;
    FitSettings minimumAbove = flexible(2'000'000);
    // One byte more than the whole file, and stripping can only make it smaller, so the source's
    // own data cannot reach this minimum.
    minimumAbove.minBytes = std::int64_t(readFile(plain).size()) + 1;

    struct Case {
        const char* what;
        std::filesystem::path source;
        FitSettings settings;
        const char* expected;
    };
    // The limit is held against the stripped size, not the file's: padded.jpg is kept at stripped
    // + 100 and encoded at stripped − 1. In exact mode the sides must match the source, so 512 ×
    // 384 is kept and 500 × 384 is not.
    const Case cases[] = {
        {"EXIF, GPS, XMP, sRGB profile, IPTC, comment, thumbnail, second picture",
         dir / "everything.jpg", roomy, "kept"},
        {"progressive", photo("progressive.jpg", progressive), roomy, "kept"},
        {"restart interval", photo("restarts.jpg", restarts), roomy, "kept"},
        {"grey", photo("grey.jpg", grey), roomy, "encoded"},
        {"orientation 6, blocks fit", photo("turned.jpg", turned), roomy, "kept"},
        {"orientation 6, partial blocks", photo("turned-odd.jpg", turned, 500, 375), roomy,
         "encoded"},
        {"Display P3 profile", photo("p3.jpg", p3), roomy, "encoded"},
        {"CMYK", photo("cmyk.jpg", cmyk), roomy, "encoded"},
        {"over the limit only by its metadata", dir / "padded.jpg", flexible(stripped + 100),
         "kept"},
        {"over the limit even stripped", dir / "padded.jpg", flexible(stripped - 1), "encoded"},
        {"maximum edge below its size", plain, flexible(2'000'000, 500), "encoded"},
        {"exact mode, its own size", plain, exact(2'000'000, 512, 384), "kept"},
        {"exact mode, another size", plain, exact(2'000'000, 500, 384), "encoded"},
        {"PNG asked for", plain, flexible(2'000'000, 0, OutputFormat::Png), "encoded"},
        {"JPEG asked for", plain, flexible(2'000'000, 0, OutputFormat::Jpeg), "kept"},
        {"a stated resolution", plain, withDpi, "kept"},
        {"a minimum above its own size", plain, minimumAbove, "encoded"},
        {"every copy encoded afresh", plain, reencode, "encoded"},
        {"PNG source", photo("photo.png", {}), roomy, "encoded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FitResult result;
        EXPECT_EQ(howFitted(c.source, c.settings, &result), c.expected);
        // Encoded copies have already passed the general checks in howFitted(); what follows
        // applies to carried-over data.
        if (!result.kept)
            continue;
        const Bytes source = readFile(c.source);
        // A kept copy may grow by just the JFIF segment that states the resolution: 2 marker
        // bytes, 2 length bytes and 14 bytes of content make 18.
        EXPECT_LE(result.data.size(), source.size() + (c.settings.dpi != 0 ? 18 : 0));
        EXPECT_EQ(result.originalBytes, std::int64_t(source.size()));
        // The list mixes planted text with the identifiers of metadata segments. JFIF is tolerated
        // where a resolution was asked for, because that segment holds it.
        for (const char* secret : {"secret", "TestCam", "Exif", "ICC_PROFILE", "MPF", "JFIF"}) {
            if (c.settings.dpi == 0 || std::string_view(secret) != "JFIF") {
                EXPECT_FALSE(containsText(result.data, secret)) << secret;
            }
        }
        // The copy ends with its own end marker: nothing of the second picture follows.
        EXPECT_EQ(std::count(result.data.end() - 2, result.data.end(), 0xD9), 1);
        if (c.settings.dpi != 0) {
            EXPECT_EQ(codec::statedPixelsPerInch(result.data.data(), result.data.size()),
                      int(c.settings.dpi));
        }
        const Decoded original = decode(source);
        const Decoded copy = decode(result.data);
        // The widths differ when the blocks were rearranged for orientation 6, which turns 512 ×
        // 384 into 384 × 512. Pixels then no longer line up one to one, so the planes are compared
        // with a tolerance instead.
        if (original.width == copy.width) {
            EXPECT_EQ(copy.pixels, original.pixels) << "the source's own pixels, exactly";
        } else {
            // The inverse transform rounds the rearranged blocks by a level at most; converted
            // to RGB that can reach 3.
            EXPECT_LE(differenceFromTurned(source, result.data), 2);
            EXPECT_EQ(result.width, 384);
            EXPECT_EQ(result.height, 512);
        }
    }
}

TEST(KeptCopy, RestartMarkersAndProgressiveScansSurvive) {
    TempDir dir;
    PhotoOptions options;
    // An interval of 1 puts a restart marker after each coded unit, so the first one, 0xFF 0xD0,
    // is sure to occur in the scan data.
    options.restartInterval = 1;
    options.progressive = true;
    writePhoto(dir / "source.jpg", 256, 192, options);
    FitResult result;
    ASSERT_EQ(howFitted(dir / "source.jpg", flexible(1'000'000), &result), "kept");
    const auto markers = jpegSegmentMarkers(result.data);
    EXPECT_NE(std::find(markers.begin(), markers.end(), 0xDD), markers.end()) << "restart interval";
    // Within scan data a coded 0xFF byte is followed by a stuffed zero, so this pair there is a
    // real restart marker and not picture data.
    const Bytes restart{0xFF, 0xD0};
    EXPECT_NE(std::search(result.data.begin(), result.data.end(), restart.begin(), restart.end()),
              result.data.end());
    EXPECT_EQ(decode(result.data).pixels, decode(readFile(dir / "source.jpg")).pixels);
}

TEST(KeptCopy, AMinimumAboveTheStrippedSizeIsReachedByEncodingOrFails) {
    TempDir dir;
    PhotoOptions options;
    options.quality = 60;
    writePhoto(dir / "small.jpg", 512, 384, options);
    const auto size = std::int64_t(strippedSize(readFile(dir / "small.jpg")));
    FitSettings settings = flexible(2'000'000);
    settings.minBytes = size + 1;
    const std::string how = howFitted(dir / "small.jpg", settings);
    // Whether the encoder can reach one byte more than the stripped size depends on the picture,
    // so both outcomes pass; what must not happen is a kept copy below the minimum.
    EXPECT_TRUE(how == "encoded" || how == "belowMinimum") << how;
    settings.minBytes = size;
    EXPECT_EQ(howFitted(dir / "small.jpg", settings), "kept") << "the minimum is inclusive";
}

TEST(KeptCopy, DamagedSourcesAreRefusedAsWhenEncoding) {
    TempDir dir;
    writePhoto(dir / "good.jpg", 512, 384);
    const Bytes good = readFile(dir / "good.jpg");
    const std::size_t scan = jpegScanData(good);
    // The cut falls halfway through the scan data, so all headers stay intact and the damage lies
    // in the picture data.
    Bytes truncated(good.begin(), good.begin() + std::ptrdiff_t(scan + (good.size() - scan) / 2));
    writeFile(dir / "truncated.jpg", truncated);
    Bytes garbled = good;
    // The run starts 2,000 bytes into the scan and covers 400 bytes, again leaving the headers and
    // also the end marker as they were.
    for (std::size_t i = scan + 2000; i < scan + 2400; ++i)
        garbled[i] = 0xFF; // lost sync
    writeFile(dir / "garbled.jpg", garbled);
    FitSettings reencode = flexible(2'000'000);
    reencode.reencode = true;
    for (const char* name : {"truncated.jpg", "garbled.jpg"}) {
        SCOPED_TRACE(name);
        const std::string kept = howFitted(dir / name, flexible(2'000'000));
        // The outcome is compared and not spelled out: whatever the encoding path answers for a
        // damaged file, the path that tries to keep it must answer too.
        EXPECT_EQ(kept, howFitted(dir / name, reencode));
        EXPECT_NE(kept, "kept");
    }
}

TEST(KeptCopy, SegmentWalkRefusesWhatItCannotCarryOver) {
    TempDir dir;
    writePhoto(dir / "source.jpg", 64, 64);
    const Bytes good = readFile(dir / "source.jpg");
    // The untouched file has to be accepted first, so that each refusal below can be put down to
    // its one change.
    ASSERT_TRUE(codec::jpegEssentials(good.data(), good.size()));
    // Finds the second byte of the baseline frame marker; the check below makes sure a 0xFF
    // precedes it. Counting from there, two length bytes follow and the sample precision is at
    // offset 3.
    const auto sof = std::find(good.begin() + 2, good.end() - 1, 0xC0) - good.begin();
    ASSERT_EQ(good[std::size_t(sof) - 1], 0xFF);
    const auto changed = [&](std::size_t at, std::uint8_t value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    Bytes noEnd(good.begin(), good.end() - 2);
    Bytes stray = good;
    stray.insert(stray.begin() + 2, {0x12, 0x34});
    // A quantisation table segment one byte longer than its tables.
    Bytes pastTables = good;
    const Bytes dqtMarker{0xFF, 0xDB};
    const auto dqt = std::size_t(
        std::search(good.begin(), good.end(), dqtMarker.begin(), dqtMarker.end()) - good.begin());
    // The length counts its own two bytes but not the marker, so the segment ends at dqt + 2 +
    // length. Raising it by one and inserting a byte at that point keeps the next marker where the
    // walk expects it; the surplus shows only when the tables themselves are measured.
    const std::size_t length = std::size_t(good[dqt + 2] << 8 | good[dqt + 3]);
    pastTables[dqt + 2] = std::uint8_t((length + 1) >> 8);
    pastTables[dqt + 3] = std::uint8_t((length + 1) & 0xFF);
    pastTables.insert(pastTables.begin() + std::ptrdiff_t(dqt + 2 + length), 'x');
    const std::pair<const char*, Bytes> cases[] = {
        {"arithmetic coding", changed(std::size_t(sof), 0xC9)},
        {"lossless", changed(std::size_t(sof), 0xC3)},
        {"12-bit samples", changed(std::size_t(sof) + 3, 12)},
        {"no end marker", noEnd},
        {"bytes outside a segment", stray},
        {"bytes after a segment's tables", pastTables},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_FALSE(codec::jpegEssentials(bytes.data(), bytes.size())) << what;
}

// An Adobe segment saying `transform` (0 RGB, 1 YCbCr), with `more` after its 12 bytes.
Bytes adobeSegment(int transform, std::string_view more = {}) {
    // The explicit 11 keeps the zero bytes: 5 letters and three two-byte fields. The transform
    // then becomes the twelfth byte.
    Bytes body = text(std::string_view("Adobe\0\x64\0\0\0\0", 11));
    body.push_back(std::uint8_t(transform));
    body.insert(body.end(), more.begin(), more.end());
    return jpegSegment(0xEE, body);
}

// A quantisation table for `slot` whose 64 entries spell `secret` (padded with ones).
Bytes quantisationTable(int slot, std::string_view secret) {
    Bytes body{std::uint8_t(slot)};
    // Text beyond 64 characters would be dropped; the hidden text used below has 44. Padding with
    // ones avoids a zero, which is not a valid quantisation step.
    for (std::size_t i = 0; i < 64; ++i)
        body.push_back(i < secret.size() ? std::uint8_t(secret[i]) : 1);
    return jpegSegment(0xDB, body);
}

// A Huffman table (class 0 DC, 1 AC) for `slot` whose symbols spell `secret`, as 8-bit codes.
Bytes huffmanTable(int kind, int slot, std::string_view secret) {
    Bytes body{std::uint8_t(kind << 4 | slot)};
    // Sixteen counts, one per code length, come before the symbols. Just length 8 is used: 44
    // symbols for the hidden text, well within what 8-bit codes can number.
    for (int length = 1; length <= 16; ++length)
        body.push_back(length == 8 ? std::uint8_t(secret.size()) : 0);
    body.insert(body.end(), secret.begin(), secret.end());
    return jpegSegment(0xC4, body);
}

// Segments of a kept copy before its first scan with `marker`, and their body sizes.
std::vector<std::size_t> segmentSizes(const Bytes& jpeg, std::uint8_t marker) {
    std::vector<std::size_t> sizes;
    // Starts behind the two-byte start marker and hops from segment to segment. It ends at the
    // first scan header, because scan data has no length to hop over.
    for (std::size_t at = 2; at + 4 <= jpeg.size() && jpeg[at] == 0xFF && jpeg[at + 1] != 0xDA;) {
        const std::size_t length = std::size_t(jpeg[at + 2] << 8 | jpeg[at + 3]);
        // The stored length includes its own two bytes, so a 12-byte Adobe body is recorded as 14
        // − 2.
        if (jpeg[at + 1] == marker)
            sizes.push_back(length - 2);
        at += 2 + length;
    }
    return sizes;
}

TEST(KeptCopy, HoldsOnlyTheTablesItsScansUseAndAnAdobeSegmentWhereItCounts) {
    TempDir dir;
    writePhoto(dir / "baseline.jpg", 512, 384);
    PhotoOptions progressiveOptions;
    progressiveOptions.progressive = true;
    writePhoto(dir / "progressive.jpg", 512, 384, progressiveOptions);
    const Bytes baseline = readFile(dir / "baseline.jpg");
    const Bytes progressive = readFile(dir / "progressive.jpg");
    const std::string gps = "GPS 48.85837 N 2.29448 E";
    const std::string owner = "owner Jane Q. Roe";
    const std::string padding(60'000, '.');
    // Each case hides the position and the owner in its own place.
    const auto hidden = [&](const char* where) {
        return std::string(where) + " " + gps + " " + owner;
    };
    struct Case {
        const char* what;
        Bytes source;
        std::size_t adobeSegments; ///< in the copy, each of 12 bytes
    };
    // An Adobe segment saying YCbCr repeats what decoders assume for three components and can go;
    // one saying RGB changes the colours and stays, cut to 12 bytes. Segments inserted after the
    // start precede the file's own tables, so the planted table in slot 0 is replaced before a
    // scan can use it.
    const Case cases[] = {
        {"5 × 60 KB after the 12 bytes of Adobe segments saying YCbCr",
         withSegmentsAfterStart(baseline,
                                std::vector<Bytes>(5, adobeSegment(1, hidden("A") + padding))),
         0},
        {"after the 12 bytes of an Adobe segment saying RGB, which the copy needs",
         withSegmentsAfterStart(baseline, {adobeSegment(0, hidden("R"))}), 1},
        {"a quantisation table no component uses",
         withSegmentsAfterStart(baseline, {quantisationTable(3, hidden("Q"))}), 0},
        {"a quantisation table defined again before any scan",
         withSegmentsAfterStart(baseline, {quantisationTable(0, hidden("q"))}), 0},
        {"Huffman tables no scan uses",
         withSegmentsAt(baseline, jpegScanHeaderAt(baseline, 0),
                        {huffmanTable(0, 2, hidden("D")), huffmanTable(1, 3, hidden("C"))}),
         0},
        {"tables defined between scans that no later scan uses",
         withSegmentsAt(progressive, jpegScanHeaderAt(progressive, 2),
                        {quantisationTable(0, hidden("B")), huffmanTable(0, 3, hidden("H"))}),
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(codec::jpegCarriesNoMetadata(c.source.data(), c.source.size()))
            << "the copy's own check sees the hidden bytes";
        writeFile(dir / "source.jpg", c.source);
        FitResult result;
        ASSERT_EQ(howFitted(dir / "source.jpg", flexible(2'000'000), &result), "kept");
        EXPECT_FALSE(containsText(result.data, gps));
        EXPECT_FALSE(containsText(result.data, owner));
        // The parentheses matter: (1, 12) is a list holding one 12, whereas braces would make a
        // list of 1 and 12. A count of 0 expects an empty list.
        EXPECT_EQ(segmentSizes(result.data, 0xEE), std::vector<std::size_t>(c.adobeSegments, 12));
        EXPECT_EQ(decode(result.data).pixels, decode(c.source).pixels);
        // Nothing left to take out.
        const auto again = codec::jpegEssentials(result.data.data(), result.data.size());
        ASSERT_TRUE(again);
        EXPECT_EQ(again->data, result.data);
    }
    // The progressive file's own tables between scans are what its later scans decode with.
    const auto kept = codec::jpegEssentials(progressive.data(), progressive.size());
    ASSERT_TRUE(kept);
    // Dropping a table would shorten the file, so equal sizes show that those between the scans
    // are all still there.
    EXPECT_EQ(kept->data.size(), progressive.size());
}

TEST(KeptCopy, OnlyTrueSrgbProfilesCountAsSrgb) {
    TempDir dir;
    const auto profileOf = [&](const char* name) {
        PhotoOptions options;
        options.profile = name;
        writePhoto(dir / "p.jpg", 64, 64, options);
        const Bytes jpeg = readFile(dir / "p.jpg");
        return codec::jpegEssentials(jpeg.data(), jpeg.size())->profile;
    };
    const Bytes srgb = profileOf("srgb");
    const Bytes p3 = profileOf("p3");
    // An ICC profile opens with a 128-byte header and a 4-byte tag count; anything longer has tags
    // to compare.
    ASSERT_GT(srgb.size(), 132u);
    ASSERT_GT(p3.size(), 132u);
    EXPECT_TRUE(codec::isSrgbProfile(srgb.data(), srgb.size()));
    EXPECT_FALSE(codec::isSrgbProfile(p3.data(), p3.size()));
    // The first 200 bytes still hold the complete header, so a check that looked no further would
    // wrongly accept this piece.
    const Bytes cut(srgb.begin(), srgb.begin() + 200);
    EXPECT_FALSE(codec::isSrgbProfile(cut.data(), cut.size()));
    EXPECT_FALSE(codec::isSrgbProfile(nullptr, 0));
}

} // namespace
} // namespace brimly
