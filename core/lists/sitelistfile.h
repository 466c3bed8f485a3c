#pragma once
// A site list's file: a workbook (.xlsx), told by its content, of at most
// 4 MB, or a text of at most 1 MB in UTF-8 (with or without a byte-order
// mark), GB18030, or UTF-16 with its byte-order mark (a spreadsheet's
// "Unicode text").
#include "csvrows.h"
#include "xlsxrows.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace veluna::sitelist {

inline constexpr qsizetype kLargestFile = 1024 * 1024;
inline constexpr qsizetype kLargestWorkbook = 4 * 1024 * 1024;

// A list's rows, whichever kind of file gave them: a workbook's rows, or
// a text read row by row (so that a large text costs no more than a row).
struct ListRows {
    CsvRows rows;        // a workbook's
    QString text;        // a text's, when `fromText`
    bool fromText = false;
    QString sheet;  // a workbook's: the sheet read
    QString reason; // not empty: the file cannot be taken, and why

    // Hands each row that is not blank to `take`, in file order.
    CsvEnd eachRow(const std::function<void(const CsvRow &)> &take) const;
    // The first row that is not blank.
    std::optional<CsvRow> firstRow() const;
};

// The rows of a workbook's sheet for the list `sheet` names, or of a text.
ListRows listRowsOfBytes(QByteArrayView bytes, const SheetNames &sheet);
// The same of the file at `path`.
ListRows readListRows(const QString &path, const SheetNames &sheet);

struct FileText {
    QString text;
    QString reason; // not empty: the file cannot be taken, and why
};

// The text of a file's bytes: UTF-16 after its byte-order mark, else
// UTF-8 when they are UTF-8, else GB18030; a byte-order mark is dropped.
FileText decodeText(QByteArrayView bytes);

// UTF-8 with a byte-order mark, as site lists are written.
QByteArray encodeText(const QString &text);

} // namespace veluna::sitelist
