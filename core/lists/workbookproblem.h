#pragma once
// Why a workbook cannot be taken as a list: the fault, and where.
#include <QString>

namespace veluna::sitelist {

enum class WorkbookFault {
    BrokenZip,      // not a whole ZIP file, or a part cannot be unpacked
    OldWorkbook,    // an OLE file: .xls, or a workbook under a password
    NotAWorkbook,   // a ZIP without a workbook in it
    NoSheet,        // a workbook without a worksheet
    NoSuchSheet,    // a workbook without the sheet a list must be read from
    MissingPart,    // a part the workbook refers to is not there
    WrongPart,      // a part that is not what its name says, or not well-formed XML
    Dtd,            // a part with a document type declaration (entities)
    PartTooLarge,   // a part unpacks past kLargestPart
    TooLarge,       // the parts read unpack past kLargestUnpacked
    TooManyRows,    // more rows with values than kMostRows
    TooManyColumns, // a value past column kMostColumns
    TooManyCells,   // more cells than kMostCells
    TextTooLong,    // a shared string, or a part's text, past kLongestText
    CellTooLong,    // a sheet's cell whose text is past kLongestText
};

struct WorkbookProblem {
    WorkbookFault fault;
    QString where; // the part, or for the sheet's bounds the sheet's name
    int line = 0;  // the line of the part, or the sheet's row
    QString column; // for a cell: its column's letters
};

} // namespace veluna::sitelist
