#pragma once
// What the log says when a port cannot be opened or fails while open: the
// port, its device and the system's reason, in words that point the user
// at the cause.
#include <QString>

namespace veluna {

// What the system says about the device path now: 0 when it is there and
// readable and writable, otherwise the errno of asking (ENOENT, EACCES,
// ENAMETOOLONG, ...).
int probeDevice(const QString &device);

// Why COM<portNumber> on `device` could not be opened. `portReason` is the
// port's own text; `probeError` what probeDevice() said after the failure.
// Only a device the user may not open gets the dialout-group hint.
QString openFailureText(int portNumber, const QString &device, const QString &portReason, int probeError);

// How an open port failed while reading or writing (`operation`).
struct LineFailure {
    const char *operation;  // "read" or "write"
    bool portOpen;          // the port was still held
    bool resourceLost;      // the port reported its resource gone
    QString portReason;     // the port's own text
    int probeError;         // probeDevice() after the failure
};
QString lineFailureText(int portNumber, const QString &device, const LineFailure &failure);

} // namespace veluna
