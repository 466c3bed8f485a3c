#include "portproblems.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <fcntl.h>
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

// The operations a line failure names, in words.
struct Operation {
    std::string_view name;
    struct {
        const char *source;
        const char *comment;
    } text;
};
constexpr Operation kOperations[] = {
    {"read", QT_TRANSLATE_NOOP3("veluna", "读取", "what failed on the line")},
    {"write", QT_TRANSLATE_NOOP3("veluna", "写入", "what failed on the line")},
};

QString operationText(const char *operation)
{
    for (const Operation &known : kOperations)
        if (known.name == operation)
            return QCoreApplication::translate("veluna", known.text.source, known.text.comment);
    return QLatin1String(operation);
}

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

int probeDevice(const QString &device)
{
    const QByteArray path = device.toLocal8Bit();
    // As the opening is judged: by the effective user.
    return ::faccessat(AT_FDCWD, path.constData(), R_OK | W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

QString openFailureText(const QString &label, const QString &portReason, int probeError)
{
    if (isOneOf(probeError, kRefusedErrors))
        return QCoreApplication::translate("veluna", "%1: %2（用户须加入dialout组）").arg(label, systemText(probeError));
    // The path itself is wrong (missing, too long, ...): the system's word
    // for it says more than the port's, which may blame a lock file.
    if (probeError != 0)
        return QStringLiteral("%1: %2").arg(label, systemText(probeError));
    return QStringLiteral("%1: %2").arg(label, portReason);
}

QString lineFailureText(const QString &label, const LineFailure &failure)
{
    if (!failure.portOpen)
        return QCoreApplication::translate("veluna", "%1失败：端口没有打开").arg(operationText(failure.operation));
    if (failure.resourceLost || isOneOf(failure.probeError, kGoneErrors))
        return QCoreApplication::translate("veluna", "%1: 设备已断开").arg(label);
    return QCoreApplication::translate("veluna", "%1: %2失败：%3")
        .arg(label, operationText(failure.operation), failure.portReason);
}

} // namespace veluna
