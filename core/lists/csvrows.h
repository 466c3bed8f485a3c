#pragma once
// The rows of a CSV text as spreadsheet programs write it: RFC 4180
// quoting, comma or tab between fields, CR LF or LF line ends.
#include <QString>
#include <QStringList>
#include <vector>

namespace veluna::sitelist {

struct CsvRow {
    int line = 0; // the row's number as a spreadsheet shows it, from 1
    QStringList fields;
};

// A row left out for a value no list takes (a workbook's date, say),
// and the words for it.
struct RefusedRow {
    int line = 0;
    QString text;
};

// Also what a workbook's rows are given as (xlsxrows.h).
struct CsvRows {
    std::vector<CsvRow> rows; // blank rows left out
    std::vector<RefusedRow> refused; // in row order
    QChar separator;
    // Not 0: the row where quoting goes wrong (a quote inside an unquoted
    // field, text after a closing quote, or a quote never closed); the
    // rows from there on are not read.
    int badQuote = 0;
    bool unclosedQuote = false;
};

// Splits `text` into rows; the separator is a tab when the first row has
// no comma between fields but has a tab, else a comma. A row that is
// empty or holds only empty fields is blank.
CsvRows csvRows(const QString &text);

} // namespace veluna::sitelist
