#pragma once
// Files that tests make and read back.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace veluna::test {

// Makes `file` hold exactly `bytes`.
inline void putFile(const QString &file, const QByteArray &bytes)
{
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
    ASSERT_EQ(out.write(bytes), bytes.size()) << file.toStdString();
}

// What `file` holds; "(unreadable)" where it cannot be read.
inline QByteArray fileContents(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(unreadable)");
}

// `size` bytes that look random and are the same for the same seed.
inline QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, 0);
    for (char &byte : bytes) {
        seed = seed * 1103515245 + 12345;
        byte = char(seed >> 16);
    }
    return bytes;
}

} // namespace veluna::test
