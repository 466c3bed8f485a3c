#pragma once
// A host image's pager and table-caller lists written out for a
// spreadsheet: one header row, one record a row, as CSV (UTF-8 with a
// byte-order mark, CR LF line ends) or as a workbook (.xlsx) of one sheet
// named for the list. The pagers in the import's own columns, so an
// exported file imports back unchanged.
#include "exportedsheet.h"

#include "core/images/memoryimages.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace veluna::sitelist {

struct Exported {
    QByteArray bytes; // the whole file as CSV
    ExportedSheet sheet; // its cells, for a workbook
    int records = 0;
    // Values no list names, written by their code: "传呼号 3：机型和速率代码0x41".
    QStringList unnamed;
};

Exported exportPagers(const MemoryImages::Image &host);
// The table callers under the typed display's headings.
Exported exportTableCallers(const MemoryImages::Image &host);

enum class ListFormat { Csv, Workbook };
// A workbook for a name ending in .xlsx, else CSV.
ListFormat formatOfPath(const QString &path);

// Writes the whole file or nothing, in the format its name says or the
// one given; nothing on success, else the reason.
std::optional<QString> writeExported(const QString &path, const Exported &exported);
std::optional<QString> writeExported(const QString &path, const Exported &exported, ListFormat format);

} // namespace veluna::sitelist
