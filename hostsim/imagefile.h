#pragma once
// A memory image file: exactly the 2048 raw bytes of the host, address 0
// first, nothing else. Decoder fixtures are made of such files.
#include <QByteArray>
#include <QString>

namespace veluna::hostsim {

// Throws std::runtime_error when the file cannot be read or is not 2048 bytes.
QByteArray readHostImage(const QString &path);
// Replaces the file as a whole (never leaves half an image). Throws
// std::runtime_error.
void writeHostImage(const QString &path, const QByteArray &image);

} // namespace veluna::hostsim
