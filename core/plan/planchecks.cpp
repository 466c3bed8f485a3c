#include "planchecks.h"

#include "core/lists/callercode.h"
#include "core/texts/punctuation.h"
#include "core/texts/language.h"

#include <QCoreApplication>
#include <QSet>
#include <map>

namespace veluna::plan {

namespace {

QString lineList(const QList<int> &lines)
{
    QStringList numbers;
    for (const int line : lines)
        numbers.append(QString::number(line));
    return numbers.join(translated(kListSeparator));
}

void missingPagers(const SitePlan &plan, QStringList &warnings)
{
    QSet<int> listed;
    for (const sitelist::ListedPager &pager : plan.pagers)
        listed.insert(pager.number);
    for (const sitelist::ListedTable &row : plan.tables)
        for (std::size_t slot = 0; slot < row.fields.pagers.size(); ++slot) {
            bool ok = false;
            const int pager = row.fields.pagers[slot].toInt(&ok);
            if (ok && !listed.contains(pager))
                warnings.append(QCoreApplication::translate("veluna", "餐桌第 %1 行：餐桌号 %2 的对应传呼号%3是 %4，传呼机表中没有这个传呼号")
                                    .arg(row.line)
                                    .arg(row.table)
                                    .arg(slot + 1)
                                    .arg(pager));
        }
}

void sharedAddresses(const SitePlan &plan, QStringList &warnings)
{
    std::map<QString, QList<int>> numbers;
    for (const sitelist::ListedPager &pager : plan.pagers)
        numbers[pager.fields.address].append(pager.number);
    for (const auto &[address, pagers] : numbers)
        if (pagers.size() > 1)
            warnings.append(QCoreApplication::translate("veluna", "传呼号 %1 的地址码都是 %2").arg(lineList(pagers), address));
}

void sharedCodes(const SitePlan &plan, QStringList &warnings)
{
    std::map<sitelist::CallerCode, QList<int>> lines;
    for (const sitelist::ListedTable &row : plan.tables)
        if (row.callerCode)
            lines[*row.callerCode].append(row.line);
    for (const auto &[code, rows] : lines)
        if (rows.size() > 1)
            warnings.append(QCoreApplication::translate("veluna", "特征码 %1 在餐桌的第 %2 行")
                                .arg(sitelist::callerCodeText(code), lineList(rows)));
}

} // namespace

QStringList crossChecks(const SitePlan &plan)
{
    QStringList warnings;
    missingPagers(plan, warnings);
    sharedAddresses(plan, warnings);
    sharedCodes(plan, warnings);
    return warnings;
}

} // namespace veluna::plan
