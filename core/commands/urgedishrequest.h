#pragma once
// The urge-dish commands without their windows: setting and deleting the
// device of a number from 1 to 9, the check of that number, and their
// outcomes.
#include "core/commands/commandrequest.h"

#include <QString>

namespace veluna::urgedish {

// Command 17: the device number. The host then waits for a key and # on the device.
BuiltRequest setRequest(const QString &number);
// Command 18: the device number.
BuiltRequest deleteRequest(const QString &number);

extern const CommandRules kSet;
extern const CommandRules kDelete;

} // namespace veluna::urgedish
