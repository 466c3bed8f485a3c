/*
 * Sends the steps of a restore plan to the host one after another and words the result for the
 * user. runRestore asks goOn before a step, passes the step to the CommandRoad and turns the
 * answer into a verdict; the tally it returns has one entry per step, in plan order. The functions
 * of restoretexts read the plan for the question and the progress line, and plan and tally for the
 * summary. Entries point at the plan's steps, so the plan must outlive the tally and stay
 * unchanged.
 */
#include "restore.h"

#include <QDebug>
#include <algorithm>
#include <cstring>

namespace veluna {

namespace {

QString nameOf(const RestoreStep &step)
{
    return step.item.isEmpty() ? step.group : step.group + QLatin1Char(' ') + step.item;
}

const char *wordOf(RestoreVerdict verdict)
{
    switch (verdict) {
    case RestoreVerdict::Written:
        return "written";
    case RestoreVerdict::Refused:
        return "refused by the host";
    case RestoreVerdict::Failed:
        return "failed";
    case RestoreVerdict::NotRun:
        return "not run";
    }
    return "";
}

} // namespace

int RestoreTally::count(RestoreVerdict verdict) const
{
    return int(std::ranges::count(entries, verdict, &RestoreEntry::verdict));
}

// Failed means the exchange did not get as far as a reply; once there is one, anything but the
// plain box with the success title counts as Refused.
RestoreVerdict verdictOf(const CommandResult &result)
{
    if (result.stage != CommandResult::Stage::Replied)
        return RestoreVerdict::Failed;
    // The titles are C strings, so their text is compared; equal texts may lie at different
    // addresses.
    const bool success = result.outcome.box == OutcomeBox::Plain && std::strcmp(result.outcome.title, kOkTitle) == 0;
    return success ? RestoreVerdict::Written : RestoreVerdict::Refused;
}

RestoreTally runRestore(CommandRoad &road, QWidget *window, const RestorePlan &plan,
                        const std::function<bool(int step)> &goOn)
{
    RestoreTally tally;
    const int total = int(plan.steps.size());
    for (int n = 0; n < total; ++n) {
        const RestoreStep &step = plan.steps[std::size_t(n)];
        // Once cancelled, goOn is not asked again: the left side already decides the condition.
        if (!tally.cancelled && !goOn(n)) {
            tally.cancelled = true;
            qInfo().noquote() << "restore cancelled before" << n + 1 << "of" << total;
        }
        // The steps left over still get an entry. Of 5 steps cancelled before the third, 2 carry a
        // verdict of their own and 3 are NotRun.
        if (tally.cancelled) {
            tally.entries.push_back({&step, RestoreVerdict::NotRun, {}});
            continue;
        }
        const CommandResult result = road.runQuietly({.rules = *step.rules, .build = step.build, .window = window});
        const RestoreVerdict verdict = verdictOf(result);
        tally.entries.push_back({&step, verdict, result.text});
        auto log = verdict == RestoreVerdict::Written ? qInfo() : qWarning();
        log.noquote() << "restore" << n + 1 << "of" << total << nameOf(step) << "command" << step.rules->command
                      << "payload" << (result.payload.isEmpty() ? QStringLiteral("-") : QString::fromLatin1(result.payload.toHex(' ')))
                      << "->" << wordOf(verdict) << result.text;
    }
    for (const KeyPressBinding &binding : plan.keyPressNeeded)
        qInfo().noquote() << "restore needs a key press at the caller of" << binding.record;
    return tally;
}

namespace restoretexts {

namespace {

constexpr char kSeparator[] = "、";

// Steps by group, in the order the groups first come.
std::vector<std::pair<QString, QStringList>> grouped(const RestorePlan &plan)
{
    // A vector searched from the front keeps the plan's order, which a map sorted by name would
    // lose.
    std::vector<std::pair<QString, QStringList>> groups;
    for (const RestoreStep &step : plan.steps) {
        auto found = std::ranges::find(groups, step.group, &std::pair<QString, QStringList>::first);
        // insert may move the vector's contents, so found is taken anew from its result.
        if (found == groups.end())
            found = groups.insert(groups.end(), {step.group, {}});
        if (!step.item.isEmpty())
            found->second.append(step.item);
    }
    return groups;
}

QString tableNumbers(const RestorePlan &plan)
{
    QStringList tables;
    for (const KeyPressBinding &binding : plan.keyPressNeeded)
        tables.append(QString::number(binding.table));
    return tables.join(QString::fromUtf8(kSeparator));
}

QString keyPressLines(const RestorePlan &plan)
{
    // Empty without such bindings, so confirmation and summary can append the result
    // unconditionally.
    if (plan.keyPressNeeded.empty())
        return {};
    return QStringLiteral("\n餐桌呼叫器（%1个）需在每个呼叫器上按服务键重新绑定，不能写入：\n餐桌号 %2")
        .arg(plan.keyPressNeeded.size())
        .arg(tableNumbers(plan));
}

} // namespace

QString confirmation(const RestorePlan &plan)
{
    QString text = QStringLiteral("将把以下内容写入主机：");
    for (const auto &[group, items] : grouped(plan)) {
        text += QLatin1Char('\n') + group;
        // Two items or more show their count, one shows its name alone, and a group without items
        // is just its heading.
        if (items.size() > 1)
            text += QStringLiteral("（%1个）").arg(items.size());
        if (!items.isEmpty())
            text += QStringLiteral("：") + items.join(QString::fromUtf8(kSeparator));
    }
    text += keyPressLines(plan);
    text += QStringLiteral("\n\n是否继续？");
    return text;
}

// step counts from 0 and the text from 1: step 0 of 12 reads as 1 of 12. It must be an index into
// plan.steps.
QString progress(const RestorePlan &plan, int step)
{
    return QStringLiteral("正在写入第 %1 条，共 %2 条：%3")
        .arg(step + 1)
        .arg(plan.steps.size())
        .arg(nameOf(plan.steps.at(std::size_t(step))));
}

QString summary(const RestorePlan &plan, const RestoreTally &tally)
{
    QString text = tally.cancelled ? QStringLiteral("恢复到主机已取消。") : QStringLiteral("恢复到主机已结束。");
    text += QStringLiteral("\n已写入：%1 条").arg(tally.count(RestoreVerdict::Written));
    const std::pair<RestoreVerdict, const char *> listed[] = {
        {RestoreVerdict::Refused, "主机拒绝"},
        {RestoreVerdict::Failed, "失败"},
    };
    for (const auto &[verdict, heading] : listed) {
        const int count = tally.count(verdict);
        if (count == 0)
            continue;
        text += QStringLiteral("\n%1：%2 条").arg(QString::fromUtf8(heading)).arg(count);
        for (const RestoreEntry &entry : tally.entries)
            if (entry.verdict == verdict)
                text += QStringLiteral("\n    %1：%2").arg(nameOf(*entry.step), entry.text);
    }
    if (const int notRun = tally.count(RestoreVerdict::NotRun))
        text += QStringLiteral("\n未写入（已取消）：%1 条").arg(notRun);
    text += keyPressLines(plan);
    return text;
}

} // namespace restoretexts
} // namespace veluna
