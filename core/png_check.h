// SPDX-License-Identifier: GPL-3.0-or-later
// An independent read of a PNG's image data. libpng only warns when the zlib stream of the image
// data fails its Adler-32 check, holds more than the image or holds data after its end, and a
// stream that passes its chunks' CRCs can still be damaged: CRCs rewritten after the damage (a
// repair tool, a careless editor) hide it from every chunk check. This read inflates the data on
// its own and holds it to what zlib itself checks and to the size the header gives.
#pragma once

#include "containers.h"

#include <stop_token>
#include <vector>

#include <zlib.h>

namespace brimly::codec {

/// Whether the image data of the PNG in `bytes` (its IDAT chunks, in a row) is one
/// complete zlib stream: every code valid, its Adler-32 right, nothing after its end, and exactly
/// the bytes that the header's size, depth, colour type and interlacing need. False as well when
/// the chunks cannot be walked or a stop is requested.
bool pngDataComplete(const Bytes& bytes, const std::stop_token& stop);

/// Inflates the input `stream` holds into `out`, over and over, until that input is used up, the
/// stream ends or fails, or a stop is requested (a failure, Z_STREAM_ERROR); adds the bytes made
/// to `made`. Z_OK means the stream wants more input.
int inflateHeld(z_stream& stream, std::vector<std::uint8_t>& out, std::uint64_t& made,
                const std::stop_token& stop);

} // namespace brimly::codec
