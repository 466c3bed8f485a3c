#pragma once
// How a number is read from a text box: the whole text must convert by the
// locale's own rules (blanks around it, a sign, the decimal separator and an
// exponent are accepted); values that are not finite are not numbers.
#include <QString>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace veluna {

// The number a box holds, or nothing when its text is no number.
std::optional<double> numberFromText(const QString &text);

// The number a box holds when it lies from `low` to `high`, compared as
// reals; nothing otherwise.
std::optional<double> numberWithin(const QString &text, double low, double high);

// True when `text` holds a number from `low` to `high`, compared as reals.
bool numberInRange(const QString &text, double low, double high);

// Nearest whole number, a half going to the even neighbour.
double roundHalfEven(double value);

// A value that cannot be carried in the width asked for.
struct NumberOverflow : std::runtime_error {
    NumberOverflow() : std::runtime_error("number does not fit") {}
};

// Nearest whole number (half to even), cut to its low eight bits.
// Throws NumberOverflow for values far outside any byte-sized field.
std::uint8_t byteFromNumber(double value);

// Nearest whole number (half to even) as an unsigned 16-bit value.
// Throws NumberOverflow outside 0..65535.
std::uint16_t wordFromNumber(double value);

} // namespace veluna
