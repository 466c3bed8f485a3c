#include "csvrows.h"

#include <csv.h>

#include <algorithm>

namespace veluna::sitelist {

namespace {

constexpr unsigned char kComma = CSV_COMMA;
constexpr unsigned char kTab = CSV_TAB;

// Gathers libcsv's fields and row ends into rows, numbering every row
// end as a spreadsheet numbers its rows, the LF of a CR LF aside.
struct Collector {
    CsvRows result;
    QStringList fields;
    int line = 0;
    int previousEnd = 0;

    static void field(void *bytes, std::size_t size, void *self)
    {
        static_cast<Collector *>(self)->fields.append(
            QString::fromUtf8(static_cast<const char *>(bytes), qsizetype(size)).trimmed());
    }
    static void rowEnd(int end, void *self) { static_cast<Collector *>(self)->endRow(end); }

    void endRow(int end)
    {
        const bool secondHalfOfCrLf = fields.isEmpty() && end == CSV_LF && previousEnd == CSV_CR;
        previousEnd = end;
        if (secondHalfOfCrLf)
            return;
        ++line;
        const bool blank = std::ranges::all_of(fields, &QString::isEmpty);
        if (!blank)
            result.rows.push_back({line, fields});
        fields.clear();
    }
};

// Trims blanks only: a tab may be the separator.
int isBlank(unsigned char c)
{
    return c == CSV_SPACE;
}

CsvRows parse(const QByteArray &utf8, unsigned char separator)
{
    csv_parser parser;
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL);
    csv_set_delim(&parser, separator);
    csv_set_space_func(&parser, isBlank);
    Collector collector;
    const std::size_t parsed =
        csv_parse(&parser, utf8.constData(), std::size_t(utf8.size()), Collector::field, Collector::rowEnd, &collector);
    if (parsed < std::size_t(utf8.size())) {
        collector.result.badQuote = collector.line + 1;
    } else if (csv_fini(&parser, Collector::field, Collector::rowEnd, &collector) != 0) {
        collector.result.badQuote = collector.line + 1;
        collector.result.unclosedQuote = true;
    }
    csv_free(&parser);
    collector.result.separator = QChar(separator);
    return std::move(collector.result);
}

} // namespace

CsvRows csvRows(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    CsvRows byComma = parse(utf8, kComma);
    const bool oneField = byComma.rows.empty() || byComma.rows.front().fields.size() == 1;
    if (oneField && text.contains(QChar(kTab))) {
        CsvRows byTab = parse(utf8, kTab);
        if (!byTab.rows.empty() && byTab.rows.front().fields.size() > 1)
            return byTab;
    }
    return byComma;
}

} // namespace veluna::sitelist
