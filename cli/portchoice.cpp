/*
 * Turns the port text into a port name, finds what is wrong with a COM port's variable, and opens
 * the named port on a link.
 */
#include "portchoice.h"

#include "line/seriallink.h"

namespace veluna::cli {

ChosenPort portChoice(const std::string &text)
{
    const ParsedPortName parsed = parsePortName(QString::fromStdString(text));
    if (!parsed.name)
        return {.problem = QStringLiteral("--port: ") + parsed.problem};
    return {.port = PortChoice{*parsed.name}};
}

std::optional<QString> variableProblem(const PortChoice &port)
{
    if (port.name.kind != PortName::Kind::Com)
        return std::nullopt;
    const auto configured = configuredPort(port.name.comNumber);
    // Nothing configured and a configured valid name are both fine; what remains is a setting that
    // names no port.
    if (!configured || configured->name)
        return std::nullopt;
    return configured->problem;
}

bool openChosenPort(SerialLink &link, const PortChoice &port)
{
    return link.openPort(port.name);
}

} // namespace veluna::cli
