// SPDX-License-Identifier: GPL-3.0-or-later
// A 128-bit random identifier with the standard 36-character text form.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brimly {

/// A universally unique identifier. Value type, freely copied between threads.
/// A default-constructed Uuid is the nil value (all zero bits).
class Uuid {
  public:
    Uuid() = default;
    explicit Uuid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    /// A fresh random (version 4, RFC 4122 variant) identifier from the system's random source.
    /// Any thread.
    static Uuid random();

    /// Parses the 8-4-4-4-12 hexadecimal text form (either case, exactly 36 characters).
    /// Gives no value for anything else.
    static std::optional<Uuid> parse(std::string_view text);

    /// The 36-character upper-case hyphenated form, e.g. "E621E1F8-C36C-495A-93FC-0C247A3E6E5F".
    std::string toString() const;

    const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }

    friend bool operator==(const Uuid&, const Uuid&) = default;
    friend auto operator<=>(const Uuid&, const Uuid&) = default;

  private:
    std::array<std::uint8_t, 16> bytes_{};
};

} // namespace brimly

template <> struct std::hash<brimly::Uuid> {
    std::size_t operator()(const brimly::Uuid& uuid) const noexcept {
        std::size_t h = 0;
        for (auto b : uuid.bytes())
            h = h * 131 + b;
        return h;
    }
};
