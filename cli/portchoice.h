#pragma once
// The port that --port names, and opening it: the one place where the
// terminal program turns the port's text into a port of the link. The
// texts are the windows' own (line/portname.h): COM1 .. COM9, a device
// path, tcp://HOST:PORT, rfc2217://HOST:PORT.
#include "line/portname.h"

#include <QString>
#include <string>

namespace veluna {
class SerialLink;
}

namespace veluna::cli {

struct PortChoice {
    PortName name;
};

// The port of --port's text, or why it names none ("--port: ...").
struct ChosenPort {
    std::optional<PortChoice> port;
    QString problem;
};
ChosenPort portChoice(const std::string &text);

// A COM port whose VELUNA_COM<n> is set stands for what the variable
// names, judged as --port's text is, so that one text has one status: why
// it names no port ("VELUNA_COM1: ..."), or nothing.
std::optional<QString> variableProblem(const PortChoice &port);

// Opens the chosen port on the link; false when it cannot be opened (the
// reason is in the log on standard error).
bool openChosenPort(SerialLink &link, const PortChoice &port);

} // namespace veluna::cli
