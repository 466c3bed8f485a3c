/*
 * Builds the sentences the interface shows about site lists: refusals of a file, row or cell, the
 * questions asked before pagers are written or table callers bound, and the results of an export.
 * Each function takes finished results, such as a PagerList, TableList, Exported or
 * WorkbookProblem, and returns text without changing them. Shared wording sits in the helpers of
 * the unnamed namespace, and the column names come from the list kinds themselves. Texts marked
 * with QT_TRANSLATE_NOOP are translated only when used, so they follow the language of that
 * moment.
 */
#include "sitelisttexts.h"

#include "core/texts/filetexts.h"
#include "core/texts/language.h"
#include "core/texts/punctuation.h"
#include "xlsxrows.h"
#include "xlsxzip.h"

#include <QCoreApplication>
#include <array>

namespace veluna::sitelist::texts {

namespace {

using filetexts::fileLine;

QString listOf(const QStringList &items)
{
    return items.join(translated(kListSeparator));
}

// `heading`: the text with the count of bad rows for %1.
QString badRowsHeading(qsizetype rows, const char *heading)
{
    // The heading arrives as untranslated source text; it has to be translated before the count
    // goes in, since the catalogue knows it only with its %1.
    return translated(heading).arg(rows);
}

QStringList badRowLines(const std::vector<BadRow> &rows)
{
    QStringList lines;
    for (const BadRow &row : rows)
        lines.append(row.described());
    return lines;
}

// "传呼机列表的列为传呼号、地址码、机型、极性、速率、音调"
QString columnsOf(const char *word, const ListColumns &columns)
{
    // withoutHeader is the number of columns a file without a header may give, so optional ones
    // are named too: all six for pagers, though only two are required.
    return QCoreApplication::translate("veluna", "%1列表的列为%2")
        .arg(translated(word), listOf(columns.headings(columns.withoutHeader)));
}
QString pagerListColumns()
{
    // The headings are taken from the same column table the reader uses, so this text cannot drift
    // from what an import accepts.
    return columnsOf(kPagersWord, *pagerKind().columns);
}
QString tableListColumns()
{
    return columnsOf(kTableCallersWord, *tableKind().columns);
}

// Table numbers in file order, a run of three or more consecutive ones
// as "1-40".
QString tableNumbers(const std::vector<ListedTable> &callers)
{
    // Tables 1, 2, 3, 7, 7, 8 give "1-3、7、7、8": the first three form a run, the repeated 7 ends
    // its own run after one entry, and 7, 8 is too short to shorten. Nothing is sorted or merged,
    // so a table with two callers appears twice.
    constexpr std::size_t kShortestRun = 3;
    QStringList numbers;
    for (std::size_t first = 0; first < callers.size();) {
        std::size_t end = first + 1;
        // Each entry is compared with the one before it, so a repeat, a gap or a step down ends
        // the run.
        while (end < callers.size() && callers[end].table == callers[end - 1].table + 1)
            ++end;
        if (end - first >= kShortestRun) {
            numbers.append(QStringLiteral("%1-%2").arg(callers[first].table).arg(callers[end - 1].table));
        } else {
            for (std::size_t i = first; i < end; ++i)
                numbers.append(QString::number(callers[i].table));
        }
        // The end lies at least one past the start, so the loop moves on even for a single table.
        first = end;
    }
    return listOf(numbers);
}

QString megabytes(qint64 bytes)
{
    // Whole megabytes only, the division rounding down; a limit that is not a multiple of 1 MB
    // would be shown too small.
    return QString::number(bytes / (1024 * 1024));
}

// Marked for translation here but translated where it is appended, since a constant is set before
// any language is chosen.
constexpr char kSaveAgain[] = QT_TRANSLATE_NOOP("veluna", "请在表格程序中另存为 .xlsx 或 CSV 文件后再导入");

} // namespace

QString fileProblem(const QString &path, const QString &reason)
{
    return filetexts::openFailed(path, reason);
}

QString badRowsHeading(const PagerList &list)
{
    // The total comes from badRowCount, not from the size of badRows, so the heading does not
    // depend on how many rows were kept for display.
    return badRowsHeading(qsizetype(list.badRowCount),
                          QT_TRANSLATE_NOOP("veluna", "文件中有 %1 行有误，没有写入任何传呼机："));
}

QStringList badRowLines(const PagerList &list)
{
    return badRowLines(list.badRows);
}

QString moreBadRows(int rows)
{
    return QCoreApplication::translate("veluna", "……另有 %1 行有误。").arg(rows);
}

QString confirmation(const PagerList &list)
{
    QStringList numbers;
    // Every number is written out in file order, without the runs that tableNumbers makes.
    for (const ListedPager &pager : list.pagers)
        numbers.append(QString::number(pager.number));
    return QCoreApplication::translate(
               "veluna",
               "将把文件中的 %1 个传呼机写入主机：\n传呼机：%2\n主机中已有而文件中没有的传呼机保持不变。\n\n是否继续？")
        .arg(list.pagers.size())
        .arg(numbers.join(translated(kListSeparator)));
}

QString unknownHeading(const QString &field, const QStringList &headings)
{
    // Both values go in through one arg call. The field is text from the file, and with chained
    // calls a heading that contains "%2" would itself be filled in by the second one.
    return QCoreApplication::translate("veluna", "标题“%1”不是%2之一！").arg(field, listOf(headings));
}

QString columnTwice(const QString &heading)
{
    return QCoreApplication::translate("veluna", "“%1”列出现了两次！").arg(heading);
}

QString columnMissing(const QString &heading)
{
    return QCoreApplication::translate("veluna", "标题行缺少“%1”列！").arg(heading);
}

QString widthUnlikeHeader(int fields, int headerFields)
{
    return QCoreApplication::translate("veluna", "此行有 %1 列，标题行有 %2 列！").arg(fields).arg(headerFields);
}

QString widthWithoutHeader(int fields, int fewest, int most, const QStringList &headings)
{
    return QCoreApplication::translate("veluna", "此行有 %1 列，应为 %2 到 %3 列（%4）！")
        .arg(fields)
        .arg(fewest)
        .arg(most)
        .arg(listOf(headings));
}

QString badQuote(bool unclosed)
{
    return unclosed ? QCoreApplication::translate("veluna", "引号没有结束！")
                    : QCoreApplication::translate("veluna", "引号用法不对！");
}

QString noTableCallers()
{
    return QCoreApplication::translate("veluna", "文件中没有餐桌呼叫器");
}

QString tooManyTableCallers(int callers)
{
    return QCoreApplication::translate("veluna", "文件中有 %1 个餐桌呼叫器，主机最多能存 %2 个")
        .arg(callers)
        .arg(kMostTableCallers);
}

QString badRowsHeading(const TableList &list)
{
    return badRowsHeading(qsizetype(list.badRowCount),
                          QT_TRANSLATE_NOOP("veluna", "文件中有 %1 行有误，没有绑定任何餐桌呼叫器："));
}

QStringList badRowLines(const TableList &list)
{
    return badRowLines(list.badRows);
}

QStringList repeatedTableLines(const TableList &list)
{
    QStringList lines;
    // Table 5 given on rows 3 and 7 becomes "餐桌号5有 2 个呼叫器：第 3、7 行"; key holds the table number and
    // lines the rows that give it.
    for (const RepeatedTable &table : list.repeated) {
        QStringList rows;
        for (const int line : table.lines)
            rows.append(QString::number(line));
        lines.append(QCoreApplication::translate("veluna", "餐桌号%1有 %2 个呼叫器：第 %3 行")
                         .arg(table.key)
                         .arg(table.lines.size())
                         .arg(listOf(rows)));
    }
    return lines;
}

QString tableConfirmation(const TableList &list)
{
    QString text = QCoreApplication::translate(
                       "veluna", "将按文件逐个绑定 %1 个餐桌呼叫器，每个都要到餐桌上按呼叫器的服务键：\n餐桌号：%2")
                       .arg(list.callers.size())
                       .arg(tableNumbers(list.callers));
    // Several callers for one table do not stop the import, unlike a repeated pager number; they
    // are listed here so that the user can decide before the question that closes the text.
    if (!list.repeated.empty())
        text += QStringLiteral("\n") + repeatedTableLines(list).join(QLatin1Char('\n'));
    return text + QStringLiteral("\n\n") + QCoreApplication::translate("veluna", "是否继续？");
}

QString listFound(ListKind kind)
{
    switch (kind) {
    case ListKind::Pagers:
        return QCoreApplication::translate("veluna", "文件是%1列表").arg(translated(kPagersWord));
    case ListKind::Tables:
        return QCoreApplication::translate("veluna", "文件是%1列表").arg(translated(kTableCallersWord));
    // Both cases leave the switch for the text below, which gives the columns of both lists
    // because neither can be assumed.
    case ListKind::None:
    case ListKind::Mixed:
        break;
    }
    return QCoreApplication::translate("veluna", "无法判断文件是%1列表还是%2列表：第一行应为标题行，%3；%4")
        .arg(translated(kPagersWord), translated(kTableCallersWord), pagerListColumns(), tableListColumns());
}

QString notATableList()
{
    return QCoreApplication::translate("veluna", "文件是%1列表，不是%2列表（%3）")
        .arg(translated(kPagersWord), translated(kTableCallersWord), tableListColumns());
}

QString notAPagerList()
{
    return QCoreApplication::translate("veluna", "文件是%1列表，不是%2列表（%3）")
        .arg(translated(kTableCallersWord), translated(kPagersWord), pagerListColumns());
}

QString exported(const QString &what, int records, const QString &path)
{
    // The path goes in last, so a percent sign followed by a digit in a file name is not taken for
    // a place marker by a later arg.
    return QCoreApplication::translate("veluna", "%1列表（%2条）已导出到文件：\n%3")
        .arg(what)
        .arg(records)
        .arg(fileLine(path));
}

QString exportFailed(const QString &path, const QString &reason)
{
    // One arg call fills both places, which keeps a "%2" inside the path from being replaced by
    // the reason.
    return QCoreApplication::translate("veluna", "导出失败！\n%1\n%2").arg(fileLine(path), reason);
}

QString unnamed(const Exported &exported)
{
    // The heading is returned even when nothing is unnamed, so a caller should ask only when
    // exported.unnamed has entries.
    return QCoreApplication::translate("veluna", "以下内容没有对应的列表文字，已按代码写入文件：\n")
        + exported.unnamed.join(QLatin1Char('\n'));
}

QString workbookProblem(const WorkbookProblem &problem)
{
    // What this names depends on the fault: a part of the package in some cases, a worksheet in
    // others. The line likewise goes with a part or with a sheet's row.
    const QString &where = problem.where;
    switch (problem.fault) {
    case WorkbookFault::BrokenZip:
        // An empty name means the archive as a whole is at fault; otherwise one named part could
        // not be unpacked.
        if (where.isEmpty())
            return QCoreApplication::translate("veluna", "文件是损坏的表格文件（ZIP 压缩包不完整或有误）");
        return QCoreApplication::translate("veluna", "表格文件已损坏：“%1”部分无法解压").arg(where);
    case WorkbookFault::OldWorkbook:
        // The first half ends in a semicolon because the advice to save the file again follows it
        // in the same sentence.
        return QCoreApplication::translate("veluna", "文件是旧式的 Excel 文件（.xls）或加了密码的工作簿；")
            + translated(kSaveAgain);
    case WorkbookFault::NotAWorkbook:
        return QCoreApplication::translate("veluna", "文件是 ZIP 压缩包，但其中没有工作簿；") + translated(kSaveAgain);
    case WorkbookFault::NoSheet:
        return QCoreApplication::translate("veluna", "工作簿中没有工作表");
    case WorkbookFault::NoSuchSheet:
        return QCoreApplication::translate("veluna", "工作簿中没有“%1”工作表").arg(where);
    case WorkbookFault::MissingPart:
        return QCoreApplication::translate("veluna", "工作簿缺少“%1”部分").arg(where);
    case WorkbookFault::WrongPart:
        return QCoreApplication::translate("veluna", "工作簿的“%1”部分有误（第 %2 行）").arg(where).arg(problem.line);
    case WorkbookFault::Dtd:
        return QCoreApplication::translate("veluna", "工作簿的“%1”部分含有文档类型声明（DTD），没有读取").arg(where);
    case WorkbookFault::PartTooLarge:
        // megabytes returns a string so that it can share one arg call with the part's name.
        return QCoreApplication::translate("veluna", "工作簿的“%1”部分解压后超过 %2 MB，没有读取")
            .arg(where, megabytes(kLargestPart));
    case WorkbookFault::TooLarge:
        return QCoreApplication::translate("veluna", "工作簿解压后超过 %1 MB，没有读取（到“%2”部分为止）")
            .arg(megabytes(kLargestUnpacked), where);
    case WorkbookFault::TooManyRows:
        return QCoreApplication::translate("veluna", "工作表“%1”有值的行超过 %2 行（到第 %3 行为止）")
            .arg(where)
            .arg(kMostRows)
            .arg(problem.line);
    case WorkbookFault::TooManyColumns:
        return QCoreApplication::translate("veluna", "工作表“%1”第 %2 行的值超过 %3 列")
            .arg(where)
            .arg(problem.line)
            .arg(kMostColumns);
    case WorkbookFault::TooManyCells:
        return QCoreApplication::translate("veluna", "“%1”的单元格或字符串超过 %2 个").arg(where).arg(kMostCells);
    case WorkbookFault::TextTooLong:
        return QCoreApplication::translate("veluna", "工作簿的“%1”部分有超过 %2 个字符的文字（第 %3 行），没有读取")
            .arg(where)
            .arg(kLongestText)
            .arg(problem.line);
    case WorkbookFault::CellTooLong:
        return QCoreApplication::translate("veluna", "工作表“%1”第 %2 行%3列的文字超过 %4 个字符，没有读取")
            .arg(where)
            .arg(problem.line)
            .arg(problem.column)
            .arg(kLongestText);
    }
    // A new fault needs its own case above: listRowsOfBytes puts this text into ListRows::reason,
    // where an empty one means that the file was taken.
    return {};
}

QString refusedCell(const QString &column, CellRefusal refusal, const QString &value)
{
    // Gives the phrase for the kind of value found, to stand inside the last sentence. A formula
    // without a result has no value to describe, so it yields an empty phrase and gets its own
    // sentence, with advice, before that phrase would be used.
    const QString what = [&] {
        switch (refusal) {
        case CellRefusal::Boolean:
            // A workbook stores a logical value as 1 or 0; it is shown as the TRUE or FALSE the
            // user sees in the cell.
            return QCoreApplication::translate("veluna", "逻辑值 %1")
                .arg(value == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
        case CellRefusal::Error:
            return QCoreApplication::translate("veluna", "错误值 %1").arg(value);
        case CellRefusal::Date:
            return QCoreApplication::translate("veluna", "日期或时间");
        case CellRefusal::UncalculatedFormula:
            break;
        }
        return QString();
    }();
    if (refusal == CellRefusal::UncalculatedFormula)
        return QCoreApplication::translate("veluna", "%1 列是没有计算结果的公式，请在表格程序中打开并保存后再导入！")
            .arg(column);
    return QCoreApplication::translate("veluna", "%1 列是%2，应为文字或数字！").arg(column, what);
}

QString notExportable()
{
    return QCoreApplication::translate("veluna", "只有“%1”和“%2”两项可以导出，请先在列表中选择其中一项。")
        .arg(translated(kPagersList), translated(kTableCallersList));
}

} // namespace veluna::sitelist::texts
