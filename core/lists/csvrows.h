#pragma once
// The rows of a CSV text as spreadsheet programs write it: RFC 4180
// quoting, comma, semicolon (where the decimal separator is a comma) or tab
// between fields, CR LF or LF line ends.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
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

// What a text's rows end with, besides the rows.
struct CsvEnd {
    QChar separator;
    // Not 0: the row where quoting goes wrong (a quote inside an unquoted
    // field, text after a closing quote, or a quote never closed); the
    // rows from there on are not read.
    int badQuote = 0;
    bool unclosedQuote = false;
};

// Also what a workbook's rows are given as (xlsxrows.h).
struct CsvRows : CsvEnd {
    std::vector<CsvRow> rows;        // blank rows left out
    std::vector<RefusedRow> refused; // in row order
};

// The separator is the one of comma, semicolon and tab that splits the
// first row into the most fields (the first of them on a tie). A row that
// is empty or holds only empty fields is blank.

// Hands each row that is not blank to `take`, in file order, one at a
// time, so that a large text costs no more than its largest row.
CsvEnd readCsvRows(const QString &text, const std::function<void(const CsvRow &)> &take);

// Every row at once.
CsvRows csvRows(const QString &text);

// The first row that is not blank, read without the rest of the text;
// none when the text has none.
std::optional<CsvRow> firstCsvRow(const QString &text);

} // namespace veluna::sitelist
