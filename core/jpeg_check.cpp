// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes a JPEG with libjpeg and classifies every warning on the way by its code, while the
// entropy walk (see jpeg_entropy.h) reads the same file beside it for what libjpeg does not warn
// about: a scan whose last code comes before its end, codes its tables do not hold, data cut
// short and filled with zeros. It also watches for arithmetic-coded data cut off by the end of
// the file, and progressive files cut off between two scans.
#include "jpeg_check.h"
#include "containers.h"
#include "jpeg_entropy.h"

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <future>
#include <string_view>

#include <sys/types.h>
#include <unistd.h>

#include <jerror.h>
#include <jpeglib.h>

namespace brimly::codec {

struct JpegReader::State {
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr error{};
    jpeg_source_mgr source{};
    jpeg_progress_mgr progress{};
    std::jmp_buf failed{};
    bool created = false;
    bool damaged = false;
    bool finished = false;
    bool endOfFile = false; ///< the file ended without an end marker
    bool invert = false;
    const std::atomic<bool>* stop = nullptr;
    /// Ends the entropy walk early once its verdict is not wanted.
    std::atomic<bool> entropyNotWanted{false};
    /// The entropy walk's verdict (its thread, if it has one, is waited for when this goes).
    std::future<bool> entropySound;
    int fd = -1;
    off_t offset = 0; ///< of the end of what `buffer` holds
    std::vector<JOCTET> buffer = std::vector<JOCTET>(64 * 1024);
    std::size_t held = 0;   ///< bytes in `buffer`
    std::size_t served = 0; ///< of them, handed to the decoder

