#include "portproblems.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace veluna {

namespace {

// errno values by which a device path tells that the device is gone.
constexpr std::array kGoneErrors = {ENOENT, ENODEV, ENXIO};
// errno values by which the user is refused the device.
constexpr std::array kRefusedErrors = {EACCES, EPERM};

template <std::size_t N>
bool isOneOf(int error, const std::array<int, N> &errors)
{
    return std::find(errors.begin(), errors.end(), error) != errors.end();
}

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

int probeDevice(const QString &device)
{
    const QByteArray path = device.toLocal8Bit();
    return ::access(path.constData(), R_OK | W_OK) == 0 ? 0 : errno;
}

QString openFailureText(const QString &label, const QString &portReason, int probeError)
{
    if (isOneOf(probeError, kRefusedErrors))
        return QStringLiteral("%1: %2 (the user must be in the dialout group)").arg(label, systemText(probeError));
    // The path itself is wrong (missing, too long, ...): the system's word
    // for it says more than the port's, which may blame a lock file.
    if (probeError != 0)
        return QStringLiteral("%1: %2").arg(label, systemText(probeError));
    return QStringLiteral("%1: %2").arg(label, portReason);
}

QString lineFailureText(const QString &label, const LineFailure &failure)
{
    if (!failure.portOpen)
        return QStringLiteral("%1 failed: the port is not open").arg(QLatin1String(failure.operation));
    if (failure.resourceLost || isOneOf(failure.probeError, kGoneErrors))
        return QStringLiteral("%1: the device went away").arg(label);
    return QStringLiteral("%1: %2 failed: %3").arg(label, QLatin1String(failure.operation), failure.portReason);
}

} // namespace veluna
