#pragma once
// The transmitter, message-unit type and display settings without their
// windows: the payloads, the checks of their fields, and their outcomes.
#include "core/commands/commandrequest.h"

#include <QString>

namespace veluna::setting {

// Command 11: the transmitter frequency in 100 Hz units, high byte first;
// an empty text asks first and clears the setting (its own waits).
BuiltRequest transmitterRequest(const QString &megahertz);

// Command 19: 255 for a digital unit (entry 0 chosen), else 0 (voice);
// the success text names the type sent.
BuiltRequest unitTypeRequest(int unitEntry);

// Command 12: display mode (the chosen entry: 0 flashing, 1 scrolling)
// and interval in seconds, 2 to 30; an empty interval takes the mode's
// default after a note.
struct DisplayFields {
    int mode = 0;     // the chosen entry of the unit list; -1 for typed text
    QString interval;
};
BuiltRequest displayRequest(const DisplayFields &fields);

// Members of the display setting's fields.
inline constexpr int kIntervalField = 0;

extern const CommandRules kTransmitter;
extern const CommandRules kTransmitterClear;
extern const CommandRules kDigitalUnit;
extern const CommandRules kVoiceUnit;
extern const CommandRules kDisplay;

} // namespace veluna::setting
