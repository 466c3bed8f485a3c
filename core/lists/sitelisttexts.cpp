#include "sitelisttexts.h"

#include "core/texts/filetexts.h"

namespace veluna::sitelist::texts {

using filetexts::fileLine;

QString fileProblem(const QString &path, const QString &reason)
{
    return filetexts::openFailed(path, reason);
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

QString notExportable()
{
    return QStringLiteral("只有“%1”和“%2”两项可以导出，请先在列表中选择其中一项。")
        .arg(QString::fromUtf8(kPagersList), QString::fromUtf8(kTableCallersList));
}

} // namespace veluna::sitelist::texts
