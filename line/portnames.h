#pragma once
// From COM<n> to a serial device of this machine.
#include <QString>
#include <QStringList>

namespace veluna {

// The device path for COM<n>: VELUNA_COM<n> (trimmed) when set, otherwise the n-th
// serial port of the machine (onboard, then USB adapters, then USB modems,
// each by number). Empty when there is none.
QString deviceForPort(int portNumber);

// Sorts system device names into the order COM numbers follow.
QStringList orderSerialDevices(const QStringList &deviceNames);

} // namespace veluna
