/*
 * Vets a host image, asks the operator, then sends its settings as commands and, if wanted, checks
 * the result. restoreHost builds the plan, tries each step's builder without sending and puts the
 * question; restoreSteps may then read the host and cut the plan before handing it to writeSteps,
 * whose loop runs one command a step. The RestoreReport carries the state through these stages,
 * and its plan is replaced when cut, so the tally's indexes belong to the plan in the final
 * report. runWrites offers port, question and steps to callers with a plan of their own.
 */
#include "restore.h"

#include "planscope.h"
#include "readbacktexts.h"
#include "restorecommands.h"
#include "restoretexts.h"

#include "core/images/imagetexts.h"
#include "core/texts/language.h"

#include <QCoreApplication>
#include <QDebug>
#include <algorithm>

namespace veluna {

namespace {

QString wordOf(RestoreVerdict verdict)
{
    switch (verdict) {
    case RestoreVerdict::Written:
        return translated(QT_TRANSLATE_NOOP3("veluna", "已写入", "a step in the log"));
    case RestoreVerdict::Refused:
        return translated(QT_TRANSLATE_NOOP3("veluna", "主机拒绝", "a step in the log"));
    case RestoreVerdict::Failed:
        return translated(QT_TRANSLATE_NOOP3("veluna", "失败", "a step in the log"));
    case RestoreVerdict::NotRun:
        return translated(QT_TRANSLATE_NOOP3("veluna", "未执行", "a step in the log"));
    }
    return {};
}

// The road's side of each step: nothing asked or shown but the wait's
// bad-checksum report; a closed port is not opened again.
class StepSide : public QuietSide {
public:
    // The callback holds a reference to the series, so a StepSide must not outlive it; runSteps
    // keeps one on its stack for the run.
    StepSide(SerialLink &link, SeriesSide &series) : QuietSide(link, [&series] { series.badChecksum(); }) {}
};

// A refused or failed step does not end the run, and a stop does not leave the loop: the rest are
// entered as NotRun. With 5 steps and a stop seen at n = 2, the log says step 3 of 5, entries 0
// and 1 keep their verdicts and 2 to 4 are NotRun.
RestoreTally runSteps(SerialLink &link, const RestorePlan &plan, SeriesSide &side)
{
    RestoreTally tally;
    StepSide stepSide(link, side);
    const int total = int(plan.steps.size());
    for (int n = 0; n < total; ++n) {
        const RestoreStep &step = plan.steps[std::size_t(n)];
        if (!tally.cancelled) {
            side.progress(n, restoretexts::progress(plan, n));
            if (side.stopAsked()) {
                tally.cancelled = true;
                qInfo().noquote() << QCoreApplication::translate("veluna", "%1在第%2步（共%3步）之前取消").arg(translated(plan.logWord)).arg(n + 1).arg(total);
            }
        }
        if (tally.cancelled) {
            tally.entries.push_back({std::size_t(n), RestoreVerdict::NotRun, {}});
            continue;
        }
        const CommandResult result = runCommand(link, {.rules = *step.rules, .build = step.build}, stepSide);
        const RestoreVerdict verdict = verdictOf(result);
        // A port that went away, during this step's wait or before it (it
        // stays closed then), fails the step as its command fails: it is
        // no silence of the host.
        const bool portGone = result.stage == CommandResult::Stage::PortClosed
                              || result.exchange.ending == ExchangeResult::Ending::PortGone;
        const QString text = portGone ? translated(step.rules->failure.text) : result.text;
        tally.entries.push_back({std::size_t(n), verdict, text});
        auto log = verdict == RestoreVerdict::Written ? qInfo() : qWarning();
        // The last three places are filled in one call, so a percent sign with a digit in the
        // command's text is not taken for a place. The line goes out when `log` is destroyed, at
        // the end of this turn.
        log.noquote() << QCoreApplication::translate("veluna", "%1第%2步（共%3步）%4 命令%5 数据%6 -> %7 %8")
                             .arg(translated(plan.logWord))
                             .arg(n + 1)
                             .arg(total)
                             .arg(restoretexts::nameOf(step))
                             .arg(step.rules->command)
                             .arg(result.payload.isEmpty() ? QStringLiteral("-") : QString::fromLatin1(result.payload.toHex(' ')),
                                  wordOf(verdict), text);
    }
    for (const KeyPressBinding &binding : plan.keyPressNeeded)
        qInfo().noquote() << QCoreApplication::translate("veluna", "恢复需要在%1的呼叫器上按键").arg(binding.record);
    return tally;
}

} // namespace

int RestoreTally::count(RestoreVerdict verdict) const
{
    return int(std::ranges::count(entries, verdict, &RestoreEntry::verdict));
}

// The outcome counts only for a command that was replied to; every other stage is Failed, a closed
// port among them.
RestoreVerdict verdictOf(const CommandResult &result)
{
    if (result.stage != CommandResult::Stage::Replied)
        return RestoreVerdict::Failed;
    return result.outcome.success ? RestoreVerdict::Written : RestoreVerdict::Refused;
}

// The stage starts as PortClosed, so the first return needs no setting of it. The side is not
// concluded here: that stays with the caller.
WritesRun runWrites(SerialLink &link, const RestorePlan &plan, const Question &question, SeriesSide &side)
{
    WritesRun run;
    if (!side.openPort())
        return run;
    if (!side.ask(question)) {
        run.stage = WritesStage::Cancelled;
        return run;
    }
    run.stage = WritesStage::Ran;
    run.tally = writeSteps(link, plan, question.title, side);
    return run;
}

RestoreTally writeSteps(SerialLink &link, const RestorePlan &plan, const QString &caption, SeriesSide &side)
{
    side.begin(int(plan.steps.size()), caption);
    return runSteps(link, plan, side);
}

namespace {

// The steps whose command's own rules refuse what the image holds.
std::vector<RestoreEntry> refusedSteps(const RestorePlan &plan)
{
    std::vector<RestoreEntry> refused;
    for (std::size_t n = 0; n < plan.steps.size(); ++n) {
        const RestoreStep &step = plan.steps[n];
        try {
            // Building sends nothing. The same builder is called again when the step runs, so it
            // must give the same request each time. A request that brings its own rules is judged
            // by those, not by the step's.
            const BuiltRequest request = step.build();
            const CommandRules &rules = request.rules ? *request.rules : *step.rules;
            if (request.refusal)
                refused.push_back({n, RestoreVerdict::Failed, request.refusal->text});
            else if (request.failed)
                refused.push_back({n, RestoreVerdict::Failed, translated(rules.failure.text)});
        } catch (...) {
            // The request is out of scope here, so the failure text comes from the step's own
            // rules.
            refused.push_back({n, RestoreVerdict::Failed, translated(step.rules->failure.text)});
        }
    }
    return refused;
}

RestoreReport::Refusal refusalOf(const MemoryImages &images)
{
    if (images.mainread)
        return RestoreReport::Refusal::None;
    const bool receiverFile = images.latestCompleted == ImageKind::Receiver && images.receiverFromFile;
    return receiverFile ? RestoreReport::Refusal::ReceiverImage : RestoreReport::Refusal::NoHostImage;
}

} // namespace

bool RestoreReport::succeeded() const
{
    // An empty tally counts as all written (0 == 0), so a host that already held everything is a
    // success. An incomplete first read leaves the tally empty as well, which is why that read is
    // tested on its own. After a stop the NotRun entries make this false.
    return stage == WritesStage::Ran && tally.allWritten() && (!hostFirst || hostFirst->read.complete())
           && (!check || check->passed());
}

namespace {

// After the question: with the choice taken, the host read first and the
// plan cut down to what differs; the steps; the check.
void restoreSteps(SerialLink &link, const QByteArray &image, RestoreReport &report, SeriesSide &side, bool changedOnly,
                  bool check)
{
    const QString title = translated(restoretexts::kTitle);
    // Taken before the plan is cut, so the check covers the items left alone as well as those
    // sent.
    const std::vector<WrittenEntry> written = writtenBy(report.plan);
    if (changedOnly) {
        RestoreReport::HostFirst first{.read = readHostBack(link, side, title)};
        if (!first.read.complete()) { // nothing is run, nothing waits for a key press
            // The stage stays Ran here; the incomplete read in hostFirst is what tells this ending
            // from a finished one. The emptied plan keeps only its log word.
            report.hostFirst = std::move(first);
            report.plan = RestorePlan{.logWord = report.plan.logWord};
            return;
        }
        ChangedPlan changed = onlyChanged(report.plan, compareWithMeant(image, first.read));
        // Logged before the move below, while the whole plan and the cut one can both still be
        // counted.
        qInfo().noquote() << QCoreApplication::translate("veluna", "只恢复不同的项目：%1/%2个命令，%3/%4个餐桌呼叫器")
                                  .arg(changed.plan.steps.size())
                                  .arg(report.plan.steps.size())
                                  .arg(changed.plan.keyPressNeeded.size())
                                  .arg(report.plan.keyPressNeeded.size());
        report.plan = std::move(changed.plan);
        first.leftAlone = std::move(changed.leftAlone);
        first.keyPressesLeftAlone = std::move(changed.keyPressesLeftAlone);
        report.hostFirst = std::move(first);
    }
    // With nothing left to write, the side is not given a series of zero steps to begin.
    if (!report.plan.steps.empty())
        report.tally = writeSteps(link, report.plan, title, side);
    if (!check)
        return;
    const MeantImage meant = [&image](QByteArrayView) { return image; };
    // A stopped series gets a report of stage NotRun, which does not pass, whereas without a check
    // the optional stays empty and does not count against success.
    if (report.tally.cancelled)
        report.check = CheckReport{};
    else if (report.plan.steps.empty() && report.hostFirst) // nothing written since the host was read
        report.check = checkOf(report.hostFirst->read, meant, written);
    else
        report.check = checkAfterWriting(link, side, title, meant, written);
}

} // namespace

RestoreReport restoreHost(SerialLink &link, const MemoryImages &images, SeriesSideOf<RestoreReport> &side,
                          RestoreOptions options)
{
    // On a refusal the stage keeps its default, Refused, and neither the port nor the question is
    // reached.
    RestoreReport report{.refusal = refusalOf(images)};
    if (report.refusal == RestoreReport::Refusal::None) {
        report.plan = hostRestorePlan(images.mainram);
        report.badItems = refusedSteps(report.plan);
        if (!report.badItems.empty())
            report.refusal = RestoreReport::Refusal::BadItems;
    }
    if (report.refusal == RestoreReport::Refusal::None) {
        const QString title = translated(restoretexts::kTitle);
        const Question question{Question::Kind::Confirm, title, restoretexts::confirmation(report.plan)};
        // The option is only the starting choice: what counts is `chosen`, read after the operator
        // has said yes. The question itself is worded from the whole plan, as the host has not
        // been read yet.
        SeriesSide::Choice changedOnly{translated(readbacktexts::kChangedOnly), options.changedOnly};
        report.stage = WritesStage::PortClosed;
        if (side.openPort()) {
            report.stage = side.askChoosing(question, changedOnly) ? WritesStage::Ran : WritesStage::Cancelled;
            if (report.stage == WritesStage::Ran)
                restoreSteps(link, deviceImage(images, ImageKind::Host), report, side, changedOnly.chosen, options.check);
        }
    }
    // Reached on every path, a refusal, a closed port and a No included, so the side hears once
    // how each restore ended.
    side.conclude(report);
    return report;
}

} // namespace veluna
