#pragma once
// The port that --port names, and opening it: the one place where the
// terminal program turns the port's text into a port of the link.
//   COM1 .. COM9   as the windows name them (VELUNA_COM<n>, else the n-th serial port)
//   /dev/ttyUSB0   a device path (any absolute path)
#include <QString>
#include <optional>
#include <string>

namespace veluna {
class SerialLink;
}

namespace veluna::cli {

struct PortChoice {
    int comNumber = 1;
    QString device; // a path given for the port; empty for COM<n> as resolved
};

// The port of the text; nothing when it names none.
std::optional<PortChoice> portChoice(const std::string &text);

// Opens the chosen port on the link; false when it cannot be opened (the
// reason is in the log on standard error).
bool openChosenPort(SerialLink &link, const PortChoice &port);

} // namespace veluna::cli
