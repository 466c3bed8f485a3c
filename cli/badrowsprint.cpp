/*
 * Prints a heading and then a list's bad rows: those the caller kept plus a count of the rest, or,
 * when verbose, each row as a second reading finds it.
 */
#include "badrowsprint.h"

#include "log.h"

#include <QCoreApplication>

namespace veluna::cli {

void printBadRows(const Terminal &terminal, const QString &heading, const QStringList &named, int count,
                  const std::function<void(const sitelist::BadRowSink &)> &readAgain)
{
    terminal.message(heading);
    // If `named` already holds every row, a second reading would add nothing.
    if (verboseLog() && count > int(named.size())) {
        readAgain([&terminal](const sitelist::BadRow &row) { terminal.message(row.described()); });
        return;
    }
    if (!named.isEmpty())
        terminal.message(named.join(QLatin1Char('\n')));
    // With 1200 bad rows and 1000 named, this reports 200 more.
    if (count > int(named.size()))
        terminal.message(QCoreApplication::translate("veluna", "……另有 %1 行有误（加 --verbose 可逐行列出）。")
                             .arg(count - named.size()));
}

} // namespace veluna::cli
