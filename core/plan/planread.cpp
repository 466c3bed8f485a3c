/*
 * Turns a workbook's sheets into a plan or into the problems that refuse it. planOfBytes and
 * readPlan both end in planOfSheets, which stops at a reason for the whole file, then at missing
 * sheets, and then reads the sheets into one shared ReadPlan. Each step adds its problems there,
 * so one pass reports the bad rows of several sheets together. Cross-checks run only on a plan
 * without problems.
 */
#include "planread.h"

#include "planchecks.h"
#include "planitems.h"
#include "core/texts/language.h"
#include "core/texts/punctuation.h"

#include <QCoreApplication>
#include <array>

namespace veluna::plan {

namespace {

using namespace sitelist;

// The site's name among the 站点 sheet's items.
constexpr std::array<const char *, 3> kNameItems = {kNameItem, "name", "site"};

QString columnHeading(const ListColumns &columns, int column)
{
    // An index outside the columns, negative included, gives no heading, and described() then
    // leaves the column out.
    if (column < 0 || std::size_t(column) >= columns.columns.size())
        return {};
    return translated(columns.columns[std::size_t(column)].heading);
}

void addSheetProblem(ReadPlan &read, Sheet sheet, const QString &text, const QString &sheetName = {})
{
    read.problems.push_back({sheet, sheetName, 0, {}, text});
    // The count is kept by hand beside the list, because for bad rows it can run ahead of it.
    ++read.problemCount;
}

// What a sheet's list came to: its problem, or its bad rows with their columns.
void addOutcome(ReadPlan &read, Sheet sheet, const QString &sheetName, const ListColumns &columns, const ListOutcome &list)
{
    // A problem of the whole list stands alone: its rows are not listed as well.
    if (!list.fileProblem.isEmpty())
        return addSheetProblem(read, sheet, list.fileProblem, sheetName);
    for (const BadRow &row : list.badRows)
        read.problems.push_back({sheet, sheetName, row.line, columnHeading(columns, row.column), row.text});
    // Adds the full count, not the number of rows listed: with 50 bad rows of which 20 are kept,
    // problemCount grows by 50.
    read.problemCount += list.badRowCount;
}

// Only a header, or nothing: a list sheet of no rows (a site without
// pagers, say), which the list on its own would refuse.
bool holdsNoRows(const SheetRows &sheet, const ListColumns &columns)
{
    const auto &rows = sheet.rows.rows;
    // A refused row keeps the sheet from passing as empty, so the reader still reports it. A
    // single row counts as a header only if it names a column; otherwise it is data.
    return rows.refused.empty() && (rows.rows.empty() || (rows.rows.size() == 1 && columns.namesAny(rows.rows.front())));
}

template <typename List, typename Row>
List readSheet(ReadPlan &read, Sheet sheet, const SheetRows &rows, const ListKindOf<Row> &kind, std::vector<Row> List::*into)
{
    // Returns an empty list and adds no problem, so the plan simply holds none of this kind.
    if (holdsNoRows(rows, *kind.columns))
        return {};
    List list = readKind(rows.rows, kind, into);
    addOutcome(read, sheet, rows.rows.sheet, *kind.columns, list);
    return list;
}

bool isNameItem(const QString &item)
{
    return std::ranges::any_of(kNameItems, [&item](const char *name) {
        // The item may be the source word or its translation, in any case: “NAME” matches “name”.
        return item.compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0
               || item.compare(translated(name), Qt::CaseInsensitive) == 0;
    });
}

void readSite(ReadPlan &read, const SheetRows &rows)
{
    // The loop binds to a member of the returned list, which keeps that temporary alive until the
    // loop ends.
    for (const SiteItem &row : readSheet(read, Sheet::Site, rows, siteKind(), &ReadList<SiteItem>::rows).rows) {
        // The first name row with a value gives the name. One with an empty value leaves the place
        // open for a later row, and a second name goes to the notes; rows blank in both cells are
        // dropped.
        if (isNameItem(row.item) && read.plan.name.isEmpty())
            read.plan.name = row.value;
        else if (!row.item.isEmpty() || !row.value.isEmpty())
            read.plan.notes.append(row.item + translated(kAfterName) + row.value);
    }
}

} // namespace

QString PlanProblem::described() const
{
    // The sheet by its name in the workbook, the same in every language.
    QString where = sheetName.isEmpty() ? QString::fromUtf8(sheetNames(sheet).chinese) : sheetName;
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
    // All missing sheets are gathered before returning, so they are named together and no row is
    // read until every sheet is there.
    for (int i = 0; i < kSheetCount; ++i)
        if (!sheets.sheets[std::size_t(i)].found)
            addSheetProblem(read, Sheet(i), QCoreApplication::translate("veluna", "工作簿中没有这张表（%1）")
                                                .arg(QString::fromUtf8(sheetNames(Sheet(i)).english)));
    if (read.problemCount > 0)
        return read;
    readSite(read, sheets[Sheet::Site]);
    read.plan.pagers = readSheet(read, Sheet::Pagers, sheets[Sheet::Pagers], pagerKind(), &PagerList::pagers).pagers;
    read.plan.tables = readSheet(read, Sheet::Tables, sheets[Sheet::Tables], tableKind(), &TableList::callers).callers;
    read.plan.settings =
        readSheet(read, Sheet::Settings, sheets[Sheet::Settings], settingsKind(), &ReadList<PlannedSetting>::rows).rows;
    // What was read from the good sheets is thrown away too, so a caller never gets half a plan.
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
    // Accounts for the problems counted but not kept: 50 counted and 20 listed adds a line for the
    // other 30.
    if (read.problemCount > int(read.problems.size()))
        lines.append(QCoreApplication::translate("veluna", "另有 %1 个问题").arg(read.problemCount - int(read.problems.size())));
    return lines;
}

} // namespace veluna::plan
