#include "wholefile.h"

#include "filename.h"
#include "regularfile.h"

#include <QRandomGenerator>
#include <QSaveFile>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veluna::posixfile {

namespace {

constexpr int kLinksFollowedAtMost = 40; // as the system follows them
constexpr int kTemporaryNamesTried = 100;

struct Place {
    QByteArray folder; // "." for a bare name
    QByteArray name;
};

Place placeOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {".", path};
    return {slash == 0 ? QByteArray("/") : path.left(slash), path.mid(slash + 1)};
}

// The file a write at `path` replaces: symbolic links followed to what they
// name, which need not exist yet. Nothing (errno set) on a loop.
std::optional<QByteArray> writtenFile(QByteArray path)
{
    for (int followed = 0; followed <= kLinksFollowedAtMost; ++followed) {
        struct stat seen {};
        if (::lstat(path.constData(), &seen) != 0 || !S_ISLNK(seen.st_mode))
            return path;
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(path.constData(), target.data(), std::size_t(target.size()));
        if (length < 0)
            return std::nullopt;
        target.truncate(length);
        path = target.startsWith('/') ? target : placeOf(path).folder + '/' + target;
    }
    errno = ELOOP;
    return std::nullopt;
}

bool allowed(const QByteArray &path, int mode)
{
    // The effective user's rights, as an opening would judge them.
    return ::faccessat(AT_FDCWD, path.constData(), mode, AT_EACCESS) == 0;
}

QString systemReason(int error)
{
    return qt_error_string(error);
}

std::optional<QString> problemAt(const QByteArray &file)
{
    struct stat seen {};
    if (::stat(file.constData(), &seen) == 0) {
        if (S_ISDIR(seen.st_mode)) // in the words Qt has for it
            return QSaveFile::tr("Filename refers to a directory");
        if (!S_ISREG(seen.st_mode))
            return notARegularFile();
        if (!allowed(file, W_OK))
            return systemReason(errno);
    }
    // The temporary file is made in the folder, then renamed into place;
    // "/." asks for a folder, so that a file there is told as no folder.
    if (!allowed(placeOf(file).folder + "/.", W_OK | X_OK))
        return systemReason(errno);
    return std::nullopt;
}

// A new file beside `place`, open for writing, with the mode it will keep.
int temporaryBeside(const Place &place, QByteArray &temporary, const struct stat *existing)
{
    for (int tried = 0; tried < kTemporaryNamesTried; ++tried) {
        temporary = place.folder + "/." + place.name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // Unreadable to others until it takes the old file's mode.
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              existing ? 0600 : 0666);
        if (fd >= 0 || errno != EEXIST) {
            if (fd >= 0 && existing)
                ::fchmod(fd, existing->st_mode & 07777);
            return fd;
        }
    }
    return -1;
}

int writeAll(int fd, QByteArrayView bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.data() + done, std::size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        done += written;
    }
    // On the disk before it takes the old file's place; a file system that
    // cannot sync says so and is trusted.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        return errno;
    return 0;
}

} // namespace

std::optional<QString> writeProblem(const QString &path)
{
    if (path.isEmpty())
        return systemReason(ENOENT);
    const auto file = writtenFile(filename::toNative(path));
    if (!file)
        return systemReason(errno);
    return problemAt(*file);
}

std::optional<QString> writeWhole(const QString &path, QByteArrayView bytes)
{
    if (const auto problem = writeProblem(path))
        return problem;
    const auto file = writtenFile(filename::toNative(path));
    if (!file)
        return systemReason(errno);
    struct stat existing {};
    const bool exists = ::stat(file->constData(), &existing) == 0;
    QByteArray temporary;
    const int fd = temporaryBeside(placeOf(*file), temporary, exists ? &existing : nullptr);
    if (fd < 0)
        return systemReason(errno);
    int error = writeAll(fd, bytes);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), file->constData()) != 0)
        error = errno;
    if (error == 0)
        return std::nullopt;
    ::unlink(temporary.constData());
    return systemReason(error);
}

} // namespace veluna::posixfile
