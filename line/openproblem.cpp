/*
 * Turns a failed opening of a serial device into one cause, and reads from lock files which
 * program has the device. The cause is chosen from two error codes and the kind of file at the
 * path; the holder is looked up separately, by name alone. Neither function opens the device or
 * keeps any state.
 */
#include "openproblem.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSerialPort>
#include <QStringList>
#include <cerrno>
#include <sys/stat.h>

namespace veluna {

namespace {

// The folders a serial port's lock file may be in, in the order QSerialPort
// looks for one it may write.
const QStringList kLockFolders = {
    QStringLiteral("/var/lock"),  QStringLiteral("/etc/locks"), QStringLiteral("/var/spool/locks"),
    QStringLiteral("/var/spool/uucp"), QStringLiteral("/tmp"),   QStringLiteral("/var/tmp"),
    QStringLiteral("/var/lock/lockdev"), QStringLiteral("/run/lock"),
};

bool isCharacterDevice(const QString &device)
{
    // stat follows symbolic links, so a link to a device counts; a path that cannot be examined
    // does not.
    struct stat status {};
    return ::stat(device.toLocal8Bit().constData(), &status) == 0 && S_ISCHR(status.st_mode);
}

} // namespace

OpenProblem serialOpenProblem(const QString &device, int serialError, int probeError)
{
    // The probe's errno goes first: EACCES must give Permission here, since a PermissionError from
    // QSerialPort alone is read as Busy below.
    if (probeError == ENOENT || probeError == ENODEV || probeError == ENXIO || probeError == ENOTDIR)
        return OpenProblem::NotFound;
    if (probeError == EACCES || probeError == EPERM)
        return OpenProblem::Permission;
    if (!isCharacterDevice(device) || serialError == QSerialPort::UnsupportedOperationError)
        return OpenProblem::NotSerial;
    // The device itself may be opened: a lock, or a device open exclusively.
    if (serialError == QSerialPort::PermissionError)
        return OpenProblem::Busy;
    if (serialError == QSerialPort::DeviceNotFoundError)
        return OpenProblem::NotFound;
    return OpenProblem::Other;
}

QString lockHolder(const QString &device)
{
    QString name = device;
    if (name.startsWith(QLatin1String("/dev/")))
        name.remove(0, 5);
    // "/dev/ttyUSB0" gives "LCK..ttyUSB0", "/dev/serial/by-id/x" gives "LCK..serial_by-id_x".
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    for (const QString &folder : kLockFolders) {
        const QString path = folder + QLatin1String("/LCK..") + name;
        if (!QFileInfo::exists(path))
            continue;
        // Never locked here, only read, so its destructor leaves the other program's file in
        // place.
        QLockFile lock(path);
        qint64 pid = 0;
        QString host, program;
        if (lock.getLockInfo(&pid, &host, &program) && pid > 0)
            return program.isEmpty() ? QString::number(pid) : QStringLiteral("%1 (%2)").arg(program).arg(pid);
    }
    // Empty when no folder has a lock file with a readable pid.
    return {};
}

} // namespace veluna
