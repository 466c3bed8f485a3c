#pragma once
// The repeater commands without their windows: registering the caller whose
// service key is pressed while the host waits, and removing it. Neither
// request carries a payload; the host tells them from the table-caller
// commands of the same codes by that.
#include "core/commands/commandrequest.h"

namespace veluna::repeater {

// Commands 3 and 7, payload length 0.
BuiltRequest writeRequest();
BuiltRequest deleteRequest();

extern const CommandRules kWrite;
extern const CommandRules kDelete;

} // namespace veluna::repeater
