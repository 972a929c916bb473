// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace brimly::test {

/// Opens libvips' HEIF and ImageMagick modules for fixtures written or read through them. The
/// engine opens these modules itself only when a file needs them, so test code that uses them
/// directly opens them first.
void openVipsModules();

} // namespace brimly::test
