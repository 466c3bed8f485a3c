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

// The port of the text, or why it names none.
struct ChosenPort {
    std::optional<PortChoice> port;
    QString problem;
};
ChosenPort portChoice(const std::string &text);

// Opens the chosen port on the link; false when it cannot be opened (the
// reason is in the log on standard error).
bool openChosenPort(SerialLink &link, const PortChoice &port);

} // namespace veluna::cli
