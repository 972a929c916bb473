// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion of decoded pixels to 8-bit sRGB: which bands are colour, the embedded colour profile
// honoured where it fits the pixels, and alpha brought to 8 bits.
#include "codec_private.h"
#include "icc_profile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <vips/vips8>

namespace brimly::codec {

namespace {

using vips::VError;
using vips::VImage;

// True when the image carries a colour profile other than sRGB's own. An sRGB profile is read
// as no profile: converting with it would only round some samples by a level.
bool hasOwnProfile(const VImage& image) {
    if (image.get_typeof(VIPS_META_ICC_NAME) == 0)
        return false;
    std::size_t size = 0;
    const void* profile = image.get_blob(VIPS_META_ICC_NAME, &size);
    return !isSrgbProfile(static_cast<const std::uint8_t*>(profile), size);
}

// Whether the embedded colour profile describes pixels like these: a grey profile on RGB pixels
// (or an RGB one on grey, a CMYK one on either) would read one band as the picture, so it is
// ignored. Spaces not named here are left to the colour engine to accept or refuse.
bool profileFits(const VImage& colour) {
    const void* data = nullptr;
    std::size_t length = 0;
    if (vips_image_get_blob(colour.get_image(), VIPS_META_ICC_NAME, &data, &length) != 0 ||
        length < 20) {
        forgetError();
        return false;
    }
    const std::string_view space(static_cast<const char*>(data) + 16, 4);
    const bool cmyk = colour.interpretation() == VIPS_INTERPRETATION_CMYK;
    if (space == "GRAY")
        return colour.bands() == 1;
    if (space == "RGB ")
        return colour.bands() == 3 && !cmyk && colour.interpretation() != VIPS_INTERPRETATION_LAB;
    if (space == "CMYK")
        return cmyk;
    return true;
}

} // namespace

int colourBands(const VImage& image) {
    switch (image.interpretation()) {
    case VIPS_INTERPRETATION_CMYK:
        return 4;
    case VIPS_INTERPRETATION_B_W:
    case VIPS_INTERPRETATION_GREY16:
        return 1;
    default:
        return image.bands() >= 3 ? 3 : 1;
    }
}

VImage alphaToByte(const VImage& alpha) {
    if (alpha.format() == VIPS_FORMAT_UCHAR)
        return alpha;
    if (alpha.format() == VIPS_FORMAT_USHORT)
        return (alpha / 257.0).round(VIPS_OPERATION_ROUND_RINT).cast(VIPS_FORMAT_UCHAR);
    if (alpha.format() == VIPS_FORMAT_FLOAT || alpha.format() == VIPS_FORMAT_DOUBLE)
        return (alpha * 255.0).cast(VIPS_FORMAT_UCHAR);
    return alpha.cast(VIPS_FORMAT_UCHAR);
}

VImage colourToSrgb(VImage colour) {
    const bool floating =
        colour.format() == VIPS_FORMAT_FLOAT || colour.format() == VIPS_FORMAT_DOUBLE;
    const VipsInterpretation space = colour.interpretation();
    if (floating && (space == VIPS_INTERPRETATION_B_W || space == VIPS_INTERPRETATION_sRGB ||
                     space == VIPS_INTERPRETATION_RGB || space == VIPS_INTERPRETATION_MULTIBAND))
        colour = (colour * 255.0).copy(VImage::option()->set("interpretation", space));
    const bool hasProfile = hasOwnProfile(colour) && profileFits(colour);
    const bool cmyk = colour.interpretation() == VIPS_INTERPRETATION_CMYK;
    if (hasProfile || cmyk) {
        try {
            auto options = VImage::option()
                               ->set("embedded", hasProfile)
                               ->set("depth", 8)
                               ->set("intent", VIPS_INTENT_RELATIVE);
            if (cmyk)
                options->set("input_profile", "cmyk");
            else
                options->set("input_profile", "srgb");
            colour = colour.icc_transform("srgb", options);
        } catch (const VError&) {
            // A broken profile: fall back to the plain conversion below.
            forgetError();
        }
    }
    if (colour.interpretation() != VIPS_INTERPRETATION_sRGB || colour.bands() != 3)
        colour = colour.colourspace(VIPS_INTERPRETATION_sRGB);
    if (colour.bands() > 3)
        colour = colour.extract_band(0, VImage::option()->set("n", 3));
    if (colour.format() != VIPS_FORMAT_UCHAR)
        colour = colour.cast(VIPS_FORMAT_UCHAR);
    return colour;
}

} // namespace brimly::codec
