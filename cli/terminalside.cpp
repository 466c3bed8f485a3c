/*
 * Carries one command's dialogue with the user and translates its result into an exit status.
 * Questions, refusals, notices and checksum reports go to standard error, and only the outcome's
 * text goes to standard output. openPort() remembers whether the opening failed and statusOf()
 * reads that later, so both must be called on the same object.
 */
#include "terminalside.h"

#include "cliwords.h"
#include "exitstatus.h"
#include "stopsignal.h"

#include "core/texts/boxtexts.h"
#include "core/texts/language.h"
#include "core/texts/noticetexts.h"
#include "core/texts/punctuation.h"

#include <QCoreApplication>
#include <istream>
#include <ostream>
#include <string>

namespace veluna::cli {

namespace {

// The answers that mean OK: the words, and the OK button's text in the
// source and in the interface's language.
constexpr char kCancelled[] = QT_TRANSLATE_NOOP("veluna", "已取消，没有发送");

const char *const kAgreeing[] = {"y", "yes", kOkButton, "ok"};

// Trimming and lower case come first, so " YES " counts as yes; a word outside the list and the
// translated button counts as No.
bool agrees(const std::string &answer)
{
    const QString given = QString::fromStdString(answer).trimmed().toLower();
    for (const char *word : kAgreeing)
        if (given == QString::fromUtf8(word))
            return true;
    return given == translated(kOkButton).toLower();
}

} // namespace

bool askOnTerminal(const Terminal &terminal, const Question &question, bool yes)
{
    const bool confirming = question.kind == Question::Kind::Confirm;
    terminal.message(question.title + translated(kAfterName) + unixLines(question.text));
    // Tested before the terminal, so that a script without one can still go ahead with --yes.
    if (yes) {
        terminal.message(QStringLiteral("(--yes)"));
        return true;
    }
    if (!terminal.inputIsTerminal) {
        terminal.message(QStringLiteral("veluna-cli: ")
                         + QCoreApplication::translate("veluna", "没有可回答的终端，什么也没有发送（--yes可代答）"));
        return false;
    }
    terminal.err << (confirming ? said(QT_TRANSLATE_NOOP("veluna", "确定(y) / 取消(n)? "))
                                : said(QT_TRANSLATE_NOOP("veluna", "按回车键继续…")))
                 << std::flush;
    const StopSignals stop; // Ctrl-C here is a No
    std::string answer;
    // asked() is looked at as well, because a stop can arrive although a line was read; the answer
    // is then discarded.
    if (!readLine(terminal, answer) || StopSignals::asked()) {
        terminal.err << '\n' << std::flush; // no answer (Ctrl-D, Ctrl-C): what follows starts a line
        terminal.message(translated(kCancelled));
        return false;
    }
    // A note takes whatever line was typed, an empty one included; only a confirmation needs an
    // agreeing word.
    if (confirming && !agrees(answer)) {
        terminal.message(translated(kCancelled));
        return false;
    }
    return true;
}

TerminalSide::TerminalSide(const Terminal &terminal, SerialLink &link, PortChoice port, bool yes,
                           std::optional<QString> notice)
    : terminal_(terminal), link_(link), port_(std::move(port)), yes_(yes), notice_(std::move(notice))
{
}

bool TerminalSide::openPort()
{
    portFailed_ = !openChosenPort(link_, port_);
    return !portFailed_;
}

bool TerminalSide::ask(const Question &question)
{
    return askOnTerminal(terminal_, question, yes_);
}

void TerminalSide::refuse(const Refusal &refusal)
{
    terminal_.message(oneLine(refusal.text));
}

void TerminalSide::showNotice()
{
    if (notice_)
        terminal_.message(notices::noticeLines(*notice_).join(QLatin1Char(' ')));
}

void TerminalSide::badChecksum()
{
    terminal_.message(translated(kBadChecksumText));
}

void TerminalSide::conclude(const Outcome &outcome)
{
    // Joined to one line before the test, so a text made only of line breaks prints nothing.
    const QString text = oneLine(translated(outcome.text));
    if (!text.isEmpty())
        terminal_.result(text);
}

// PortClosed splits in two: 3 when this object's openPort() failed, 1 when it did not. A reply
// alone is no success: the outcome must say so, or the status is 1.
int TerminalSide::statusOf(const CommandResult &result) const
{
    using Stage = CommandResult::Stage;
    switch (result.stage) {
    case Stage::PortClosed:
        return portFailed_ ? kPortUnavailable : kNotConfirmed;
    case Stage::Cancelled:
    case Stage::Refused:
    case Stage::NotSent:
        return kBadInput;
    case Stage::NoReply:
    case Stage::Faulted:
        return kNotConfirmed;
    case Stage::Replied:
        return result.outcome.success ? kConfirmed : kNotConfirmed;
    }
    return kNotConfirmed;
}

} // namespace veluna::cli
