#pragma once
// A host image's pager and table-caller lists written out as CSV for a
// spreadsheet: one header row, one record a row, UTF-8 with a byte-order
// mark and CR LF line ends. The pagers in the import's own columns, so an
// exported file imports back unchanged.
#include "core/images/memoryimages.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace veluna::sitelist {

struct Exported {
    QByteArray bytes; // the whole file
    int records = 0;
    // Values no list names, written by their code: "传呼号 3：机型和速率代码0x41".
    QStringList unnamed;
};

Exported exportPagers(const MemoryImages::Image &host);
// The table callers under the typed display's headings.
Exported exportTableCallers(const MemoryImages::Image &host);

// Writes the whole file or nothing; nothing on success, else the reason.
std::optional<QString> writeExported(const QString &path, const Exported &exported);

} // namespace veluna::sitelist
