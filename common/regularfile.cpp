#include "regularfile.h"

#include "descriptor.h"
#include "filename.h"

#include <QCoreApplication>
#include <QIODevice>
#include <cerrno>
#include <sys/stat.h>

namespace veluna::posixfile {

QString notARegularFile()
{
    return QCoreApplication::translate("veluna", "不是普通文件");
}

RegularRead readRegular(const QString &path, qsizetype limit)
{
    // Looked at before opening: a device is not woken up.
    struct stat seen {};
    if (::stat(filename::toNative(path).constData(), &seen) == 0 && !S_ISREG(seen.st_mode) && !S_ISDIR(seen.st_mode))
        return {.reason = notARegularFile()};
    const Descriptor file = openToRead(path);
    if (file.get() < 0)
        return {.reason = qt_error_string(errno)};
    // What was opened, which may have been swapped in after the look; a
    // FIFO put there opened without waiting and is never read.
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0)
        return {.reason = qt_error_string(errno)};
    if (S_ISDIR(opened.st_mode)) // in the words Qt has for it
        return {.reason = QIODevice::tr("file to open is a directory")};
    if (!S_ISREG(opened.st_mode))
        return {.reason = notARegularFile()};
    const Read read = readUpTo(file.get(), limit + 1);
    if (read.error != 0)
        return {.reason = qt_error_string(read.error)};
    struct stat now {};
    const qint64 size = ::fstat(file.get(), &now) == 0 ? qint64(now.st_size) : qint64(opened.st_size);
    return {.bytes = read.bytes, .size = std::max(size, qint64(read.bytes.size()))};
}

} // namespace veluna::posixfile
