#pragma once
// The columns of a site list and how a file's rows fall under them: a
// header row may name the columns in any order (by their headings, other
// headings or English words, in any case); without one, a row gives them
// in their own order.
#include "csvrows.h"

#include "core/texts/language.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace veluna::sitelist {

// No column of the list in particular.
inline constexpr int kNoColumn = -1;

struct BadRow {
    int line = 0;
    QString text; // the refusal of the field, or what is wrong with the row
    int column = kNoColumn; // the column of the refusing field, where the list tells it
    // "第 3 行：地址码应为7位数字！"
    QString described() const;
};

struct ListColumn {
    // Its Chinese heading and the catalogue's comment: an export writes it,
    // and bad rows name the column by it, in the interface's language; a
    // header may give it in either language.
    CommentedText heading;
    std::array<const char *, 3> otherNames{}; // what a header may call it besides
};

struct ListColumns {
    std::span<const ListColumn> columns; // in the order a file without a header gives them
    int required = 0;      // the first so many must be in every file
    int withoutHeader = 0; // a row without a header gives the first so many at most

    // The headings of the first `count` columns (all of them when -1).
    QStringList headings(int count = -1) const;
    // The column a header's field names.
    std::optional<int> named(const QString &field) const;
    // Whether any field of a row names a column: then the row is a header.
    bool namesAny(const CsvRow &row) const;
};

// Which column each field of a row holds.
struct Layout {
    std::vector<int> columns;
    bool fromHeader = false;
};

// The layout of a header row, with what is wrong with it added to `bad`;
// none when the row names no column.
std::optional<Layout> headerLayout(const ListColumns &list, const CsvRow &row, std::vector<BadRow> &bad);
// The layout of a file without a header.
Layout layoutWithoutHeader(const ListColumns &list);

// A row's cells, one a column (empty for a column the file lacks or the
// row ends before), or what is wrong with the row's width.
struct Cells {
    QStringList cells;
    QString wrongWidth; // not empty: the row is wider than its header, or (without one) too narrow or too wide
};
Cells cellsOf(const ListColumns &list, const Layout &layout, const CsvRow &row);

// A number column's cell (a pager number, an address, a table, a rate):
// a whole number however written ("12", "12.0") as its digits; none for a
// number with a fraction or an exponent ("2.5", "1e1"), which the column's
// own rule refuses; any other text as it stands, for that rule to judge.
// A list is read from a file, where a fraction means a wrong cell.
std::optional<QString> wholeCell(const QString &cell);

} // namespace veluna::sitelist
