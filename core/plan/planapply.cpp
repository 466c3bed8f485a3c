/*
 * Carries a plan out on a host over one serial link: read, compare, ask, write, walk, and read
 * again if a check is wanted. `runApply` takes these steps in order and fills a single report,
 * whose stage tells how far it came. The comparison made before the question decides both the
 * writes and the rows to walk. `applyPlan` wraps the run, so that a fault thrown in it is logged
 * and the side still gets its conclusion.
 */
#include "planapply.h"

#include "plantexts.h"

#include "core/series/restoretexts.h"
#include "core/texts/language.h"
#include "core/texts/punctuation.h"

#include <QCoreApplication>
#include <QDebug>

namespace veluna::plan {

namespace {

// The walk of an apply: on the apply's open port, its question answered
// by the apply's own; everything else on the side's walker.
class ApplyWalk : public WalkSide {
public:
    // Keeps references alone: the side's walker and the link must outlive the walk.
    ApplyWalk(WalkSide &walker, SerialLink &link) : walker_(walker), link_(link) {}
    // Asks for the state of the link instead of opening the port a second time.
    bool openPort() override { return link_.portopen(); }
    bool ask(const Question &) override { return true; }
    // The flag is left untouched, so the walk goes on with the value it passed in.
    bool askToWalk(const Question &, bool &) override { return true; }
    void begin(int maximum, const QString &caption) override { walker_.begin(maximum, caption); }
    void progress(int value, const QString &caption) override { walker_.progress(value, caption); }
    bool stopAsked() override { return walker_.stopAsked(); }
    void badChecksum() override { walker_.badChecksum(); }
    WalkWord awaitWord(const WalkReport &walk, std::size_t row) override { return walker_.awaitWord(walk, row); }
    void binding(const WalkReport &walk, std::size_t row) override { walker_.binding(walk, row); }
    void rowDone(const WalkReport &walk, std::size_t row) override { walker_.rowDone(walk, row); }
    void showNotice() override { walker_.showNotice(); }
    void hideNotice() override { walker_.hideNotice(); }
    void conclude(const WalkReport &report) override { walker_.conclude(report); }

private:
    WalkSide &walker_;
    SerialLink &link_;
};

// Bound as planned: the host took the row, by the caller the plan names
// where it names one (another caller pressed leaves the plan unmet).
bool boundAsPlanned(const WalkRow &row)
{
    return row.state == WalkRowState::Bound && (!row.listed.callerCode || row.code == row.listed.callerCode);
}

std::vector<sitelist::ListedTable> unbound(const WalkReport &walk)
{
    // Any state but `Bound` keeps a row here, and so does a binding by another caller than the one
    // listed.
    std::vector<sitelist::ListedTable> rows;
    for (const WalkRow &row : walk.rows)
        if (!boundAsPlanned(row))
            rows.push_back(row.listed);
    return rows;
}

void runApply(SerialLink &link, const SitePlan &plan, const QStringList &warnings, const QString &path,
              const ApplyOptions &options, ApplySide &side, ApplyReport &report)
{
    // The report still has its default stage, `PortClosed`.
    if (!side.openPort())
        return;
    const QString title = translated(plantexts::kApplyTitle);
    report.first = readHostBack(link, side, title);
    // Without the whole memory there is nothing to compare: what was not read would look like a
    // difference.
    if (!report.first.complete()) {
        report.stage = ApplyReport::Stage::ReadFailed;
        return;
    }
    report.before = planDiff(plan, report.first.image, options.prune);
    report.writes = planWrites(report.before, options.walk);
    // A reference into the report, good as long as `report.before` is not assigned again.
    const std::vector<sitelist::ListedTable> &toWalk = report.before.toWalk;
    qInfo().noquote() << (options.walk ? QCoreApplication::translate("veluna", "执行方案：%1次写入，%2行要逐个绑定")
                                       : QCoreApplication::translate("veluna", "执行方案：%1次写入，%2行要逐个绑定（不绑定，留下）"))
                              .arg(report.writes.steps.size())
                              .arg(toWalk.size());
    // Set before the question, so that a host already as planned counts as `Ran` as well; a No
    // sets it to `Cancelled` below.
    report.stage = ApplyReport::Stage::Ran;
    // Nothing to change means no question, but the check below can still run.
    if (report.writes.steps.empty() && toWalk.empty()) {
        report.left.clear();
    } else {
        if (!side.ask({Question::Kind::Confirm, title, applyQuestion(report.before, warnings, options)})) {
            report.stage = ApplyReport::Stage::Cancelled;
            return;
        }
        if (!report.writes.steps.empty())
            report.tally = writeSteps(link, report.writes, title, side);
        // The writes come first, as they include the deletions that clear tables for the walk. A
        // cancelled write or a closed port skips the walk, and then every row to walk is left
        // over.
        if (options.walk && !toWalk.empty() && !report.tally.cancelled && link.portopen()) {
            ApplyWalk walk(side.walker(), link);
            report.walk = walkTableList(link, sitelist::TableList{.callers = toWalk}, path, {}, walk);
            report.left = unbound(*report.walk);
        } else {
            report.left = toWalk;
        }
    }
    // Runs after a walk that left rows unbound too; cancelled writes or a closed port skip it.
    // `after` stays empty when this read is not complete.
    if (options.check && !report.tally.cancelled && link.portopen()) {
        report.checkRead = readHostBack(link, side, title);
        if (report.checkRead->complete())
            report.after = planDiff(plan, report.checkRead->image, options.prune);
    }
}

} // namespace

bool ApplyReport::asPlanned() const
{
    if (stage != Stage::Ran || !tally.allWritten() || tally.cancelled || !left.empty())
        return false;
    // Goes through `actedOn`, so that without pruning, entries the host alone holds do not count
    // against the result.
    if (checkRead)
        return checkRead->complete() && after && actedOn(*after).same();
    return true;
}

bool ApplyReport::changedHost() const
{
    // Goes by the row's state alone: a row bound by another caller than planned has changed the
    // host, though `asPlanned` refuses it.
    return tally.count(RestoreVerdict::Written) > 0 || (walk && walk->count(WalkRowState::Bound) > 0);
}

QString applyQuestion(const PlanDiff &diff, const QStringList &warnings, const ApplyOptions &options)
{
    QStringList lines;
    // Worked out from the same comparison and walk option as the run's own writes, so the number
    // told is the number of steps sent.
    const RestorePlan writes = planWrites(diff, options.walk);
    if (!writes.steps.empty())
        lines.append(QCoreApplication::translate("veluna", "将写入 %1 条：%2")
                         .arg(writes.steps.size())
                         .arg(restoretexts::gatheredNames(writes.steps).join(translated(kListSeparator))));
    if (!diff.toWalk.empty())
        lines.append(options.walk ? QCoreApplication::translate("veluna", "将在 %1 张餐桌上逐个按呼叫器的服务键绑定").arg(diff.toWalk.size())
                                  : QCoreApplication::translate("veluna", "有 %1 行餐桌留待绑定（--no-walk）").arg(diff.toWalk.size()));
    lines.append(QString());
    // The whole comparison is passed, including what stays on the host when pruning is off.
    lines += plantexts::differenceLines(diff.comparison);
    if (!warnings.isEmpty()) {
        lines.append(QString());
        lines.append(QCoreApplication::translate("veluna", "请注意："));
        lines += warnings;
    }
    return lines.join(QLatin1Char('\n'));
}

ApplyReport applyPlan(SerialLink &link, const SitePlan &plan, const QStringList &warnings, const QString &path,
                      const ApplyOptions &options, ApplySide &side)
{
    // Declared outside the `try`, so that what the run filled in before a fault still reaches
    // `conclude` and the caller.
    ApplyReport report;
    try {
        runApply(link, plan, warnings, path, options, side, report);
    } catch (const std::exception &fault) {
        qWarning().noquote() << QCoreApplication::translate("veluna", "执行方案因故障中止：%1").arg(QString::fromLocal8Bit(fault.what()));
    }
    side.conclude(report);
    return report;
}

} // namespace veluna::plan
