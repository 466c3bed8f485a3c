#include "pagerlist.h"

#include "csvrows.h"
#include "sitelistfile.h"

#include "common/codetables.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace veluna::sitelist {

namespace {

struct ColumnName {
    const char *heading;
    const char *english;
};
constexpr std::array<ColumnName, kColumnCount> kColumnNames = {{
    {"传呼号", "number"},
    {"地址码", "address"},
    {"机型", "model"},
    {"极性", "polarity"},
    {"速率", "rate"},
    {"音调", "tone"},
}};

// A column that takes a list text; an empty or missing cell takes the
// entry the write group shows when the main window opens.
struct ListColumn {
    Column column;
    std::span<const char *const> texts;
    int pager::WriteFields::*field;
};
const std::array<ListColumn, 4> kLists = {{
    {Column::Model, codes::kPagerModels, &pager::WriteFields::model},
    {Column::Polarity, codes::kPolarities, &pager::WriteFields::polarity},
    {Column::Rate, codes::kPagerRates, &pager::WriteFields::rate},
    {Column::Tone, codes::kTones, &pager::WriteFields::tone},
}};

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// "机型应为数字标准、数字新型、中文字符或英文！"
QString listRefusal(const ListColumn &list)
{
    QStringList texts;
    for (const char *text : list.texts)
        texts.append(utf8(text));
    const QString last = texts.takeLast();
    return QStringLiteral("%1应为%2或%3！").arg(heading(list.column), texts.join(QStringLiteral("、")), last);
}

QString allHeadings()
{
    QStringList names;
    for (const ColumnName &name : kColumnNames)
        names.append(utf8(name.heading));
    return names.join(QStringLiteral("、"));
}

std::optional<Column> columnNamed(const QString &text)
{
    for (int i = 0; i < kColumnCount; ++i)
        if (text == utf8(kColumnNames[i].heading) || text.compare(QLatin1String(kColumnNames[i].english), Qt::CaseInsensitive) == 0)
            return Column(i);
    return std::nullopt;
}

// A spreadsheet writes every row as wide as its widest one, so empty
// cells past the last one a row needs hold nothing.
QStringList withoutEmptyTail(QStringList fields, qsizetype needed)
{
    while (fields.size() > needed && fields.back().isEmpty())
        fields.removeLast();
    return fields;
}

// Which column each field of a row holds.
struct Layout {
    std::vector<Column> columns;
    bool fromHeader = false;
};

// A header names columns; the first row is one when any field names one.
std::optional<Layout> headerLayout(const CsvRow &row, std::vector<BadRow> &bad)
{
    if (std::ranges::none_of(row.fields, [](const QString &field) { return columnNamed(field).has_value(); }))
        return std::nullopt;
    Layout layout{.fromHeader = true};
    for (const QString &field : withoutEmptyTail(row.fields, 0)) {
        const auto column = columnNamed(field);
        if (!column) {
            bad.push_back({row.line, QStringLiteral("标题“%1”不是%2之一！").arg(field, allHeadings())});
            continue;
        }
        if (std::ranges::find(layout.columns, *column) != layout.columns.end())
            bad.push_back({row.line, QStringLiteral("“%1”列出现了两次！").arg(heading(*column))});
        layout.columns.push_back(*column);
    }
    for (Column required : {Column::Number, Column::Address})
        if (std::ranges::find(layout.columns, required) == layout.columns.end())
            bad.push_back({row.line, QStringLiteral("标题行缺少“%1”列！").arg(heading(required))});
    return layout;
}

std::optional<QString> wrongWidth(const QStringList &row, const Layout &layout)
{
    const int fields = int(row.size());
    if (layout.fromHeader) {
        if (fields == int(layout.columns.size()))
            return std::nullopt;
        return QStringLiteral("此行有 %1 列，标题行有 %2 列！").arg(fields).arg(layout.columns.size());
    }
    if (fields >= kRequiredColumns && fields <= kColumnCount)
        return std::nullopt;
    return QStringLiteral("此行有 %1 列，应为 %2 到 %3 列（%4）！")
        .arg(fields)
        .arg(kRequiredColumns)
        .arg(kColumnCount)
        .arg(allHeadings());
}

// A row as the write group would take it: its pager, or the refusal of
// its first bad field in the group's order.
struct Checked {
    std::optional<ListedPager> pager;
    QString refusal;
};

Checked checkRow(const CsvRow &row, const Layout &layout)
{
    const QStringList values = withoutEmptyTail(row.fields, layout.fromHeader ? qsizetype(layout.columns.size()) : kColumnCount);
    if (const auto width = wrongWidth(values, layout))
        return {.refusal = *width};
    std::array<QString, kColumnCount> cells;
    for (std::size_t i = 0; i < std::size_t(values.size()); ++i)
        cells[std::size_t(layout.columns[i])] = values[qsizetype(i)];

    pager::WriteFields fields{.number = cells[int(Column::Number)], .address = cells[int(Column::Address)]};
    std::optional<QString> listRefused;
    for (const ListColumn &list : kLists) {
        const QString &cell = cells[std::size_t(list.column)];
        const auto found = std::ranges::find_if(list.texts, [&](const char *text) { return cell == utf8(text); });
        if (cell.isEmpty() || found == list.texts.end()) {
            fields.*list.field = pager::kListDefaults.*list.field;
            if (!cell.isEmpty() && !listRefused)
                listRefused = listRefusal(list);
        } else {
            fields.*list.field = int(found - list.texts.begin());
        }
    }
    // With every list chosen, the group refuses only its two boxes, and
    // fails only on an address it cannot send digit by digit.
    const BuiltRequest request = pager::writeRequest(fields);
    const QString numberRefused = utf8(pager::kNumberRefusal);
    if (request.refusal && request.refusal->text == numberRefused)
        return {.refusal = numberRefused};
    if (request.refusal || request.failed)
        return {.refusal = utf8(pager::kAddressRefusal)};
    if (listRefused)
        return {.refusal = *listRefused};
    constexpr int kNumberByte = 1; // behind the hundreds flag
    return {.pager = ListedPager{row.line, std::uint8_t(request.payload[kNumberByte]), fields, request.payload}};
}

// Every row of a pager number that more than one row gives, naming the
// other rows; past a few, their count (a file may repeat one row
// thousands of times).
void findRepeats(const std::vector<ListedPager> &pagers, std::vector<BadRow> &bad)
{
    constexpr qsizetype kNamedRows = 3;
    QHash<int, QList<int>> lines;
    for (const ListedPager &pager : pagers)
        lines[pager.number].append(pager.line);
    for (const ListedPager &pager : pagers) {
        const QList<int> &same = lines[pager.number];
        if (same.size() < 2)
            continue;
        const qsizetype otherCount = same.size() - 1;
        QStringList others;
        for (qsizetype i = 0; i < same.size() && others.size() < kNamedRows; ++i)
            if (same[i] != pager.line)
                others.append(QString::number(same[i]));
        const QString named = others.join(QStringLiteral("、"));
        const QString text = otherCount > kNamedRows
                                 ? QStringLiteral("传呼号%1与第 %2 等 %3 行重复！").arg(pager.number).arg(named).arg(otherCount)
                                 : QStringLiteral("传呼号%1与第 %2 行重复！").arg(pager.number).arg(named);
        bad.push_back({pager.line, text});
    }
}

} // namespace

