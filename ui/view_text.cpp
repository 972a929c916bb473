#include "view_text.h"

#include "byte_count.h"

#include <cstdint>
#include <limits>

namespace brimly {

QString byteCountText(qint64 bytes) {
    return QString::fromStdString(formatByteCount(bytes));
}

std::optional<qint64> parseWholeNumber(const QString& text) {
    qsizetype i = 0;
    bool negative = false;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        i = 1;
    }
    if (i == text.size())
        return std::nullopt;
    // Accumulate the magnitude unsigned so the most negative value still fits.
    const quint64 bound = negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                   : quint64(std::numeric_limits<qint64>::max());
    quint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const unsigned digit = c - u'0';
        if (value > (bound - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    if (!negative)
        return qint64(value);
    if (value == bound)
        return std::numeric_limits<qint64>::min();
    return -qint64(value);
}

} // namespace brimly
