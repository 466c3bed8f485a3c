#include "seriesrun.h"

#include "exitstatus.h"
#include "progressbar.h"
#include "terminalside.h"

#include "core/commands/road.h"

namespace veluna::cli {

std::optional<RestoreTally> runSeries(const Terminal &terminal, SerialLink &link, const RestorePlan &plan,
                                      const Question &question, bool yes)
{
    if (!askOnTerminal(terminal, question, yes))
        return std::nullopt;
    ProgressBar bar(terminal, int(plan.steps.size()));
    QuietSide side(link, [&] {
        bar.interrupt();
        terminal.message(QStringLiteral("CRC校验错误"));
    });
    return runRestore(link, side, plan, [&](int step) {
        bar.show(step, restoretexts::progress(plan, step));
        return true;
    });
}

int concludeSeries(const Terminal &terminal, const RestorePlan &plan, const RestoreTally &tally,
                   const QString &operation)
{
    terminal.result(unixLines(restoretexts::summary(plan, tally, operation)));
    return tally.count(RestoreVerdict::Written) == int(tally.entries.size()) ? kConfirmed : kNotConfirmed;
}

} // namespace veluna::cli
