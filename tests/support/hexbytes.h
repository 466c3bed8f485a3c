#pragma once
// Bytes written as hex in a test ("55 AA 02"; spaces are passed over).
#include <QByteArray>

namespace veluna::test {

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

} // namespace veluna::test
