#pragma once
// A host image's pager and table-caller lists written out for a
// spreadsheet: one header row, one record a row, as CSV (UTF-8 with a
// byte-order mark, CR LF line ends) or as a workbook (.xlsx) of one sheet
// named for the list. The pagers in the import's own columns, so an
// exported file imports back unchanged.
#include "callercode.h"
#include "exportedsheet.h"

#include "core/images/memoryimages.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <span>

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

// A table caller as a list records it: its table, its caller's code
// (none: not bound), its pagers (none: an empty slot).
struct TableRecord {
    int table = 0;
    std::optional<CallerCode> callerCode;
    std::array<std::optional<int>, 3> pagers;
};
// Records under the table-caller list's headings, in their order: a
// site's record of the callers bound from a list.
Exported exportTableRecords(std::span<const TableRecord> records);

enum class ListFormat { Csv, Workbook };
// A workbook for a name ending in .xlsx, else CSV.
ListFormat formatOfPath(const QString &path);

// Writes the whole file or nothing, in the format its name says or the
// one given; nothing on success, else the reason.
std::optional<QString> writeExported(const QString &path, const Exported &exported);
std::optional<QString> writeExported(const QString &path, const Exported &exported, ListFormat format);

} // namespace veluna::sitelist
