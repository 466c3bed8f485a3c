#include "restore.h"

#include <QDebug>
#include <algorithm>

namespace veluna {

namespace {

// "传呼机 3", "发射机频率"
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

RestoreVerdict verdictOf(const CommandResult &result)
{
    if (result.stage != CommandResult::Stage::Replied)
        return RestoreVerdict::Failed;
    return result.outcome.success ? RestoreVerdict::Written : RestoreVerdict::Refused;
}

RestoreTally runRestore(SerialLink &link, RoadSide &side, const RestorePlan &plan,
                        const std::function<bool(int step)> &goOn)
{
    RestoreTally tally;
    const int total = int(plan.steps.size());
    for (int n = 0; n < total; ++n) {
        const RestoreStep &step = plan.steps[std::size_t(n)];
        if (!tally.cancelled && !goOn(n)) {
            tally.cancelled = true;
            qInfo().noquote() << plan.logWord << "cancelled before" << n + 1 << "of" << total;
        }
        if (tally.cancelled) {
            tally.entries.push_back({&step, RestoreVerdict::NotRun, {}});
            continue;
        }
        const CommandResult result = runCommand(link, {.rules = *step.rules, .build = step.build}, side);
        const RestoreVerdict verdict = verdictOf(result);
        // A port that went away during an earlier step stays closed: this
        // step fails as its command fails.
        const QString text = result.stage == CommandResult::Stage::PortClosed
                                 ? QString::fromUtf8(step.rules->failure.text)
                                 : result.text;
        tally.entries.push_back({&step, verdict, text});
        auto log = verdict == RestoreVerdict::Written ? qInfo() : qWarning();
        log.noquote() << plan.logWord << n + 1 << "of" << total << nameOf(step) << "command" << step.rules->command
                      << "payload" << (result.payload.isEmpty() ? QStringLiteral("-") : QString::fromLatin1(result.payload.toHex(' ')))
                      << "->" << wordOf(verdict) << text;
    }
    for (const KeyPressBinding &binding : plan.keyPressNeeded)
        qInfo().noquote() << "restore needs a key press at the caller of" << binding.record;
    return tally;
}

namespace restoretexts {

namespace {

constexpr char kSeparator[] = "、";

// Steps that share their group and their text, in the order they first come.
struct Gathered {
    QString group;
    QString text;
    QStringList items;
};

template <typename Text> std::vector<Gathered> gather(const std::vector<const RestoreStep *> &steps, Text textOf)
{
    std::vector<Gathered> gathered;
    for (const RestoreStep *step : steps) {
        const QString text = textOf(*step);
        auto found = std::ranges::find_if(gathered, [&](const Gathered &g) { return g.group == step->group && g.text == text; });
        if (found == gathered.end())
            found = gathered.insert(gathered.end(), {step->group, text, {}});
        if (!step->item.isEmpty())
            found->items.append(step->item);
    }
    return gathered;
}

QString keyPressCount(const RestorePlan &plan)
{
    return QStringLiteral("餐桌呼叫器（%1个）").arg(plan.keyPressNeeded.size());
}

} // namespace

QString confirmation(const RestorePlan &plan)
{
    std::vector<const RestoreStep *> steps;
    for (const RestoreStep &step : plan.steps)
        steps.push_back(&step);
    QString text = QStringLiteral("将把以下内容写入主机：");
    for (const Gathered &g : gather(steps, [](const RestoreStep &step) { return step.value; })) {
        text += QLatin1Char('\n') + g.group;
        if (g.items.size() > 1)
            text += QStringLiteral("（%1个）").arg(g.items.size());
        if (!g.items.isEmpty())
            text += QStringLiteral("：") + g.items.join(QString::fromUtf8(kSeparator));
        else if (!g.text.isEmpty())
            text += QStringLiteral("：") + g.text;
    }
    if (!plan.keyPressNeeded.empty())
        text += QLatin1Char('\n') + keyPressCount(plan) + QStringLiteral("不能写入，需在每个呼叫器上按服务键重新绑定。");
    // A restore only adds: what the host holds beyond the image stays there.
    text += QStringLiteral("\n主机中已有而文件中没有的传呼机和餐桌呼叫器不会删除；要与文件完全一致，请先初始化主机。");
    text += QStringLiteral("\n\n是否继续？");
    return text;
}

QString progress(const RestorePlan &plan, int step)
{
    return QStringLiteral("正在写入第 %1 条，共 %2 条：%3")
        .arg(step + 1)
        .arg(plan.steps.size())
        .arg(nameOf(plan.steps.at(std::size_t(step))));
}

QString summary(const RestorePlan &plan, const RestoreTally &tally, const QString &operation)
{
    QString text = operation + (tally.cancelled ? QStringLiteral("已取消。") : QStringLiteral("已结束。"));
    text += QStringLiteral("\n已写入：%1 条").arg(tally.count(RestoreVerdict::Written));
    const std::pair<RestoreVerdict, const char *> listed[] = {
        {RestoreVerdict::Refused, "主机拒绝"},
        {RestoreVerdict::Failed, "失败"},
    };
    for (const auto &[verdict, heading] : listed) {
        if (tally.count(verdict) == 0)
            continue;
        text += QStringLiteral("\n%1：%2 条").arg(QString::fromUtf8(heading)).arg(tally.count(verdict));
        std::vector<const RestoreStep *> steps;
        QStringList texts;
        for (const RestoreEntry &entry : tally.entries)
            if (entry.verdict == verdict)
                steps.push_back(entry.step);
        const auto textOf = [&tally](const RestoreStep &step) {
            return std::ranges::find(tally.entries, &step, &RestoreEntry::step)->text;
        };
        for (const Gathered &g : gather(steps, textOf)) {
            const QString which = g.items.isEmpty() ? g.group : g.group + QLatin1Char(' ') + g.items.join(QString::fromUtf8(kSeparator));
            text += QStringLiteral("\n    %1：%2").arg(which, g.text);
        }
    }
    if (const int notRun = tally.count(RestoreVerdict::NotRun))
        text += QStringLiteral("\n未写入（已取消）：%1 条").arg(notRun);
    if (!plan.keyPressNeeded.empty())
        text += QLatin1Char('\n') + keyPressCount(plan) + QStringLiteral("需在每个呼叫器上按服务键重新绑定，见窗口中的列表。");
    return text;
}

} // namespace restoretexts
} // namespace veluna
