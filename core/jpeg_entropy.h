// SPDX-License-Identifier: GPL-3.0-or-later
// An independent read of a JPEG's entropy-coded data. libjpeg decodes a scan until it has every
// block and drops what it did not need without a word, and takes a code its tables do not hold,
// or the end of the data, for zeros; this read decodes each scan's Huffman symbols with the
// file's own tables (no coefficients are kept, no pixels made) and finds out whether every
// scan, and every restart interval, ends exactly where its data does.
//
// Internal to the codec layer. Any thread.
#pragma once

#include <atomic>

namespace brimly::codec {

class Bytes;

/// True when every scan of the JPEG in `file`, up to its end marker (or the end of the file
/// after a complete scan), accounts for all of its data:
///
/// - Huffman coding (baseline, extended 8- and 12-bit sequential, progressive with successive
///   approximation; interleaved or not, with or without restart intervals): every block of the
///   scan, or of each restart interval, decodes from codes its tables hold, with no coefficient
///   past the end of its block or band, from the data before the marker that ends it; after its
///   last code come only the encoder's 1-bits to the end of that byte, then the marker (0xFF
///   fill bytes before it are allowed). Any whole byte left over, of any value, is damage, and
///   so are data that end before the last block and a restart marker out of sequence or missing.
/// - Arithmetic coding: the symbols are not decoded here. A decoder takes the data after a
///   marker for zeros, so data cut short and filled with zero bytes decode without a warning;
///   an encoder drops the zero bytes at the end of its data (they change nothing), so an
///   interval whose data ends with a zero byte was filled after it was written, and is damage.
///   Restart markers are checked for their sequence and count. Data cut short without zeros
///   after it cannot be told from a complete interval here.
///
/// False too for a frame kind it does not read (lossless, hierarchical), for a scan before a
/// frame header or with a table it was not given, for a segment cut off by the end of the file,
/// or when `stop` is set.
bool jpegEntropySound(const Bytes& file, const std::atomic<bool>* stop = nullptr);

} // namespace brimly::codec
