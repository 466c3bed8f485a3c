#pragma once
// The rows of a workbook's (.xlsx) list sheet, in the form csvRows gives a
// CSV file's rows, so that a list reader takes either: the first
// worksheet, or when there are several the one named for the list; each
// cell as the spreadsheet shows it (xlsxcells.h); empty rows left out,
// every other row as wide as the widest, as a spreadsheet writes CSV.
// The workbook is untrusted: its parts, its rows, columns and cells are
// bounded, and a DTD is refused.
#include "csvrows.h"
#include "workbookproblem.h"

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace veluna::sitelist {

inline constexpr int kMostRows = 10000;    // rows that hold a value
inline constexpr int kMostColumns = 256;   // A to IV
inline constexpr int kMostCells = 100000;  // cells of those rows, each as wide as the widest
inline constexpr int kLongestText = 32767; // characters of a cell's text, as in a spreadsheet

// The names a list's sheet goes by, in the workbook and in a written one.
// A workbook without a sheet of either name gives its first sheet, unless
// the list is one of several sheets of a workbook (`named`): then the
// workbook is refused.
struct SheetNames {
    const char *chinese;
    const char *english;
    bool named = false;
};
inline constexpr SheetNames kPagerSheet{"传呼机", "pagers"};
inline constexpr SheetNames kTableSheet{"餐桌", "tables"};

struct WorkbookRows {
    CsvRows rows;
    QString sheet; // the sheet read
    std::optional<WorkbookProblem> problem; // set: no rows, and why
};

WorkbookRows workbookRows(QByteArrayView bytes, const SheetNames &wanted);
// Several sheets of one workbook (a plan's), each as `workbookRows` gives
// it, the workbook opened and its shared strings read once for all.
std::vector<WorkbookRows> workbookSheets(QByteArrayView bytes, std::span<const SheetNames> wanted);

} // namespace veluna::sitelist
