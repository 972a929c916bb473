// SPDX-License-Identifier: GPL-3.0-or-later
// Plain value types of the fitting engine: requirements, crop placement,
// results, previews and errors. All are freely copyable between threads.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brimly {

/// Requested file format of a fitted copy.
enum class OutputFormat : std::uint8_t { Auto, Jpeg, Png };

/// All formats in the order the interface lists them.
inline constexpr std::array<OutputFormat, 3> allOutputFormats{
    OutputFormat::Auto, OutputFormat::Jpeg, OutputFormat::Png};

/// "auto", "jpeg" or "png".
std::string_view rawValue(OutputFormat format);
/// Matches the three raw values exactly (case-sensitive); anything else gives no value.
std::optional<OutputFormat> outputFormatFromRaw(std::string_view raw);

/// The unit exact sides are given in: pixels, or a length made pixels at a print resolution.
enum class LengthUnit : std::uint8_t { Pixels, Millimetres, Centimetres, Inches };

/// All units in the order the interface lists them.
inline constexpr std::array<LengthUnit, 4> allLengthUnits{
    LengthUnit::Pixels, LengthUnit::Millimetres, LengthUnit::Centimetres, LengthUnit::Inches};

/// "px", "mm", "cm" or "in".
std::string_view rawValue(LengthUnit unit);
/// Matches the four raw values exactly; anything else gives no value.
std::optional<LengthUnit> lengthUnitFromRaw(std::string_view raw);
/// Millimetres in one unit: 1, 10 or 25.4; 0 for pixels.
double millimetresPer(LengthUnit unit);
/// The pixels `length` in `unit` makes at `dpi`, rounded to the nearest (35 mm at 300 DPI →
/// 413). Lengths far out of range give INT64_MAX instead of overflowing.
std::int64_t pixelsFor(double length, LengthUnit unit, std::int64_t dpi);

/// An inclusive range of whole numbers, such as the sizes a requirement may have.
struct ValueRange {
    std::int64_t min = 0;
    std::int64_t max = 0;

    constexpr bool contains(std::int64_t value) const { return value >= min && value <= max; }
};

