#pragma once
// The pager commands without their windows: the payloads of writing and
// deleting a pager, the checks of their fields, and their outcomes.
#include "core/commands/commandrequest.h"

#include <QString>

namespace veluna::pager {

// Members of the write group's fields.
inline constexpr int kNumberField = 0;
inline constexpr int kAddressField = 1;

// The write group's refusals of its two boxes.
inline constexpr char kNumberRefusal[] = QT_TRANSLATE_NOOP("veluna", "传呼号必须为1-40的数字！");
inline constexpr char kAddressRefusal[] = QT_TRANSLATE_NOOP("veluna", "地址码应为7位数字！");

// The write group's fields; list indices are -1 when no entry is chosen.
struct WriteFields {
    QString number;
    QString address;
    int model = 0;
    int polarity = 0;
    int rate = 0;
    int tone = 0;
};

// The entries the write group's lists show when the main window opens:
// 数字标准, 反, 1200, 音调1.
inline const WriteFields kListDefaults{.model = 0, .polarity = 0, .rate = 1, .tone = 0};

// The pager number box's own rule (1 to 40), as the write and the delete
// check it first.
bool numberAccepted(const QString &number);

// Command 1: pager number, pager type, polarity, address digits, tone.
BuiltRequest writeRequest(const WriteFields &fields);
// Command 4: the pager number.
BuiltRequest deleteRequest(const QString &number);

extern const CommandRules kWrite;
extern const CommandRules kDelete;

} // namespace veluna::pager
