#pragma once
// A memory image kept in a file: the raw bytes of the host (2048) or of a
// receiver (256), the same files the host simulator loads and saves.
#include "memoryimages.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <optional>

namespace veluna::imagefile {

// The kind of image a file of `size` bytes holds, if any.
std::optional<ImageKind> kindOfSize(qsizetype size);

// veluna-host-YYYYMMDD-HHMM.bin or veluna-receiver-YYYYMMDD-HHMM.bin.
QString proposedName(ImageKind kind, const QDateTime &when);

// What keeps `write` from placing a file at `path`, known before anything is
// made: no name, a folder of that name, a FIFO or device there, a file this
// user may not write, a folder (a link's target's too) that is missing or
// not writable. Nothing when nothing is seen.
std::optional<QString> writeProblem(const QString &path);

// Writes `bytes` to a temporary file beside `path` and renames it into
// place, so that `path` either holds all of them or stays as it was (a
// link is written through). A FIFO or device at `path` is never replaced.
// Nothing on success, else the system's reason.
std::optional<QString> write(const QString &path, QByteArrayView bytes);

// A file read as an image.
struct Opened {
    std::optional<ImageKind> kind; // none: see `reason`
    QByteArray bytes;
    QString reason;
};

// Reads a regular file of exactly 2048 or 256 bytes; refuses anything else
// at once (a FIFO or a device is never waited on).
Opened read(const QString &path);
// The same for a file that must hold an image of `kind`: one of the other
// kind is refused by its size.
Opened read(const QString &path, ImageKind kind);

} // namespace veluna::imagefile
