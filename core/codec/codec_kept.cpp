// SPDX-License-Identifier: GPL-3.0-or-later
// Copies made of a JPEG source's own data: its decoding essentials carried over without
// decoding, turned upright where its orientation asks for it.
#include "codec.h"
#include "codec_private.h"
#include "containers.h"
#include "icc_profile.h"
#include "jpeg_keep.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace brimly::codec {

namespace {

// Metadata a kept copy may leave behind before its image ends: phones' segments (EXIF with its
// thumbnail, XMP, profiles) come to a few megabytes at most. What follows the image (a second
// picture) is never read.
constexpr std::int64_t keptMetadataAllowance = 32'000'000;

} // namespace

std::optional<KeptJpeg> keptJpeg(const Source& source, int pixelsPerInch,
                                 std::int64_t targetBytes) {
    const Header& header = source.header();
    if (header.type != Container::Jpeg || targetBytes <= 0)
        return std::nullopt;
    const Bytes file(source.impl().fd);
    std::vector<std::uint8_t> bytes(
        std::min<std::uint64_t>(file.size(), std::uint64_t(targetBytes + keptMetadataAllowance)));
    if (bytes.empty() || file.read(0, bytes.data(), bytes.size()) != bytes.size())
        return std::nullopt;
    const bool turn = header.orientation >= 2 && header.orientation <= 8;
    auto essentials = jpegEssentials(bytes.data(), bytes.size(), turn ? 0 : pixelsPerInch);
    // Grey JPEGs are encoded as every other copy is, in colour: some upload checks refuse a
    // file with one channel.
    if (!essentials || essentials->components != 3)
        return std::nullopt;
    if (!essentials->profile.empty() &&
        !isSrgbProfile(essentials->profile.data(), essentials->profile.size()))
        return std::nullopt;
    if (!turn)
        return KeptJpeg{std::move(essentials->data), false};
    const auto turned =
        turnedUpright(essentials->data.data(), essentials->data.size(), header.orientation);
    if (!turned)
        return std::nullopt;
    // The transform writes headers of its own (JFIF, or Adobe for other colour codings);
    // the copy gets the same segments as one that is not turned.
    auto upright = jpegEssentials(turned->data(), turned->size(), pixelsPerInch);
    if (!upright)
        return std::nullopt;
    const int difference = largestTurnedPlaneDifference(
        essentials->data.data(), essentials->data.size(), upright->data.data(),
        upright->data.size(), header.orientation);
    return KeptJpeg{std::move(upright->data), true, difference};
}

bool carriesNoMetadata(const std::uint8_t* data, std::size_t size) {
    return jpegCarriesNoMetadata(data, size);
}

} // namespace brimly::codec
