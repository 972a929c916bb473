// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine_checks.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "crafted_files.h"
#include "image_fitter.h"

namespace brimly::test {

namespace {

// Judges a fitted copy by decoding its bytes again and comparing what comes out with the result's
// fields and the settings. Size, verification and metadata names are checked first, then the
// extension selects the JPEG or PNG checks on the raw bytes. The loader's name is lowered and
// searched for the format, so formats are passed in lower case.
bool loaderIs(const Decoded& d, std::string_view format) {
    std::string name = d.loader;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return name.find(format) != std::string::npos;
}

} // namespace

Decoded checkFittedCopy(const FitResult& result, const FitSettings& settings) {
    Decoded d;
    try {
        d = decode(result.data);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the copy does not decode: " << e.what();
        // Later checks would only compare against an empty Decoded, so one clear failure is
        // enough.
        return d;
    }
    EXPECT_EQ(d.width, result.width);
    EXPECT_EQ(d.height, result.height);
    EXPECT_GT(result.data.size(), 0u);
    EXPECT_LE(std::int64_t(result.data.size()), settings.targetBytes);
    EXPECT_NO_THROW(ImageFitter::verify(result, settings));

    for (const auto& name : d.metadata) {
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        for (const char* prefix : {"exif-", "xmp", "iptc", "icc-profile", "orientation",
                                   "png-comment", "gif-comment", "heif-", "photoshop"})
            EXPECT_NE(name.rfind(prefix, 0), 0u) << "metadata field " << name << " in the copy";
    }
    if (result.fileExtension == "jpg") {
        EXPECT_TRUE(loaderIs(d, "jpeg")) << d.loader;
        EXPECT_EQ(d.bands, 3);
        // Looks at the file's own segments as well, so the check does not depend on which fields
        // the decoder reports.
        for (int marker : jpegSegmentMarkers(result.data)) {
            // APP1 (EXIF, XMP), APP2 (ICC), APP13 (IPTC), COM.
            EXPECT_TRUE(marker != 0xE1 && marker != 0xE2 && marker != 0xED && marker != 0xFE)
                << "JPEG segment 0x" << std::hex << marker << " in the copy";
        }
    } else if (result.fileExtension == "png") {
        EXPECT_TRUE(loaderIs(d, "png")) << d.loader;
        const auto header = readPngHeader(result.data);
        EXPECT_TRUE(header.has_value());
        // EXPECT_TRUE lets the test go on after a failure, so the header still needs this guard.
        if (header) {
            EXPECT_EQ(header->bitDepth, 8);
            EXPECT_TRUE(header->colourType == 2 || header->colourType == 6) << header->colourType;
        }
        for (const auto& type : pngChunkTypes(result.data)) {
            EXPECT_TRUE(type != "eXIf" && type != "iCCP" && type != "tEXt" && type != "zTXt" &&
                        type != "iTXt" && type != "tIME")
                << "PNG chunk " << type << " in the copy";
        }
    } else {
        ADD_FAILURE() << "unexpected extension " << result.fileExtension;
    }
    return d;
}

} // namespace brimly::test
