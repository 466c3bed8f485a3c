/*
 * Recognises an image file by its size alone and leaves the file work itself to posixfile. A read
 * is accepted when its byte count matches a device's memory exactly, and is otherwise answered
 * with a reason and no kind. The overload for a given kind builds on the general read and adds one
 * test.
 */
#include "imagefile.h"

#include "common/memorymap.h"
#include "common/regularfile.h"
#include "common/wholefile.h"

#include <QCoreApplication>

namespace veluna::imagefile {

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
    // In the time pattern MM is the month and mm the minutes. Names proposed for one device within
    // the same minute are equal.
    return QStringLiteral("veluna-%1-%2.bin").arg(device, when.toString(QStringLiteral("yyyyMMdd-HHmm")));
}

std::optional<QString> writeProblem(const QString &path)
{
    return posixfile::writeProblem(path);
}

std::optional<QString> write(const QString &path, QByteArrayView bytes)
{
    return posixfile::writeWhole(path, bytes);
}

Opened read(const QString &path)
{
    // One byte more than the largest image tells a file that is too long.
    const posixfile::RegularRead read = posixfile::readRegular(path, memmap::kHostSize);
    if (!read.reason.isEmpty())
        return {.reason = read.reason};
    const auto kind = kindOfSize(read.bytes.size());
    if (!kind) {
        // A file too long is told by its whole size as it stands now.
        const qint64 size = read.tooLong(memmap::kHostSize) ? read.size : read.bytes.size();
        return {.reason = QCoreApplication::translate("veluna", "文件大小为 %1 字节，主机内容应为 %2 字节，分机内容应为 %3 字节")
                              .arg(size)
                              .arg(memmap::kHostSize)
                              .arg(memmap::kReceiverSize)};
    }
    return {.kind = kind, .bytes = read.bytes};
}

Opened read(const QString &path, ImageKind kind)
{
    Opened opened = read(path);
    // A refusal by the first read has no kind and passes through with its own reason. A 256-byte
    // file read for the host gets this message, with 256 found and 2048 expected.
    if (opened.kind && *opened.kind != kind)
        return {.reason = QCoreApplication::translate("veluna", "文件大小为 %1 字节，%2内容应为 %3 字节")
                              .arg(opened.bytes.size())
                              .arg(kind == ImageKind::Host ? QCoreApplication::translate("veluna", "主机") : QCoreApplication::translate("veluna", "分机"))
                              .arg(deviceSize(kind))};
    return opened;
}

} // namespace veluna::imagefile
