#pragma once
// The pager commands without their windows: the payloads of writing and
// deleting a pager, the checks of their fields, and their outcomes.
#include "core/commandrequest.h"

#include <QString>

namespace veluna::pager {

// Members of the write group's fields.
inline constexpr int kNumberField = 0;
inline constexpr int kAddressField = 1;

// The write group's fields; list indices are -1 when no entry is chosen.
struct WriteFields {
    QString number;
    QString address;
    int model = 0;
    int polarity = 0;
    int rate = 0;
    int tone = 0;
};

// Command 1: pager number, pager type, polarity, address digits, tone.
BuiltRequest writeRequest(const WriteFields &fields);
// Command 4: the pager number.
BuiltRequest deleteRequest(const QString &number);

extern const CommandRules kWrite;
extern const CommandRules kDelete;

} // namespace veluna::pager
