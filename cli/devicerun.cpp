/*
 * Runs one device command over a serial link made for this call: rules, builder and notice timing
 * go to runCommand, and the terminal side turns the result into the exit status. command.rules
 * must not be null.
 */
#include "devicerun.h"

#include "program.h"
#include "terminalside.h"

#include "line/seriallink.h"

namespace veluna::cli {

int runDeviceCommand(Environment &environment, const PortChoice &port, const DeviceCommand &command, bool yes)
{
    SerialLink link(environment.port, environment.clock);
    link.setSecond(environment.second);
    TerminalSide side(environment.terminal, link, port, yes, command.notice);
    const CommandResult result = runCommand(
        link,
        {.rules = *command.rules,
         .build = command.build,
         .noticeTiming = command.noticeBeforeSend ? NoticeTiming::BeforeSend : NoticeTiming::AfterSend},
        side);
    link.closePort();
    return side.statusOf(result);
}

} // namespace veluna::cli
