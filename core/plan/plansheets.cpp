/*
 * Turns a plan workbook into the rows of its four sheets. readPlanSheets reads the file within the
 * size bound and hands its bytes to planSheetsOfBytes, which refuses what does not look like a zip
 * workbook and puts the rows of the sheets it finds into the slots of PlanSheets. Failure shows as
 * a non-empty reason with no sheets beside it, so a caller tests reason before looking at a sheet.
 */
#include "plansheets.h"

#include "core/lists/sitelistfile.h"
#include "core/lists/sitelisttexts.h"
#include "core/lists/xlsxzip.h"

#include "common/regularfile.h"

#include <QCoreApplication>
#include <algorithm>

namespace veluna::plan {

namespace {

// In the order of Sheet: the enumerator's value is the index here and in PlanSheets::sheets, so
// the two orders must change together.
constexpr std::array<const sitelist::SheetNames *, kSheetCount> kNames = {
    &kSiteSheet, &kPlanPagerSheet, &kPlanTableSheet, &kSettingsSheet};

} // namespace

const sitelist::SheetNames &sheetNames(Sheet sheet)
{
    return *kNames[std::size_t(sheet)];
}

PlanSheets planSheetsOfBytes(QByteArrayView bytes)
{
    using namespace sitelist;
    if (looksLikeOle(bytes))
        return {.reason = texts::workbookProblem({WorkbookFault::OldWorkbook, QString()})};
    if (!looksLikeZip(bytes))
        return {.reason = QCoreApplication::translate("veluna", "站点方案应为.xlsx工作簿")};
    PlanSheets plan;
    std::array<SheetNames, kSheetCount> names;
    std::ranges::transform(kNames, names.begin(), [](const SheetNames *sheet) { return *sheet; });
    std::vector<WorkbookRows> books = workbookSheets(bytes, names);
    for (std::size_t i = 0; i < books.size(); ++i) {
        WorkbookRows &book = books[i];
        // One of several sheets: only a sheet of its name is taken.
        if (book.problem && book.problem->fault != WorkbookFault::NoSuchSheet)
            return {.reason = texts::workbookProblem(*book.problem)};
        // A sheet the workbook lacks is no failure: its slot keeps found = false and the others
        // are still read.
        if (!book.problem)
            plan.sheets[i] = {true, ListRows{.rows = std::move(book.rows), .sheet = std::move(book.sheet)}};
    }
    return plan;
}

PlanSheets readPlanSheets(const QString &path)
{
    const posixfile::RegularRead read = posixfile::readRegular(path, sitelist::kLargestWorkbook);
    if (!read.reason.isEmpty())
        return {.reason = read.reason};
    if (read.tooLong(sitelist::kLargestWorkbook))
        return {.reason = QCoreApplication::translate("veluna", "文件大小为 %1 字节，超过 %2 MB（%3 字节）")
                              .arg(read.size)
                              .arg(sitelist::kLargestWorkbook / (1024 * 1024))
                              .arg(sitelist::kLargestWorkbook)};
    return planSheetsOfBytes(read.bytes);
}

} // namespace veluna::plan
