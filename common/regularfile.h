#pragma once
// A regular file read whole up to a limit, through what was opened: a FIFO
// or a device is refused at once and never waited on.
#include <QByteArray>
#include <QString>

namespace veluna::posixfile {

struct RegularRead {
    QByteArray bytes;  // at most limit + 1 bytes: one more tells a file too long
    qint64 size = 0;   // the file's whole size as it stands after the read
    QString reason;    // not empty: nothing was read, and why
    bool tooLong(qsizetype limit) const { return bytes.size() > limit; }
};

// The words for a FIFO, a device or a socket.
QString notARegularFile();

RegularRead readRegular(const QString &path, qsizetype limit);

} // namespace veluna::posixfile
