/*
 * Words what the operator reads about a series of writes: the question, the progress, the summary
 * and the refusal. Lists of steps pass through gather, which joins steps of the same group and
 * text into one entry with their item numbers. The caller picks the text to join by: the value in
 * the question, the command's answer in the summary and refusals, nothing for bare names. Tally
 * entries point to steps by index, so a tally must be given with the plan it came from.
 */
#include "restoretexts.h"

#include "core/images/imagetexts.h"
#include "core/texts/punctuation.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace veluna::restoretexts {

namespace {

// Before each entry of a list under its heading.
const QString kIndent = QStringLiteral("\n    ");

// Steps that share their group and their text, in the order they first come.
struct Gathered {
    QString group;
    QString text;
    QStringList items;
};

// A step and the text it is listed with.
struct Listed {
    // Points into the caller's steps, which must outlive the list.
    const RestoreStep *step;
    QString text;
};

// Pagers 8 and 9 refused with the same text give one entry with the items 8 and 9; pager 12 with
// another text gives a second entry.
std::vector<Gathered> gather(const std::vector<Listed> &listed)
{
    std::vector<Gathered> gathered;
    for (const auto &[step, text] : listed) {
        // Searches all entries so far, not just the last, so steps need not be adjacent to be
        // joined.
        auto found = std::ranges::find_if(gathered, [&](const Gathered &g) { return g.group == step->group && g.text == text; });
        if (found == gathered.end())
            found = gathered.insert(gathered.end(), {step->group, text, {}});
        // A single setting has no item; its entry keeps an empty list, by which whichOf and
        // confirmation tell it from a numbered group.
        if (!step->item.isEmpty())
            found->items.append(step->item);
    }
    return gathered;
}

// "传呼机 8、9" or "发射机频率"
QString whichOf(const Gathered &g)
{
    return g.items.isEmpty() ? g.group : g.group + QLatin1Char(' ') + g.items.join(translated(kListSeparator));
}

QString keyPressCount(const RestorePlan &plan)
{
    return QCoreApplication::translate("veluna", "餐桌呼叫器（%1个）").arg(plan.keyPressNeeded.size());
}

} // namespace

QString confirmation(const RestorePlan &plan)
{
    // Gathered by value. Pager steps have none, so they all fall into one line, while single
    // settings each show what they are set to.
    std::vector<Listed> steps;
    for (const RestoreStep &step : plan.steps)
        steps.push_back({&step, step.value});
    QString text = QCoreApplication::translate("veluna", "将把以下内容写入主机：");
    for (const Gathered &g : gather(steps)) {
        text += QLatin1Char('\n') + g.group;
        // The count is shown from two items up; a lone one is plain from its number.
        if (g.items.size() > 1)
            text += QCoreApplication::translate("veluna", "（%1个）").arg(g.items.size());
        // Item numbers take precedence: the value is shown only for an entry without items.
        if (!g.items.isEmpty())
            text += translated(kAfterName) + g.items.join(translated(kListSeparator));
        else if (!g.text.isEmpty())
            text += translated(kAfterName) + g.text;
    }
    if (!plan.keyPressNeeded.empty())
        text += QLatin1Char('\n') + keyPressCount(plan)
            + QCoreApplication::translate("veluna", "不能写入，需在每个呼叫器上按服务键重新绑定。");
    // A restore only adds: what the host holds beyond the image stays there.
    text += QLatin1Char('\n')
        + QCoreApplication::translate(
                "veluna", "主机中已有而文件中没有的传呼机和餐桌呼叫器不会删除；要与文件完全一致，请先初始化主机。");
    text += QStringLiteral("\n\n") + QCoreApplication::translate("veluna", "是否继续？");
    return text;
}

QString nameOf(const RestoreStep &step)
{
    return step.item.isEmpty() ? step.group : step.group + QLatin1Char(' ') + step.item;
}

