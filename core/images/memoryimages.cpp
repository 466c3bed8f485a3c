/*
 * Keeps the flags and buffers of MemoryImages in step when an image arrives, and turns them into
 * status texts. A finished device read reports through noteCompleted(), which sets only the origin
 * and latest-kind fields, while takeFromFile() also fills the buffers and the read flags itself.
 * The status functions test the read flag first, since the origin flag means something only after
 * a read.
 */
#include "memoryimages.h"

#include "imagetexts.h"

#include "core/texts/language.h"

#include <QCoreApplication>
#include <algorithm>
#include <stdexcept>

namespace veluna {

QByteArray deviceImage(const MemoryImages &images, ImageKind kind)
{
    const MemoryImages::Image &image = kind == ImageKind::Host ? images.mainram : images.subram;
    // Both arrays have the same length, so the size of the kind cuts the copy to the bytes the
    // device has.
    return QByteArray(reinterpret_cast<const char *>(image.data()), deviceSize(kind));
}

void noteCompleted(MemoryImages &images, ImageKind kind)
{
    images.latestCompleted = kind;
    (kind == ImageKind::Host ? images.hostFromFile : images.receiverFromFile) = false;
}

void takeFromFile(MemoryImages &images, ImageKind kind, QByteArrayView bytes)
{
    // Tested before any field changes, so a throw leaves the images as they were.
    if (bytes.size() != deviceSize(kind))
        throw std::invalid_argument("an image file of the wrong size");
    const bool host = kind == ImageKind::Host;
    images.lastsub = !host;
    std::copy(bytes.begin(), bytes.end(), images.rambuf.begin());
    images.rampos = int(bytes.size());
    images.anyread = true;
    (host ? images.mainram : images.subram) = images.rambuf;
    (host ? images.mainread : images.subread) = true;
    images.latestCompleted = kind;
    (host ? images.hostFromFile : images.receiverFromFile) = true;
}

QString hostStatus(const MemoryImages &images)
{
    if (!images.mainread)
        return translated(imagetexts::kHostNotRead);
    return images.hostFromFile ? QCoreApplication::translate("veluna", "主机文件已读取")
                               : QCoreApplication::translate("veluna", "主机内容已读取");
}

QString receiverStatus(const MemoryImages &images)
{
    if (!images.subread)
        return translated(imagetexts::kReceiverNotRead);
    return images.receiverFromFile ? QCoreApplication::translate("veluna", "分机文件已读取")
                                   : QCoreApplication::translate("veluna", "分机内容已读取");
}

} // namespace veluna