/// The requirements one image must meet. Stores its fields unchanged; use isValid().
struct FitSettings {
    /// A KB in every limit and text: 1,000 bytes.
    static constexpr std::int64_t bytesPerKB = 1000;
    /// File-size limits in KB.
    static constexpr ValueRange targetKBRange{10, 25'000};
    /// Maximum edges other than 0, in pixels.
    static constexpr ValueRange maxEdgeRange{64, 8192};
    /// The longest side of a copy whose maxEdge is 0.
    static constexpr std::int64_t uncappedLongestSide = maxEdgeRange.max;
    /// Each exact side, in pixels.
    static constexpr ValueRange exactSideRange{64, 4096};
    /// What a new batch asks for: 1000 KB, a longest side of at most 2560 px, automatic format.
    static constexpr std::int64_t defaultTargetKB = 1000;
    static constexpr std::int64_t defaultMaxEdge = 2560;

    std::int64_t targetBytes = 0;
    std::int64_t maxEdge = 0; ///< 0 = keep the original size (capped at uncappedLongestSide)
    OutputFormat outputFormat = OutputFormat::Auto;
    std::int64_t exactWidth = 0;  ///< 0 when not in exact mode
    std::int64_t exactHeight = 0; ///< 0 when not in exact mode
    /// The smallest size a copy may have, in bytes, below targetBytes; 0 for none.
    std::int64_t minBytes = 0;
    /// The pixels per inch a copy's file states (JFIF density, PNG pHYs); 0 states none.
    std::int64_t dpi = 0;
    /// The unit the exact sides were given in. Other than Pixels, exactWidthLength and
    /// exactHeightLength hold the sides in it, and exactWidth and exactHeight the pixels they
    /// make at dpi (pixelsFor); with Pixels both lengths are 0.
    LengthUnit exactUnit = LengthUnit::Pixels;
    double exactWidthLength = 0;
    double exactHeightLength = 0;

    /// Every copy is encoded afresh, also where the source already meets the requirements as
    /// it stands; when false (the default) such a JPEG is kept as it is, its metadata removed.
    bool reencode = false;

    /// Print resolutions other than 0, in pixels per inch.
    static constexpr ValueRange dpiRange{72, 1200};

    FitSettings() = default;
    FitSettings(std::int64_t targetBytes, std::int64_t maxEdge, OutputFormat outputFormat,
                std::int64_t exactWidth, std::int64_t exactHeight)
        : targetBytes(targetBytes), maxEdge(maxEdge), outputFormat(outputFormat),
          exactWidth(exactWidth), exactHeight(exactHeight) {}

    /// The requirements a new batch starts with (defaultTargetKB, defaultMaxEdge, automatic
    /// format, flexible mode).
    static FitSettings defaults() {
        return {defaultTargetKB * bytesPerKB, defaultMaxEdge, OutputFormat::Auto, 0, 0};
    }

    /// The longest side a copy may have: maxEdge, or uncappedLongestSide when maxEdge is 0.
    std::int64_t longestSideLimit() const { return maxEdge == 0 ? uncappedLongestSide : maxEdge; }
    /// Either exact side is set (an exact mode request, valid or not).
    bool isExact() const { return exactWidth != 0 || exactHeight != 0; }
    /// A limit in targetKBRange, maxEdge 0 or in maxEdgeRange, exact sides both 0 or both in
    /// exactSideRange (10,000–25,000,000 bytes, 0 or 64–8192, 0 or 64–4096), minBytes 0 or
    /// 1…targetBytes − 1, dpi 0 or in dpiRange; exact sides in a unit of length only with a
    /// dpi, and then exactly the pixels the lengths make.
    bool isValid() const;

    /// The exact sides in a unit of length, with lengths of `unit` (not Pixels) made pixels at
    /// the settings' dpi. Without a dpi the pixel sides are 0.
    void setExactLengths(LengthUnit unit, double width, double height);

    friend bool operator==(const FitSettings&, const FitSettings&) = default;
};

/// Exact pixels were asked for (`exactRequested`) but the settings carry no sides (both 0):
/// such requirements pass isValid() as the flexible rule, yet are never fitted or stored.
bool exactWithoutSides(const FitSettings& settings, bool exactRequested);

/// The largest source the engine opens: 250 MB (250,000,000 bytes), 100,000 pixels on either
/// side and 100 megapixels (100,000,000 pixels). A larger source is refused as tooLarge from
/// its file size and header, before any pixel is decoded.
inline constexpr std::int64_t maxSourceBytes = 250'000'000;
inline constexpr std::int64_t maxSourceSide = 100'000;
inline constexpr std::int64_t maxSourcePixels = 100'000'000;

/// The most pixels an exact-size fit may decode (its estimate, before decoding); a crop that
/// needs more is refused as processingLimit.
inline constexpr std::int64_t maxExactDecodePixels = 64'000'000;

/// Placement of an exact-size frame in the scaled source: 0 = left/top, 1 = right/bottom.
struct CropPosition {
    double x = 0.5;
    double y = 0.5;

    CropPosition() = default;
    CropPosition(double x, double y) : x(x), y(y) {}

    static const CropPosition center;

    /// Both coordinates finite and within 0…1.
    bool isValid() const;

    friend bool operator==(const CropPosition&, const CropPosition&) = default;
};

inline const CropPosition CropPosition::center{0.5, 0.5};

/// A fitted, verified copy: the complete encoded file and what it is.
struct FitResult {
    std::vector<std::uint8_t> data;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::string fileExtension; ///< "jpg" or "png"
    std::int64_t originalBytes = 0;
    /// The copy is the source's own compressed image data with its metadata removed (turned
    /// upright without decoding where needed), not a new encoding.
    bool kept = false;

    /// originalBytes − data size, or 0 when the copy is larger than the original.
    std::int64_t savedBytes() const;
};

/// A rectangle of whole pixels; empty when either side is below 1.
struct PixelRect {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;

