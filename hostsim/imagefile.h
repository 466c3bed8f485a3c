#pragma once
// A memory image file: exactly the 2048 raw bytes of the host, address 0
// first, nothing else. Decoder fixtures are made of such files.
//
// Images are read only from regular files (a link to one will do) and
// written only as regular files: never through a symbolic link, never over
// a device, a FIFO, a socket or a directory. Every failure throws
// std::runtime_error with the path and the reason.
#include <QByteArray>
#include <QString>

namespace veluna::hostsim {

// Reads the image; refuses at once anything but a regular file of exactly
// 2048 bytes (a FIFO or a device is never opened for reading).
QByteArray readHostImage(const QString &path);

// Throws unless an image can be written at `path`: a regular file there
// now or nothing, in an existing directory that may be written to.
void checkImageTarget(const QString &path);

// Writes the image to a new file beside `path` and renames it into place,
// so the path holds either the old file or the whole new image.
void writeHostImage(const QString &path, const QByteArray &image);

} // namespace veluna::hostsim
