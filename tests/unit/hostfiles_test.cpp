// Files the simulator touches: host images and the device link.
#include "hostsim/devicelink.h"
#include "hostsim/imagefile.h"

#include "common/memorymap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace veluna::hostsim {
namespace {

class HostFiles : public ::testing::Test {
protected:
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    void writeFile(const QString &file, const QByteArray &bytes)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    QTemporaryDir dir;
};

TEST_F(HostFiles, ImageIsTheRawHostBytes)
{
    QByteArray image(memmap::kHostSize, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 7);
    writeHostImage(path("host.bin"), image);
    QFile written(path("host.bin"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), image);
    EXPECT_EQ(readHostImage(path("host.bin")), image);
}

TEST_F(HostFiles, ImageOfAnotherSizeIsRefused)
{
    for (int size : {0, memmap::kHostSize - 1, memmap::kHostSize + 1}) {
        writeFile(path("odd.bin"), QByteArray(size, '\x01'));
        EXPECT_THROW(readHostImage(path("odd.bin")), std::runtime_error) << size;
    }
    EXPECT_THROW(readHostImage(path("missing.bin")), std::runtime_error);
    EXPECT_THROW(writeHostImage(path("short.bin"), QByteArray(10, 0)), std::runtime_error);
    EXPECT_FALSE(QFile::exists(path("short.bin")));
}

TEST_F(HostFiles, LinkPointsAtTheDeviceAndGoesWithIt)
{
    writeFile(path("device"), {});
    {
        DeviceLink link(path("com1"), path("device"));
        EXPECT_EQ(QFileInfo(path("com1")).symLinkTarget(), path("device"));
    }
    EXPECT_FALSE(QFileInfo(path("com1")).isSymLink());
}

TEST_F(HostFiles, LinkNeverReplacesAFileOrALiveLink)
{
    writeFile(path("device"), {});
    writeFile(path("taken"), "keep me");
    EXPECT_THROW(DeviceLink(path("taken"), path("device")), std::runtime_error);
    EXPECT_EQ(QFileInfo(path("taken")).size(), 7);

    writeFile(path("other"), {});
    ASSERT_TRUE(QFile::link(path("other"), path("live")));
    EXPECT_THROW(DeviceLink(path("live"), path("device")), std::runtime_error);
    EXPECT_EQ(QFileInfo(path("live")).symLinkTarget(), path("other"));

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    EXPECT_THROW(DeviceLink(path("folder"), path("device")), std::runtime_error);
}

TEST_F(HostFiles, LinkReplacesADanglingLink)
{
    writeFile(path("device"), {});
    ASSERT_TRUE(QFile::link(path("gone"), path("com1")));
    DeviceLink link(path("com1"), path("device"));
    EXPECT_EQ(QFileInfo(path("com1")).symLinkTarget(), path("device"));
}

TEST_F(HostFiles, LinkRepointedBySomeoneElseIsLeftAlone)
{
    writeFile(path("device"), {});
    writeFile(path("other"), {});
    {
        DeviceLink link(path("com1"), path("device"));
        QFile::remove(path("com1"));
        ASSERT_TRUE(QFile::link(path("other"), path("com1")));
    }
    EXPECT_EQ(QFileInfo(path("com1")).symLinkTarget(), path("other"));
}

} // namespace
} // namespace veluna::hostsim
