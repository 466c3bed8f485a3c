#include "planread.h"

#include "planchecks.h"
#include "plansettings.h"

#include "core/lists/badrows.h"
#include "core/lists/listcolumns.h"
#include "core/texts/language.h"
#include "core/texts/punctuation.h"

#include <QCoreApplication>
#include <QHash>
#include <array>

namespace veluna::plan {

namespace {

using namespace sitelist;

// The 站点 and 设置 sheets: one item and its value a row.
constexpr std::array<ListColumn, 2> kItemColumnNames = {{
    {{kItemHeading}, {"item"}},
    {{kValueHeading}, {"value"}},
}};
const ListColumns kItemColumns{.columns = kItemColumnNames, .required = 1, .withoutHeader = 2};

// The site's name among the 站点 sheet's items.
constexpr std::array<const char *, 3> kNameItems = {kNameItem, "name", "site"};

QString columnHeading(const ListColumns &columns, int column)
{
    if (column < 0 || std::size_t(column) >= columns.columns.size())
        return {};
    return translated(columns.columns[std::size_t(column)].heading);
}

void addBadRows(ReadPlan &read, Sheet sheet, const ListColumns &columns, const std::vector<BadRow> &rows, int count)
{
    for (const BadRow &row : rows)
        read.problems.push_back({sheet, row.line, columnHeading(columns, row.column), row.text});
    read.problemCount += count;
}

void addSheetProblem(ReadPlan &read, Sheet sheet, const QString &text)
{
    read.problems.push_back({sheet, 0, {}, text});
    ++read.problemCount;
}

// Only a header, or nothing: a sheet of no rows.
bool holdsNoRows(const SheetRows &sheet, const ListColumns &columns)
{
    const auto &rows = sheet.rows.rows;
    return sheet.rows.refused.empty() && (rows.empty() || (rows.size() == 1 && columns.namesAny(rows.front())));
}

// The rows of an item sheet, each handed to `take` with its item and
// value; what `take` refuses, and what is wrong with the rows, named.
using ItemTaker = std::function<void(const CsvRow &row, const QString &item, const QString &value, BadRows &bad)>;

void readItems(ReadPlan &read, Sheet sheet, const CsvRows &rows, const ItemTaker &take)
{
    BadRows bad(rows.refused);
    std::optional<Layout> layout;
    for (const CsvRow &row : rows.rows) {
        if (!layout) {
            std::vector<BadRow> faults;
            layout = headerLayout(kItemColumns, row, faults);
            for (const BadRow &fault : faults)
                bad.add(fault.line, fault.text, fault.column);
            if (!faults.empty())
                break;
            if (layout)
                continue;
            layout = layoutWithoutHeader(kItemColumns);
        }
        const Cells cells = cellsOf(kItemColumns, *layout, row);
        if (!cells.wrongWidth.isEmpty()) {
            bad.add(row.line, cells.wrongWidth);
            continue;
        }
        take(row, cells.cells[0].trimmed(), cells.cells[1].trimmed(), bad);
    }
    bad.finish(rows);
    const int count = bad.count();
    addBadRows(read, sheet, kItemColumns, std::move(bad).kept(), count);
}

void readSite(ReadPlan &read, const CsvRows &rows)
{
    readItems(read, Sheet::Site, rows, [&read](const CsvRow &, const QString &item, const QString &value, BadRows &) {
        const bool isName = std::ranges::any_of(kNameItems, [&item](const char *name) {
            return item.compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0
                   || item.compare(translated(name), Qt::CaseInsensitive) == 0;
        });
        if (isName && read.plan.name.isEmpty())
            read.plan.name = value;
        else if (!item.isEmpty() || !value.isEmpty())
            read.plan.notes.append(item + translated(kAfterName) + value);
    });
}

void readSettings(ReadPlan &read, const CsvRows &rows)
{
    QHash<int, int> lineOf; // a setting's first row
    readItems(read, Sheet::Settings, rows, [&](const CsvRow &row, const QString &item, const QString &value, BadRows &bad) {
        const auto setting = settingNamed(item);
        if (!setting) {
            bad.add(row.line, QCoreApplication::translate("veluna", "没有叫“%1”的设置").arg(item), 0);
            return;
        }
        if (lineOf.contains(*setting)) {
            bad.add(row.line, QCoreApplication::translate("veluna", "%1已在第 %2 行").arg(settingName(*setting)).arg(lineOf[*setting]), 0);
            return;
        }
        lineOf.insert(*setting, row.line);
        SettingValue taken = settingValue(*setting, value);
        if (!taken.refusal.isEmpty()) {
            bad.add(row.line, taken.refusal, 1);
            return;
        }
        read.plan.settings.push_back({*setting, row.line, std::move(taken.bytes)});
    });
}

void readPagers(ReadPlan &read, const SheetRows &sheet)
{
    if (holdsNoRows(sheet, *pagerKind().columns))
        return;
    PagerList list = pagerListOfRows(sheet.rows);
    if (!list.fileProblem.isEmpty())
        return addSheetProblem(read, Sheet::Pagers, list.fileProblem);
    addBadRows(read, Sheet::Pagers, *pagerKind().columns, list.badRows, list.badRowCount);
    read.plan.pagers = std::move(list.pagers);
}

void readTables(ReadPlan &read, const SheetRows &sheet)
{
    if (holdsNoRows(sheet, *tableKind().columns))
        return;
    TableList list = readKind(ListRows{.rows = sheet.rows}, tableKind(), &TableList::callers);
    if (!list.fileProblem.isEmpty())
        return addSheetProblem(read, Sheet::Tables, list.fileProblem);
    addBadRows(read, Sheet::Tables, *tableKind().columns, list.badRows, list.badRowCount);
    read.plan.tables = std::move(list.callers);
}

} // namespace

QString PlanProblem::described() const
{
    // The sheet by its name in the workbook, the same in every language.
    QString where = QString::fromUtf8(sheetNames(sheet).chinese);
    if (line > 0)
        where = QCoreApplication::translate("veluna", "%1，第 %2 行").arg(where).arg(line);
    if (!column.isEmpty())
        where = QCoreApplication::translate("veluna", "%1，%2").arg(where, column);
    return where + translated(kAfterName) + text;
}

ReadPlan planOfSheets(const PlanSheets &sheets)
{
    ReadPlan read;
    if (!sheets.reason.isEmpty()) {
        read.fileProblem = sheets.reason;
        return read;
    }
    for (int i = 0; i < kSheetCount; ++i)
        if (!sheets.sheets[std::size_t(i)].found)
            addSheetProblem(read, Sheet(i), QCoreApplication::translate("veluna", "工作簿中没有这张表（%1）")
                                                .arg(QString::fromUtf8(sheetNames(Sheet(i)).english)));
    if (read.problemCount > 0)
        return read;
    readSite(read, sheets[Sheet::Site].rows);
    readPagers(read, sheets[Sheet::Pagers]);
    readTables(read, sheets[Sheet::Tables]);
    readSettings(read, sheets[Sheet::Settings].rows);
    if (read.problemCount > 0)
        read.plan = SitePlan{};
    else
        read.warnings = crossChecks(read.plan);
    return read;
}

ReadPlan planOfBytes(QByteArrayView bytes)
{
    return planOfSheets(planSheetsOfBytes(bytes));
}

ReadPlan readPlan(const QString &path)
{
    return planOfSheets(readPlanSheets(path));
}

QStringList problemLines(const ReadPlan &read)
{
    QStringList lines;
    if (!read.fileProblem.isEmpty())
        lines.append(read.fileProblem);
    for (const PlanProblem &problem : read.problems)
        lines.append(problem.described());
    if (read.problemCount > int(read.problems.size()))
        lines.append(QCoreApplication::translate("veluna", "另有 %1 个问题").arg(read.problemCount - int(read.problems.size())));
    return lines;
}

} // namespace veluna::plan
