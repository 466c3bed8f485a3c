#pragma once
// File names as the system keeps them: bytes. A name that is not UTF-8
// (given on a command line) keeps each byte that is not, as a lone
// surrogate U+DC80 + byte, which no UTF-8 text decodes to; the name goes
// back to the same bytes when the file is opened, so every name the system
// allows reaches it unchanged. Qt's own decoding turns such bytes into
// U+FFFD, which names another file.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace veluna::filename {

QString fromNative(QByteArrayView bytes);
QByteArray toNative(const QString &name);

} // namespace veluna::filename
