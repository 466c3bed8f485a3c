#pragma once
// What the operator is told about a site list, the same in the window and
// on the terminal.
#include "pagerlist.h"
#include "sitelistexport.h"
#include "workbookproblem.h"
#include "xlsxcells.h"

#include <QString>
#include <QStringList>

namespace veluna::sitelist::texts {

inline constexpr char kImportTitle[] = "导入传呼机";
inline constexpr char kExportTitle[] = "导出";

// The file cannot be taken: the path and the reason.
QString fileProblem(const QString &path, const QString &reason);

// "文件中有 3 行有误，没有写入任何传呼机：" and one line a bad row.
QString badRowsHeading(const PagerList &list);
QStringList badRowLines(const PagerList &list);

// How many pagers the file writes, which, and that the others stay.
QString confirmation(const PagerList &list);

// "传呼机列表（40条）已导出到文件：" and the path.
QString exported(const QString &what, int records, const QString &path);
QString exportFailed(const QString &path, const QString &reason);
// The values written by their code.
QString unnamed(const Exported &exported);
// For an item that is neither list.
QString notExportable();

// Why a workbook cannot be taken: "工作簿缺少“xl/sharedStrings.xml”部分".
QString workbookProblem(const WorkbookProblem &problem);
// A cell no list takes, by its column's letters: "C 列是日期或时间，应为文字或数字！".
QString refusedCell(const QString &column, CellRefusal refusal, const QString &value);

// The two lists that export, as the read window's item list names them.
inline constexpr char kPagersList[] = "传呼号";
inline constexpr char kTableCallersList[] = "餐桌号";
// What their files hold.
inline constexpr char kPagersWord[] = "传呼机";
inline constexpr char kTableCallersWord[] = "餐桌呼叫器";

} // namespace veluna::sitelist::texts
