#pragma once
// A file replaced whole: the bytes go to a temporary file beside it, which
// is renamed into place, so that the file either holds all of them or
// stays as it was. A symbolic link is written through (the file it names is
// replaced, the link stays). Names reach the system byte for byte
// (filename.h).
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace veluna::posixfile {

// What keeps `writeWhole` from placing a file at `path`, known before
// anything is made: no name, a folder of that name, a FIFO or device there,
// an existing file this user may not write, a folder (the link's target's
// included) that is missing or not writable. Nothing when nothing is seen.
std::optional<QString> writeProblem(const QString &path);

// Nothing on success, else the system's reason; a FIFO or device at `path`
// is never replaced, and nothing is left beside it on a failure.
std::optional<QString> writeWhole(const QString &path, QByteArrayView bytes);

} // namespace veluna::posixfile
