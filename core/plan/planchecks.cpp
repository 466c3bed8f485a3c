/*
 * Looks through a plan for things that may be mistakes and words each as a warning. Three checks
 * append to one list, so their order is the order shown. Each gathers its findings in a sorted map
 * first, which gives one warning per pager, address or code, in the order of its keys.
 */
#include "planchecks.h"

#include "core/lists/callercode.h"
#include "core/texts/punctuation.h"
#include "core/texts/language.h"

#include <QCoreApplication>
#include <QSet>
#include <map>

namespace veluna::plan {

namespace {

// Also joins pager numbers, for the warning about addresses.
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
    std::map<int, QList<int>> lines; // a pager not listed, and the rows that name it
    for (const sitelist::ListedTable &row : plan.tables)
        for (const QString &slot : row.fields.pagers) {
            bool ok = false;
            const int pager = slot.toInt(&ok);
            if (ok && !listed.contains(pager) && (lines[pager].isEmpty() || lines[pager].back() != row.line))
                lines[pager].append(row.line);
        }
    const QString warning = QCoreApplication::translate("veluna", "传呼机表中没有传呼号 %1，餐桌第 %2 行用到它");
    for (const auto &[pager, rows] : lines)
        warnings.append(warning.arg(QString::number(pager), lineList(rows)));
}

void sharedAddresses(const SitePlan &plan, QStringList &warnings)
{
    // Addresses are compared as text: the same digits with another number of leading zeros are
    // another address.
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
    // Rows without a code are left out, or they would all seem to share one.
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
