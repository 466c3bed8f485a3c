/*
 * Converts a caller code between its bytes and hex text. callerCodeText writes upper-case pairs
 * with a blank between them; callerCodeOfText reads that form back in either case, and also the
 * digits run together. Whatever does not give exactly one pair for each byte is refused as a
 * whole.
 */
#include "callercode.h"

#include <QStringList>

namespace veluna::sitelist {

namespace {

constexpr int kPairDigits = 2;
// Longer is no code, however many blanks: told before it is split.
constexpr qsizetype kLongestCode = 64;

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

std::optional<std::uint8_t> hexPair(QStringView pair)
{
    // Tested first because toUInt also skips white space: a tab and a 5 would pass as 05.
    if (pair.size() != kPairDigits || !isHexDigit(pair[0]) || !isHexDigit(pair[1]))
        return std::nullopt;
    return std::uint8_t(pair.toUInt(nullptr, 16));
}

} // namespace

QString callerCodeText(const CallerCode &code)
{
    QStringList pairs;
    for (const std::uint8_t byte : code)
        pairs.append(QStringLiteral("%1").arg(byte, kPairDigits, 16, QLatin1Char('0')).toUpper());
    return pairs.join(QLatin1Char(' '));
}

std::optional<CallerCode> callerCodeOfText(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.size() > kLongestCode)
        return std::nullopt;
    QList<QStringView> pairs = trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Only one piece of exactly the full length is cut up: for three bytes, 0AFF00 becomes 0A, FF
    // and 00.
    if (pairs.size() == 1 && trimmed.size() == kPairDigits * int(CallerCode().size())) {
        pairs.clear();
        for (qsizetype at = 0; at < trimmed.size(); at += kPairDigits)
            pairs.append(trimmed.mid(at, kPairDigits));
    }
    if (pairs.size() != qsizetype(CallerCode().size()))
        return std::nullopt;
    CallerCode code{};
    for (std::size_t i = 0; i < code.size(); ++i) {
        const auto byte = hexPair(pairs[qsizetype(i)]);
        if (!byte)
            return std::nullopt;
        code[i] = *byte;
    }
    return code;
}

} // namespace veluna::sitelist
