#include "devicelock.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace veluna {

namespace {

constexpr char kSystemFolder[] = "/run/lock";

// What a lock file holds: "pid program device\n".
QByteArray lockText(const QString &device)
{
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return QStringLiteral("%1 %2 %3\n").arg(::getpid()).arg(program, device).toLocal8Bit();
}

LockHolder holderFrom(int descriptor, const QString &device)
{
    LockHolder holder{.device = device};
    char text[512] = {};
    const ssize_t got = ::pread(descriptor, text, sizeof text - 1, 0);
    if (got <= 0)
        return holder;
    const QStringList words = QString::fromLocal8Bit(text, got).simplified().split(QLatin1Char(' '));
    holder.pid = words.value(0).toLongLong();
    holder.program = words.value(1);
    return holder;
}

// The file at `path` is still the one open at `descriptor` (a holder that
// released it in between has removed it).
bool stillThere(int descriptor, const QByteArray &path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::stat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev
           && opened.st_ino == named.st_ino;
}

} // namespace

QString LockHolder::name() const
{
    if (pid == 0)
        return program;
    return program.isEmpty() ? QString::number(pid) : QStringLiteral("%1 (%2)").arg(program).arg(pid);
}

QString lockFolder()
{
    const QString given = qEnvironmentVariable("VELUNA_LOCK_DIR");
    if (!given.isEmpty())
        return given;
    if (::access(kSystemFolder, W_OK | X_OK) == 0)
        return QString::fromLatin1(kSystemFolder);
    return QDir::tempPath();
}

QString lockFileOf(const QString &path)
{
    struct stat device {};
    if (::stat(QFile::encodeName(path).constData(), &device) != 0 || !S_ISCHR(device.st_mode))
        return {};
    return QStringLiteral("%1/veluna-dev-%2-%3.lock")
        .arg(lockFolder())
        .arg(major(device.st_rdev))
        .arg(minor(device.st_rdev));
}

std::optional<LockHolder> DeviceLock::take(const QString &path)
{
    release();
    const QString device = QFileInfo(path).canonicalFilePath();
    const QString file = lockFileOf(path);
    if (file.isEmpty())
        return std::nullopt;
    const QByteArray name = QFile::encodeName(file);
    // A holder may remove the file between its opening here and the flock:
    // then the lock is taken on a new file.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int descriptor = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (descriptor < 0) {
            qWarning().noquote() << "no lock for" << device << "in" << file << ":" << qt_error_string(errno);
            return std::nullopt;
        }
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const LockHolder holder = holderFrom(descriptor, device);
            ::close(descriptor);
            return holder;
        }
        if (!stillThere(descriptor, name)) {
            ::close(descriptor);
            continue;
        }
        ::fchmod(descriptor, 0666); // another user may take it after us
        const QByteArray text = lockText(device);
        if (::ftruncate(descriptor, 0) != 0 || ::pwrite(descriptor, text.constData(), text.size(), 0) != text.size())
            qWarning().noquote() << "the lock file" << file << "was not written:" << qt_error_string(errno);
        descriptor_ = descriptor;
        file_ = file;
        return std::nullopt;
    }
    return std::nullopt;
}

void DeviceLock::release()
{
    if (descriptor_ < 0)
        return;
    // Removed while still locked, so a waiting opener sees a new file.
    ::unlink(QFile::encodeName(file_).constData());
    ::close(descriptor_);
    descriptor_ = -1;
    file_.clear();
}

} // namespace veluna
