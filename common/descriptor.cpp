/*
 * Opens files and reads them through raw descriptors that are closed by their owning object.
 */
#include "descriptor.h"

#include "filename.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace veluna::posixfile {

Descriptor::~Descriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool Descriptor::close()
{
    // The member becomes -1 before the result is known, so the destructor never closes the number
    // a second time, when it might already belong to another file.
    return ::close(std::exchange(fd_, -1)) == 0;
}

Descriptor openToRead(const QString &path)
{
    return Descriptor(::open(filename::toNative(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
}

Read readUpTo(int fd, qsizetype limit)
{
    QByteArray bytes(limit, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t read = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return {.error = errno};
        if (read == 0)
            break;
        // A short read is not the end; only 0 is.
        got += read;
    }
    bytes.truncate(got);
    return {.bytes = bytes};
}

} // namespace veluna::posixfile
