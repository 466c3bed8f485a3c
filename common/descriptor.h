#pragma once
// Files read through their descriptor, so that what is looked at (fstat) is
// what was opened: the thing at a path may change between a look at the
// path and the opening.
#include <QByteArray>
#include <QString>
#include <utility>

namespace veluna::posixfile {

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor();
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }
    // Closes now, reporting the failure (a write may only fail here).
    bool close();

private:
    int fd_;
};

// Opens `path` for reading without waiting on it (a FIFO without a writer
// opens at once), never as the controlling terminal, closed on exec. On a
// failure get() is -1 and errno tells why.
Descriptor openToRead(const QString &path);

// What a read gave: the bytes, or the system's error number.
struct Read {
    QByteArray bytes;
    int error = 0;
};

// Reads to the end of the file or `limit` bytes, whichever comes first.
Read readUpTo(int fd, qsizetype limit);

} // namespace veluna::posixfile
