// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview_image.h"

namespace brimly {

// Checks a decoded preview's size, channel count and buffer length, then wraps its pixels in a
// QImage without copying and converts that to a drawing format.
QImage imageFromPreview(const PreviewImage& preview) {
    if (preview.width <= 0 || preview.height <= 0 ||
        (preview.channels != 3 && preview.channels != 4))
        return {};
    // Rows are packed without padding: 100 pixels of 3 channels take 300 bytes.
    const qsizetype stride = qsizetype(preview.width) * preview.channels;
    if (preview.pixels.size() < std::size_t(stride) * std::size_t(preview.height))
        return {};
    if (preview.channels == 4) {
        const QImage view(preview.pixels.data(), preview.width, preview.height, stride,
                          QImage::Format_RGBA8888);
        // The conversion allocates new pixels, so the result outlives the borrowed buffer.
        return view.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    const QImage view(preview.pixels.data(), preview.width, preview.height, stride,
                      QImage::Format_RGB888);
    return view.convertToFormat(QImage::Format_RGB32);
}

} // namespace brimly
