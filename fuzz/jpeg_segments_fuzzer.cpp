// SPDX-License-Identifier: GPL-3.0-or-later
// The segment walk of kept JPEG copies on hostile bytes. It may refuse anything, but what it
// keeps must pass the copies' own check, be kept again unchanged, and be no larger than the
// input and a JFIF header; the marker count must be the same read from a file as from memory.
#include <fcntl.h>
#include <unistd.h>

#include "containers.h"
#include "fuzz_input.h"
#include "jpeg_keep.h"
#include "jpeg_segments.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brimly;
    static fuzz::InputFile file;
    const int fd = ::open(file.write(data, size).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        fuzz::fault("the input file could not be opened");
    const int counted = codec::jpegSegmentCount(codec::Bytes(data, size));
    const int countedFromFile = codec::jpegSegmentCount(codec::Bytes(fd));
    ::close(fd);
    if (counted != countedFromFile)
        fuzz::fault("the marker count differs between memory and a file");
    if (counted > codec::jpegSegmentLimit + 1)
        fuzz::fault("the marker count went past its bound");

    const bool clean = codec::jpegCarriesNoMetadata(data, size);
    const int pixelsPerInch = (fuzz::hash(data, size) & 3) == 0 ? 300 : 0;
    const auto kept = codec::jpegEssentials(data, size, pixelsPerInch);
    if (!kept)
        return 0;
    const std::vector<std::uint8_t>& copy = kept->data;
    if (copy.size() > size + codec::jfifSegmentSize)
        fuzz::fault("the kept copy is larger than its source and a JFIF header");
    if (!codec::jpegCarriesNoMetadata(copy.data(), copy.size()))
        fuzz::fault("the kept copy fails the copies' check");
    if (pixelsPerInch == 0) {
        const auto again = codec::jpegEssentials(copy.data(), copy.size());
        if (!again || again->data != copy)
            fuzz::fault("the kept copy is not kept again unchanged");
        if (clean && copy.size() > size)
            fuzz::fault("a file that passes the check grew when kept");
    }
    return 0;
}
