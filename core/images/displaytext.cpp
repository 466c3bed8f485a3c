/*
 * Formats numbers, hex digits and padding for the display texts; hexPair hands its whole value to
 * hexDigit, whose mask drops the high four bits.
 */
#include "displaytext.h"

namespace veluna::text {

QString number(double value)
{
    const QString digits = QString::number(value, 'g', 15);
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

QString hexDigit(int value)
{
    return QString(QLatin1Char("0123456789ABCDEF"[value & 0x0F]));
}

QString hexPair(std::uint8_t value)
{
    return hexDigit(value >> 4) + hexDigit(value);
}

QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

} // namespace veluna::text
