/*
 * Carries a series on the terminal: the port's failure to open is remembered for the exit status,
 * the bar lives from begin() to finish(), and the port is closed with the object. Two helpers turn
 * the end of a series of writes into a status, one for a series that ended before its steps, one
 * from the tally of those that ran.
 */
#include "seriesrun.h"

#include "exitstatus.h"
#include "terminalside.h"

#include "core/series/restore.h"
#include "core/texts/boxtexts.h"
#include "core/texts/language.h"

namespace veluna::cli {

TerminalSeries::TerminalSeries(Environment &environment, const PortChoice &port, bool yes)
    : link(environment.port, environment.clock), terminal(environment.terminal), port_(port), yes_(yes)
{
    link.setSecond(environment.second);
}

TerminalSeries::~TerminalSeries()
{
    link.closePort();
}

bool TerminalSeries::openPort()
{
    portFailed_ = !openChosenPort(link, port_);
    return !portFailed_;
}

bool TerminalSeries::ask(const Question &question)
{
    return askOnTerminal(terminal, question, yes_);
}

void TerminalSeries::begin(int maximum, const QString &caption)
{
    bar_.emplace(terminal, maximum);
    bar_->show(0, caption);
}

void TerminalSeries::progress(int value, const QString &caption)
{
    if (bar_)
        bar_->show(value, caption);
}

void TerminalSeries::badChecksum()
{
    // The bar's line is wiped first, or the message would be appended to it; the next progress()
    // draws the bar again.
    if (bar_)
        bar_->interrupt();
    terminal.message(translated(kBadChecksumText));
}

std::optional<int> statusBeforeSteps(WritesStage stage, const std::function<void()> &refused)
{
    switch (stage) {
    case WritesStage::Refused:
        refused();
        return kBadInput;
    case WritesStage::PortClosed:
        return kPortUnavailable;
    case WritesStage::Cancelled:
        return kBadInput;
    // No status yet: the steps ran, and their tally decides.
    case WritesStage::Ran:
        break;
    }
    return std::nullopt;
}

int printSummary(const Terminal &terminal, const QString &summary, const RestoreTally &tally)
{
    terminal.result(unixLines(summary));
    return tally.allWritten() ? kConfirmed : kNotConfirmed;
}

} // namespace veluna::cli
