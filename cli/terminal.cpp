/*
 * Reads typed answers, evens out line breaks and writes lines to the standard streams, flushing
 * after each one.
 */
#include "terminal.h"

#include <QStringList>
#include <istream>
#include <ostream>

namespace veluna::cli {

bool readLine(const Terminal &terminal, std::string &line)
{
    if (terminal.awaitInput && !terminal.awaitInput())
        return false;
    return bool(std::getline(terminal.in, line));
}

QString unixLines(const QString &text)
{
    QString lines = text;
    // CR LF goes first: with lone CR replaced before it, the one break in "a\r\nb" would become
    // two.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

QString oneLine(const QString &text)
{
    // Empty parts are dropped, so " a\r\n\r\nb " comes out as "a b".
    QStringList lines = unixLines(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString &line : lines)
        line = line.trimmed();
    return lines.join(QLatin1Char(' '));
}

void Terminal::result(const QString &text) const
{
    out << text.toStdString() << '\n' << std::flush;
}

void Terminal::message(const QString &text) const
{
    err << text.toStdString() << '\n' << std::flush;
}

} // namespace veluna::cli
