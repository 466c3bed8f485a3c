#include "pagerlist.h"

#include "badrows.h"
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
    std::span<const codes::CodeName> texts;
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
    for (const codes::CodeName &name : list.texts)
        texts.append(utf8(name.chinese));
    const QString last = texts.takeLast();
    return QCoreApplication::translate("veluna", "%1应为%2或%3！").arg(heading(list.column), texts.join(translated(kListSeparator)), last);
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
        const auto found = std::ranges::find_if(list.texts, [&](const codes::CodeName &name) { return cell == utf8(name.chinese); });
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

// A row of a pager number that other rows give too, naming them; past a
// few, their count (a file may repeat one row thousands of times).
QString repeatText(int number, int line, const QList<int> &same)
{
    constexpr qsizetype kNamedRows = 3;
    const qsizetype otherCount = same.size() - 1;
    QStringList others;
    for (qsizetype i = 0; i < same.size() && others.size() < kNamedRows; ++i)
        if (same[i] != line)
            others.append(QString::number(same[i]));
    const QString named = others.join(translated(kListSeparator));
    return otherCount > kNamedRows ? QCoreApplication::translate("veluna", "传呼号%1与第 %2 等 %3 行重复！").arg(number).arg(named).arg(otherCount)
                                   : QCoreApplication::translate("veluna", "传呼号%1与第 %2 行重复！").arg(number).arg(named);
}

// What a row came to, held small so that a file of many rows costs little:
// the pager it gives, or the index of its refusal's text.
struct RowOutcome {
    int line = 0;
    int pager = 0; // 0 for a refused row
    int text = -1;
};

// The texts of the refusals, each held once.
class RefusalTexts {
public:
    int indexOf(const QString &text)
    {
        auto at = index_.constFind(text);
        if (at == index_.constEnd()) {
            at = index_.insert(text, int(texts_.size()));
            texts_.append(text);
        }
        return *at;
    }
    const QString &operator[](int index) const { return texts_[index]; }

private:
    QHash<QString, int> index_;
    QStringList texts_;
};

// Hands each row to `take`; says how the rows ended.
using RowSource = std::function<CsvEnd(const std::function<void(const CsvRow &)> &take)>;

// The rows once through, each checked and its outcome kept small; then the
// bad rows in line order, repeated pagers among them (known only when
// every row has been seen).
PagerList checkPagerRows(const RowSource &rows, const std::vector<RefusedRow> &refused, const BadRowSink &sink)
{
    PagerList list;
    std::vector<BadRow> headerFaults;
    std::optional<Layout> layout; // known from the first row
    bool tableList = false;
    std::vector<RowOutcome> outcomes;
    RefusalTexts refusals;
    QHash<int, QList<int>> linesOf; // a pager number's rows
    const CsvEnd end = rows([&](const CsvRow &row) {
        if (tableList || !headerFaults.empty())
            return;
        if (!layout) {
            if (listKindOfHeader(row) == ListKind::Tables) {
                tableList = true;
                return;
            }
            if ((layout = headerLayout(kColumns, row, headerFaults)))
                return;
            layout = layoutWithoutHeader(kColumns);
        }
        Checked checked = checkRow(row, *layout);
        if (!checked.pager) {
            outcomes.push_back({.line = row.line, .text = refusals.indexOf(checked.refusal)});
            return;
        }
        const int number = checked.pager->number;
        QList<int> &lines = linesOf[number];
        if (lines.isEmpty())
            list.pagers.push_back(std::move(*checked.pager));
        lines.append(row.line);
        outcomes.push_back({.line = row.line, .pager = number});
    });
    if (tableList)
        return {.fileProblem = texts::notAPagerList()};
    // A faulty header stops the rows; then no row was checked.
    static const std::vector<RefusedRow> kNone;
    BadRows bad(headerFaults.empty() ? refused : kNone, sink);
    for (const BadRow &row : headerFaults)
        bad.add(row.line, row.text, row.column);
    for (const RowOutcome &outcome : outcomes) {
        if (outcome.pager == 0) {
            bad.add(outcome.line, refusals[outcome.text]);
            continue;
        }
        const QList<int> &same = linesOf[outcome.pager];
        if (same.size() > 1)
            bad.add(outcome.line, repeatText(outcome.pager, outcome.line, same));
    }
    bad.finish(end);
    list.badRowCount = bad.count();
    list.badRows = std::move(bad).kept();
    if (list.badRowCount > 0)
        list.pagers.clear();
    else if (list.pagers.empty())
        list.fileProblem = QCoreApplication::translate("veluna", "文件中没有传呼机");
    return list;
}

PagerList pagerListOf(const ListRows &rows, const BadRowSink &sink)
{
    if (!rows.reason.isEmpty())
        return {.fileProblem = rows.reason};
    return checkPagerRows([&rows](const std::function<void(const CsvRow &)> &take) { return rows.eachRow(take); },
                          rows.rows.refused, sink);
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

PagerList pagerListOfRows(const CsvRows &rows, const BadRowSink &sink)
{
    return checkPagerRows(
        [&rows](const std::function<void(const CsvRow &)> &take) {
            for (const CsvRow &row : rows.rows)
                take(row);
            return CsvEnd(rows);
        },
        rows.refused, sink);
}

PagerList pagerListOfText(const QString &text, const BadRowSink &sink)
{
    return checkPagerRows([&text](const std::function<void(const CsvRow &)> &take) { return readCsvRows(text, take); },
                          {}, sink);
}

PagerList pagerListOfBytes(QByteArrayView bytes, const BadRowSink &sink)
{
    return pagerListOf(listRowsOfBytes(bytes, kPagerSheet), sink);
}

PagerList readPagerList(const QString &path, const BadRowSink &sink)
{
    return pagerListOf(readListRows(path, kPagerSheet), sink);
}

} // namespace veluna::sitelist
