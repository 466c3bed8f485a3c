#pragma once
// One reader for every site list: a file (a text in any encoding a list is
// read in, or one named sheet of a workbook) read against a list's kind.
// The kind gives its columns (headings in both languages), the sheet it is
// read from, and its row checker; the reader gives the checked rows, the
// bad rows (every one counted and handed to a sink, the first kKeptBadRows
// kept to be named) and the file's problem. A file with any bad row gives
// no rows.
#include "badrows.h"
#include "csvrows.h"
#include "listcolumns.h"
#include "sitelistfile.h"
#include "xlsxrows.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace veluna::sitelist {

// What a kind's checker makes of one row's cells: its value and its key
// (a pager number, a table), or what refuses it.
template <typename Row> struct CheckedRow {
    std::optional<Row> row;
    int key = 0;
    QString refusal;        // when no row
    int column = kNoColumn; // the refusing field's column, where the kind tells it
};

// Rows of one key.
enum class Repeats {
    Kept,    // every row is kept; the keys of several rows are named
    Refused, // every row of such a key is a bad row, in the kind's words
};

struct RepeatedKey {
    int key = 0;
    std::vector<int> lines; // in file order
};

// A list's kind, but for its rows' type.
struct ListRules {
    const ListColumns *columns = nullptr;
    SheetNames sheet; // which sheet of a workbook holds the list
    // The file's problem when its first row is another list's header;
    // empty when it is not.
    std::function<QString(const CsvRow &first)> otherList;
    Repeats repeats = Repeats::Kept;
    // Refused: the words for row `line` of `key`, given by every row in `lines`.
    std::function<QString(int key, int line, const QList<int> &lines)> repeatText;
    // More rows than this: the list is refused whole, in `tooManyRows`' words.
    int mostRows = std::numeric_limits<int>::max();
    std::function<QString(int rows)> tooManyRows;
    // No row at all, and no bad row.
    std::function<QString()> noRows;
};

template <typename Row> struct ListKindOf : ListRules {
    // Row `line`'s cells, one a column of `columns` (empty where the file has none).
    std::function<CheckedRow<Row>(const QStringList &cells, int line)> check;
};

// What a read list holds but its rows.
struct ListOutcome : ListFaults {
    QString sheet; // the workbook's sheet read; empty for a text
    std::vector<RepeatedKey> repeated; // Kept: the keys of several rows, by their first row
};

template <typename Row> struct ReadList : ListOutcome {
    std::vector<Row> rows; // in file order; none unless good()
};

namespace detail {
// One row's check without its value's type: whether it gave a row (kept
// by `keep` when the reader keeps it), its key, or its refusal.
struct RowVerdict {
    bool taken = false;
    int key = 0;
    QString refusal;
    int column = kNoColumn;
};
ListOutcome readRows(const ListRows &rows, const ListRules &rules,
                     const std::function<RowVerdict(const QStringList &cells, int line)> &check,
                     const std::function<void()> &keep, const BadRowSink &sink);
} // namespace detail

// The list of rows however read (a text's, a workbook sheet's), as a
// list type of the kind's own: a ListOutcome with the rows in `into`.
template <typename List, typename Row>
List readKind(const ListRows &rows, const ListKindOf<Row> &kind, std::vector<Row> List::*into, const BadRowSink &sink = {})
{
    List list;
    std::vector<Row> &kept = list.*into;
    std::optional<Row> last;
    static_cast<ListOutcome &>(list) = detail::readRows(
        rows, kind,
        [&](const QStringList &cells, int line) {
            CheckedRow<Row> checked = kind.check(cells, line);
            last = std::move(checked.row);
            return detail::RowVerdict{last.has_value(), checked.key, std::move(checked.refusal), checked.column};
        },
        [&] { kept.push_back(std::move(*last)); }, sink);
    if (!list.good())
        kept.clear();
    return list;
}

template <typename Row>
ReadList<Row> readList(const ListRows &rows, const ListKindOf<Row> &kind, const BadRowSink &sink = {})
{
    return readKind(rows, kind, &ReadList<Row>::rows, sink);
}

// The list of a file's bytes (a workbook or a text, told by their content).
template <typename Row>
ReadList<Row> listOfBytes(QByteArrayView bytes, const ListKindOf<Row> &kind, const BadRowSink &sink = {})
{
    return readList(listRowsOfBytes(bytes, kind.sheet), kind, sink);
}

// The list of the file at `path`.
template <typename Row>
ReadList<Row> readListFile(const QString &path, const ListKindOf<Row> &kind, const BadRowSink &sink = {})
{
    return readList(readListRows(path, kind.sheet), kind, sink);
}

} // namespace veluna::sitelist
