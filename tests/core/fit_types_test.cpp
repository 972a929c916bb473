// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "byte_count.h"
#include "core_text.h"
#include "fit_types.h"
#include "records.h"

namespace brimly {
namespace {

// Checks the plain values around a fit against literal expectations: which settings and crop
// positions are valid, how formats, errors and byte counts become text, and how settings survive a
// JSON record. The tests share no state and write no files. Reading a record and validating it are
// separate steps: the reader throws on a wrong shape or type, while isValid() judges the numbers,
// so a caller needs both.
TEST(FitSettings, ValidityBounds) {
    struct Case {
        FitSettings settings;
        bool valid;
    };
    // The values are target bytes, maximum edge, format, exact width and exact height. Both ends
    // of a range count as valid: 10,000 passes and 9,999 fails. The edge may be 0 or 64 to 8192,
    // and the exact sides are either both 0 or both 64 to 4096.
    const Case cases[] = {
        {{9'999, 0, OutputFormat::Auto, 0, 0}, false},
        {{10'000, 0, OutputFormat::Auto, 0, 0}, true},
        {{25'000'000, 0, OutputFormat::Auto, 0, 0}, true},
        {{25'000'001, 0, OutputFormat::Auto, 0, 0}, false},
        {{500'000, 64, OutputFormat::Jpeg, 0, 0}, true},
        {{500'000, 8192, OutputFormat::Png, 0, 0}, true},
        {{500'000, 63, OutputFormat::Auto, 0, 0}, false},
        {{500'000, 8193, OutputFormat::Auto, 0, 0}, false},
        {{500'000, 2560, OutputFormat::Auto, 4096, 64}, true},
        {{500'000, 2560, OutputFormat::Auto, 100, 0}, false},
        {{500'000, 2560, OutputFormat::Auto, 63, 600}, false},
        {{500'000, 2560, OutputFormat::Auto, 600, 4097}, false},
        {{500'000, -1, OutputFormat::Auto, 0, 0}, false},
    };
    for (const auto& c : cases) {
        const auto& s = c.settings;
        EXPECT_EQ(s.isValid(), c.valid)
            << s.targetBytes << " " << s.maxEdge << " " << s.exactWidth << "x" << s.exactHeight;
    }
    // One non-zero side is enough for isExact(), although isValid() refuses such a half-filled
    // pair, so isExact() says nothing about validity.
    EXPECT_TRUE(FitSettings(500'000, 0, OutputFormat::Auto, 100, 0).isExact());
    EXPECT_FALSE(FitSettings(500'000, 0, OutputFormat::Auto, 0, 0).isExact());
}

TEST(CropPosition, Validity) {
    EXPECT_TRUE(CropPosition(1, 0).isValid());
    EXPECT_TRUE(CropPosition::center.isValid());
    EXPECT_EQ(CropPosition::center, CropPosition(0.5, 0.5));
    // The smallest double above 1 already fails, so the bound has no tolerance.
    EXPECT_FALSE(CropPosition(std::nextafter(1.0, 2.0), 0.5).isValid());
    EXPECT_FALSE(CropPosition(0.5, -1e-12).isValid());
    // NaN compares false with everything, so a check for "below 0 or above 1" would let it
    // through.
    EXPECT_FALSE(CropPosition(std::nan(""), 0.5).isValid());
    EXPECT_FALSE(CropPosition(0.5, INFINITY).isValid());
}

TEST(OutputFormat, RawValuesAndLabels) {
    EXPECT_EQ(outputFormatFromRaw("auto"), OutputFormat::Auto);
    EXPECT_EQ(outputFormatFromRaw("jpeg"), OutputFormat::Jpeg);
    EXPECT_EQ(outputFormatFromRaw("png"), OutputFormat::Png);
    // Raw names match exactly, case included, and an unknown one gives nothing instead of falling
    // back to automatic.
    EXPECT_EQ(outputFormatFromRaw("PNG"), std::nullopt);
    EXPECT_EQ(outputFormatFromRaw("jpg"), std::nullopt);
    EXPECT_EQ(label(OutputFormat::Jpeg), "JPEG · white background");
    EXPECT_EQ(label(OutputFormat::Png), "PNG · preserve transparency");
    EXPECT_EQ(label(OutputFormat::Auto), "Automatic");
}

TEST(FitResult, SavedBytesNeverNegative) {
    FitResult r;
    r.data.resize(1200);
    r.originalBytes = 1000;
    // 1000 − 1200 would be −200; a copy larger than its original counts as saving 0.
    EXPECT_EQ(r.savedBytes(), 0);
    r.originalBytes = 5000;
    EXPECT_EQ(r.savedBytes(), 3800);
}

TEST(FitError, MessagesAndNames) {
    // The engine names the kind; the sentence is the text layer's.
    EXPECT_STREQ(FitError(FitError::Kind::cannotEncode).what(), "cannotEncode");
    EXPECT_EQ(errorDescription(FitError(FitError::Kind::cannotEncode)),
              "Brimly couldn’t encode this image. The original hasn’t changed.");
    EXPECT_EQ(caseName(FitError::Kind::sourceTooSmall), "sourceTooSmall");
    EXPECT_EQ(errorDescription(FitError::Kind::invalidSettings),
              "Choose 10–25,000 KB, a maximum edge of 64–8192 px, or exact dimensions of 64–4096 "
              "px per side.");
    EXPECT_EQ(FitError(FitError::Kind::tooLarge), FitError(FitError::Kind::tooLarge));
}

TEST(SettingsRecord, RoundTripAndStrictReading) {
    const FitSettings s(200'000, 2560, OutputFormat::Jpeg, 600, 800);
    const auto record = toRecord(s);
    // One key for each of the five constructor values; writing a false reencode as well would make
    // it six.
    EXPECT_EQ(record.size(), 5u);
    EXPECT_EQ(record["outputFormat"], "jpeg");
    EXPECT_EQ(fitSettingsFromRecord(record), s);
    // Out-of-range values are read as they are; callers check isValid().
    auto small = record;
    small["targetBytes"] = 5;
    EXPECT_EQ(fitSettingsFromRecord(small).targetBytes, 5);

    auto unknownFormat = record;
    unknownFormat["outputFormat"] = "webp";
    EXPECT_THROW(fitSettingsFromRecord(unknownFormat), RecordError);
    auto missing = record;
    missing.erase("exactHeight");
    EXPECT_THROW(fitSettingsFromRecord(missing), RecordError);
    auto wrongType = record;
    wrongType["maxEdge"] = "2560";
    EXPECT_THROW(fitSettingsFromRecord(wrongType), RecordError);
    auto fractional = record;
    // A fraction is refused, not cut to 2560, just as the string above is not converted.
    fractional["maxEdge"] = 2560.5;
    EXPECT_THROW(fitSettingsFromRecord(fractional), RecordError);
    EXPECT_THROW(fitSettingsFromRecord(nlohmann::json::array()), RecordError);

    // Encoding every copy afresh is stored only when asked for; records without it keep
    // photos that already fit.
    FitSettings fresh = s;
    fresh.reencode = true;
    EXPECT_EQ(toRecord(fresh)["reencode"], true);
    EXPECT_EQ(fitSettingsFromRecord(toRecord(fresh)), fresh);
    EXPECT_FALSE(fitSettingsFromRecord(record).reencode);
    auto notBoolean = toRecord(fresh);
    // The number 1 does not pass for true.
    notBoolean["reencode"] = 1;
    EXPECT_THROW(fitSettingsFromRecord(notBoolean), RecordError);
}

TEST(ByteCount, DecimalUnits) {
    // KB are shown whole, MB with up to one decimal and GB with up to two, without trailing zeros.
    // Rounding can move a value up a unit: 999,499 stays 999 KB, but 999,999 would round to 1000
    // KB and so reads 1 MB.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "Zero KB"},          {1, "1 byte"},
        {999, "999 bytes"},      {10'000, "10 KB"},
        {500'000, "500 KB"},     {999'499, "999 KB"},
        {999'999, "1 MB"},       {1'000'000, "1 MB"},
        {1'500'000, "1.5 MB"},   {2'000'000, "2 MB"},
        {25'000'000, "25 MB"},   {1'234'567, "1.2 MB"},
        {250'000'000, "250 MB"}, {3'450'000'000, "3.45 GB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(formatByteCount(bytes), text) << bytes;
}

} // namespace
} // namespace brimly