QStringList gatheredNames(const std::vector<RestoreStep> &steps)
{
    std::vector<Listed> listed;
    // With an empty text for each step, the group alone decides what is joined.
    for (const RestoreStep &step : steps)
        listed.push_back({&step, {}});
    QStringList names;
    for (const Gathered &g : gather(listed))
        names.append(whichOf(g));
    return names;
}

// `step` counts from 0 and is shown from 1: step 2 of 46 reads as the third. It must be an index
// of the plan, as at() throws otherwise. The name is filled in last, so nothing in it can be taken
// for a placeholder.
QString progress(const RestorePlan &plan, int step)
{
    return QCoreApplication::translate("veluna", "正在写入第 %1 条，共 %2 条：%3")
        .arg(step + 1)
        .arg(plan.steps.size())
        .arg(nameOf(plan.steps.at(std::size_t(step))));
}

QString summary(const RestorePlan &plan, const RestoreTally &tally, const QString &operation)
{
    QString text = operation
        + (tally.cancelled ? QCoreApplication::translate("veluna", "已取消。")
                           : QCoreApplication::translate("veluna", "已结束。"));
    // Shown even when it is 0, unlike the counts below.
    text += QLatin1Char('\n')
        + QCoreApplication::translate("veluna", "已写入：%1 条").arg(tally.count(RestoreVerdict::Written));
    // Only these two verdicts are listed with their steps; written and not run get a bare count.
    const std::pair<RestoreVerdict, const char *> listed[] = {
        {RestoreVerdict::Refused, QT_TRANSLATE_NOOP("veluna", "主机拒绝")},
        {RestoreVerdict::Failed, QT_TRANSLATE_NOOP("veluna", "失败")},
    };
    for (const auto &[verdict, heading] : listed) {
        if (tally.count(verdict) == 0)
            continue;
        text += QLatin1Char('\n')
            + QCoreApplication::translate("veluna", "%1：%2 条").arg(translated(heading)).arg(tally.count(verdict));
        std::vector<Listed> steps;
        // Only the steps of this verdict are gathered, each with the text its command ended with,
        // so equal answers share one line.
        for (const RestoreEntry &entry : tally.entries)
            if (entry.verdict == verdict)
                steps.push_back({&plan.steps.at(entry.step), entry.text});
        for (const Gathered &g : gather(steps)) {
            text += kIndent + whichOf(g) + translated(kAfterName) + g.text;
        }
    }
    if (const int notRun = tally.count(RestoreVerdict::NotRun))
        text += QLatin1Char('\n') + QCoreApplication::translate("veluna", "未写入（已取消）：%1 条").arg(notRun);
    return text;
}

QString refusedItems(const RestorePlan &plan, const std::vector<RestoreEntry> &refused)
{
    std::vector<Listed> steps;
    for (const RestoreEntry &entry : refused)
        steps.push_back({&plan.steps.at(entry.step), entry.text});
    // The number counts the refused steps before they are gathered: three pagers refused for the
    // same reason count as 3 but fill one line.
    QString text
        = QCoreApplication::translate("veluna", "以下 %1 项不能写入主机，没有写入任何内容：").arg(refused.size());
    for (const Gathered &g : gather(steps))
        text += kIndent + whichOf(g) + translated(kAfterName) + g.text;
    return text;
}

QString refusal(const RestoreReport &report)
{
    // A report that was not refused leaves the switch and gives an empty text.
    switch (report.refusal) {
    case RestoreReport::Refusal::NoHostImage:
        return translated(imagetexts::kNoHostImage);
    case RestoreReport::Refusal::ReceiverImage:
        return translated(imagetexts::kReceiverImageFile);
    case RestoreReport::Refusal::BadItems:
        return refusedItems(report.plan, report.badItems);
    case RestoreReport::Refusal::None:
        break;
    }
    return {};
}

QString keyPressNeeded(const RestorePlan &plan)
{
    return keyPressCount(plan) + QCoreApplication::translate("veluna", "需在每个呼叫器上按服务键重新绑定");
}

} // namespace veluna::restoretexts
