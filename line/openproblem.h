#pragma once
// Why a port could not be opened, as data: the kind of cause, the port's
// label and, for a busy device, the program that holds it.
#include <QString>

namespace veluna {

enum class OpenProblem {
    Other,       // `reason` says what
    BadName,     // the text names no port
    NotFound,    // no such device or COM port
    Busy,        // another program holds the device; `holder` names it where its lock says
    Permission,  // the user may not open the device
    NotSerial,   // the path is no serial device
    Unreachable, // the device server did not take the connection
};

struct OpenFailure {
    OpenProblem problem = OpenProblem::Other;
    QString port;   // the label the log uses, e.g. "COM1 (/dev/ttyUSB0)"
    QString holder; // the busy device's holder, e.g. "veluna-cli (1234)"; may be empty
    QString reason; // the log's whole line
};

// What a serial device's failed opening came to: `serialError` is
// QSerialPort's error, `probeError` what probeDevice() says now.
OpenProblem serialOpenProblem(const QString &device, int serialError, int probeError);

// The program whose lock holds `device`, "name (pid)"; empty when no lock
// names one.
QString lockHolder(const QString &device);

} // namespace veluna
