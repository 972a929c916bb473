// SPDX-License-Identifier: GPL-3.0-or-later
// The entropy walk on its own: files from libjpeg's encoder in every coding it offers are read to
// their last code, long runs of zero bits that are real codes included (plain areas under
// optimised tables), and data that zeros replaced, or bytes left before a marker, are found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

#include "containers.h"
#include "crafted_files.h"
#include "fixtures.h"
#include "jpeg_entropy.h"

namespace brimly::test {
namespace {

namespace fs = std::filesystem;

// Checks the entropy walk from both sides: files fresh from cjpeg must pass, and the same kind of
// file with one edit to its scan data must fail. Pictures draws the sources into a temporary
// folder, cjpeg() encodes one of them there, and sound() hands the bytes to the walk. The damage
// cases take their offsets from jpegDataEnds() on the undamaged file and edit a copy, so each
// verdict can be laid to a single change.
bool sound(const Bytes& jpeg) {
    return codec::jpegEntropySound(codec::Bytes(jpeg.data(), jpeg.size()));
}

// The JPEG that cjpeg writes with `options` from `picture` (a PPM or PGM file in `dir`).
Bytes cjpeg(const fs::path& dir, const std::string& picture, const std::string& options) {
    // The options stay unquoted so that the shell splits them: "-optimize -restart 1" reaches
    // cjpeg as three arguments.
    const std::string line = "cd '" + dir.string() + "' && cjpeg " + options +
                             " -outfile out.jpg " + picture + " >/dev/null 2>&1";
    // Every call writes the same out.jpg, so a failure that went unnoticed could leave an earlier
    // call's file to be read as this one's.
    if (std::system(line.c_str()) != 0)
        throw std::runtime_error("cjpeg failed: " + options);
    return readFile(dir / "out.jpg");
}

// The longest run of zero bytes in the file.
std::size_t longestZeroRun(const Bytes& b) {
    std::size_t longest = 0;
    for (std::size_t i = 0, run = 0; i < b.size(); ++i) {
        // Any other byte resets the run: 0, 0, 5, 0 counts 1, 2, 0, 1 and gives 2. An empty file
        // gives 0.
        run = b[i] == 0 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// A photo, and a plain grey picture with one small detailed patch: its blocks code as runs of
// the shortest codes, which optimised tables make zero bits.
struct Pictures {
    TempDir dir;
    Pictures() {
        writePhoto(dir / "photo.png", 120, 80);
        // The && chain makes a failure of any step the status of the whole line. The 120x80 photo
        // covers 9,600 of the plain picture's 307,200 pixels, about 3 %, so flat blocks dominate.
        const std::string line =
            "cd '" + dir.path().string() +
            "' && /usr/bin/convert photo.png ppm:photo.ppm && /usr/bin/convert photo.png "
            "-colorspace gray pgm:grey.pgm && /usr/bin/convert -size 640x480 xc:'#808080' "
            "photo.png -geometry +8+8 -composite ppm:plain.ppm";
        if (std::system(line.c_str()) != 0)
            throw std::runtime_error("could not draw the pictures");
    }
};

TEST(JpegEntropy, EveryCodingOfTheEncoderIsReadToItsLastCode) {
    Pictures pictures;
    // A plain -restart number counts MCU rows, while the B suffix counts MCUs, so "3B" puts
    // markers far closer together. Fourteen option sets over three pictures make 42 files.
    const char* const options[] = {
        "",
        "-optimize",
        "-optimize -restart 1",
        "-restart 3B",
        "-sample 1x1 -optimize",
        "-sample 2x1 -optimize -restart 2",
        "-progressive",
        "-progressive -restart 1",
        "-progressive -sample 1x1",
        "-arithmetic",
        "-arithmetic -restart 1",
        "-arithmetic -progressive",
        "-quality 100 -optimize",
        "-quality 5 -optimize",
    };
    for (const char* picture : {"photo.ppm", "grey.pgm", "plain.ppm"})
        for (const char* option : options) {
            SCOPED_TRACE(std::string(picture) + " " + option);
            EXPECT_TRUE(sound(cjpeg(pictures.dir.path(), picture, option)));
        }
    // The plain picture's data holds long runs of zero bytes, all of them codes.
    const Bytes plain = cjpeg(pictures.dir.path(), "plain.ppm", "-optimize");
    // Guards the premise of the next check: without a run of at least 64 zero bytes (512 bits),
    // passing would say nothing about long zero runs.
    EXPECT_GE(longestZeroRun(plain), 64u);
    EXPECT_TRUE(sound(plain));
}

// damage edits the file in place. The ends it receives were measured before the edit, so they no
// longer fit once an insert or erase has shifted the bytes.
struct Case {
    const char* name;
    const char* options;
    std::function<void(Bytes&, const std::vector<JpegDataEnd>&)> damage;
};

// Clears the count bytes that end just before at: 100 and 3 clear 97 to 99. The marker at at and
// the file's length stay as they are. count must not exceed at, since the unsigned difference
// would wrap.
void zeroBefore(Bytes& b, std::size_t at, std::size_t count) {
    std::fill(b.begin() + std::ptrdiff_t(at - count), b.begin() + std::ptrdiff_t(at), 0);
}

const JpegDataEnd& firstRestart(const std::vector<JpegDataEnd>& ends) {
    // Needs at least one restart in ends, because the result of find_if is dereferenced unchecked;
    // use it only with options that contain -restart.
    return *std::find_if(ends.begin(), ends.end(),
                         [](const JpegDataEnd& e) { return e.restart(); });
}

TEST(JpegEntropy, DataThatZerosReplacedAndBytesBeforeMarkersAreFound) {
    Pictures pictures;
    const Case cases[] = {
        // Sixteen 1-bits: libjpeg's tables never give the code of all ones.
        {"a code the table does not hold", "-optimize",
         [](Bytes& b, const std::vector<JpegDataEnd>&) {
             // In scan data a 0xFF byte is followed by a stuffed 0x00 that carries no bits, so
             // these four bytes yield the sixteen 1-bits.
             const std::uint8_t ones[] = {0xFF, 0x00, 0xFF, 0x00};
             b.insert(b.begin() + std::ptrdiff_t(jpegScanData(b)), std::begin(ones),
                      std::end(ones));
         }},
        {"the last 10 % of the data zero-filled to the end marker", "-optimize",
         [](Bytes& b, const std::vector<JpegDataEnd>& ends) {
             const std::size_t start = jpegScanData(b);
             // Integer division rounds down: 10,005 bytes of data lose their last 1,000.
             zeroBefore(b, ends.back().offset, (ends.back().offset - start) / 10);
         }},
        {"the end of the scan overwritten with zeros", "",
         [](Bytes& b, const std::vector<JpegDataEnd>& ends) {
             zeroBefore(b, ends.back().offset, 3);
         }},
        {"one zero byte before the end marker", "-optimize",
         [](Bytes& b, const std::vector<JpegDataEnd>& ends) {
             b.insert(b.begin() + std::ptrdiff_t(ends.back().offset), 0);
         }},
        {"zeros before a restart marker", "-restart 1",
         [](Bytes& b, const std::vector<JpegDataEnd>& ends) {
             zeroBefore(b, firstRestart(ends).offset, 2);
         }},
        {"a zero byte before a restart marker", "-restart 1",
         [](Bytes& b, const std::vector<JpegDataEnd>& ends) {
             b.insert(b.begin() + std::ptrdiff_t(firstRestart(ends).offset), 0);
         }},
        {"a restart marker out of sequence", "-restart 1",
         [](Bytes& b, const std::vector<JpegDataEnd>& ends) {
             // The offset is that of the marker's 0xFF, so the byte after it selects the marker.
             // Restarts count from 0xD0 to 0xD7, which makes 0xD5 a valid marker in the wrong
             // place.
             b[firstRestart(ends).offset + 1] = 0xD5;
         }},
        {"a restart marker missing", "-restart 1",
         [](Bytes& b, const std::vector<JpegDataEnd>& ends) {
             // The offset is taken before the erase, which removes both marker bytes and joins the
             // two intervals.
             const std::size_t at = firstRestart(ends).offset;
             b.erase(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at + 2));
         }},
        {"zeros at the end of a first AC scan before the next scan", "-progressive",
         [](Bytes& b, const std::vector<JpegDataEnd>& ends) { zeroBefore(b, ends[1].offset, 3); }},
        {"zeros at the end of a refining scan before the next scan", "-progressive",
         [](Bytes& b, const std::vector<JpegDataEnd>& ends) {
             // The last end but one belongs to a scan that another scan follows, so the zeros
             // stand before that scan's segments and not before the end marker.
             zeroBefore(b, ends[ends.size() - 2].offset, 3);
         }},
        {"junk before the end marker", "-progressive",
         [](Bytes& b, const std::vector<JpegDataEnd>& ends) {
             b.insert(b.begin() + std::ptrdiff_t(ends.back().offset), {0x12, 0x34});
         }},
        {"the padding after the last code made zeros", "",
         [](Bytes& b, const std::vector<JpegDataEnd>& ends) { b[ends.back().offset - 1] &= 0x80; }},
        {"arithmetic-coded data zero-filled to the end marker", "-arithmetic",
         [](Bytes& b, const std::vector<JpegDataEnd>& ends) {
             zeroBefore(b, ends.back().offset, 20);
         }},
        {"arithmetic-coded data with a zero before a restart marker", "-arithmetic -restart 1",
         [](Bytes& b, const std::vector<JpegDataEnd>& ends) {
             // An arithmetic encoder drops trailing zero bytes, since the decoder supplies zeros
             // itself on reaching a marker; a zero left here is therefore not the encoder's.
             b.insert(b.begin() + std::ptrdiff_t(firstRestart(ends).offset), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes clean = cjpeg(pictures.dir.path(), "photo.ppm", c.options);
        // The undamaged file must pass first, or the failure expected below could have another
        // cause than the damage.
        ASSERT_TRUE(sound(clean));
        Bytes damaged = clean;
        c.damage(damaged, jpegDataEnds(clean));
        // Zeros written over bytes that were already zero would change nothing, and the last check
        // would then blame the walk for accepting an intact file.
        ASSERT_NE(damaged, clean);
        EXPECT_FALSE(sound(damaged));
    }
}

} // namespace
} // namespace brimly::test
