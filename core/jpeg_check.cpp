// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes a JPEG with libjpeg and classifies every warning on the way by its code, watching
// what libjpeg does not warn about: a Huffman-coded scan whose last code comes bytes before its
// end, arithmetic-coded data cut off by the end of the file, and progressive files cut off
// between two scans.
#include "jpeg_check.h"
#include "containers.h"

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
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
    int checkedScan = 0; ///< the last scan whose end was checked
    /// The bits after that scan's last code are padding: ones, then nothing but zeros.
    bool paddedWithOnes = true;
    const std::atomic<bool>* stop = nullptr;
    int fd = -1;
    off_t offset = 0; ///< of the end of what `buffer` holds
    std::vector<JOCTET> buffer = std::vector<JOCTET>(64 * 1024);
    std::size_t held = 0;   ///< bytes in `buffer`
    std::size_t served = 0; ///< of them, handed to the decoder

    ~State() {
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

// Where the decoder is in the file: the offset of the next byte it will read.
off_t position(const State& s) {
    return s.offset - off_t(s.held - s.served) - off_t(s.source.bytes_in_buffer);
}

// The stray bytes of an "extraneous data" warning are the `count` bytes before the decoder's
// position, less any 0xFF fill bytes (which are legal before a marker and not counted). They
// are padding when every one is zero; anything else is taken as a scan's data that the decoder
// never used because it had lost its way.
bool strayBytesArePadding(const State& s, long count) {
    if (count <= 0 || count > 64 * 1024)
        return false;
    const off_t end = position(s);
    const std::size_t window = std::size_t(count) + 16;
    if (end < off_t(count))
        return false;
    const off_t start = std::max<off_t>(0, end - off_t(window));
    std::vector<JOCTET> bytes(std::size_t(end - start));
    if (Bytes(s.fd).read(std::uint64_t(start), bytes.data(), bytes.size()) != bytes.size())
        return false;
    std::size_t last = bytes.size();
    while (last > 0 && bytes[last - 1] == 0xFF)
        --last;
    if (last < std::size_t(count))
        return false;
    return std::all_of(bytes.begin() + std::ptrdiff_t(last - std::size_t(count)),
                       bytes.begin() + std::ptrdiff_t(last), [](JOCTET b) { return b == 0; });
}

// Warnings end the decode unless they are proven harmless. Trace messages (level ≥ 0) are
// ignored.
void onMessage(j_common_ptr cinfo, int level) {
    if (level >= 0)
        return;
    State& s = stateOf(cinfo);
    switch (cinfo->err->msg_code) {
    case JWRN_JFIF_MAJOR: // a JFIF version from the future: the segment is informative
        return;
    case JWRN_EXTRANEOUS_DATA:
        if (strayBytesArePadding(s, cinfo->err->msg_parm.i[0]))
            return;
        damaged(s);
    default:
        damaged(s);
    }
}

void onOutput(j_common_ptr) {}

// What libjpeg-turbo 2.x keeps at the start of its Huffman decoders (sequential and progressive
// alike): the public part, then the bits fetched from the data and not yet used.
struct HuffmanBits {
    void (*startPass)(j_decompress_ptr);
    boolean (*decodeMcu)(j_decompress_ptr, JBLOCKROW*);
    boolean insufficientData;
    std::size_t buffer;
    int bitsLeft;
};
#if defined(LIBJPEG_TURBO_VERSION_NUMBER) && LIBJPEG_TURBO_VERSION_NUMBER >= 2000000 &&            \
    LIBJPEG_TURBO_VERSION_NUMBER < 3000000
constexpr bool huffmanBitsKnown = true;
#else
constexpr bool huffmanBitsKnown = false;
#endif

// A Huffman-coded scan's data ends with its last code and at most seven bits of padding. The
// decoder fetches up to eight bytes ahead and drops what it did not use at the end of the scan
// without a word, so whole bytes left over are looked at here: zero bytes are padding; anything
// else is data the decoder did not need, because it lost its way earlier (or junk). Whether the
// bits after the last code are the encoder's padding is noted for a file that turns out to have
// no end marker.
void checkScanEnd(j_decompress_ptr cinfo) {
    State& s = stateOf(cinfo);
    if (!huffmanBitsKnown || cinfo->arith_code || cinfo->entropy == nullptr ||
        cinfo->total_iMCU_rows == 0 || cinfo->input_iMCU_row < cinfo->total_iMCU_rows ||
        cinfo->input_scan_number == s.checkedScan)
        return;
    s.checkedScan = cinfo->input_scan_number;
    const auto* bits = reinterpret_cast<const HuffmanBits*>(cinfo->entropy);
    if (bits->bitsLeft < 0 || bits->bitsLeft > 64)
        return;
    // The bits left, first bit first: an encoder pads the last byte with ones (fewer than eight),
    // and the decoder adds zeros once it meets a marker or the end of the file.
    const int left = bits->bitsLeft;
    const std::uint64_t rest =
        left == 0 ? 0
                  : std::uint64_t(bits->buffer) &
                        (left >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << left) - 1);
    int ones = 0;
    while (ones < left && (rest >> (left - 1 - ones) & 1) != 0)
        ++ones;
    const int after = left - ones;
    const std::uint64_t tail = after >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << after) - 1;
    s.paddedWithOnes = ones < 8 && (rest & tail) == 0;
    if (left < 8)
        return;
    const int bytes = bits->bitsLeft / 8;
    const std::uint64_t mask =
        bytes >= 8 ? ~std::uint64_t(0) : (std::uint64_t(1) << (8 * bytes)) - 1;
    if ((std::uint64_t(bits->buffer) & mask) != 0)
        damaged(s);
}

// Called before every row read and every step of reading a progressive file's scans, which
// a stop ends too.
void onProgress(j_common_ptr cinfo) {
    if (!cinfo->is_decompressor)
        return;
    if (const std::atomic<bool>* stop = stateOf(cinfo).stop; stop != nullptr && stop->load())
        damaged(stateOf(cinfo)); // no further row is decoded
    checkScanEnd(reinterpret_cast<j_decompress_ptr>(cinfo));
}

void initSource(j_decompress_ptr) {}

// libjpeg-turbo decodes Huffman codes on a fast path whenever at least 512 bytes per block of an
// MCU are at hand, and that path takes a code that does not exist for a zero without a warning.
// So the decoder is handed the data in slices too small for it: every code is then decoded on
// the careful path, which warns ("bad Huffman code"), at much the same speed.
constexpr std::size_t sliceBytes = 256;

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
        const std::size_t step = std::min(sliceBytes, s.held - s.served);
        s.source.next_input_byte = s.buffer.data() + s.served;
        s.source.bytes_in_buffer = step;
        s.served += step;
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
        checkScanEnd(&cinfo);
        // (A file in several scans was read whole, and judged, when it was opened.)
        const bool arithmetic = cinfo.arith_code;
        const bool oneScan = !jpeg_has_multiple_scans(&cinfo);
        jpeg_finish_decompress(&cinfo);
        // (That is the end of the file for a file in one scan: see completeAtEndOfFile.) Without
        // its end marker, a file whose last bytes were damaged can still give every block: then
        // only its padding tells, which a cut-off file keeps as the encoder wrote it.
        if (s.endOfFile && (arithmetic || (oneScan && !s.paddedWithOnes)))
            damaged(s);
        s.finished = true;
    }
    return true;
}

} // namespace brimly::codec
