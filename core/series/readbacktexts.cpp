/*
 * Words the outcome of a restore, and of the check after a series of writes, from the reports
 * alone. restoreSummary picks its text by how far the restore got: no host read first, that read
 * failed, nothing left to write, or steps run. The optional parts come from helpers that begin
 * with a line break or return an empty string, so they can be appended without a test.
 */
#include "readbacktexts.h"

#include "restoretexts.h"

#include "core/images/comparewording.h"
#include "core/texts/language.h"

#include <QCoreApplication>

namespace veluna::readbacktexts {

namespace {

QString hostReadEnding(BlockReadEnding ending)
{
    return translated(endingText(reads::kHost, ending));
}

// The bindings the host holds already, on a line of their own.
QString bindingsLeftAlone(const RestoreReport::HostFirst &first)
{
    if (first.keyPressesLeftAlone.empty())
        return {};
    return QLatin1Char('\n')
           + QCoreApplication::translate("veluna", "餐桌呼叫器（%1个）与主机中的相同，不需重新绑定")
                 .arg(first.keyPressesLeftAlone.size());
}

// "与主机相同，未写入：44 条" and the steps by group.
QString leftAlone(const RestoreReport::HostFirst &first)
{
    if (first.leftAlone.empty())
        return {};
    QString text = QLatin1Char('\n')
                   + QCoreApplication::translate("veluna", "与主机相同，未写入：%1 条").arg(first.leftAlone.size());
    // One indented line for each text gatheredNames returns, under the count of all steps left
    // alone.
    for (const QString &names : restoretexts::gatheredNames(first.leftAlone))
        text += QStringLiteral("\n    ") + names;
    return text;
}

} // namespace

QString restoreSummary(const RestoreReport &report)
{
    const QString title = translated(restoretexts::kTitle);
    // restoreSteps sets hostFirst only when the choice of writing what differs was taken; without
    // it there is no left-alone part to tell.
    if (!report.hostFirst)
        return restoretexts::summary(report.plan, report.tally, title);
    const RestoreReport::HostFirst &first = *report.hostFirst;
    // Tested before the empty plan, since a failed first read empties the plan too and would
    // otherwise be told as everything being equal.
    if (!first.read.complete())
        return QCoreApplication::translate("veluna", "%1：先读取主机内容失败：%2\n没有写入任何内容。")
            .arg(title, hostReadEnding(first.read.ending));
    if (report.plan.steps.empty())
        return QCoreApplication::translate("veluna", "%1：要写入的 %2 条与主机中的相同，没有写入任何内容。")
                   .arg(title)
                   .arg(first.leftAlone.size())
               + bindingsLeftAlone(first);
    return restoretexts::summary(report.plan, report.tally, title) + leftAlone(first) + bindingsLeftAlone(first);
}

QString checkText(const CheckReport &check, const QString &meantName)
{
    switch (check.stage) {
    case CheckReport::Stage::NotRun:
        return QCoreApplication::translate("veluna", "写入已停止，没有读取主机核对。");
    case CheckReport::Stage::ReadFailed:
        return QCoreApplication::translate("veluna", "写入后读取主机核对失败：%1").arg(hostReadEnding(check.ending));
    case CheckReport::Stage::Compared:
        break;
    }
    if (check.differences.same())
        return QCoreApplication::translate("veluna", "写入后读取主机核对：主机中的内容与要写入的相同。");
    QString differences = compare::comparisonText(check.differences, meantName, compare::readImageName(ImageKind::Host));
    // With line ends cut to one character, chop(1) removes exactly the last one.
    differences.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    differences.chop(1); // the last line's end
    return QCoreApplication::translate("veluna", "写入后读取主机核对：%1 处与要写入的不同：").arg(check.differences.count())
           + QLatin1Char('\n') + differences;
}

} // namespace veluna::readbacktexts
