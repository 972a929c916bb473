// SPDX-License-Identifier: GPL-3.0-or-later
// libvips' start-up, run once, and the loader modules opened when a file first needs them.
//
// Internal to the codec layer.
#pragma once

#include <cstdarg>

#include <tiffio.h>

namespace brimly::codec {

// Starts libvips once, however many threads call it at the same time.
void initialise();
// Starts libvips and opens the HEIF loaders; every call of a HEIF loader comes after this.
void needHeifLoaders();

// libtiff's extended handlers, which mark the decode of the handle's source failed
// (codec_decode.cpp).
void onTiffError(thandle_t handle, const char* module, const char* format, va_list);
void onTiffWarning(thandle_t handle, const char* module, const char* format, va_list);

} // namespace brimly::codec
