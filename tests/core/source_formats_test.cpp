// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of source formats: what a folder walk takes, what dialogs offer and what the
// desktop entry registers.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "source_formats.h"

namespace brimly {
namespace {

TEST(SourceFormats, ExtensionsInAnyCase) {
    struct Case {
        const char* name;
        bool taken;
    };
    for (const Case& c :
         {Case{"a.jpg", true}, Case{"a.JPEG", true}, Case{"a.Jfif", true}, Case{"a.heif", true},
          Case{"a.HEIC", true}, Case{"a.tif", true}, Case{"b.tar.gif", true}, Case{"a.webp", false},
          Case{"jpg", false}, Case{"a.jpg.txt", false}, Case{"a.", false}, Case{".png", true}})
        EXPECT_EQ(hasSourceExtension(c.name), c.taken) << c.name;
}

TEST(SourceFormats, TextsAndTypesComeFromTheTable) {
    EXPECT_EQ(sourceFormatList(), "JPEG, PNG, HEIC, HEIF, TIFF, BMP or GIF");
    EXPECT_EQ(shortSourceFormatList(), "JPEG · PNG · HEIC · TIFF · BMP");
    const auto types = sourceMimeTypes();
    EXPECT_NE(std::find(types.begin(), types.end(), "image/heif"), types.end());

    // The desktop entry offers Brimly for every type the table has.
    std::ifstream desktop(BRIMLY_SOURCE_DIR "/ui/shell/desktop/brimly.desktop");
    ASSERT_TRUE(desktop);
    std::string line;
    std::string mimeLine;
    while (std::getline(desktop, line)) {
        if (line.rfind("MimeType=", 0) == 0)
            mimeLine = ";" + line.substr(9);
    }
    for (std::string_view type : types)
        EXPECT_NE(mimeLine.find(";" + std::string(type) + ";"), std::string::npos) << type;
}

} // namespace
} // namespace brimly
