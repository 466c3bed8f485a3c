#pragma once
// What the log says when a port cannot be opened or fails while open: the
// port, its device and the system's reason, in words that point the user
// at the cause.
#include "devicelock.h"

#include <QString>

namespace veluna {

// What the system says about the device path now: 0 when it is there and
// readable and writable, otherwise the errno of asking (ENOENT, EACCES,
// ENAMETOOLONG, ...).
int probeDevice(const QString &device);

// Why the port named `label` ("COM1 (/dev/ttyUSB0)") could not be opened.
// `portReason` is the port's own text; `probeError` what probeDevice() said
// about its device after the failure.
// Only a device the user may not open gets the dialout-group hint.
QString openFailureText(const QString &label, const QString &portReason, int probeError);

// Why the port named `label` is not opened: another program holds its
// device. "COM1 (/tmp/com1): 端口已被其它程序占用：/dev/pts/3（进程 4711，veluna-cli）"
QString busyText(const QString &label, const LockHolder &holder);

// How an open port failed while reading or writing (`operation`).
struct LineFailure {
    const char *operation;  // "read" or "write"
    bool portOpen;          // the port was still held
    bool resourceLost;      // the port reported its resource gone
    QString portReason;     // the port's own text
    int probeError;         // probeDevice() after the failure
};
// A port gone (removed, or the far end of a network port closed) reads
// "<label>: 设备已断开" (the device went away).
QString lineFailureText(const QString &label, const LineFailure &failure);

} // namespace veluna
