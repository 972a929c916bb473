// SPDX-License-Identifier: GPL-3.0-or-later
#include "path_conversion.h"

#include <QByteArray>
#include <QFileInfo>

namespace brimly {

namespace {

// Turns paths between Qt's UTF-16 strings and the file system's bytes without losing bytes that
// are not UTF-8. fromPath() decodes well-formed sequences and turns every other byte into one lone
// surrogate, and toPath() encodes the text again and turns such a surrogate back into its byte.
// The URL functions build on this pair and step in only where QUrl's own conversion would lose a
// byte. displayText() goes one way: its result is for reading and no longer names the file.
constexpr char16_t escapeBase = 0xDC00;

// Starts at 0x80 because ASCII bytes decode by themselves and are never escaped: byte 0xE9 becomes
// U+DCE9, while U+DC41 is no escape.
bool isEscape(char16_t unit) {
    return unit >= escapeBase + 0x80 && unit <= escapeBase + 0xFF;
}

/// True when the unit at `i` is an escape: in the escape range and not the second half of a
/// surrogate pair (U+1F4F7, for one, ends in U+DCF7).
bool isEscapeAt(const QString& text, qsizetype i) {
    return isEscape(text[i].unicode()) && (i == 0 || !text[i - 1].isHighSurrogate());
}

bool hasEscape(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isEscapeAt(text, i))
            return true;
    }
    return false;
}

/// Length of the well-formed UTF-8 sequence at `at` (shortest form, no surrogates, at most
/// U+10FFFF), or 0 when the bytes there are not one.
int sequenceLength(const std::string& bytes, std::size_t at, char32_t& code) {
    // Through unsigned char, since a plain char may be signed and a byte such as 0xC3 would then
    // compare as negative.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII; leads
    // above 0xF4 would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the name is refused before its missing bytes are read.
    if (at + std::size_t(length) > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + std::size_t(i));
        if ((next & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        code = (code << 6) | (next & 0x3F);
    }
    // Indexed by length, so the first two entries are padding. E0 80 80 decodes to 0, below 0x800,
    // and is refused as overlong; ED A0 80 gives 0xD800, a surrogate.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// Expects a code point that is no surrogate, which toPath() sorts out first. U+20AC takes the
// three-byte branch and gives E2 82 AC.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

} // namespace

std::filesystem::path toPath(const QString& path) {
    std::string bytes;
    bytes.reserve(std::size_t(path.size()));
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        // The plain range test is enough here: the branch below consumes both halves of a pair, so
        // a low half never arrives on its own.
        if (isEscape(unit)) {
            bytes += char(unit - escapeBase);
        } else if (QChar::isHighSurrogate(unit) && i + 1 < path.size() &&
                   QChar::isLowSurrogate(path[i + 1].unicode())) {
            appendUtf8(bytes, QChar::surrogateToUcs4(unit, path[i + 1].unicode()));
            ++i;
        } else if (QChar::isSurrogate(unit)) {
            appendUtf8(bytes, 0xFFFD); // as QFile::encodeName() does
        } else {
            appendUtf8(bytes, unit);
        }
    }
    return std::filesystem::path(std::move(bytes));
}

QString fromPath(const std::filesystem::path& path) {
    const std::string& bytes = path.native();
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t code = 0;
        if (const int length = sequenceLength(bytes, at, code)) {
            text += QString::fromUcs4(&code, 1);
            at += std::size_t(length);
        } else {
            text += QChar(char16_t(escapeBase + static_cast<unsigned char>(bytes[at])));
            // Moves on by one byte only, so that a good character right after a broken sequence is
            // still decoded: E2 82 41 gives two escapes and "A".
            ++at;
        }
    }
    return text;
}

QString localPath(const QUrl& location) {
    const QString path = location.toLocalFile();
    // U+FFFD is only a hint that bytes were lost. A name that really contains it passes through
    // the decoding below unchanged.
    if (!path.contains(QChar::ReplacementCharacter) || !location.host().isEmpty())
        return path;
    // QUrl keeps the original bytes in its encoded form.
    const QByteArray encoded = location.path(QUrl::FullyEncoded).toLatin1();
    return fromPath(std::filesystem::path(QByteArray::fromPercentEncoding(encoded).toStdString()));
}

QUrl fileUrl(const QString& path) {
    if (!hasEscape(path) || !path.startsWith(u'/'))
        return QUrl::fromLocalFile(path);
    // Percent-encodes the raw bytes, leaving the slashes, so U+DCE9 travels as %E9.
    const QByteArray bytes = QByteArray::fromStdString(toPath(path).native());
    return QUrl::fromEncoded(QByteArrayLiteral("file://") + bytes.toPercentEncoding("/"),
                             QUrl::StrictMode);
}

QString fileDisplayName(const QString& path) {
    return displayText(QFileInfo(path).fileName());
}

QString displayText(const QString& path) {
    if (!hasEscape(path))
        return path;
    QString text = path;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isEscapeAt(path, i))
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

} // namespace brimly
