#include "sitelisttexts.h"

#include "xlsxrows.h"
#include "xlsxzip.h"

#include <QDir>
#include <QFileInfo>
#include <array>

namespace veluna::sitelist::texts {

namespace {

QString fileLine(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QString megabytes(qint64 bytes)
{
    return QString::number(bytes / (1024 * 1024));
}

constexpr char kSaveAgain[] = "请在表格程序中另存为 .xlsx 或 CSV 文件后再导入";

} // namespace

QString fileProblem(const QString &path, const QString &reason)
{
    return QStringLiteral("打开文件失败！\n%1\n%2").arg(fileLine(path), reason);
}

QString badRowsHeading(const PagerList &list)
{
    return QStringLiteral("文件中有 %1 行有误，没有写入任何传呼机：").arg(list.badRows.size());
}

QStringList badRowLines(const PagerList &list)
{
    QStringList lines;
    for (const BadRow &row : list.badRows)
        lines.append(row.described());
    return lines;
}

QString confirmation(const PagerList &list)
{
    QStringList numbers;
    for (const ListedPager &pager : list.pagers)
        numbers.append(QString::number(pager.number));
    return QStringLiteral("将把文件中的 %1 个传呼机写入主机：\n传呼机：%2\n主机中已有而文件中没有的传呼机保持不变。\n\n是否继续？")
        .arg(list.pagers.size())
        .arg(numbers.join(QStringLiteral("、")));
}

QString exported(const QString &what, int records, const QString &path)
{
    return QStringLiteral("%1列表（%2条）已导出到文件：\n%3").arg(what).arg(records).arg(fileLine(path));
}

QString exportFailed(const QString &path, const QString &reason)
{
    return QStringLiteral("导出失败！\n%1\n%2").arg(fileLine(path), reason);
}

QString unnamed(const Exported &exported)
{
    return QStringLiteral("以下内容没有对应的列表文字，已按代码写入文件：\n") + exported.unnamed.join(QLatin1Char('\n'));
}

QString workbookProblem(const WorkbookProblem &problem)
{
    const QString &where = problem.where;
    switch (problem.fault) {
    case WorkbookFault::BrokenZip:
        if (where.isEmpty())
            return QStringLiteral("文件是损坏的表格文件（ZIP 压缩包不完整或有误）");
        return QStringLiteral("表格文件已损坏：“%1”部分无法解压").arg(where);
    case WorkbookFault::OldWorkbook:
        return QStringLiteral("文件是旧式的 Excel 文件（.xls）或加了密码的工作簿；") + QString::fromUtf8(kSaveAgain);
    case WorkbookFault::NotAWorkbook:
        return QStringLiteral("文件是 ZIP 压缩包，但其中没有工作簿；") + QString::fromUtf8(kSaveAgain);
    case WorkbookFault::NoSheet:
        return QStringLiteral("工作簿中没有工作表");
    case WorkbookFault::MissingPart:
        return QStringLiteral("工作簿缺少“%1”部分").arg(where);
    case WorkbookFault::WrongPart:
        return QStringLiteral("工作簿的“%1”部分有误（第 %2 行）").arg(where).arg(problem.line);
    case WorkbookFault::Dtd:
        return QStringLiteral("工作簿的“%1”部分含有文档类型声明（DTD），没有读取").arg(where);
    case WorkbookFault::PartTooLarge:
        return QStringLiteral("工作簿的“%1”部分解压后超过 %2 MB，没有读取").arg(where, megabytes(kLargestPart));
    case WorkbookFault::TooLarge:
        return QStringLiteral("工作簿解压后超过 %1 MB，没有读取（到“%2”部分为止）").arg(megabytes(kLargestUnpacked), where);
    case WorkbookFault::TooManyRows:
        return QStringLiteral("工作表“%1”有值的行超过 %2 行（到第 %3 行为止）").arg(where).arg(kMostRows).arg(problem.line);
    case WorkbookFault::TooManyColumns:
        return QStringLiteral("工作表“%1”第 %2 行的值超过 %3 列").arg(where).arg(problem.line).arg(kMostColumns);
    case WorkbookFault::TooManyCells:
        return QStringLiteral("“%1”的单元格或字符串超过 %2 个").arg(where).arg(kMostCells);
    }
    return {};
}

QString refusedCell(const QString &column, CellRefusal refusal, const QString &value)
{
    const QString what = [&] {
        switch (refusal) {
        case CellRefusal::Boolean:
            return QStringLiteral("逻辑值 %1").arg(value == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
        case CellRefusal::Error:
            return QStringLiteral("错误值 %1").arg(value);
        case CellRefusal::Date:
            return QStringLiteral("日期或时间");
        case CellRefusal::UncalculatedFormula:
            break;
        }
        return QString();
    }();
    if (refusal == CellRefusal::UncalculatedFormula)
        return QStringLiteral("%1 列是没有计算结果的公式，请在表格程序中打开并保存后再导入！").arg(column);
    return QStringLiteral("%1 列是%2，应为文字或数字！").arg(column, what);
}

QString notExportable()
{
    return QStringLiteral("只有“%1”和“%2”两项可以导出，请先在列表中选择其中一项。")
        .arg(QString::fromUtf8(kPagersList), QString::fromUtf8(kTableCallersList));
}

} // namespace veluna::sitelist::texts
