// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes a JPEG at an eighth of its size (the DC coefficients only, so the cost is mostly the
// entropy decoding) and classifies every warning libjpeg gives on the way by its code.
#include "jpeg_check.h"

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

#include <jerror.h>
#include <jpeglib.h>

namespace brimly::codec {

namespace {

struct Checker {
    jpeg_error_mgr error{};
    jpeg_source_mgr source{};
    std::jmp_buf failed{};
    int fd = -1;
    off_t offset = 0;
    std::vector<JOCTET> buffer = std::vector<JOCTET>(64 * 1024);
    bool invented = false;
};

Checker& checkerOf(j_common_ptr cinfo) {
    return *static_cast<Checker*>(cinfo->client_data);
}

[[noreturn]] void onError(j_common_ptr cinfo) {
    std::longjmp(checkerOf(cinfo).failed, 1);
}

// Warnings about data the decoder had to make up end the check at once; the harmless ones are
// passed over. Trace messages (level ≥ 0) are ignored.
void onMessage(j_common_ptr cinfo, int level) {
    if (level >= 0)
        return;
    switch (cinfo->err->msg_code) {
    case JWRN_EXTRANEOUS_DATA: // bytes between segments or after a scan's data, skipped
    case JWRN_JFIF_MAJOR:      // a JFIF version from the future: the segment is informative
    case JWRN_ADOBE_XFORM:     // an unknown Adobe transform code; the default is used
    case JWRN_BOGUS_ICC:       // a broken profile segment: profiles are read elsewhere
        return;
    default:
        checkerOf(cinfo).invented = true;
        std::longjmp(checkerOf(cinfo).failed, 1);
    }
}

void onOutput(j_common_ptr) {}

void initSource(j_decompress_ptr) {}

// At the end of the file the stream ends with an end marker, without a warning: the decoder
// itself then warns if a scan still needed data ("premature end of data segment").
boolean fillInput(j_decompress_ptr cinfo) {
    static const JOCTET endMarker[2] = {0xFF, JPEG_EOI};
    Checker& c = checkerOf(reinterpret_cast<j_common_ptr>(cinfo));
    ssize_t n = 0;
    do {
        n = ::pread(c.fd, c.buffer.data(), c.buffer.size(), c.offset);
    } while (n < 0 && errno == EINTR);
    if (n > 0) {
        c.offset += n;
        c.source.next_input_byte = c.buffer.data();
        c.source.bytes_in_buffer = std::size_t(n);
    } else {
        c.source.next_input_byte = endMarker;
        c.source.bytes_in_buffer = sizeof endMarker;
    }
    return TRUE;
}

void skipInput(j_decompress_ptr cinfo, long count) {
    Checker& c = checkerOf(reinterpret_cast<j_common_ptr>(cinfo));
    while (count > 0) {
        if (c.source.bytes_in_buffer == 0)
            fillInput(cinfo);
        const std::size_t step =
            std::min<std::size_t>(std::size_t(count), c.source.bytes_in_buffer);
        c.source.next_input_byte += step;
        c.source.bytes_in_buffer -= step;
        count -= long(step);
    }
}

void termSource(j_decompress_ptr) {}

} // namespace

bool jpegScansComplete(int fd) {
    Checker checker;
    checker.fd = fd;
    jpeg_decompress_struct cinfo{};
    cinfo.err = jpeg_std_error(&checker.error);
    checker.error.error_exit = &onError;
    checker.error.emit_message = &onMessage;
    checker.error.output_message = &onOutput;
    cinfo.client_data = &checker;
    std::vector<JSAMPLE> row; // declared before the jump target, so that nothing is skipped
    // Set before any libjpeg call that may fail: a failure jumps back here.
    if (setjmp(checker.failed)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    checker.source.init_source = &initSource;
    checker.source.fill_input_buffer = &fillInput;
    checker.source.skip_input_data = &skipInput;
    checker.source.resync_to_restart = &jpeg_resync_to_restart;
    checker.source.term_source = &termSource;
    cinfo.src = &checker.source;

    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.scale_num = 1;
    cinfo.scale_denom = 8;
    cinfo.dct_method = JDCT_IFAST;
    cinfo.do_fancy_upsampling = FALSE;
    cinfo.do_block_smoothing = FALSE;
    jpeg_start_decompress(&cinfo);
    row.resize(std::size_t(cinfo.output_width) * std::size_t(cinfo.output_components));
    JSAMPROW rows[1] = {row.data()};
    while (cinfo.output_scanline < cinfo.output_height)
        jpeg_read_scanlines(&cinfo, rows, 1);
    // The rest of the file up to the end marker: scans after the last row's data still count.
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return !checker.invented;
}

} // namespace brimly::codec
