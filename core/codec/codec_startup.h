// SPDX-License-Identifier: GPL-3.0-or-later
// libvips' start-up, run once, and the loader modules opened when a file first needs them.
//
// Internal to the codec layer.
#pragma once

namespace brimly::codec {

// Starts libvips once, however many threads call it at the same time.
void initialise();
// Starts libvips and opens the HEIF loaders; every call of a HEIF loader comes after this.
void needHeifLoaders();

} // namespace brimly::codec
