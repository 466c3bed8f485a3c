#pragma once
// A site's table callers from a list file: which pagers each table's caller
// calls, one caller a row, every row checked by the binding's own rules
// before anything is sent. A file with any bad row gives its bad rows and
// no callers. A table may have several rows (a long table, two callers).
#include "callercode.h"
#include "badrows.h"
#include "listcolumns.h"
#include "listreader.h"

#include "core/commands/tablecallerrequest.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

namespace veluna::sitelist {

// The columns, in the order a file without a header gives them (the
// caller code only under a header), under their headings.
enum class TableColumn { Table, Pager1, Pager2, Pager3, CallerCode };
inline constexpr int kTableColumnCount = 5;

// The most callers a list may bind: what the host's memory holds.
inline constexpr int kMostTableCallers = memmap::host::kTableCapacity;

// One caller of the file, as the bind group's fields would hold it.
struct ListedTable {
    int line = 0;  // its row in the file
    int table = 0; // 1..65535, as the binding sends it
    tablecaller::BindFields fields; // an empty pager cell, or "无", is an empty slot
    QByteArray payload;             // what its binding sends
    std::array<std::optional<int>, tablecaller::kPagerSlots> pagers; // as it binds them; none: an empty slot
    // The caller code the row gives ("1E 02 03" or "1E0203"), kept for the
    // record; the binding does not use it (the host tells the code).
    std::optional<CallerCode> callerCode;
};

// A table with more than one row (its key), and its rows.
using RepeatedTable = RepeatedKey;

// The table list as a kind of list (listreader.h): one row a caller, the
// rows of one table all kept.
const ListKindOf<ListedTable> &tableKind();

// Its `repeated`: each table with several rows, by its first row.
struct TableList : ListOutcome {
    std::vector<ListedTable> callers; // in file order
};

// The list of a file's bytes (a workbook or a text, told by their
// content), of the file at `path`.
// Every bad row also goes to `sink`, when one is given.
TableList tableListOfBytes(QByteArrayView bytes, const BadRowSink &sink = {});
TableList readTableList(const QString &path, const BadRowSink &sink = {});

} // namespace veluna::sitelist
