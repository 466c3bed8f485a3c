/*
 * Maps a COM number to a device path. A variable that is set wins; otherwise the port names Qt
 * reports are filtered to the known kinds, sorted, and picked by position.
 */
#include "portnames.h"

#include <QRegularExpression>
#include <QSerialPortInfo>
#include <QtGlobal>
#include <optional>
#include <algorithm>
#include <array>
#include <utility>

namespace veluna {

namespace {
// Kinds of serial device, in the order their ports are counted.
constexpr std::array<const char *, 3> kDeviceKinds = {"ttyS", "ttyUSB", "ttyACM"};

// (kind rank, number) of a device name, or nothing for other devices.
std::optional<std::pair<int, int>> deviceRank(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^(ttyS|ttyUSB|ttyACM)(\\d+)$"));
    const auto match = pattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    // The search finds its kind because the pattern lists the same names as kDeviceKinds; a new
    // kind has to go into both.
    const auto kind = std::find(kDeviceKinds.begin(), kDeviceKinds.end(), match.captured(1));
    return std::pair{int(kind - kDeviceKinds.begin()), match.captured(2).toInt()};
}
} // namespace

QStringList orderSerialDevices(const QStringList &deviceNames)
{
    QStringList known;
    for (const auto &name : deviceNames)
        if (deviceRank(name))
            known.append(name);
    // Numbers compare as integers, so ttyUSB2 comes before ttyUSB10. Both ranks exist, since the
    // loop above kept just the names that have one.
    std::sort(known.begin(), known.end(),
              [](const QString &a, const QString &b) { return *deviceRank(a) < *deviceRank(b); });
    return known;
}

QString deviceForPort(int portNumber)
{
    const QByteArray variable = "VELUNA_COM" + QByteArray::number(portNumber);
    const QString configured = qEnvironmentVariable(variable.constData()).trimmed();
    if (!configured.isEmpty())
        return configured;
    QStringList names;
    for (const auto &info : QSerialPortInfo::availablePorts())
        names.append(info.portName());
    const QStringList ordered = orderSerialDevices(names);
    if (portNumber < 1 || portNumber > ordered.size())
        return {};
    // Position counts, not the device's own number: with ttyS4 and ttyUSB0 present, COM1 is
    // /dev/ttyS4 and COM2 is /dev/ttyUSB0.
    return QStringLiteral("/dev/") + ordered.at(portNumber - 1);
}

} // namespace veluna
