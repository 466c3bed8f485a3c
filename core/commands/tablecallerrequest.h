#pragma once
// The table caller commands without their windows: the payloads of binding
// a table caller to pagers and of deleting a table's bindings, the checks
// of their fields, and their outcomes.
#include "core/commands/commandrequest.h"

#include <QString>
#include <array>

namespace veluna::tablecaller {

// Members of the bind group's fields (member 1, the receiver, is hidden).
inline constexpr int kTableField = 0;
inline constexpr int kFirstPagerField = 2;
inline constexpr int kPagerSlots = 3;

// The bind group's refusals of a table out of range and of a pager.
inline constexpr char kTableRangeRefusal[] = QT_TRANSLATE_NOOP("veluna", "餐桌号必须为1-65535的数字！");
inline constexpr char kPagerRefusal[] = QT_TRANSLATE_NOOP("veluna", "传呼号必须为1-199的数字！");

struct BindFields {
    QString table;
    std::array<QString, kPagerSlots> pagers; // an empty field is an empty slot
};

// Command 3: 0, table high, table low, pagers 1 to 3 (255 for an empty slot).
BuiltRequest bindRequest(const BindFields &fields);
// Command 7: table high, table low.
BuiltRequest deleteRequest(const QString &table);

extern const CommandRules kBind;
extern const CommandRules kDelete;

} // namespace veluna::tablecaller
