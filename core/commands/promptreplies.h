#pragma once
// What both prompt windows show when the host's message unit is digital.
#include "core/commands/commandrules.h"

namespace veluna::prompts {

inline constexpr char kRefusedTitle[] = QT_TRANSLATE_NOOP("veluna", "ERR");
inline constexpr Outcome kDigitalUnitRefusal
    = plainBox(kRefusedTitle, QT_TRANSLATE_NOOP("veluna", "当前信息机类型为数字机，设置失败！"));

} // namespace veluna::prompts
