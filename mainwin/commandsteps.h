#pragma once
// The steps every device command of the main window shares around its own
// payload and its own table of outcomes.
#include "commandoutcome.h"

#include <QByteArray>
#include <span>

class QLineEdit;

namespace veluna {

class MessageBoxes;
class SerialLink;

// Fills sendbuf with the command and payload and sends the frame.
void sendRequest(SerialLink &link, const CommandRules &rules, const QByteArray &payload);
// Sets the command's tries and waitsecs and waits for its reply.
void awaitReply(SerialLink &link, const CommandRules &rules);
// Judges what the wait brought; replyok is cleared for the next exchange.
const Outcome &judgeReply(SerialLink &link, const CommandRules &rules);
// The command's failure, for its catch-all; the fault goes to the log.
const Outcome &failureOf(const CommandRules &rules);

// Shows the outcome's box and moves the focus home when it says so.
void conclude(MessageBoxes &boxes, const Outcome &outcome, QLineEdit *home);
// Shows a refusal and puts the focus on the refused box of the group.
void refuse(MessageBoxes &boxes, const Refusal &refusal, std::span<QLineEdit *const> group);

} // namespace veluna
