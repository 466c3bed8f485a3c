/*
 * Converts file names between bytes and QString so that the bytes survive the round trip.
 * fromNative decodes well-formed UTF-8 and turns each other byte into a lone low surrogate;
 * toNative encodes the text between such units and writes each unit back as its byte. Both must
 * agree on the range U+DC80 to U+DCFF.
 */
#include "filename.h"

namespace veluna::filename {

namespace {

constexpr char16_t kEscapedByte = 0xDC00;

bool continuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at `at`, or 0 (RFC 3629:
// no overlong forms, no surrogates, nothing past U+10FFFF).
qsizetype sequenceLength(QByteArrayView bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    const qsizetype left = bytes.size() - at;
    if (lead < 0x80)
        return 1;
    // Leads 0xC0 and 0xC1 could only start overlong forms, so they end at the final 0, as stray
    // continuation bytes do.
    if (lead >= 0xC2 && lead <= 0xDF)
        return left >= 2 && continuation(byte(1)) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3 || !continuation(byte(1)) || !continuation(byte(2)))
            return 0;
        // Without the 0xED test, ED B2 80 would decode to U+DC80 and come back as the single byte
        // 0x80.
        if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) >= 0xA0))
            return 0;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4 || !continuation(byte(1)) || !continuation(byte(2)) || !continuation(byte(3)))
            return 0;
        if ((lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) >= 0x90))
            return 0;
        return 4;
    }
    return 0;
}

bool escapedByte(QChar c)
{
    return c.unicode() >= kEscapedByte + 0x80 && c.unicode() <= kEscapedByte + 0xFF;
}

} // namespace

QString fromNative(QByteArrayView bytes)
{
    QString name;
    name.reserve(bytes.size());
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype length = sequenceLength(bytes, at);
        if (length == 0) {
            // Only one byte is consumed, so decoding picks up again at the very next one.
            name += QChar(char16_t(kEscapedByte + static_cast<unsigned char>(bytes[at++])));
            continue;
        }
        // Decoded here: Qt's decoder drops a leading byte-order mark.
        static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
        // The mask strips the length marker from the lead: C3 A9 gives 3, then 3 << 6 | 0x29 =
        // U+00E9.
        char32_t point = static_cast<unsigned char>(bytes[at]) & kLeadBits[length];
        for (qsizetype i = 1; i < length; ++i)
            point = (point << 6) | (static_cast<unsigned char>(bytes[at + i]) & 0x3F);
        name += QStringView(QChar::fromUcs4(point));
        at += length;
    }
    return name;
}

QByteArray toNative(const QString &name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype at = 0;
    while (at < name.size()) {
        qsizetype run = at;
        // A valid pair is stepped over whole, because its low half can look like an escaped byte:
        // U+1F480 is stored as D83D DC80.
        while (run < name.size() && !escapedByte(name[run]))
            run += name[run].isHighSurrogate() && run + 1 < name.size() && name[run + 1].isLowSurrogate() ? 2 : 1;
        bytes += QStringView(name).sliced(at, run - at).toUtf8();
        if (run < name.size())
            bytes += char(name[run++].unicode() - kEscapedByte);
        at = run;
    }
    return bytes;
}

} // namespace veluna::filename