    ~State() {
        entropyNotWanted.store(true);
        if (created)
            jpeg_destroy_decompress(&cinfo);
    }
};

namespace {

using State = JpegReader::State;

State& stateOf(j_common_ptr cinfo) {
    return *static_cast<State*>(cinfo->client_data);
}
State& stateOf(j_decompress_ptr cinfo) {
    return stateOf(reinterpret_cast<j_common_ptr>(cinfo));
}

[[noreturn]] void damaged(State& s) {
    s.damaged = true;
    std::longjmp(s.failed, 1);
}

[[noreturn]] void onError(j_common_ptr cinfo) {
    damaged(stateOf(cinfo));
}

// The warning of a JFIF segment of a later version, told by its text too: the library loaded
// may number its messages otherwise than the headers built against.
bool laterJfif(const jpeg_error_mgr& error) {
    constexpr std::string_view text = "Warning: unknown JFIF revision";
    const int code = error.msg_code;
    return code == JWRN_JFIF_MAJOR && code <= error.last_jpeg_message &&
           error.jpeg_message_table[code] != nullptr &&
           std::string_view(error.jpeg_message_table[code]).starts_with(text);
}

// Warnings end the decode, except for a JFIF version from the future (the segment is only
// informative). Stray bytes before a marker are damage whatever their value: the data the
// decoder did not need, or what is left of a cut table. Trace messages (level ≥ 0) are ignored.
void onMessage(j_common_ptr cinfo, int level) {
    if (level >= 0 || laterJfif(*cinfo->err))
        return;
    damaged(stateOf(cinfo));
}

void onOutput(j_common_ptr) {}

// Called before every row read and every step of reading a progressive file's scans, which
// a stop ends too.
void onProgress(j_common_ptr cinfo) {
    if (!cinfo->is_decompressor)
        return;
    if (const std::atomic<bool>* stop = stateOf(cinfo).stop; stop != nullptr && stop->load())
        damaged(stateOf(cinfo)); // no further row is decoded
}

void initSource(j_decompress_ptr) {}

// At the end of the file the stream goes on with an end marker: the decoder itself then warns
// if a Huffman-coded scan still needed data ("premature end of data segment").
boolean fillInput(j_decompress_ptr cinfo) {
    static const JOCTET endMarker[2] = {0xFF, JPEG_EOI};
    State& s = stateOf(cinfo);
    if (s.served == s.held) {
        ssize_t n = 0;
        do {
            n = ::pread(s.fd, s.buffer.data(), s.buffer.size(), s.offset);
        } while (n < 0 && errno == EINTR);
        if (n < 0)
            damaged(s);
        s.held = std::size_t(n);
        s.served = 0;
        s.offset += n;
    }
    if (s.served < s.held) {
        s.source.next_input_byte = s.buffer.data() + s.served;
        s.source.bytes_in_buffer = s.held - s.served;
        s.served = s.held;
        return TRUE;
    }
    s.endOfFile = true;
    // libjpeg's arithmetic decoder takes the end of a scan's data for zeros without a warning:
    // the end of the file inside such a scan is data missing. (A complete file may leave out
    // its final zero bytes, which can code many rows of a plain area, but it then has its end
    // marker.)
    if (cinfo->arith_code && cinfo->comps_in_scan > 0 &&
        cinfo->input_iMCU_row < cinfo->total_iMCU_rows)
        damaged(s);
    s.source.next_input_byte = endMarker;
    s.source.bytes_in_buffer = sizeof endMarker;
    return TRUE;
}

void skipInput(j_decompress_ptr cinfo, long count) {
    State& s = stateOf(cinfo);
    while (count > 0) {
        if (s.source.bytes_in_buffer == 0)
            fillInput(cinfo);
        const std::size_t step =
            std::min<std::size_t>(std::size_t(count), s.source.bytes_in_buffer);
        s.source.next_input_byte += step;
        s.source.bytes_in_buffer -= step;
        count -= long(step);
    }
}

void termSource(j_decompress_ptr) {}

// A file that ended without its end marker lost nothing only if its scans were complete: a
// progressive image must have every coefficient of every component refined to the last bit, and
// a sequential image in several scans cannot tell, so it counts as cut off. Arithmetic-coded
// data cannot tell either: its decoder reads zeros once it meets a marker inside a scan, which
// a complete file ends with, so the scan may have been cut short by a marker that is only
// damage (one whose segment then runs past the end of the file, say).
bool completeAtEndOfFile(j_decompress_ptr cinfo) {
    if (cinfo->arith_code)
        return false;
    if (!jpeg_has_multiple_scans(cinfo))
        return true;
    if (!cinfo->progressive_mode || cinfo->coef_bits == nullptr)
        return false;
    for (int c = 0; c < cinfo->num_components; ++c)
        for (int k = 0; k < DCTSIZE2; ++k)
            if (cinfo->coef_bits[c][k] != 0)
                return false;
    return true;
}

// The ICC profile from its APP2 segments ("ICC_PROFILE\0", sequence number, count), in order of
// their numbers; none when a number is missing.
std::vector<std::uint8_t> iccProfile(j_decompress_ptr cinfo) {
    constexpr std::size_t sections = 256;
    std::vector<const jpeg_marker_struct*> parts(sections, nullptr);
    for (jpeg_saved_marker_ptr m = cinfo->marker_list; m != nullptr; m = m->next) {
        if (m->marker != JPEG_APP0 + 2 || m->data_length <= 14 ||
            std::string_view(reinterpret_cast<const char*>(m->data), 12) !=
                std::string_view("ICC_PROFILE\0", 12))
            continue;
        const int number = m->data[12];
        if (number >= 1 && parts[std::size_t(number - 1)] == nullptr)
            parts[std::size_t(number - 1)] = m;
    }
    std::vector<std::uint8_t> profile;
    for (const jpeg_marker_struct* part : parts) {
        if (part == nullptr)
            break;
        profile.insert(profile.end(), part->data + 14, part->data + part->data_length);
    }
    return profile;
}

} // namespace

JpegReader::JpegReader(std::unique_ptr<State> state) : state_(std::move(state)) {}

JpegReader::~JpegReader() = default;

int JpegReader::width() const {
    return int(state_->cinfo.output_width);
}
int JpegReader::height() const {
    return int(state_->cinfo.output_height);
}
int JpegReader::bands() const {
    return state_->cinfo.output_components;
}

std::unique_ptr<JpegReader> JpegReader::open(int fd, int shrink, const std::atomic<bool>* stop) {
    auto state = std::make_unique<State>();
    State& s = *state;
    s.fd = fd;
    s.stop = stop;
    jpeg_decompress_struct& cinfo = s.cinfo;
    cinfo.err = jpeg_std_error(&s.error);
    s.error.error_exit = &onError;
    s.error.emit_message = &onMessage;
    s.error.output_message = &onOutput;
    cinfo.client_data = &s;
    // Set before any libjpeg call that may fail: a failure jumps back here.
    if (setjmp(s.failed))
        return nullptr;
    jpeg_create_decompress(&cinfo);
    s.created = true;
    s.source.init_source = &initSource;
    s.source.fill_input_buffer = &fillInput;
    s.source.skip_input_data = &skipInput;
    s.source.resync_to_restart = &jpeg_resync_to_restart;
    s.source.term_source = &termSource;
    cinfo.src = &s.source;
    s.progress.progress_monitor = &onProgress;
    cinfo.progress = &s.progress;
    jpeg_save_markers(&cinfo, JPEG_APP0 + 2, 0xFFFF);
    // The walk reads the file beside the decode, on a thread of its own (or, should no thread be
    // had, when its verdict is asked for).
    s.entropySound = std::async(
        std::launch::async | std::launch::deferred,
        [fd, notWanted = &s.entropyNotWanted] { return jpegEntropySound(Bytes(fd), notWanted); });
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK)
        return nullptr;
    cinfo.scale_num = 1;
    cinfo.scale_denom = unsigned(shrink);
    switch (cinfo.out_color_space) {
    case JCS_GRAYSCALE:
    case JCS_CMYK:
        break;
    default:
        cinfo.out_color_space = JCS_RGB;
        break;
    }
    s.invert = cinfo.out_color_space == JCS_CMYK && cinfo.saw_Adobe_marker;
    // A progressive file is read whole here, scan by scan.
    jpeg_start_decompress(&cinfo);
    if (s.endOfFile && !completeAtEndOfFile(&cinfo))
        return nullptr;
    std::unique_ptr<JpegReader> reader(new JpegReader(std::move(state)));
    reader->profile_ = iccProfile(&reader->state_->cinfo);
    return reader;
}

bool JpegReader::readRow(std::uint8_t* row) {
    State& s = *state_;
    if (s.damaged || s.finished)
        return false;
    jpeg_decompress_struct& cinfo = s.cinfo;
    if (setjmp(s.failed))
        return false;
    JSAMPROW rows[1] = {row};
    if (jpeg_read_scanlines(&cinfo, rows, 1) != 1)
        damaged(s);
    if (s.invert)
        for (std::size_t x = 0, n = std::size_t(cinfo.output_width) * 4; x < n; ++x)
            row[x] = JSAMPLE(255 - row[x]);
    if (cinfo.output_scanline == cinfo.output_height) {
        // The rest of the file up to the end marker: later scans and stray bytes count too.
        // (A file in several scans was read whole, and judged, when it was opened.)
        const bool arithmetic = cinfo.arith_code;
        jpeg_finish_decompress(&cinfo);
        // (That is the end of the file for a file in one scan: see completeAtEndOfFile.)
        if (s.endOfFile && arithmetic)
            damaged(s);
        // Every scan accounted for to its last code, its padding the encoder's.
        if (!s.entropySound.get())
            damaged(s);
        s.finished = true;
    }
    return true;
}

} // namespace brimly::codec
