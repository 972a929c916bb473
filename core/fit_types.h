// Plain value types of the fitting engine: requirements, crop placement,
// results, previews and errors. All are freely copyable between threads.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brimly {

/// Requested file format of a fitted copy.
enum class OutputFormat : std::uint8_t { Auto, Jpeg, Png };

/// All formats in the order the interface lists them.
inline constexpr std::array<OutputFormat, 3> allOutputFormats{OutputFormat::Auto, OutputFormat::Jpeg,
                                                              OutputFormat::Png};

/// "auto", "jpeg" or "png".
std::string_view rawValue(OutputFormat format);
/// Matches the three raw values exactly (case-sensitive); anything else gives no value.
std::optional<OutputFormat> outputFormatFromRaw(std::string_view raw);
/// The user-facing label, e.g. "JPEG · white background".
std::string_view label(OutputFormat format);

/// The requirements one image must meet. Stores its fields unchanged; use isValid().
struct FitSettings {
    std::int64_t targetBytes = 0;
    std::int64_t maxEdge = 0; ///< 0 = keep the original size (capped at 8192 px)
    OutputFormat outputFormat = OutputFormat::Auto;
    std::int64_t exactWidth = 0;  ///< 0 when not in exact mode
    std::int64_t exactHeight = 0; ///< 0 when not in exact mode

    FitSettings() = default;
    FitSettings(std::int64_t targetBytes, std::int64_t maxEdge, OutputFormat outputFormat,
                std::int64_t exactWidth, std::int64_t exactHeight)
        : targetBytes(targetBytes), maxEdge(maxEdge), outputFormat(outputFormat),
          exactWidth(exactWidth), exactHeight(exactHeight) {}

    /// Either exact side is set (an exact mode request, valid or not).
    bool isExact() const { return exactWidth != 0 || exactHeight != 0; }
    /// 10,000–25,000,000 bytes, maxEdge 0 or 64–8192, exact sides both 0 or both 64–4096.
    bool isValid() const;

    friend bool operator==(const FitSettings&, const FitSettings&) = default;
};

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

    /// originalBytes − data size, or 0 when the copy is larger than the original.
    std::int64_t savedBytes() const;
};

/// A decoded, upright image: 8-bit sRGB, interleaved, rows packed (stride = width × channels).
/// channels is 3 (RGB) or 4 (RGBA, straight alpha).
struct PreviewImage {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<std::uint8_t> pixels;
};

/// The one error type of the engine. Each kind has one fixed user-facing message.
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
    };

    explicit FitError(Kind kind) : kind_(kind) {}

    Kind kind() const noexcept { return kind_; }
    /// The fixed message shown to the user.
    std::string_view errorDescription() const noexcept;
    const char* what() const noexcept override;

    friend bool operator==(const FitError& a, const FitError& b) { return a.kind_ == b.kind_; }

private:
    Kind kind_;
};

/// The fixed message of one error kind.
std::string_view errorDescription(FitError::Kind kind) noexcept;
/// The case name used in machine-readable output, e.g. "sourceTooSmall".
std::string_view caseName(FitError::Kind kind) noexcept;

/// The status of a saved copy: "Verified · 1600 × 1067 · JPG · ≤ 500 KB".
std::string verifiedText(std::int64_t width, std::int64_t height, std::string_view extension,
                         std::int64_t limitBytes);

/// Thrown when the caller's stop token asked the engine to stop. Never a failure.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override { return "cancelled"; }
};

} // namespace brimly
