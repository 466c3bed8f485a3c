/*
 * Checks the rows of a table list and turns them into the callers to bind, or into the bad rows
 * that stop it. The public functions wrap a workbook's rows, a text, bytes or a path as a row
 * source for checkTableRows, which settles the column layout on the first row and passes the data
 * rows to checkRow. That builds the real bind request, so a list is held to the same rules as a
 * single binding. The result is all or nothing: a bad row, no callers or too many leave `callers`
 * empty.
 */
#include "tablelist.h"

#include "badrows.h"
#include "csvrows.h"
#include "listkind.h"
#include "sitelistfile.h"
#include "sitelisttexts.h"

#include "core/texts/language.h"

#include <QHash>
#include <QSet>
#include <array>

namespace veluna::sitelist {

namespace {

using tablecaller::kPagerSlots;

// The order is that of TableColumn, whose values index the cells in checkRow; moving an entry here
// alone would put the wrong cell into the binding.
constexpr std::array<ListColumn, kTableColumnCount> kColumnNames = {{
    {"餐桌号", {"table"}},
    // The export writes the typed display's headings: 对应传呼号1, Pellora特征码.
    {"传呼号1", {"对应传呼号1", "pager1", "pager 1"}},
    {"传呼号2", {"对应传呼号2", "pager2", "pager 2"}},
    {"传呼号3", {"对应传呼号3", "pager3", "pager 3"}},
    {"特征码", {"Pellora特征码", "code", "caller code"}},
}};
// Both counts fit the order above, the first column and the first four, so a reordering has to
// keep 餐桌号 first and 特征码 last.
constexpr int kRequiredColumns = 1;          // the table number
constexpr int kColumnsWithoutHeader = 4;     // all but the caller code
const ListColumns kColumns{.columns = kColumnNames, .required = kRequiredColumns, .withoutHeader = kColumnsWithoutHeader};

// The column of each field of the bind group.
constexpr std::array<std::pair<int, TableColumn>, 1 + kPagerSlots> kColumnOfField = {{
    {tablecaller::kTableField, TableColumn::Table},
    {tablecaller::kFirstPagerField, TableColumn::Pager1},
    {tablecaller::kFirstPagerField + 1, TableColumn::Pager2},
    {tablecaller::kFirstPagerField + 2, TableColumn::Pager3},
}};

// Lets a refusal by the bind group point at the list's column: the field after kFirstPagerField
// gives Pager2. A field with no column here gives kNoColumn.
int columnOfField(int field)
{
    for (const auto &[member, column] : kColumnOfField)
        if (member == field)
            return int(column);
    return kNoColumn;
}

// One copy of each text of the bad rows, however many rows it names.
class SharedTexts {
public:
    // insert() returns the element already there when the text is known, and copies of a QString
    // share their data, so a thousand rows with one fault hold one buffer.
    QString operator()(const QString &text) { return *texts_.insert(text); }

private:
    QSet<QString> texts_;
};

// Compares the cell as given, without trimming or translating it.
bool isEmptySlot(const QString &cell)
{
    return cell.isEmpty() || cell == QString::fromUtf8(texts::kNoPager);
}

// A row as the bind group would take it: its caller, or what refuses it.
struct Checked {
    std::optional<ListedTable> caller;
    BadRow refusal;
};

Checked checkRow(const CsvRow &row, const Layout &layout, SharedTexts &shared)
{
    const Cells laidOut = cellsOf(kColumns, layout, row);
    if (!laidOut.wrongWidth.isEmpty())
        return {.refusal = {row.line, shared(laidOut.wrongWidth)}};
    const QStringList &cells = laidOut.cells;
    tablecaller::BindFields fields{.table = cells[int(TableColumn::Table)]};
    // Relies on Pager1 to Pager3 being consecutive in TableColumn. The word for no pager becomes
    // an empty string here, so the binding never sees it as a number.
    for (int slot = 0; slot < kPagerSlots; ++slot) {
        const QString &cell = cells[int(TableColumn::Pager1) + slot];
        fields.pagers[std::size_t(slot)] = isEmptySlot(cell) ? QString() : cell;
    }
    const BuiltRequest request = tablecaller::bindRequest(fields);
    if (request.refusal)
        return {.refusal = {row.line, shared(request.refusal->text), columnOfField(request.refusal->field)}};
    // A failure without a refusal names no field, so the row is reported without a column.
    if (request.failed)
        return {.refusal = {row.line, shared(translated(tablecaller::kBind.failure.text))}};
    // The number is read back from the payload, not parsed again from the cell, so the table shown
    // is the one sent: high byte 1 and low byte 44 are table 300.
    constexpr int kTableHighByte = 1, kTableLowByte = 2;
    const int table = memmap::tablerec::tableNumber(std::uint8_t(request.payload[kTableHighByte]),
                                                    std::uint8_t(request.payload[kTableLowByte]));
    // The caller code does not decide whether the row is good; what callerCodeOfText gives is
    // stored with no check here.
    return {.caller = ListedTable{row.line, table, fields, request.payload,
                                  callerCodeOfText(cells[int(TableColumn::CallerCode)])}};
}

std::vector<RepeatedTable> repeatedTables(const std::vector<ListedTable> &callers)
{
    std::vector<RepeatedTable> tables;
    QHash<int, std::size_t> byNumber;
    for (const ListedTable &caller : callers) {
        auto at = byNumber.find(caller.table);
        if (at == byNumber.end()) {
            // tables.size() is the index of the entry about to be added, so this has to come
            // before push_back. An index stays valid when the vector grows, where a pointer would
            // not.
            at = byNumber.insert(caller.table, tables.size());
            tables.push_back({caller.table, {}});
        }
        tables[*at].lines.push_back(caller.line);
    }
    // Shifts the entries, so the positions in byNumber no longer hold after this.
    std::erase_if(tables, [](const RepeatedTable &table) { return table.lines.size() < 2; });
    return tables;
}

} // namespace

const ListColumns &tableColumns()
{
    return kColumns;
}

namespace {

// Hands each row to `take` and says how the rows ended.
using RowSource = std::function<CsvEnd(const std::function<void(const CsvRow &)> &take)>;

TableList checkTableRows(const RowSource &rows, const std::vector<RefusedRow> &refused, const BadRowSink &sink)
{
    TableList list;
    std::vector<BadRow> headerFaults;
    BadRows bad(refused, sink);
    SharedTexts shared;
    std::optional<Layout> layout; // known from the first row
    bool pagerList = false;
    int callers = 0;
    // `take` has no way to stop the source, so after a pager list or a faulty header the remaining
    // rows are passed over here.
    const CsvEnd end = rows([&](const CsvRow &row) {
        if (pagerList || !headerFaults.empty())
            return;
        if (!layout) {
            if (listKindOfHeader(row) == ListKind::Pagers) {
                pagerList = true;
                return;
            }
            // A layout means the row was a header, even one with faults. Without one the row is
            // data: it takes the default layout and goes on to be checked itself.
            if ((layout = headerLayout(kColumns, row, headerFaults))) {
                for (const BadRow &fault : headerFaults)
                    bad.add(fault.line, fault.text, fault.column);
                return;
            }
            layout = layoutWithoutHeader(kColumns);
        }
        Checked checked = checkRow(row, *layout, shared);
        if (!checked.caller) {
            bad.add(checked.refusal.line, checked.refusal.text, checked.refusal.column);
            return;
        }
        // The host holds no more; a longer list is refused whole.
        if (++callers <= kMostTableCallers)
            list.callers.push_back(std::move(*checked.caller));
    });
    if (pagerList)
        return {.fileProblem = texts::notATableList()};
    // The end of the reading goes in before the count is taken, so whatever finish() adds is
    // counted too. kept() empties `bad` and therefore comes last.
    bad.finish(end);
    list.badRowCount = bad.count();
    list.badRows = std::move(bad).kept();
    if (list.badRowCount > 0 || callers == 0 || callers > kMostTableCallers) {
        list.callers.clear();
        // Bad rows already explain the refusal: a file whose one row is bad reports that row, not
        // that it has no callers.
        if (list.badRowCount == 0)
            list.fileProblem = callers == 0 ? texts::noTableCallers() : texts::tooManyTableCallers(callers);
        return list;
    }
    list.repeated = repeatedTables(list.callers);
    return list;
}

// A file that could not be read gives its reason as the file's problem, and no row is looked at.
TableList tableListOf(const ListRows &rows, const BadRowSink &sink)
{
    if (!rows.reason.isEmpty())
        return {.fileProblem = rows.reason};
    return checkTableRows([&rows](const std::function<void(const CsvRow &)> &take) { return rows.eachRow(take); },
                          rows.rows.refused, sink);
}

} // namespace

TableList tableListOfRows(const CsvRows &rows, const BadRowSink &sink)
{
    return checkTableRows(
        [&rows](const std::function<void(const CsvRow &)> &take) {
            for (const CsvRow &row : rows.rows)
                take(row);
            return CsvEnd(rows);
        },
        rows.refused, sink);
}

TableList tableListOfText(const QString &text, const BadRowSink &sink)
{
    // Reading a text brings no refused rows of its own, so one empty vector serves each call.
    static const std::vector<RefusedRow> kNone;
    return checkTableRows([&text](const std::function<void(const CsvRow &)> &take) { return readCsvRows(text, take); },
                          kNone, sink);
}

TableList tableListOfBytes(QByteArrayView bytes, const BadRowSink &sink)
{
    return tableListOf(listRowsOfBytes(bytes, kTableSheet), sink);
}

TableList readTableList(const QString &path, const BadRowSink &sink)
{
    return tableListOf(readListRows(path, kTableSheet), sink);
}

} // namespace veluna::sitelist
