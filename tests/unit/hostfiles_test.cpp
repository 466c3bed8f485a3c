// Files the simulator touches: host images and the device link.
#include "hostsim/devicelink.h"
#include "hostsim/imagefile.h"

#include "common/memorymap.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace veluna::hostsim {
namespace {

using test::fileContents;
using test::putFile;

// GoogleTest builds a new fixture for each test, so each has an empty directory of its own and
// names such as host.bin can be used again without clashing.
class HostFiles : public ::testing::Test {
protected:
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    // Something that is not a regular file, made at `at`; false where this
    // user cannot make it (a device node needs root).
    enum class Kind { Directory, Fifo, Socket, Device, LinkToFile, DanglingLink, LinkToFifo };
    // The link kinds also create what they point at under fixed names, linked.bin or linked.fifo,
    // beside the link. A dangling link points at nowhere.bin, which is never made.
    bool make(Kind kind, const QString &at)
    {
        const QByteArray name = QFile::encodeName(at);
        switch (kind) {
        case Kind::Directory:
            return ::mkdir(name.constData(), 0755) == 0;
        case Kind::Fifo:
            return ::mkfifo(name.constData(), 0644) == 0;
        case Kind::Socket: {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, name.constData(), sizeof address.sun_path - 1);
            // Binding creates the socket's name in the directory. The name stays after the
            // descriptor is closed, so the tests meet a socket file with nobody listening.
            const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
            ::close(fd);
            return bound;
        }
        case Kind::Device: // a node like /dev/null's
            return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
        case Kind::LinkToFile:
            putFile(path("linked.bin"), "keep me");
            return QFile::link(path("linked.bin"), at);
        case Kind::DanglingLink:
            return QFile::link(path("nowhere.bin"), at);
        case Kind::LinkToFifo:
            // The link is made only if the FIFO was, so a failure cannot leave a dangling link
            // that passes for this kind.
            return make(Kind::Fifo, path("linked.fifo")) && QFile::link(path("linked.fifo"), at);
        }
        return false;
    }

