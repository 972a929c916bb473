// SPDX-License-Identifier: GPL-3.0-or-later
// An independent read of a JPEG's entropy-coded data, for files the main decoder warned about.
#pragma once

namespace brimly::codec {

/// True when every scan of the JPEG open on `fd` decodes without the decoder inventing data:
/// no lost sync, no premature end of a scan's data, no bad Huffman code, no scan missing. The
/// harmless anomalies that viewers accept pass: extraneous bytes before a marker, a missing end
/// marker after complete scans, and anything after the end marker. Fatal errors do not pass.
/// Reads the file from its start with pread, so the descriptor's offset is left alone.
bool jpegScansComplete(int fd);

} // namespace brimly::codec
