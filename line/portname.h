#pragma once
// A port as the operator, VELUNA_COM<n> or the command line names it:
//   COM1 .. COM9          the n-th port of this machine (or VELUNA_COM<n>)
//   /dev/ttyUSB0          a device path (any absolute path)
//   tcp://HOST:PORT       raw TCP to a serial device server (ser2net)
//   rfc2217://HOST:PORT   the same through Telnet with the COM-PORT option
// HOST is a name, an IPv4 address or an IPv6 address in brackets.
#include <QString>
#include <cstdint>
#include <optional>

namespace veluna {

struct PortName {
    enum class Kind { Com, Device, Tcp, Rfc2217 };
    Kind kind = Kind::Com;
    int comNumber = 0;       // Com: 1..9
    QString device;          // Device: the path
    QString host;            // Tcp, Rfc2217: without brackets
    std::uint16_t tcpPort = 0;
    QString text;            // as named, trimmed

    static PortName com(int number);
    bool isNetwork() const { return kind == Kind::Tcp || kind == Kind::Rfc2217; }
    bool operator==(const PortName &) const = default;
};

// A port name, or why the text names none (one line for the log).
struct ParsedPortName {
    std::optional<PortName> name;
    QString problem;
};
ParsedPortName parsePortName(const QString &text);

// What VELUNA_COM<n> names: its text trimmed and judged as a typed name
// is, the problem led by the variable's name; a COM name there names no
// port (it would lead to another variable). Nothing when it is unset or
// blank: COM<n> is then the machine's n-th serial port.
std::optional<ParsedPortName> configuredPort(int comNumber);

// What a port name stands for on this machine: COM<n> becomes what
// VELUNA_COM<n> names (a device path or a network port) or the n-th serial
// port; other names stand for themselves. `label` names it in the log,
// e.g. "COM1 (/dev/ttyUSB0)" or "tcp://127.0.0.1:4001". Throws PortError
// (and logs the reason) when it stands for nothing.
struct ResolvedPort {
    PortName target;  // Device, Tcp or Rfc2217
    QString label;
};
ResolvedPort resolvePort(const PortName &name);

} // namespace veluna