    // Files the saving left beside its target (their names start with a dot).
    QStringList temporaryFiles() const
    {
        // Names with a leading dot count as hidden and are listed only with the Hidden filter. The
        // pattern would also match the entries . and .., which the last flag leaves out.
        return QDir(dir.path()).entryList({QStringLiteral(".*")}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // Looks at the entry itself and does not follow a link, so a link replaced by a regular file
    // shows as a change of type. Gives 0 when nothing is there.
    static mode_t typeOf(const QString &at)
    {
        struct stat status {};
        return ::lstat(QFile::encodeName(at).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
    }

    QTemporaryDir dir;
};

TEST_F(HostFiles, ImageIsTheRawHostBytes)
{
    QByteArray image(memmap::kHostSize, '\0');
    // Multiplying by 7 runs through all 256 byte values, zero and line ends among them, so a text
    // conversion on the way would show.
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 7);
    writeHostImage(path("host.bin"), image);
    // Read back with plain QFile first: a fault that writing and readHostImage() shared would
    // cancel out in a round trip.
    QFile written(path("host.bin"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), image);
    EXPECT_EQ(readHostImage(path("host.bin")), image);
}

TEST_F(HostFiles, ImageOfAnotherSizeIsRefused)
{
    // An empty file, one byte short and one byte over: only the exact size is an image.
    for (int size : {0, memmap::kHostSize - 1, memmap::kHostSize + 1}) {
        putFile(path("odd.bin"), QByteArray(size, '\x01'));
        EXPECT_THROW(readHostImage(path("odd.bin")), std::runtime_error) << size;
    }
    EXPECT_THROW(readHostImage(path("missing.bin")), std::runtime_error);
    EXPECT_THROW(writeHostImage(path("short.bin"), QByteArray(10, 0)), std::runtime_error);
    EXPECT_FALSE(QFile::exists(path("short.bin")));
}

TEST_F(HostFiles, SavingReplacesTheFileAsAWholeAndKeepsItsPermissions)
{
    putFile(path("host.bin"), "old image");
    ASSERT_EQ(::chmod(QFile::encodeName(path("host.bin")).constData(), 0640), 0);
    // A second name of the old file still reads the old bytes: the new
    // image was written beside it and renamed over it, not written into it.
    ASSERT_EQ(::link(QFile::encodeName(path("host.bin")).constData(), QFile::encodeName(path("old.bin")).constData()), 0);
    const QByteArray image(memmap::kHostSize, '\x5A');
    writeHostImage(path("host.bin"), image);
    EXPECT_EQ(fileContents(path("host.bin")), image);
    EXPECT_EQ(fileContents(path("old.bin")), "old image");
    struct stat saved {};
    ASSERT_EQ(::stat(QFile::encodeName(path("host.bin")).constData(), &saved), 0);
    // The mask drops the file type bits from the mode and keeps the permissions. The file is a new
    // one, so 0640 must have been carried over from the old.
    EXPECT_EQ(saved.st_mode & 07777, 0640u);
    EXPECT_EQ(temporaryFiles(), QStringList());
}

TEST_F(HostFiles, SavingRefusesAnythingButARegularFileOrNothing)
{
    struct Case {
        const char *what;
        Kind kind;
        const char *reason;
    };
    const Case cases[] = {
        {"a link to an image", Kind::LinkToFile, "a symbolic link"},
        {"a dangling link", Kind::DanglingLink, "a symbolic link"},
        {"a directory", Kind::Directory, "a directory"},
        {"a FIFO", Kind::Fifo, "a FIFO"},
        {"a socket", Kind::Socket, "a socket"},
        {"a device", Kind::Device, "a device"},
    };
    for (const auto &c : cases) {
        const QString target = path(c.what);
        // Only the device node may fail to be made, since it needs root. Any other failure stops
        // the test, so a kind is not skipped unnoticed.
        if (!make(c.kind, target)) {
            ASSERT_EQ(c.kind, Kind::Device) << c.what;
            continue; // not root
        }
        const mode_t type = typeOf(target);
        // The plus turns each lambda into a plain function pointer. The two then have the same
        // type, which the braced list needs. The check alone and the real save must both refuse
        // the target.
        for (auto attempt : {+[](const QString &at) { checkImageTarget(at); },
                             +[](const QString &at) { writeHostImage(at, QByteArray(memmap::kHostSize, 0)); }}) {
            try {
                attempt(target);
                ADD_FAILURE() << c.what << " was taken";
            } catch (const std::runtime_error &failure) {
                EXPECT_TRUE(QString::fromLocal8Bit(failure.what()).contains(QLatin1String(c.reason)))
                    << c.what << ": " << failure.what();
            }
            EXPECT_EQ(typeOf(target), type) << c.what << " was replaced";
        }
    }
    // The first case made linked.bin with this content, so it shows whether a save followed the
    // link instead of refusing it.
    EXPECT_EQ(fileContents(path("linked.bin")), "keep me") << "written through the link";
    EXPECT_EQ(temporaryFiles(), QStringList());
    EXPECT_THROW(checkImageTarget(path("missing/host.bin")), std::runtime_error);
    EXPECT_NO_THROW(checkImageTarget(path("new.bin")));
    EXPECT_FALSE(QFile::exists(path("new.bin"))) << "checking writes nothing";
}

TEST_F(HostFiles, LoadingRefusesAnythingButARegularImageAtOnce)
{
    struct Case {
        const char *what;
        Kind kind;
        const char *reason;
    };
    const Case cases[] = {
        {"a FIFO", Kind::Fifo, "a FIFO"},
        {"a link to a FIFO", Kind::LinkToFifo, "a FIFO"},
        {"a directory", Kind::Directory, "a directory"},
        {"a socket", Kind::Socket, "a socket"},
        {"a dangling link", Kind::DanglingLink, "No such file"},
    };
    for (const auto &c : cases) {
        const QString source = path(c.what);
        ASSERT_TRUE(make(c.kind, source)) << c.what;
        // Opening a FIFO for reading can block until a writer comes. Loading on another thread
        // lets the test report this after two seconds instead of hanging with it.
        auto reading = std::async(std::launch::async, [&] {
            try {
                readHostImage(source);
                return std::string("taken");
            } catch (const std::runtime_error &failure) {
                return std::string(failure.what());
            }
        });
        if (reading.wait_for(std::chrono::seconds(2)) != std::future_status::ready) {
            ADD_FAILURE() << c.what << " hangs the load";
            // A writer lets a reader blocked in open() go on.
            ::close(::open(QFile::encodeName(source).constData(), O_WRONLY | O_NONBLOCK));
        }
        // Waits for the thread to end, so it must come after the blocked reader has been released.
        // Unlike saving, loading follows links: a link to a FIFO is refused as a FIFO, not as a
        // link.
        const std::string outcome = reading.get();
        EXPECT_NE(outcome.find(c.reason), std::string::npos) << c.what << ": " << outcome;
    }
    EXPECT_THROW(readHostImage(QStringLiteral("/dev/null")), std::runtime_error);
    // A link to a real image is read: reading through it harms nothing.
    putFile(path("image.bin"), QByteArray(memmap::kHostSize, '\x11'));
    ASSERT_TRUE(QFile::link(path("image.bin"), path("image-link.bin")));
    EXPECT_EQ(readHostImage(path("image-link.bin")), QByteArray(memmap::kHostSize, '\x11'));
}

TEST_F(HostFiles, LinkPointsAtTheDeviceAndGoesWithIt)
{
    putFile(path("device"), {});
    {
        // The inner scope ends the link's life before the last check, as removing it is the work
        // of the destructor.
        DeviceLink link(path("com1"), path("device"));
        EXPECT_EQ(QFileInfo(path("com1")).symLinkTarget(), path("device"));
    }
    EXPECT_FALSE(QFileInfo(path("com1")).isSymLink());
}

TEST_F(HostFiles, LinkNeverReplacesAFileOrALiveLink)
{
    putFile(path("device"), {});
    putFile(path("taken"), "keep me");
    EXPECT_THROW(DeviceLink(path("taken"), path("device")), std::runtime_error);
    // Seven bytes is the length of "keep me": the refused link left the file as it was.
    EXPECT_EQ(QFileInfo(path("taken")).size(), 7);

    putFile(path("other"), {});
    ASSERT_TRUE(QFile::link(path("other"), path("live")));
    EXPECT_THROW(DeviceLink(path("live"), path("device")), std::runtime_error);
    EXPECT_EQ(QFileInfo(path("live")).symLinkTarget(), path("other"));

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    EXPECT_THROW(DeviceLink(path("folder"), path("device")), std::runtime_error);
}

TEST_F(HostFiles, LinkReplacesADanglingLink)
{
    putFile(path("device"), {});
    // The target was never created, so this link is dead and may be replaced, unlike the live one
    // in the test before.
    ASSERT_TRUE(QFile::link(path("gone"), path("com1")));
    DeviceLink link(path("com1"), path("device"));
    EXPECT_EQ(QFileInfo(path("com1")).symLinkTarget(), path("device"));
}

TEST_F(HostFiles, LinkRepointedBySomeoneElseIsLeftAlone)
{
    putFile(path("device"), {});
    putFile(path("other"), {});
    {
        DeviceLink link(path("com1"), path("device"));
        // The name still exists when the destructor runs but leads elsewhere. The destructor
        // therefore has to look at the target, not just at whether a link is there.
        QFile::remove(path("com1"));
        ASSERT_TRUE(QFile::link(path("other"), path("com1")));
    }
    EXPECT_EQ(QFileInfo(path("com1")).symLinkTarget(), path("other"));
}

} // namespace
} // namespace veluna::hostsim
