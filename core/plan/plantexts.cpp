/*
 * Words a plan's problems, its differences from the host and the result of applying it.
 * differenceTexts makes an entry of each difference, differenceLines keeps the entries' lines, and
 * diffText sets them under diffHeading, followed by the rows to walk and the warnings. An apply is
 * told from its ApplyReport: writtenLines and failedLines divide the tally's entries by verdict,
 * and applyOutcome sums the report up in one sentence. The functions hold no state and send
 * nothing.
 */
#include "plantexts.h"

#include "core/images/comparewording.h"
#include "core/series/restoretexts.h"
#include "core/series/walktexts.h"
#include "core/texts/filetexts.h"
#include "core/texts/language.h"
#include "core/texts/punctuation.h"

#include <QCoreApplication>

namespace veluna::plantexts {

namespace {

using compare::Item;

// Differences of these items have lines that stand by themselves; for the other items
// differenceTexts puts the item's name in front.
bool isRecordItem(Item item)
{
    return item == Item::Pagers || item == Item::TableCallers;
}

// A binding goes by its caller code; without one it goes by its number, so an empty code and
// number 5 give "5". Items that are no records have their name as the key.
QString keyOf(Item item, const compare::Difference &difference)
{
    switch (item) {
    case Item::Pagers:
        return QString::number(difference.number);
    case Item::TableCallers:
        return difference.callerCode.isEmpty() ? QString::number(difference.number) : difference.callerCode;
    default:
        return compare::itemName(item);
    }
}

QString afterName(const QString &name, const QString &what)
{
    return name + translated(kAfterName) + what;
}

} // namespace

QString refusal(const QString &path, const plan::ReadPlan &read)
{
    QStringList lines;
    if (!read.fileProblem.isEmpty())
        lines.append(QCoreApplication::translate("veluna", "无法读取站点方案%1：%2").arg(filetexts::fileLine(path), read.fileProblem));
    else
        lines.append(QCoreApplication::translate("veluna", "站点方案%1有 %2 个问题，什么也没有发送：")
                         .arg(filetexts::fileLine(path))
                         .arg(read.problemCount));
    for (const plan::PlanProblem &problem : read.problems)
        lines.append(problem.described());
    // problems may hold fewer entries than were counted: with problemCount 25 and 20 entries, the
    // last line tells of 5 more.
    if (read.problemCount > int(read.problems.size()))
        lines.append(QCoreApplication::translate("veluna", "另有 %1 个问题").arg(read.problemCount - int(read.problems.size())));
    return lines.join(QLatin1Char('\n'));
}

std::vector<DifferenceText> differenceTexts(const compare::Comparison &comparison)
{
    std::vector<DifferenceText> texts;
    for (const compare::ItemDifferences &item : comparison.items)
        for (const compare::Difference &difference : item.differences) {
            const QString line = compare::differenceLine(item.item, difference);
            // The true side of the difference is taken as the plan and the false side as the host,
            // so the comparison must be made with the plan first; the other way round would swap
            // the two values.
            texts.push_back({
                .item = compare::itemName(item.item),
                .key = keyOf(item.item, difference),
                .plan = compare::entryWords(difference, true),
                .host = compare::entryWords(difference, false),
                .line = isRecordItem(item.item) ? line : afterName(compare::itemName(item.item), line),
            });
        }
    return texts;
}

QStringList differenceLines(const compare::Comparison &comparison)
{
    QStringList lines;
    for (const DifferenceText &text : differenceTexts(comparison))
        lines.append(text.line);
    return lines;
}

QString rowLine(const sitelist::ListedTable &row)
{
    // The row is wrapped in a WalkRow for its name alone, so it reads here as it does in
    // writtenLines.
    return QCoreApplication::translate("veluna", "餐桌第 %1 行：%2").arg(row.line).arg(walktexts::rowName(WalkRow{.listed = row}));
}

QStringList rowLines(const std::vector<sitelist::ListedTable> &rows)
{
    QStringList lines;
    for (const sitelist::ListedTable &row : rows)
        lines.append(rowLine(row));
    return lines;
}

QString diffHeading(const QString &site, const compare::Comparison &comparison)
{
    // Without a site name the quotation marks go too, and the sentence closes up.
    const QString named = site.isEmpty() ? QString() : QCoreApplication::translate("veluna", "“%1”").arg(site);
    if (comparison.same())
        return QCoreApplication::translate("veluna", "站点方案%1与主机相同").arg(named);
    return QCoreApplication::translate("veluna", "站点方案%1与主机有 %2 处不同：").arg(named).arg(comparison.count());
}

QStringList diffText(const QString &site, const plan::PlanDiff &diff, const QStringList &warnings)
{
    QStringList text{diffHeading(site, diff.comparison)};
    // A group without lines adds nothing, not even its heading, so a plan equal to the host with
    // no rows to walk and no warnings gives the first line alone.
    const auto section = [&text](const QString &heading, const QStringList &lines) {
        if (lines.isEmpty())
            return;
        if (!heading.isEmpty())
            text.append(heading);
        for (const QString &line : lines)
            text.append(QStringLiteral("  ") + line);
    };
    section(QString(), differenceLines(diff.comparison));
    section(QCoreApplication::translate("veluna", "需要在餐桌上按呼叫器的服务键绑定："), rowLines(diff.toWalk));
    section(QCoreApplication::translate("veluna", "请注意："), warnings);
    return text;
}

QString exported(const plan::PlanExport &plan, const QString &path)
{
    return QCoreApplication::translate("veluna", "站点方案（传呼机 %1 个，餐桌呼叫器 %2 个）已导出到文件：%3")
        .arg(plan.pagers)
        .arg(plan.bindings)
        .arg(filetexts::fileLine(path));
}

QString exportFailed(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("veluna", "站点方案无法写入%1：%2").arg(filetexts::fileLine(path), reason);
}

QStringList writtenLines(const plan::ApplyReport &report)
{
    QStringList lines;
    for (const RestoreEntry &entry : report.tally.entries) {
        if (entry.verdict != RestoreVerdict::Written)
            continue;
        // entry.step is an index into writes.steps, so the steps must keep the order they had when
        // the tally was made.
        const RestoreStep &step = report.writes.steps[entry.step];
        const QString name = restoretexts::nameOf(step);
        lines.append(step.value.isEmpty() ? name : afterName(name, step.value));
    }
    // A report may have no walk. Rows in a state other than Bound are left out here, and
    // failedLines does not name them either.
    if (report.walk)
        for (const WalkRow &row : report.walk->rows)
            if (row.state == WalkRowState::Bound)
                lines.append(afterName(walktexts::rowName(row), walktexts::stateText(row)));
    return lines;
}

QStringList failedLines(const plan::ApplyReport &report)
{
    QStringList lines;
    for (const RestoreEntry &entry : report.tally.entries) {
        if (entry.verdict == RestoreVerdict::Written)
            continue;
        const RestoreStep &step = report.writes.steps[entry.step];
        // A step that was not run gets a fixed reason; the other verdicts bring theirs in
        // entry.text.
        const QString why = entry.verdict == RestoreVerdict::NotRun ? QCoreApplication::translate("veluna", "未写入（已停止）")
                                                                      : entry.text;
        lines.append(afterName(restoretexts::nameOf(step), why));
    }
    return lines;
}

QString applyOutcome(const plan::ApplyReport &report)
{
    using Stage = plan::ApplyReport::Stage;
    switch (report.stage) {
    case Stage::PortClosed:
        return QCoreApplication::translate("veluna", "端口没有打开，什么也没有发送");
    case Stage::ReadFailed:
        return QCoreApplication::translate("veluna", "没有读到主机内容，什么也没有写入");
    case Stage::Cancelled:
        return QCoreApplication::translate("veluna", "已取消，没有写入");
    case Stage::Ran:
        break;
    }
    // Judged by what there was to do before the apply: no step to write and no row to walk.
    if (report.writes.steps.empty() && report.before.toWalk.empty())
        return QCoreApplication::translate("veluna", "主机已与站点方案相同，什么也没有写入");
    const int written = report.tally.count(RestoreVerdict::Written);
    const int bound = report.walk ? report.walk->count(WalkRowState::Bound) : 0;
    const QString done = QCoreApplication::translate("veluna", "已写入 %1 条，已绑定 %2 个餐桌呼叫器").arg(written).arg(bound);
    if (report.asPlanned())
        return QCoreApplication::translate("veluna", "站点方案已应用：%1").arg(done);
    // Entries less the written ones counts the steps not run as well, just as failedLines lists
    // them: 10 entries with 8 written give 2.
    return QCoreApplication::translate("veluna", "站点方案没有完全应用：%1，%2 条写入未成功，%3 行未绑定")
        .arg(done)
        .arg(int(report.tally.entries.size()) - written)
        .arg(report.left.size());
}

} // namespace veluna::plantexts
