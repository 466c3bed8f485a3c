/*
 * Reads and writes host images, keeping to regular files. Reading looks at the path, opens it and
 * checks the opened descriptor again before taking the bytes. Writing fills a temporary file in
 * the target's folder, syncs it and renames it over the path after a second look at the target.
 * The helpers at the top build the messages for both.
 */
#include "imagefile.h"

#include "common/descriptor.h"
#include "common/memorymap.h"

#include <QFile>
#include <QFileInfo>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace veluna::hostsim {

namespace {

using posixfile::Descriptor;

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw std::runtime_error(QStringLiteral("%1: %2").arg(path, reason).toStdString());
}

// The default argument reads errno at the call, before the string work in the body can change it.
[[noreturn]] void failWithErrno(const QString &path, const char *doing, int error = errno)
{
    fail(path, QStringLiteral("%1: %2").arg(QLatin1String(doing), QString::fromLocal8Bit(std::strerror(error))));
}

// The kinds of file that are not images, as the user would name them.
struct FileKind {
    mode_t type;
    const char *name;
};
// S_IFLNK is met only through the lstat() in checkImageTarget(); the stat() used for reading
// follows links.
constexpr std::array<FileKind, 6> kNotImages = {{
    {S_IFLNK, "a symbolic link"},
    {S_IFDIR, "a directory"},
    {S_IFCHR, "a device"},
    {S_IFBLK, "a device"},
    {S_IFIFO, "a FIFO"},
    {S_IFSOCK, "a socket"},
}};

QString kindOf(mode_t mode)
{
    // The type bits are compared as a whole because the values overlap: on Linux S_IFBLK (0060000)
    // contains the bits of S_IFDIR (0040000) and S_IFCHR (0020000).
    for (const auto &kind : kNotImages)
        if ((mode & S_IFMT) == kind.type)
            return QLatin1String(kind.name);
    return QStringLiteral("not a regular file");
}

QString notAnImage(mode_t mode)
{
    return QStringLiteral("is %1, not a regular file; a host image is a regular file of %2 bytes")
        .arg(kindOf(mode))
        .arg(memmap::kHostSize);
}

QString wrongSize(qint64 size)
{
    return QStringLiteral("is %1 bytes; a host image is %2 bytes").arg(size).arg(memmap::kHostSize);
}

// The permissions of the file being replaced, or those of any new file of
// the user's (0666 less the umask).
mode_t modeFor(const QString &path)
{
    struct stat existing {};
    if (::lstat(QFile::encodeName(path).constData(), &existing) == 0 && S_ISREG(existing.st_mode))
        return existing.st_mode & 07777;
    // umask() tells the old mask only by setting a new one, so the old one is put back at once.
    // With a mask of 022 a new file gets 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

QByteArray readHostImage(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // Looked at before opening: a FIFO would block the open, a device
    // would wake up.
    struct stat before {};
    if (::stat(name.constData(), &before) != 0)
        failWithErrno(path, "cannot read the host image");
    if (!S_ISREG(before.st_mode))
        fail(path, notAnImage(before.st_mode));
    const Descriptor file = posixfile::openToRead(path);
    if (file.get() < 0)
        failWithErrno(path, "cannot read the host image");
    // What was opened, which may have been swapped in after the look.
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0)
        failWithErrno(path, "cannot read the host image");
    if (!S_ISREG(opened.st_mode))
        fail(path, notAnImage(opened.st_mode));
    if (opened.st_size != memmap::kHostSize)
        fail(path, wrongSize(opened.st_size));

    // One byte more than an image tells a file that grew meanwhile.
    const posixfile::Read read = posixfile::readUpTo(file.get(), memmap::kHostSize + 1);
    if (read.error != 0)
        failWithErrno(path, "cannot read the host image", read.error);
    // Fewer bytes mean the file shrank after fstat(). A file that grew is reported as 2049 bytes
    // whatever its real size, because reading stops there.
    if (read.bytes.size() != memmap::kHostSize)
        fail(path, wrongSize(read.bytes.size()));
    return read.bytes;
}

void checkImageTarget(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat target {};
    // lstat() looks at a link itself instead of its target, so a link is refused even when it
    // leads to a regular file.
    if (::lstat(name.constData(), &target) == 0) {
        if (!S_ISREG(target.st_mode))
            fail(path, QStringLiteral("is %1; the host image is written only as a regular file").arg(kindOf(target.st_mode)));
    } else if (errno != ENOENT) {
        failWithErrno(path, "cannot write the host image");
    }
    const QString folder = QFileInfo(path).absolutePath();
    const QByteArray folderName = QFile::encodeName(folder);
    struct stat directory {};
    if (::stat(folderName.constData(), &directory) != 0)
        failWithErrno(path, "cannot write the host image there");
    if (!S_ISDIR(directory.st_mode))
        fail(path, QStringLiteral("%1 is not a directory").arg(folder));
    // Creating the temporary file and renaming it need write and search permission on the folder,
    // not on the old file.
    if (::access(folderName.constData(), W_OK | X_OK) != 0)
        failWithErrno(path, "cannot write the host image there");
}

void writeHostImage(const QString &path, const QByteArray &image)
{
    if (image.size() != memmap::kHostSize)
        fail(path, QStringLiteral("a host image is %1 bytes, not %2").arg(memmap::kHostSize).arg(image.size()));
    checkImageTarget(path);

    const QFileInfo target(path);
    // The temporary file shares the target's folder because rename() cannot cross file systems.
    // For /data/host.bin the pattern is /data/.host.bin.XXXXXX, and mkostemp() puts the real name
    // into this same buffer for the later calls.
    QByteArray tempName = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName()) + ".XXXXXX";
    Descriptor temp(::mkostemp(tempName.data(), O_CLOEXEC));
    if (temp.get() < 0)
        failWithErrno(path, "cannot write the host image");
    auto abandon = [&](const char *doing) {
        // Saved because unlink() may change errno, which failWithErrno() reads; so abandon() has
        // to come directly after the call that failed.
        const int error = errno;
        ::unlink(tempName.constData());
        errno = error;
        failWithErrno(path, doing);
    };

    qsizetype put = 0;
    // write() may take only part of the bytes or be interrupted by a signal, so the loop goes on
    // from what has been written so far.
    while (put < image.size()) {
        const ssize_t wrote = ::write(temp.get(), image.constData() + put, size_t(image.size() - put));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            abandon("cannot write the host image");
        put += wrote;
    }
    // mkostemp() creates the file with mode 0600, hence the fchmod(). The data is synced before
    // the rename, so that after a crash the path does not name a file whose bytes never reached
    // the disk.
    if (::fchmod(temp.get(), modeFor(path)) != 0 || ::fsync(temp.get()) != 0 || !temp.close())
        abandon("cannot write the host image");

    // Looked at again just before: rename() replaces a link itself, never
    // its target, but it would replace a device or a FIFO put there since.
    try {
        checkImageTarget(path);
    } catch (...) {
        ::unlink(tempName.constData());
        throw;
    }
    if (std::rename(tempName.constData(), QFile::encodeName(path).constData()) != 0)
        abandon("cannot put the host image in place");
    const Descriptor folder(::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Syncing the folder makes the rename itself durable. A failure is ignored, since the new
    // image is already in place.
    if (folder.get() >= 0)
        ::fsync(folder.get());
}

} // namespace veluna::hostsim
