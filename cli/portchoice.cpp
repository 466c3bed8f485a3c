#include "portchoice.h"

#include "line/seriallink.h"

namespace veluna::cli {

ChosenPort portChoice(const std::string &text)
{
    const ParsedPortName parsed = parsePortName(QString::fromStdString(text));
    if (!parsed.name)
        return {.problem = parsed.problem};
    return {.port = PortChoice{*parsed.name}};
}

bool openChosenPort(SerialLink &link, const PortChoice &port)
{
    return link.openPort(port.name);
}

} // namespace veluna::cli
