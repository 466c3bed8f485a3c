#pragma once
// A list's bad rows on standard error: its heading, the first thousand
// rows, the rest counted; every one of them with --verbose.
#include "terminal.h"

#include "core/lists/badrows.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace veluna::cli {

// `readAgain` reads the list once more, handing each bad row to the sink
// as it is found (--verbose).
void printBadRows(const Terminal &terminal, const QString &heading, const QStringList &named, int count,
                  const std::function<void(const sitelist::BadRowSink &)> &readAgain);

} // namespace veluna::cli
