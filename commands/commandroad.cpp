/*
 * Takes a command from its built request to a judged reply over the serial link. run() talks to
 * the operator through boxes and moves the focus; runQuietly() takes the same road without asking
 * or concluding and returns a CommandResult. Both send through exchange(), judge with judgeReply()
 * and turn an exception into the failure outcome of the rules in force.
 */
#include "commandroad.h"

#include "fieldrules.h"
#include "noticewindow.h"

#include "common/messageboxes.h"
#include "serial/seriallink.h"

#include <QDebug>
#include <exception>
#include <optional>

namespace veluna {

CommandRoad::CommandRoad(SerialLink &link, MessageBoxes &boxes, std::function<void()> openport)
    : link_(link), boxes_(boxes), openport_(std::move(openport))
{
}

bool CommandRoad::openPort()
{
    if (!link_.portopen)
        openport_();
    return link_.portopen;
}

void CommandRoad::run(const CommandRun &command)
{
    // A pointer, since the built request may bring rules of its own that replace the command's for
    // the exchange, the judgement and the failure.
    const CommandRules *rules = &command.rules;
    BoxesOver over(boxes_, command.window);
    try {
        if (!openPort())
            return;
        // Built once the port is open, so a port that stays closed ends the run before build() is
        // called.
        const BuiltRequest request = command.build();
        if (request.rules)
            rules = request.rules;
        // The question comes before the refusal: a request with both is refused only after the
        // operator has agreed.
        if (request.question && !ask(*request.question))
            return;
        if (request.refusal) {
            boxes_.error(request.refusal->text, QString::fromUtf8(kErrorTitle));
            const int box = request.refusal->box;
            if (box != kNoBox)
                moveFocus(command.fields.at(std::size_t(box)));
            return;
        }
        if (request.failed)
            return conclude(rules->failure, command.home);
        exchange(*rules, command, request.payload);
        // The flag is taken and cleared, so that this reply is not mistaken for one to a later
        // command.
        const bool replied = link_.replyok;
        link_.replyok = false;
        conclude(judgeReply(*rules, replied, link_.replyLength(), link_.replyByte(0)), command.home);
    } catch (...) {
        // Showing the failure can throw too; that is only logged, so it does not escape from
        // run().
        try {
            conclude(failureOf(*rules), command.home);
        } catch (...) {
            qWarning() << "command" << rules->command << "could not show its failure";
        }
    }
}

// Neither opens the port nor asks the request's question: a closed port returns the result as
// constructed, and a refusal comes back as text.
CommandResult CommandRoad::runQuietly(const CommandRun &command)
{
    using Stage = CommandResult::Stage;
    BoxesOver over(boxes_, command.window); // the checksum box, the one a wait can show
    const CommandRules *rules = &command.rules;
    CommandResult result;
    // Separates the two kinds of exception: one thrown while building gives NotSent, one from the
    // exchange onwards gives Faulted, as the frame may have gone out.
    bool sending = false;
    const auto ending = [&result](Stage stage, const Outcome &outcome) {
        result.stage = stage;
        result.outcome = outcome;
        result.text = QString::fromUtf8(outcome.text);
        return result;
    };
    try {
        if (!link_.portopen)
            return result;
        const BuiltRequest request = command.build();
        if (request.rules)
            rules = request.rules;
        if (request.refusal) {
            result.stage = Stage::Refused;
            result.text = request.refusal->text;
            return result;
        }
        if (request.failed)
            return ending(Stage::NotSent, rules->failure);
        result.payload = request.payload;
        sending = true;
        exchange(*rules, command, request.payload);
        const bool replied = link_.replyok;
        link_.replyok = false;
        return ending(replied ? Stage::Replied : Stage::NoReply,
                      judgeReply(*rules, replied, link_.replyLength(), link_.replyByte(0)));
    } catch (...) {
        return ending(sending ? Stage::Faulted : Stage::NotSent, failureOf(*rules));
    }
}

bool CommandRoad::ask(const Question &question)
{
    // Only a confirmation can be declined; a note is shown and the command goes on.
    if (question.kind == Question::Kind::Confirm)
        return boxes_.confirm(question.text, question.title);
    boxes_.plain(question.text, question.title);
    return true;
}

void CommandRoad::exchange(const CommandRules &rules, const CommandRun &command, const QByteArray &payload)
{
    link_.setRequest(rules.command, payload);
    // The operator presses a key at the device meanwhile.
    std::optional<ShownNotice> shown;
    // Declared outside the branches so that the notice stands until the function ends, through the
    // whole wait, and goes away even if the wait throws.
    if (command.notice && command.noticeTiming == NoticeTiming::BeforeSend)
        shown.emplace(command.notice);
    link_.sendframe();
    if (command.notice && command.noticeTiming == NoticeTiming::AfterSend)
        shown.emplace(command.notice);
    link_.tries = rules.tries;
    link_.waitsecs = rules.waitsecs;
    link_.waitreply();
}

void CommandRoad::conclude(const Outcome &outcome, QWidget *home)
{
    const QString title = QString::fromUtf8(outcome.title);
    const QString text = QString::fromUtf8(outcome.text);
    switch (outcome.box) {
    case OutcomeBox::Error:
        boxes_.error(text, title);
        break;
    case OutcomeBox::Plain:
        boxes_.plain(text, title);
        break;
    case OutcomeBox::None:
        break;
    }
    // The focus moves after the box has been dealt with, and only if the outcome asks for it and a
    // home widget was given.
    if (outcome.focus == Focus::Home && home)
        moveFocus(home);
}

// Must be called from within a catch block: it rethrows the current exception to log its text, and
// with none in flight the bare throw would end the program.
const Outcome &CommandRoad::failureOf(const CommandRules &rules)
{
    try {
        throw;
    } catch (const std::exception &fault) {
        qWarning() << "command" << rules.command << "failed:" << fault.what();
    } catch (...) {
        qWarning() << "command" << rules.command << "failed";
    }
    return rules.failure;
}

} // namespace veluna
