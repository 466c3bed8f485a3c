#pragma once
// The pieces the reader writes its texts from.
#include <QString>
#include <cstdint>

namespace veluna::text {

inline const QString kLineEnd = QStringLiteral("\r\n");

// A number in decimal behind one blank (the place of its sign), up to 15
// significant digits, no trailing zeros, no point when it is whole:
// 5 -> " 5", 315.0 -> " 315", 430.225 -> " 430.225".
QString number(double value);
// One upper-case hex digit of the low four bits.
QString hexDigit(int value);
// Two upper-case hex digits.
QString hexPair(std::uint8_t value);
// `count` blanks.
QString blanks(int count);

} // namespace veluna::text
