#include "imagefile.h"

#include "common/descriptor.h"
#include "common/memorymap.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <sys/stat.h>

namespace veluna::imagefile {

namespace {

QString notARegularFile()
{
    return QStringLiteral("不是普通文件");
}

} // namespace

std::optional<ImageKind> kindOfSize(qsizetype size)
{
    for (ImageKind kind : {ImageKind::Host, ImageKind::Receiver})
        if (size == deviceSize(kind))
            return kind;
    return std::nullopt;
}

QString proposedName(ImageKind kind, const QDateTime &when)
{
    const QString device = kind == ImageKind::Host ? QStringLiteral("host") : QStringLiteral("receiver");
    return QStringLiteral("veluna-%1-%2.bin").arg(device, when.toString(QStringLiteral("yyyyMMdd-HHmm")));
}

std::optional<QString> write(const QString &path, QByteArrayView bytes)
{
    // Unbuffered, so that a short write (a full disk, a size limit) is seen
    // here and not lost in a flush.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            file.commit(); // removes the temporary file
            return reason;
        }
        done += written;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

Opened read(const QString &path)
{
    // Looked at before opening: a device is not woken up.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir())
        return {.reason = notARegularFile()};
    const posixfile::Descriptor file = posixfile::openToRead(path);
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
    // One byte more than the largest image tells a file that is too long.
    const posixfile::Read read = posixfile::readUpTo(file.get(), memmap::kHostSize + 1);
    if (read.error != 0)
        return {.reason = qt_error_string(read.error)};
    const auto kind = kindOfSize(read.bytes.size());
    if (!kind) {
        // A file too long is told by its whole size as it stands now.
        const auto sizeNow = [&] {
            struct stat now {};
            return qint64(::fstat(file.get(), &now) == 0 ? now.st_size : opened.st_size);
        };
        const qint64 size = read.bytes.size() > memmap::kHostSize ? sizeNow() : read.bytes.size();
        return {.reason = QStringLiteral("文件大小为 %1 字节，主机内容应为 %2 字节，分机内容应为 %3 字节")
                              .arg(size)
                              .arg(memmap::kHostSize)
                              .arg(memmap::kReceiverSize)};
    }
    return {.kind = kind, .bytes = read.bytes};
}

} // namespace veluna::imagefile
