// SPDX-License-Identifier: GPL-3.0-or-later
// An independent read of a HEIF's HEVC data: libheif's own HEVC decoder (libde265) hides
// damaged slices behind made-up pixels and reports nothing, so this read asks libde265 itself.
#pragma once

#include <stop_token>

namespace brimly::codec {

/// True when the primary image of the HEIF open on `fd` — every tile of it, and its alpha —
/// decodes without the HEVC decoder reporting damage (a slice that ends early or runs on, a
/// broken header, a missing picture). False for any error, for any damage, and when `stop` is
/// requested before the read is done. No canvas (a grid's included) may reach `sideLimit` pixels
/// a side. Reads the file with pread, so the descriptor's offset is left alone.
bool heifDataComplete(int fd, int sideLimit, const std::stop_token& stop);

} // namespace brimly::codec
