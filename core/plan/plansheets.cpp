#include "plansheets.h"

#include "core/lists/sitelistfile.h"
#include "core/lists/sitelisttexts.h"
#include "core/lists/xlsxzip.h"

#include "common/regularfile.h"

#include <QCoreApplication>

namespace veluna::plan {

namespace {

constexpr std::array<const sitelist::SheetNames *, kSheetCount> kNames = {
    &kSiteSheet, &sitelist::kPagerSheet, &sitelist::kTableSheet, &kSettingsSheet};

bool named(const QString &name, const sitelist::SheetNames &wanted)
{
    const QString trimmed = name.trimmed();
    return trimmed == QString::fromUtf8(wanted.chinese)
           || trimmed.compare(QLatin1String(wanted.english), Qt::CaseInsensitive) == 0;
}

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
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // The reader falls back on the first sheet: only a sheet of the
        // name counts here.
        WorkbookRows book = workbookRows(bytes, *kNames[i]);
        if (book.problem)
            return {.reason = texts::workbookProblem(*book.problem)};
        if (named(book.sheet, *kNames[i]))
            plan.sheets[i] = {true, std::move(book.rows)};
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
