#pragma once
// One device command as the terminal runs it: the window's rules and
// payload builder, fed from the command line, and the notice shown while
// the host waits for a key at a device.
#include "core/commands/commandrequest.h"

#include <QString>
#include <functional>
#include <optional>

namespace veluna::cli {

struct DeviceCommand {
    const CommandRules *rules = nullptr;
    std::function<BuiltRequest()> build;
    std::optional<QString> notice;
    bool noticeBeforeSend = false;
};

} // namespace veluna::cli
