#pragma once
// What the simulator writes down about the line: each request heard, each
// reply sent and each note (noise skipped, frames rejected, actions).
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>

namespace veluna::hostsim {

struct LogEntry {
    enum class Kind { Received, Sent, Note };
    QDateTime when;
    Kind kind = Kind::Note;
    QByteArray bytes;
    QString text;
};

using LogSink = std::function<void(const LogEntry &)>;

// "12:34:56.789 <- 55 55 AA 01 09 00 F5  text"
QString formatLogEntry(const LogEntry &entry);

} // namespace veluna::hostsim