    bool empty() const { return width < 1 || height < 1; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// A decoded, upright image: 8-bit sRGB, interleaved, rows packed (stride = width × channels).
/// channels is 3 (RGB) or 4 (RGBA, straight alpha).
struct PreviewImage {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<std::uint8_t> pixels;
};

/// The one error type of the engine: a kind and the values that a text for people names. The
/// sentences themselves are the text layer's.
class FitError : public std::exception {
  public:
    enum class Kind : std::uint8_t {
        invalidSettings,
        unreadable,
        tooLarge,
        multipleFrames,
        cannotEncode,
        targetUnreachable,
        exactTargetUnreachable,
        sourceTooSmall,
        verificationFailed,
        processingLimit,
        belowMinimum, ///< even the best copy that fits the limit is smaller than minBytes
    };

    /// What is missing of a damaged file, when the damage tells it.
    enum class Missing : std::uint8_t { unknown, lowerPart, end };

    explicit FitError(Kind kind) : kind_(kind) {}
    /// belowMinimum with both sizes, for a message that names them. `width` and `height` are
    /// the best copy's, when known.
    static FitError belowMinimum(std::int64_t bestBytes, std::int64_t minBytes,
                                 std::int64_t width = 0, std::int64_t height = 0);
    /// exactTargetUnreachable with the smallest copy the exact pixels give, and whether that
    /// copy already was a JPEG (then trying JPEG is no advice).
    static FitError exactTargetUnreachable(std::int64_t smallestBytes, bool jpeg,
                                           std::int64_t width, std::int64_t height);

    /// unreadable for a file of a supported format (`format`, as "JPEG") whose data are damaged
    /// or cut short, and what is missing when the damage tells it. Machine-readable output
    /// still names the case "unreadable".
    static FitError damaged(std::string_view format, Missing missing = Missing::unknown);
    /// Made by damaged(): the file is of a supported format, but its data are damaged.
    bool isDamaged() const noexcept { return damaged_; }
    /// The damaged file's format ("JPEG"), empty when not damaged() or the format is unknown.
    std::string_view damagedFormat() const noexcept {
        return format_ ? std::string_view(*format_) : std::string_view();
    }
    Missing missing() const noexcept { return missing_; }

    /// The best copy that was made but refused (its size and pixels), or 0 for each when the
    /// error came before any copy was made or the kind does not tell it.
    std::int64_t bestBytes() const noexcept { return bestBytes_; }
    std::int64_t bestWidth() const noexcept { return bestWidth_; }
    std::int64_t bestHeight() const noexcept { return bestHeight_; }
    /// belowMinimum(): the minimum that the best copy missed; 0 otherwise.
    std::int64_t minBytes() const noexcept { return minBytes_; }
    /// exactTargetUnreachable(): the smallest copy was a JPEG.
    bool triedJpeg() const noexcept { return triedJpeg_; }
    /// Made by belowMinimum() or exactTargetUnreachable(): the sizes above are known.
    bool hasSizes() const noexcept { return hasSizes_; }

    Kind kind() const noexcept { return kind_; }
    /// The kind's case name (see caseName()); the text for people is the text layer's.
    const char* what() const noexcept override;

    friend bool operator==(const FitError& a, const FitError& b) { return a.kind_ == b.kind_; }

  private:
    Kind kind_;
    std::shared_ptr<const std::string> format_; // shared, so that copies cannot throw
    std::int64_t bestBytes_ = 0;
    std::int64_t bestWidth_ = 0;
    std::int64_t bestHeight_ = 0;
    std::int64_t minBytes_ = 0;
    Missing missing_ = Missing::unknown;
    bool triedJpeg_ = false;
    bool hasSizes_ = false;
    bool damaged_ = false;
};

/// The case name used in machine-readable output, e.g. "sourceTooSmall".
std::string_view caseName(FitError::Kind kind) noexcept;

/// Thrown when the caller's stop token asked the engine to stop. Never a failure.
class Cancelled : public std::exception {
  public:
    const char* what() const noexcept override { return "cancelled"; }
};

} // namespace brimly
