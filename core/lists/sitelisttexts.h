#pragma once
// What the operator is told about a site list, the same in the window and
// on the terminal.
#include "listkind.h"
#include "pagerlist.h"
#include "sitelistexport.h"
#include "tablelist.h"
#include "workbookproblem.h"
#include "xlsxcells.h"

#include <QString>
#include <QStringList>

namespace veluna::sitelist::texts {

inline constexpr char kImportTitle[] = QT_TRANSLATE_NOOP("veluna", "导入传呼机");
inline constexpr char kImportTablesTitle[] = QT_TRANSLATE_NOOP("veluna", "导入餐桌呼叫器");
inline constexpr char kExportTitle[] = QT_TRANSLATE_NOOP("veluna", "导出");

// The file cannot be taken: the path and the reason.
QString fileProblem(const QString &path, const QString &reason);

// "文件中有 3 行有误，没有写入任何传呼机：" and one line a bad row.
QString badRowsHeading(const PagerList &list);
// The bad rows kept to be named (the first kKeptBadRows), one line each.
QStringList badRowLines(const PagerList &list);
// After the rows named: how many more there are.
QString moreBadRows(int rows);

// How many pagers the file writes, which, and that the others stay.
QString confirmation(const PagerList &list);

// What is wrong with a list's header, or with a row's width.
QString unknownHeading(const QString &field, const QStringList &headings);
QString columnTwice(const QString &heading);
QString columnMissing(const QString &heading);
QString widthUnlikeHeader(int fields, int headerFields);
QString widthWithoutHeader(int fields, int fewest, int most, const QStringList &headings);
// Quoting that goes wrong: a quote never closed, or one out of place.
QString badQuote(bool unclosed);

// A table list: an empty pager slot as the export writes it, in the
// interface's language; a list reads it in either.
inline constexpr CommentedText kNoPager = QT_TRANSLATE_NOOP3("veluna", "无", "an empty pager slot of a table list");
QString noTableCallers();
QString tooManyTableCallers(int callers);
// "文件中有 3 行有误，没有绑定任何餐桌呼叫器：" and one line a bad row.
QString badRowsHeading(const TableList &list);
QStringList badRowLines(const TableList &list);
// "餐桌号12有 2 个呼叫器：第 13、14 行", one line a table with several rows.
QStringList repeatedTableLines(const TableList &list);
// How many callers the file binds, for which tables, and the tables
// with several.
QString tableConfirmation(const TableList &list);

// Which list a file is, or that its header does not tell.
QString listFound(ListKind kind);
// The pager list given where a table list is wanted, and the reverse.
QString notATableList();
QString notAPagerList();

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

// The two lists that export, as the read window's item list names them
// (its source texts, shown with translated()).
inline constexpr char kPagersList[] = QT_TRANSLATE_NOOP("veluna", "传呼号");
inline constexpr char kTableCallersList[] = QT_TRANSLATE_NOOP("veluna", "餐桌号");
// What their files hold, shown with translated().
inline constexpr char kPagersWord[] = QT_TRANSLATE_NOOP("veluna", "传呼机");
inline constexpr char kTableCallersWord[] = QT_TRANSLATE_NOOP("veluna", "餐桌呼叫器");

} // namespace veluna::sitelist::texts
