#include "imagefile.h"

#include "common/memorymap.h"

#include <QFile>
#include <QSaveFile>
#include <stdexcept>

namespace veluna::hostsim {

namespace {
[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}
} // namespace

QByteArray readHostImage(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    // One byte more than an image tells a longer file from an image.
    const QByteArray image = file.read(memmap::kHostSize + 1);
    if (image.size() != memmap::kHostSize)
        fail(QStringLiteral("%1: a host image is %2 bytes, this file is not").arg(path).arg(memmap::kHostSize));
    return image;
}

void writeHostImage(const QString &path, const QByteArray &image)
{
    if (image.size() != memmap::kHostSize)
        fail(QStringLiteral("a host image is %1 bytes, not %2").arg(memmap::kHostSize).arg(image.size()));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size() || !file.commit())
        fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
}

} // namespace veluna::hostsim
