/*
 * Parses numbers by the default locale and narrows them to bytes and words. The range checks build
 * on numberFromText and give the same empty result for bad text and for a value out of range. Both
 * narrowing functions round through roundHalfEven before they test the size.
 */
#include "numbertext.h"

#include <QLocale>
#include <cfenv>
#include <cmath>

namespace veluna {

std::optional<double> numberFromText(const QString &text)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> numberWithin(const QString &text, double low, double high)
{
    const auto value = numberFromText(text);
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return value;
}

bool numberInRange(const QString &text, double low, double high)
{
    return numberWithin(text, low, high).has_value();
}

double roundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, so it is set and then restored: 2.5 gives 2,
    // 3.5 gives 4.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(previous);
    return rounded;
}

std::uint8_t byteFromNumber(double value)
{
    const double rounded = roundHalfEven(value);
    if (!std::isfinite(rounded) || std::fabs(rounded) > 2147483647.0)
        throw NumberOverflow();
    // Wraps instead of failing: 300 gives 44, -1 gives 255.
    return static_cast<std::uint8_t>(static_cast<std::int64_t>(rounded) & 0xFF);
}

std::uint16_t wordFromNumber(double value)
{
    const double rounded = roundHalfEven(value);
    // The negated form also catches NaN. 65535.4 still fits, 65535.5 rounds to 65536 and throws.
    if (!(rounded >= 0.0 && rounded <= 65535.0))
        throw NumberOverflow();
    return static_cast<std::uint16_t>(rounded);
}

} // namespace veluna
