// SPDX-License-Identifier: GPL-3.0-or-later
// libheif parses the container, finds the tiles and hands each tile's NAL units to a decoder
// plugin. A plugin of our own, registered on this one context only, passes those units to
// libde265 and keeps every warning libde265 gives; any warning about the stream is damage.
// The loop filters are left out: they smooth the pixels after decoding and say nothing about
// the data.
#include "heif_check.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <libde265/de265.h>
#include <libheif/heif.h>
#include <libheif/heif_plugin.h>

namespace brimly::codec {

namespace {

constexpr heif_error ok{heif_error_Ok, heif_suberror_Unspecified, "Success"};
constexpr heif_error damaged{heif_error_Decoder_plugin_error, heif_suberror_Unspecified,
                             "The HEVC data is damaged"};

struct Decoder {
    de265_decoder_context* context = nullptr;
    bool damaged = false;
};

// Warnings that are about the decoder, not the data.
bool harmless(de265_error warning) {
    switch (warning) {
    case DE265_WARNING_NO_WPP_CANNOT_USE_MULTITHREADING:
    case DE265_WARNING_NUMBER_OF_THREADS_LIMITED_TO_MAXIMUM:
    case DE265_WARNING_SPS_MISSING_CANNOT_DECODE_SEI: // SEI messages carry no pixels
        return true;
    default:
        return false;
    }
}

void collectWarnings(Decoder& decoder) {
    for (de265_error warning; (warning = de265_get_warning(decoder.context)) != DE265_OK;)
        if (!harmless(warning))
            decoder.damaged = true;
}

const char* pluginName() {
    return "Brimly HEVC check (libde265)";
}

int supports(heif_compression_format format) {
    return format == heif_compression_HEVC ? 1000 : 0; // above every built-in decoder
}

heif_error newDecoder(void** out) {
    auto* decoder = new Decoder;
    decoder->context = de265_new_decoder();
    if (decoder->context == nullptr) {
        delete decoder;
        return {heif_error_Memory_allocation_error, heif_suberror_Unspecified, "No HEVC decoder"};
    }
    de265_set_parameter_bool(decoder->context, DE265_DECODER_PARAM_DISABLE_DEBLOCKING, 1);
    de265_set_parameter_bool(decoder->context, DE265_DECODER_PARAM_DISABLE_SAO, 1);
    *out = decoder;
    return ok;
}

void freeDecoder(void* raw) {
    auto* decoder = static_cast<Decoder*>(raw);
    de265_free_decoder(decoder->context);
    delete decoder;
}

// libheif passes the parameter sets and then the image's data, each NAL unit after its
// four-byte length.
heif_error pushData(void* raw, const void* data, std::size_t size) {
    auto* decoder = static_cast<Decoder*>(raw);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::size_t at = 0;
    while (at < size) {
        if (size - at < 4)
            return damaged;
        const std::uint32_t length =
            std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 |
            std::uint32_t(bytes[at + 2]) << 8 | std::uint32_t(bytes[at + 3]);
        at += 4;
        if (length > size - at)
            return damaged;
        if (de265_push_NAL(decoder->context, bytes + at, int(length), 0, nullptr) != DE265_OK)
            return damaged;
        at += length;
    }
    return ok;
}

// Copies the picture into a heif_image of the same layout: libheif puts tiles together and
// checks their sizes. Only planar 8- to 16-bit layouts come out of libde265.
heif_error imageOf(const de265_image* picture, heif_image** out) {
    const de265_chroma chroma = de265_get_chroma_format(picture);
    const bool mono = chroma == de265_chroma_mono;
    heif_error error = heif_image_create(
        de265_get_image_width(picture, 0), de265_get_image_height(picture, 0),
        mono ? heif_colorspace_monochrome : heif_colorspace_YCbCr, heif_chroma(chroma), out);
    if (error.code != heif_error_Ok)
        return error;
    const heif_channel channels[3] = {heif_channel_Y, heif_channel_Cb, heif_channel_Cr};
    for (int c = 0; c < (mono ? 1 : 3); ++c) {
        const int width = de265_get_image_width(picture, c);
        const int height = de265_get_image_height(picture, c);
        const int bits = de265_get_bits_per_pixel(picture, c);
        error = heif_image_add_plane(*out, channels[c], width, height, bits);
        if (error.code != heif_error_Ok) {
            heif_image_release(*out);
            *out = nullptr;
            return error;
        }
        int sourceStride = 0;
        int targetStride = 0;
        const std::uint8_t* source = de265_get_image_plane(picture, c, &sourceStride);
        std::uint8_t* target = heif_image_get_plane(*out, channels[c], &targetStride);
        const std::size_t rowBytes = std::size_t(width) * std::size_t((bits + 7) / 8);
        for (int y = 0; y < height; ++y)
            std::memcpy(target + std::ptrdiff_t(y) * targetStride,
                        source + std::ptrdiff_t(y) * sourceStride, rowBytes);
    }
    return ok;
}

heif_error decodeImage(void* raw, heif_image** out) {
    auto* decoder = static_cast<Decoder*>(raw);
    *out = nullptr;
    if (de265_flush_data(decoder->context) != DE265_OK)
        return damaged;
    int more = 1;
    while (more != 0) {
        more = 0;
        const de265_error error = de265_decode(decoder->context, &more);
        collectWarnings(*decoder);
        if (error != DE265_OK && error != DE265_ERROR_WAITING_FOR_INPUT_DATA)
            return damaged;
        if (decoder->damaged)
            return damaged;
        if (const de265_image* picture = de265_get_next_picture(decoder->context)) {
            const heif_error made = imageOf(picture, out);
            de265_release_next_picture(decoder->context);
            return made;
        }
    }
    return damaged; // the data held no picture
}

void setStrictDecoding(void*, int) {} // strict always

const heif_decoder_plugin checkingDecoder{
    3,
    &pluginName,
    nullptr,
    nullptr,
    &supports,
    &newDecoder,
    &freeDecoder,
    &pushData,
    &decodeImage,
    &setStrictDecoding,
    "brimly-check",
};

bool readWhole(int fd, std::vector<std::uint8_t>& bytes) {
    struct stat status {};
    if (::fstat(fd, &status) != 0 || status.st_size <= 0)
        return false;
    bytes.resize(std::size_t(status.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done, off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

} // namespace

bool heifDataComplete(int fd, int sideLimit, const std::stop_token& stop) {
    std::vector<std::uint8_t> bytes;
    if (stop.stop_requested() || !readWhole(fd, bytes))
        return false;
    heif_context* context = heif_context_alloc();
    if (context == nullptr)
        return false;
    // Registered on this context only: every other reader of HEIF keeps libheif's decoders.
    // libheif decodes a grid's tiles on threads of its own and gives a plugin no way back to
    // its caller, so a stop is seen before and after the decode, not inside it.
    heif_context_set_maximum_image_size_limit(context, sideLimit);
    bool complete =
        heif_register_decoder(context, &checkingDecoder).code == heif_error_Ok &&
        heif_context_read_from_memory_without_copy(context, bytes.data(), bytes.size(), nullptr)
                .code == heif_error_Ok;
    heif_image_handle* handle = nullptr;
    complete =
        complete && heif_context_get_primary_image_handle(context, &handle).code == heif_error_Ok;
    if (complete) {
        heif_decoding_options* options = heif_decoding_options_alloc();
        options->ignore_transformations = 1;
        options->strict_decoding = 1;
        heif_image* image = nullptr;
        complete = heif_decode_image(handle, &image, heif_colorspace_undefined,
                                     heif_chroma_undefined, options)
                           .code == heif_error_Ok &&
                   heif_image_get_decoding_warnings(image, 0, nullptr, 0) == 0 &&
                   !stop.stop_requested();
        heif_image_release(image);
        heif_decoding_options_free(options);
    }
    heif_image_handle_release(handle);
    heif_context_free(context);
    return complete;
}

} // namespace brimly::codec