QString heading(Column column)
{
    return utf8(kColumnNames[std::size_t(column)].heading);
}

QString BadRow::described() const
{
    return QStringLiteral("第 %1 行：%2").arg(line).arg(text);
}

PagerList pagerListOfRows(const CsvRows &csv)
{
    PagerList list;
    std::vector<BadRow> &bad = list.badRows;
    auto rows = std::span(csv.rows);
    Layout layout;
    if (!rows.empty()) {
        if (auto header = headerLayout(rows.front(), bad)) {
            layout = *header;
            rows = rows.subspan(1);
        }
    }
    if (!layout.fromHeader)
        for (int i = 0; i < kColumnCount; ++i)
            layout.columns.push_back(Column(i));
    if (bad.empty()) {
        std::vector<ListedPager> pagers;
        for (const CsvRow &row : rows) {
            Checked checked = checkRow(row, layout);
            if (checked.pager)
                pagers.push_back(std::move(*checked.pager));
            else
                bad.push_back({row.line, checked.refusal});
        }
        findRepeats(pagers, bad);
        for (const RefusedRow &row : csv.refused)
            bad.push_back({row.line, row.text});
        std::ranges::stable_sort(bad, {}, &BadRow::line);
        list.pagers = std::move(pagers);
    }
    if (csv.badQuote != 0)
        bad.push_back({csv.badQuote, csv.unclosedQuote ? QStringLiteral("引号没有结束！") : QStringLiteral("引号用法不对！")});
    if (!bad.empty())
        list.pagers.clear();
    else if (list.pagers.empty())
        list.fileProblem = QStringLiteral("文件中没有传呼机");
    return list;
}

PagerList pagerListOfText(const QString &text)
{
    return pagerListOfRows(csvRows(text));
}

PagerList pagerListOfBytes(QByteArrayView bytes)
{
    const ListRows rows = listRowsOfBytes(bytes, kPagerSheet);
    if (!rows.reason.isEmpty())
        return {.fileProblem = rows.reason};
    return pagerListOfRows(rows.rows);
}

PagerList readPagerList(const QString &path)
{
    const ListRows rows = readListRows(path, kPagerSheet);
    if (!rows.reason.isEmpty())
        return {.fileProblem = rows.reason};
    return pagerListOfRows(rows.rows);
}

} // namespace veluna::sitelist
