// SPDX-License-Identifier: GPL-3.0-or-later
// The source gate's header reading: the same bytes read as a file (how sources are opened)
// and as a buffer (how finished copies are verified) must give the same facts.
#include <cstdio>

#include "codec.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    brimly::fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brimly;
    static fuzz::InputFile file;
    const auto source = codec::openFile(file.write(data, size));
    const auto buffered = codec::probeBuffer(data, size);
    if (source.has_value() != buffered.has_value())
        fuzz::fault("file and buffer readers disagree on whether the header is readable");
    if (source) {
        const codec::Header& a = source->header();
        const codec::Header& b = *buffered;
        if (a.type != b.type || a.width != b.width || a.height != b.height ||
            a.frames != b.frames || a.orientation != b.orientation)
            fuzz::fault("file and buffer readers disagree on the header");
        if (a.type == codec::Container::Unknown || a.frames < 1)
            fuzz::fault("an accepted header without a type or frames");
    }
    return 0;
}
