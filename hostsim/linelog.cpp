/*
 * Formats a log entry as one line: time, arrow, bytes in hex and text, leaving out bytes or text
 * that are empty.
 */
#include "linelog.h"

namespace veluna::hostsim {

namespace {
const char *arrowOf(LogEntry::Kind kind)
{
    switch (kind) {
    case LogEntry::Kind::Received:
        return "<-";
    case LogEntry::Kind::Sent:
        return "->";
    case LogEntry::Kind::Note:
        break;
    }
    // Two blanks, as wide as an arrow, keep notes aligned with the traffic.
    return "  ";
}
} // namespace

QString formatLogEntry(const LogEntry &entry)
{
    QString line = entry.when.toString(QStringLiteral("HH:mm:ss.zzz ")) + QLatin1String(arrowOf(entry.kind));
    if (!entry.bytes.isEmpty())
        line += QLatin1Char(' ') + QString::fromLatin1(entry.bytes.toHex(' ').toUpper());
    if (!entry.text.isEmpty())
        line += (entry.bytes.isEmpty() ? QStringLiteral(" ") : QStringLiteral("  ")) + entry.text;
    return line;
}

} // namespace veluna::hostsim
