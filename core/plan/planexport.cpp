/*
 * Builds the sheets of a plan from a host image and writes them to a path as one workbook.
 * exportPlan adds the sheets in a fixed order, site, pagers, tables, settings, and carries over
 * what the two list exports counted and could not name. writePlan takes that result on its own and
 * returns at the first reason it meets.
 */
#include "planexport.h"

#include "plansettings.h"
#include "plansheets.h"

#include "core/images/imagefile.h"
#include "core/lists/sitelistexport.h"
#include "core/lists/xlsxwrite.h"

namespace veluna::plan {

namespace {

// The item sheets' headings, as the lists' are written: their source words.
QStringList itemHeadings()
{
    return {QString::fromUtf8(kItemHeading), QString::fromUtf8(kValueHeading)};
}

sitelist::ExportedSheet itemSheet(const sitelist::SheetNames &names)
{
    return {QString::fromUtf8(names.chinese), itemHeadings(), {}, {false, false}};
}

} // namespace

PlanExport exportPlan(const MemoryImages::Image &host, const QString &siteName)
{
    PlanExport plan;
    sitelist::ExportedSheet site = itemSheet(kSiteSheet);
    site.rows.push_back({QString::fromUtf8(kNameItem), siteName});
    plan.sheets.push_back(std::move(site));

    sitelist::Exported pagers = sitelist::exportPagers(host);
    plan.pagers = pagers.records;
    plan.unnamed += pagers.unnamed;
    plan.sheets.push_back(std::move(pagers.sheet));

    sitelist::Exported tables = sitelist::exportTableCallers(host);
    plan.bindings = tables.records;
    plan.unnamed += tables.unnamed;
    plan.sheets.push_back(std::move(tables.sheet));

    // Every setting gets a row, in the order of its number; one never set has words too, so no row
    // is left out.
    sitelist::ExportedSheet settings = itemSheet(kSettingsSheet);
    for (int setting = 0; setting < settingCount(); ++setting)
        settings.rows.push_back({settingSourceName(setting), settingWords(setting, host)});
    plan.sheets.push_back(std::move(settings));
    return plan;
}

std::optional<QString> writePlan(const QString &path, const PlanExport &plan)
{
    // The path is checked before the workbook is built, and a workbook with a reason returns
    // before any bytes go to the path.
    if (const auto problem = imagefile::writeProblem(path))
        return problem;
    const sitelist::WrittenWorkbook book = sitelist::workbookOf(plan.sheets);
    if (!book.reason.isEmpty())
        return book.reason;
    return imagefile::write(path, book.bytes);
}

} // namespace veluna::plan
