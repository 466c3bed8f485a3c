#include "pagerlist.h"

#include "csvrows.h"
#include "listkind.h"
#include "sitelistfile.h"
#include "sitelisttexts.h"

#include "common/codetables.h"
#include "core/texts/language.h"
#include "core/texts/punctuation.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace veluna::sitelist {

namespace {

constexpr std::array<ListColumn, kColumnCount> kColumnNames = {{
    {"传呼号", {"number"}},
    {"地址码", {"address"}},
    {"机型", {"model"}},
    {"极性", {"polarity"}},
    {"速率", {"rate"}},
    {"音调", {"tone"}},
}};
const ListColumns kColumns{.columns = kColumnNames, .required = kRequiredColumns, .withoutHeader = kColumnCount};

// A column that takes a list text; an empty or missing cell takes the
// entry the write group shows when the main window opens.
struct ListTextColumn {
    Column column;
    std::span<const char *const> texts;
    int pager::WriteFields::*field;
};
const std::array<ListTextColumn, 4> kLists = {{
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
QString listRefusal(const ListTextColumn &list)
{
    QStringList texts;
    for (const char *text : list.texts)
        texts.append(utf8(text));
    const QString last = texts.takeLast();
    return QCoreApplication::translate("veluna", "%1应为%2或%3！")
        .arg(heading(list.column), texts.join(translated(kListSeparator)), last);
}

// A row as the write group would take it: its pager, or the refusal of
// its first bad field in the group's order.
struct Checked {
    std::optional<ListedPager> pager;
    QString refusal;
};

Checked checkRow(const CsvRow &row, const Layout &layout)
{
    const Cells laidOut = cellsOf(kColumns, layout, row);
    if (!laidOut.wrongWidth.isEmpty())
        return {.refusal = laidOut.wrongWidth};
    const QStringList &cells = laidOut.cells;

    pager::WriteFields fields{.number = cells[int(Column::Number)], .address = cells[int(Column::Address)]};
    std::optional<QString> listRefused;
    for (const ListTextColumn &list : kLists) {
        const QString &cell = cells[int(list.column)];
        const auto found = std::ranges::find_if(list.texts, [&](const char *text) { return cell == utf8(text); });
        if (cell.isEmpty() || found == list.texts.end()) {
            fields.*list.field = pager::kListDefaults.*list.field;
            if (!cell.isEmpty() && !listRefused)
                listRefused = listRefusal(list);
        } else {
            fields.*list.field = int(found - list.texts.begin());
        }
    }
    // With every list chosen, the group refuses its number box by its own
    // rule, and otherwise only what the address makes: a box out of range,
    // or a text it cannot send digit by digit.
    const BuiltRequest request = pager::writeRequest(fields);
    if (request.refusal && request.refusal->field == pager::kNumberField && !pager::numberAccepted(fields.number))
        return {.refusal = request.refusal->text};
    if (request.refusal || request.failed)
        return {.refusal = translated(pager::kAddressRefusal)};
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
        const QString named = others.join(translated(kListSeparator));
        const QString text = otherCount > kNamedRows
            ? QCoreApplication::translate("veluna", "传呼号%1与第 %2 等 %3 行重复！")
                  .arg(pager.number)
                  .arg(named)
                  .arg(otherCount)
            : QCoreApplication::translate("veluna", "传呼号%1与第 %2 行重复！").arg(pager.number).arg(named);
        bad.push_back({pager.line, text});
    }
}

} // namespace

QString heading(Column column)
{
    return utf8(kColumnNames[std::size_t(column)].heading);
}

const ListColumns &pagerColumns()
{
    return kColumns;
}

PagerList pagerListOfRows(const CsvRows &csv)
{
    PagerList list;
    std::vector<BadRow> &bad = list.badRows;
    auto rows = std::span(csv.rows);
    Layout layout = layoutWithoutHeader(kColumns);
    if (!rows.empty()) {
        if (listKindOfHeader(rows.front()) == ListKind::Tables)
            return {.fileProblem = texts::notAPagerList()};
        if (auto header = headerLayout(kColumns, rows.front(), bad)) {
            layout = *header;
            rows = rows.subspan(1);
        }
    }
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
        bad.push_back({csv.badQuote, texts::badQuote(csv.unclosedQuote)});
    if (!bad.empty())
        list.pagers.clear();
    else if (list.pagers.empty())
        list.fileProblem = QCoreApplication::translate("veluna", "文件中没有传呼机");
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
