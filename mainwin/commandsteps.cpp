/*
 * Carries one command through send, wait and judgement, in that order, because the judgement reads
 * the reply flag, length and first byte that the wait leaves in the link. An outcome or a refusal
 * then ends in the shared message boxes, and the focus moves only after the box call has returned.
 */
#include "commandsteps.h"

#include "fieldrules.h"

#include "common/messageboxes.h"
#include "serial/seriallink.h"

#include <QDebug>
#include <exception>

namespace veluna {

void sendRequest(SerialLink &link, const CommandRules &rules, const QByteArray &payload)
{
    link.setRequest(rules.command, payload);
    link.sendframe();
}

void awaitReply(SerialLink &link, const CommandRules &rules)
{
    link.tries = rules.tries;
    link.waitsecs = rules.waitsecs;
    link.waitreply();
}

const Outcome &judgeReply(SerialLink &link, const CommandRules &rules)
{
    const bool replied = link.replyok;
    link.replyok = false;
    return judgeReply(rules, replied, link.replyLength(), link.replyByte(0));
}

const Outcome &failureOf(const CommandRules &rules)
{
    try {
        // Rethrows the exception being handled to learn its type, so this works only when called
        // from a catch block; with no exception active, the bare throw would end the program.
        throw;
    } catch (const std::exception &fault) {
        qWarning() << "command" << rules.command << "failed:" << fault.what();
    } catch (...) {
        qWarning() << "command" << rules.command << "failed";
    }
    return rules.failure;
}

void conclude(MessageBoxes &boxes, const Outcome &outcome, QLineEdit *home)
{
    const QString title = QString::fromUtf8(outcome.title);
    const QString text = QString::fromUtf8(outcome.text);
    switch (outcome.box) {
    case OutcomeBox::Error:
        boxes.error(text, title);
        break;
    case OutcomeBox::Plain:
        boxes.plain(text, title);
        break;
    case OutcomeBox::None:
        break;
    }
    if (outcome.focusHome)
        moveFocus(home);
}

void refuse(MessageBoxes &boxes, const Refusal &refusal, std::span<QLineEdit *const> group)
{
    boxes.error(refusal.text, QString::fromUtf8(kErrorTitle));
    // The refusal's box is an index into the span, so the builder's numbering must follow the
    // order of the group passed in.
    moveFocus(group[refusal.box]);
}

} // namespace veluna
