// SPDX-License-Identifier: GPL-3.0-or-later
// Decoded previews as Qt images.
#pragma once

#include "fit_types.h"

#include <QImage>

namespace brimly {

/// The preview as an image ready to draw (premultiplied ARGB, or RGB32 when opaque); a null
/// image for a malformed preview. Any thread; the image owns its pixels.
QImage imageFromPreview(const PreviewImage& preview);

} // namespace brimly
