#pragma once
// The receiver and initialisation commands without their windows: the
// payloads of writing the receiver frequency and setting a receiver's
// number, the checks of their fields, and the outcomes of all four.
#include "core/commands/commandrequest.h"

#include <QString>

namespace veluna::receiver {

// The frequency row's fields.
struct FrequencyFields {
    QString frequencyText; // the text of the frequency list
    int frequency = 0;     // the chosen entry, the frequency code; -1 for typed text
    QString receiverText;  // a receiver number for the 2-byte form; empty for the 1-byte form
};

// Command 10: the frequency code, and the receiver number when one is given.
BuiltRequest frequencyRequest(const FrequencyFields &fields);
// Command 2: the receiver number, 1 to 80.
BuiltRequest numberRequest(const QString &number);
// Command 8: nothing to check, nothing to ask.
BuiltRequest receiverInitRequest();
// Command 9: asked first, since it erases the host.
BuiltRequest hostInitRequest();

extern const CommandRules kFrequency;
extern const CommandRules kNumber;
extern const CommandRules kReceiverInit;
extern const CommandRules kHostInit;

} // namespace veluna::receiver
