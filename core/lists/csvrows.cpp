#include "csvrows.h"

#include <csv.h>

#include <algorithm>

namespace veluna::sitelist {

namespace {

constexpr unsigned char kComma = CSV_COMMA;
constexpr unsigned char kTab = CSV_TAB;
constexpr unsigned char kSemicolon = ';';
// Bytes parsed at a time while looking for the first row only.
constexpr qsizetype kFirstRowChunk = 4096;

using RowSink = std::function<void(const CsvRow &)>;

// Gathers libcsv's fields and row ends into rows, numbering every row
// end as a spreadsheet numbers its rows, the LF of a CR LF aside.
struct Collector {
    const RowSink &take;
    CsvEnd end;
    QStringList fields;
    int line = 0;
    int previousEnd = 0;
    int taken = 0;

    static void field(void *bytes, std::size_t size, void *self)
    {
        // The trim comes after unquoting, so blanks at the edges of a quoted field go too.
        static_cast<Collector *>(self)->fields.append(
            QString::fromUtf8(static_cast<const char *>(bytes), qsizetype(size)).trimmed());
    }
    static void rowEnd(int end, void *self) { static_cast<Collector *>(self)->endRow(end); }

    void endRow(int end)
    {
        // CR LF arrives as two row ends. In "a", CR LF, CR LF, "b" each LF is dropped, so "a" is
        // row 1, the empty row is 2 and "b" is 3.
        const bool secondHalfOfCrLf = fields.isEmpty() && end == CSV_LF && previousEnd == CSV_CR;
        previousEnd = end;
        if (secondHalfOfCrLf)
            return;
        // Counted before the blank test, so that blank rows keep their numbers.
        ++line;
        const bool blank = std::ranges::all_of(fields, &QString::isEmpty);
        if (!blank) {
            take(CsvRow{line, fields});
            ++taken;
        }
        fields.clear();
    }
};

// Trims blanks only: a tab may be the separator.
int isBlank(unsigned char c)
{
    return c == CSV_SPACE;
}

// Parses `utf8` (all of it, or until the first row when `firstOnly`).
CsvEnd parse(const QByteArray &utf8, unsigned char separator, const RowSink &take, bool firstOnly = false)
{
    csv_parser parser;
    // The strict flags make misplaced and unclosed quotes errors. CSV_REPALL_NL reports the ends
    // of empty rows too, without which the row numbers would fall behind.
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL);
    csv_set_delim(&parser, separator);
    csv_set_space_func(&parser, isBlank);
    Collector collector{.take = take};
    // At least 1, so that the loop's step is never zero.
    const qsizetype chunk = firstOnly ? kFirstRowChunk : std::max<qsizetype>(utf8.size(), 1);
    bool failed = false;
    for (qsizetype at = 0; at < utf8.size() && !(firstOnly && collector.taken > 0); at += chunk) {
        const std::size_t size = std::size_t(std::min(chunk, utf8.size() - at));
        // Fewer bytes taken than given means that the parser stopped at an error.
        if (csv_parse(&parser, utf8.constData() + at, size, Collector::field, Collector::rowEnd, &collector) < size) {
            failed = true;
            break;
        }
    }
    if (failed) {
        // `line` counts the rows that have ended, so the faulty one is the next: after four rows
        // it is row 5.
        collector.end.badQuote = collector.line + 1;
    } else if (!(firstOnly && collector.taken > 0)
               && csv_fini(&parser, Collector::field, Collector::rowEnd, &collector) != 0) {
        collector.end.badQuote = collector.line + 1;
        collector.end.unclosedQuote = true;
    }
    csv_free(&parser);
    collector.end.separator = QChar(separator);
    return collector.end;
}

std::optional<CsvRow> firstRow(const QByteArray &utf8, unsigned char separator)
{
    std::optional<CsvRow> first;
    parse(utf8, separator, [&](const CsvRow &row) {
        // One chunk can hold many rows, and the parser delivers them all before the loop stops.
        if (!first)
            first = row;
    }, true);
    return first;
}

// The separator that splits the first row into the most fields, the
// comma before the semicolon before the tab when two split it alike.
unsigned char separatorOf(const QString &text, const QByteArray &utf8)
{
    unsigned char separator = kComma;
    qsizetype most = 0;
    for (const unsigned char candidate : {kComma, kSemicolon, kTab}) {
        if (candidate != kComma && !text.contains(QChar(candidate)))
            continue;
        const auto first = firstRow(utf8, candidate);
        if (first && first->fields.size() > most) {
            separator = candidate;
            most = first->fields.size();
        }
    }
    return separator;
}

} // namespace

CsvEnd readCsvRows(const QString &text, const RowSink &take)
{
    const QByteArray utf8 = text.toUtf8();
    return parse(utf8, separatorOf(text, utf8), take);
}

CsvRows csvRows(const QString &text)
{
    CsvRows all;
    // Assigns only the CsvEnd part, so the rows gathered during the call stay in place.
    static_cast<CsvEnd &>(all) = readCsvRows(text, [&all](const CsvRow &row) { all.rows.push_back(row); });
    return all;
}

std::optional<CsvRow> firstCsvRow(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return firstRow(utf8, separatorOf(text, utf8));
}

} // namespace veluna::sitelist
