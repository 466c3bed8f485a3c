/*
 * Matches a file's rows to a list's columns and tidies number cells. The first row goes to
 * headerLayout, which gives a layout when some field names a column; otherwise layoutWithoutHeader
 * supplies the list's own order. cellsOf then uses that layout to move each later row's fields
 * into column order. wholeCell works on a single cell and needs no layout.
 */
#include "listcolumns.h"

#include "sitelisttexts.h"
#include "xlsxcells.h"

#include "common/numbertext.h"

#include <QCoreApplication>
#include <algorithm>

namespace veluna::sitelist {

namespace {

// A spreadsheet writes every row as wide as its widest one, so empty
// cells past the last one a row needs hold nothing.
QStringList withoutEmptyTail(QStringList fields, qsizetype needed)
{
    // Stops at `needed` even when cells before it are empty: with 3 needed, five fields ending in
    // two empty ones become three.
    while (fields.size() > needed && fields.back().isEmpty())
        fields.removeLast();
    return fields;
}

// The length of a whole number's sign and digits when `cell` is one written
// with a fraction of zeros or none ("+12", "12.0", "12."); else 0.
qsizetype wholeDigits(QStringView cell)
{
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    qsizetype at = !cell.isEmpty() && (cell[0] == u'+' || cell[0] == u'-') ? 1 : 0;
    const qsizetype firstDigit = at;
    while (at < cell.size() && isDigit(cell[at]))
        ++at;
    // A lone sign, or text such as ".5", has no leading digits.
    if (at == firstDigit)
        return 0;
    const qsizetype digits = at;
    if (at < cell.size() && cell[at] == u'.')
        for (++at; at < cell.size() && cell[at] == u'0';)
            ++at;
    // Anything left over rejects the cell: "12.05" stops at the 5 and gives 0, while "+12.0" gives
    // 3, the sign counted.
    return at == cell.size() ? digits : 0;
}

bool isName(const QString &field, const char *name)
{
    // Unused slots of a column's otherNames are null and match nothing.
    return name && field.compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0;
}

// A heading in either language, the English one with case and blanks forgiven.
bool isHeading(const QString &field, const CommentedText &heading)
{
    const auto folded = [](QString text) { return text.remove(QLatin1Char(' ')).toCaseFolded(); };
    return isName(field, heading.source) || folded(field) == folded(englishOf(heading.source, heading.comment));
}

} // namespace

QString BadRow::described() const
{
    return QCoreApplication::translate("veluna", "第 %1 行：%2").arg(line).arg(text);
}

QStringList ListColumns::headings(int count) const
{
    QStringList names;
    const std::size_t shown = count < 0 ? columns.size() : std::size_t(count);
    for (std::size_t i = 0; i < shown; ++i)
        names.append(translated(columns[i].heading));
    return names;
}

std::optional<int> ListColumns::named(const QString &field) const
{
    // Where two columns share a name, the earlier one wins.
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (isHeading(field, columns[i].heading)
            || std::ranges::any_of(columns[i].otherNames, [&](const char *name) { return isName(field, name); }))
            return int(i);
    return std::nullopt;
}

bool ListColumns::namesAny(const CsvRow &row) const
{
    return std::ranges::any_of(row.fields, [this](const QString &field) { return named(field).has_value(); });
}

std::optional<Layout> headerLayout(const ListColumns &list, const CsvRow &row, std::vector<BadRow> &bad)
{
    // One matching field is enough to make the row a header; its other fields are then faults if
    // unknown.
    if (!list.namesAny(row))
        return std::nullopt;
    Layout layout{.fromHeader = true};
    const QStringList headings = list.headings();
    // Only trailing empty headings are dropped; one between named columns still has to name a
    // column.
    for (const QString &field : withoutEmptyTail(row.fields, 0)) {
        const auto column = list.named(field);
        if (!column) {
            // An unknown heading gets no place in the layout, so later fields would shift by one.
            // The layout fits the rows only when nothing was added to `bad`.
            bad.push_back({row.line, texts::unknownHeading(field, headings)});
            continue;
        }
        if (std::ranges::find(layout.columns, *column) != layout.columns.end())
            bad.push_back({row.line, texts::columnTwice(headings[*column])});
        layout.columns.push_back(*column);
    }
    for (int required = 0; required < list.required; ++required)
        if (std::ranges::find(layout.columns, required) == layout.columns.end())
            bad.push_back({row.line, texts::columnMissing(headings[required])});
    return layout;
}

Layout layoutWithoutHeader(const ListColumns &list)
{
    Layout layout;
    for (int column = 0; column < list.withoutHeader; ++column)
        layout.columns.push_back(column);
    return layout;
}

Cells cellsOf(const ListColumns &list, const Layout &layout, const CsvRow &row)
{
    // The floor keeps empty cells that belong to columns, so only surplus ones are cut before the
    // width is judged.
    const qsizetype needed = layout.fromHeader ? qsizetype(layout.columns.size()) : list.withoutHeader;
    const QStringList values = withoutEmptyTail(row.fields, needed);
    const int fields = int(values.size());
    // A row may end early, as every CSV reader takes it: its missing cells are empty.
    if (layout.fromHeader && fields > int(layout.columns.size()))
        return {.wrongWidth = texts::widthUnlikeHeader(fields, int(layout.columns.size()))};
    if (!layout.fromHeader && (fields < list.required || fields > list.withoutHeader))
        return {.wrongWidth = texts::widthWithoutHeader(fields, list.required, list.withoutHeader,
                                                        list.headings(list.withoutHeader))};
    Cells cells;
    cells.cells.resize(qsizetype(list.columns.size()));
    // The width checks above keep `i` inside layout.columns; without a header this relies on a
    // layout made from the same list.
    for (qsizetype i = 0; i < values.size(); ++i)
        cells.cells[layout.columns[std::size_t(i)]] = values[i];
    return cells;
}

std::optional<QString> wholeCell(const QString &cell)
{
    // Told by its length before it is parsed.
    if (cell.size() > kLongestNumber)
        return std::nullopt;
    if (const qsizetype digits = wholeDigits(cell); digits > 0)
        return cell.left(digits);
    // Whole numbers have already returned, so what still parses here, like "2.5", is refused
    // rather than rounded.
    if (numberFromText(cell))
        return std::nullopt;
    return cell;
}

} // namespace veluna::sitelist
