/*
 * Wraps formatByteCount(), turning its UTF-8 standard string into a QString.
 */
#include "view_text.h"

#include "byte_count.h"

namespace brimly {

QString byteCountText(qint64 bytes) {
    return QString::fromStdString(formatByteCount(bytes));
}

} // namespace brimly
