#pragma once
// From the name the operator picks ("COM1") to a device of this machine.
#include <QString>
#include <QStringList>
#include <optional>

namespace veluna {

// The port number: the last character of the name as a digit 1..9.
std::optional<int> portNumberFromName(const QString &name);

// The device path for COM<n>: VELUNA_COM<n> when set, otherwise the n-th
// serial port of the machine (onboard, then USB adapters, then USB modems,
// each by number). Empty when there is none.
QString deviceForPort(int portNumber);

// Sorts system device names into the order COM numbers follow.
QStringList orderSerialDevices(const QStringList &deviceNames);

} // namespace veluna
