// Images kept in files: the file format, a write that is all or nothing,
// the files a read refuses; and what opening a file does to the images.
#include "support/filepermissions.h"
#include "support/qtprinters.h"
#include "support/testfiles.h"

#include "core/images/imagefile.h"
#include "core/images/memoryimages.h"
#include "core/lists/sitelistexport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace veluna::test {
namespace {

// Byte i is i * 7 + seed cut to eight bits, so pattern(3) gives 1, 8, 15. As 7 is odd, the values
// repeat only after 256 bytes, and the seeds used here (1, 3, 5, 9) differ from each other at
// every position, so no byte of an old image can pass for one of the new.
QByteArray pattern(int size, int seed = 1)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + seed);
    return bytes;
}

// Google Test builds a new fixture for each test, so each works in an empty folder of its own,
// which QTemporaryDir removes with its contents when the test ends.
class ImageFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }

    // Hidden entries are listed so that a temporary file with a leading dot would show up. FIFOs
    // and broken links are listed only with QDir::System, so a test that makes them has to build
    // its own listing.
    QStringList entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST_F(ImageFiles, ProposedNamesSayWhichDeviceAndWhen)
{
    // Month, day, hour and minute have one digit each and the seconds are 59: 09:05:59 has to come
    // out as 0905, padded with zeros and with the seconds cut off, not rounded up to 0906.
    const QDateTime when(QDate(2025, 3, 7), QTime(9, 5, 59));
    EXPECT_EQ(imagefile::proposedName(ImageKind::Host, when), "veluna-host-20250307-0905.bin");
    EXPECT_EQ(imagefile::proposedName(ImageKind::Receiver, when), "veluna-receiver-20250307-0905.bin");
}

TEST_F(ImageFiles, WrittenImagesReadBackAsTheirKind)
{
    // read() is given a path and no kind, so it has to tell the two apart from the file itself.
    // Both files begin with the same 256 bytes and differ in length alone.
    for (const auto &[kind, size] : {std::pair{ImageKind::Host, 2048}, std::pair{ImageKind::Receiver, 256}}) {
        const QString file = path(QStringLiteral("image-%1.bin").arg(size));
        const QByteArray bytes = pattern(size);
        ASSERT_EQ(imagefile::write(file, bytes), std::nullopt);
        EXPECT_EQ(fileContents(file), bytes) << "the raw image, nothing around it";
        const imagefile::Opened opened = imagefile::read(file);
        EXPECT_EQ(opened.kind, kind);
        EXPECT_EQ(opened.bytes, bytes);
    }
}

TEST_F(ImageFiles, AWriteReplacesTheWholeFileAndLeavesNothingBeside)
{
    const QString file = path(QStringLiteral("host.bin"));
    // The old file is longer than the new image and has another seed. Writing over it in place
    // without cutting it would leave 5000 - 2048 = 2952 old bytes at the end.
    putFile(file, pattern(5000, 9));
    ASSERT_EQ(imagefile::write(file, pattern(2048)), std::nullopt);
    EXPECT_EQ(fileContents(file), pattern(2048));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("host.bin")});
}

// A link stays a link: the file it names takes the bytes, its mode kept.
TEST_F(ImageFiles, AWriteThroughALinkReplacesTheFileItNames)
{
    QDir(dir.path()).mkdir(QStringLiteral("kept"));
    const QString file = path(QStringLiteral("kept/host.bin"));
    putFile(file, pattern(2048, 3));
    // Mode 0640 is chosen to be told apart from what a newly made file commonly gets, such as 0644
    // or 0600, so a replacement that forgot to copy the mode would be noticed.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // The link text is relative, so it counts from the folder of the link and not from the working
    // directory of the test.
    ASSERT_TRUE(QFile::link(QStringLiteral("kept/host.bin"), path(QStringLiteral("link.bin"))));
    ASSERT_EQ(imagefile::write(path(QStringLiteral("link.bin")), pattern(2048)), std::nullopt);
    EXPECT_EQ(QFileInfo(path(QStringLiteral("link.bin"))).symLinkTarget(), file);
    EXPECT_EQ(fileContents(file), pattern(2048));
    struct stat written {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &written), 0);
    // The mask drops the file type bits of st_mode and keeps the permissions with the set-id and
    // sticky bits, so an extra special bit would fail the comparison too.
    EXPECT_EQ(written.st_mode & 07777, 0640u);
    // The folder to look in is that of the file, not that of the link: a temporary file renamed
    // over the target would have been made there.
    EXPECT_EQ(QDir(path(QStringLiteral("kept"))).entryList(QDir::Files | QDir::Hidden), QStringList{"host.bin"});
}

// --- what a write cannot do: a reason, and nothing half-written -------------

TEST_F(ImageFiles, AWriteThatCannotBeMadeGivesTheReason)
{
    const QString plainFile = path(QStringLiteral("plain"));
    putFile(plainFile, "x");
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    // A FIFO is never replaced by a regular file of that name.
    const QString fifo = path(QStringLiteral("image.fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    // The targets are mere path texts at this point; the two links among them are made after the
    // table and before the loop.
    const struct {
        const char *what;
        QString target;
        const char *reason;
    } cases[] = {
        {"a folder of that name", path(QStringLiteral("folder")), "directory"},
        {"a folder that does not exist", path(QStringLiteral("missing/host.bin")), "No such file"},
        {"a path under a file", plainFile + QStringLiteral("/host.bin"), "Not a directory"},
        {"a FIFO", fifo, "不是普通文件"},
        {"no name", QString(), "No such file"},
        {"a link into a missing folder", path(QStringLiteral("link.bin")), "No such file"},
        {"a loop of links", path(QStringLiteral("loop.bin")), "Too many levels of symbolic links"},
    };
    // The link itself exists but the folder it leads into does not, so the failure shows only once
    // the link is followed.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("missing/host.bin")), path(QStringLiteral("link.bin"))));
    // The link names itself, so following it never arrives anywhere and the system gives up with
    // its "too many levels" error.
    ASSERT_TRUE(QFile::link(QStringLiteral("loop.bin"), path(QStringLiteral("loop.bin"))));
    for (const auto &row : cases) {
        // Known before the write, in the words the write gives.
        const auto problem = imagefile::writeProblem(row.target);
        ASSERT_TRUE(problem.has_value()) << row.what;
        EXPECT_TRUE(problem->contains(QString::fromUtf8(row.reason))) << row.what << ": " << problem->toStdString();
        // The whole text is compared, not a part of it: a caller may show the result of
        // writeProblem() beforehand and get the same words from write().
        EXPECT_EQ(imagefile::write(row.target, pattern(2048)), problem) << row.what;
    }
    // Asking about a name that does not exist yet must not create it. The listing below has no
    // new.bin, and the last check shows that asking about an existing file did not empty it.
    EXPECT_EQ(imagefile::writeProblem(path(QStringLiteral("new.bin"))), std::nullopt);
    EXPECT_EQ(imagefile::writeProblem(plainFile), std::nullopt);
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile()) << "the FIFO is still a FIFO";
    // QDir::System brings in the FIFO and the two links that lead nowhere, which entries() would
    // leave out. The names come sorted, so the expected list is in that order.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("folder"), QStringLiteral("image.fifo"), QStringLiteral("link.bin"),
                           QStringLiteral("loop.bin"), QStringLiteral("plain")}));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("link.bin"))).isSymLink()) << "the link stays a link";
    EXPECT_TRUE(QDir(path(QStringLiteral("folder"))).isEmpty());
    EXPECT_EQ(fileContents(plainFile), "x");
}

TEST_F(ImageFiles, AFolderWithoutWritePermission)
{
    const QString locked = path(QStringLiteral("locked"));
    QDir(dir.path()).mkdir(QStringLiteral("locked"));
    // Mode 0500: the folder can be entered and listed, but no file can be made in it.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    // Declared outside the block because the result is checked after the permission guard has gone
    // and the folder is writable again.
    std::optional<QString> reason;
    {
        PermissionsApply permissions;
        if (!permissions.applies())
            GTEST_SKIP() << "running as root without a way to give up the permission override";
        reason = imagefile::write(locked + QStringLiteral("/host.bin"), pattern(2048));
    }
    // This comes before the first ASSERT, which would leave the test on failure with the folder
    // still locked.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(reason.has_value());
    EXPECT_TRUE(reason->contains(QStringLiteral("Permission denied"))) << reason->toStdString();
    EXPECT_TRUE(QDir(locked).isEmpty());
}

// A full disk, as a limit on the size of files: the write stops part way.
TEST_F(ImageFiles, AWriteCutShortLeavesTheOldFile)
{
    const QString file = path(QStringLiteral("host.bin"));
    putFile(file, pattern(2048, 5));
    // By default SIGXFSZ ends the process. With the signal ignored, a write past the limit fails
    // with EFBIG instead, which is the error under test.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit cut = saved;
    // Only the soft limit is lowered; with the hard limit untouched, an ordinary user can raise it
    // again. 1000 lies inside the 2048 bytes, so the write starts and cannot finish.
    cut.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &cut), 0);
    const auto reason = imagefile::write(file, pattern(2048));
    // Limit and signal handler belong to the whole process, so both are put back before any check
    // can leave the test; otherwise later tests could not write larger files.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_TRUE(reason.has_value());
    EXPECT_TRUE(reason->contains(QStringLiteral("too large"))) << reason->toStdString();
    EXPECT_EQ(fileContents(file), pattern(2048, 5)) << "the file is as it was";
    EXPECT_EQ(entries(), QStringList{QStringLiteral("host.bin")}) << "no temporary file is left";
}

// The last step fails: the rename over a file of another user in a folder
// of another user with the sticky bit (as /tmp), which the checks before
// cannot see. An image and a list alike are not written, and say so.
TEST_F(ImageFiles, AWriteWhoseRenameFailsIsNoSuccess)
{
    // Only a privileged process may give files away with chown, so without root the situation
    // cannot be set up.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give the file and its folder to another user";
    const QString shared = path(QStringLiteral("shared"));
    QDir(dir.path()).mkdir(QStringLiteral("shared"));
    const QString file = shared + QStringLiteral("/site.bin");
    putFile(file, pattern(2048, 5));
    // The number matters only in that it is not the user who runs the write.
    constexpr uid_t kOther = 65534;
    // With the sticky bit anyone may create files in the folder, but only the owner of a file or
    // of the folder may rename over it or remove it.
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    // The file is writable for everyone, so its permission bits give the earlier check nothing to
    // object to.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0666), 0);
    ASSERT_EQ(::chown(QFile::encodeName(shared).constData(), kOther, kOther), 0);
    ASSERT_EQ(::chown(QFile::encodeName(file).constData(), kOther, kOther), 0);
    // The lambdas run only when the loop calls them. Both aim at the same file, so the second
    // writer relies on the first having left it as it was.
    const struct {
        const char *what;
        std::function<std::optional<QString>()> write;
    } writers[] = {
        {"an image", [&] { return imagefile::write(file, pattern(2048)); }},
        {"a list", [&] { return sitelist::writeExported(file, {.bytes = "传呼号\r\n"}); }},
    };
    for (const auto &writer : writers) {
        SCOPED_TRACE(writer.what);
        std::optional<QString> reason;
        {
            PermissionsApply permissions;
            if (!permissions.applies())
                GTEST_SKIP() << "running as root without a way to give up the permission override";
            // Finding no problem here shows that the reason below comes from the write itself and
            // not from the check made beforehand.
            ASSERT_EQ(imagefile::writeProblem(file), std::nullopt) << "nothing to see before";
            reason = writer.write();
        }
        ASSERT_TRUE(reason.has_value());
        // This is the text of EPERM, which the sticky bit causes; a folder without write
        // permission gives EACCES, "Permission denied".
        EXPECT_TRUE(reason->contains(QStringLiteral("Operation not permitted"))) << reason->toStdString();
        EXPECT_EQ(fileContents(file), pattern(2048, 5));
        EXPECT_EQ(QDir(shared).entryList(QDir::Files | QDir::Hidden), QStringList{"site.bin"}) << "nothing left beside";
    }
}

// --- what a read refuses ----------------------------------------------------

TEST_F(ImageFiles, FilesOfOtherSizesAreRefusedWithTheirSize)
{
    // An empty file, the neighbours of 256 and 2048 on both sides, and one far larger than either
    // image.
    for (int size : {0, 255, 257, 2047, 2049, 100000}) {
        const QString file = path(QStringLiteral("size-%1.bin").arg(size));
        putFile(file, pattern(size));
        const imagefile::Opened opened = imagefile::read(file);
        EXPECT_FALSE(opened.kind.has_value()) << size;
        // The size named is that of the whole file: for the last row 100000, not the number of
        // bytes a read limited to one image would have seen.
        EXPECT_TRUE(opened.reason.contains(QStringLiteral("文件大小为 %1 字节").arg(size))) << opened.reason.toStdString();
        EXPECT_TRUE(opened.bytes.isEmpty());
    }
}

TEST_F(ImageFiles, WhatIsNoImageFileIsRefusedWithTheReason)
{
    const QString plainFile = path(QStringLiteral("plain"));
    // The file has the size of a host image, so the row with a path beneath it can be refused only
    // for the path.
    putFile(plainFile, pattern(2048));
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    // Nothing writes to it: a read that waited on it would never return.
    const QString fifo = path(QStringLiteral("image.fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(fifo, path(QStringLiteral("linked.fifo"))));
    // /dev/zero delivers bytes without end, so it has to be refused by its type, as the FIFOs are,
    // and not by counting what it yields.
    const struct {
        const char *what;
        QString file;
        const char *reason;
    } cases[] = {
        {"a folder", path(QStringLiteral("folder")), "directory"},
        {"no such file", path(QStringLiteral("missing.bin")), "No such file"},
        {"a path under a file", plainFile + QStringLiteral("/host.bin"), "Not a directory"},
        {"a device", QStringLiteral("/dev/zero"), "不是普通文件"},
        {"a FIFO", fifo, "不是普通文件"},
        {"a link to a FIFO", path(QStringLiteral("linked.fifo")), "不是普通文件"},
    };
    for (const auto &row : cases) {
        const imagefile::Opened opened = imagefile::read(row.file);
        EXPECT_FALSE(opened.kind.has_value()) << row.what;
        EXPECT_TRUE(opened.reason.contains(QString::fromUtf8(row.reason))) << row.what << ": " << opened.reason.toStdString();
    }
}

TEST_F(ImageFiles, AFileWithoutReadPermission)
{
    const QString file = path(QStringLiteral("host.bin"));
    putFile(file, pattern(2048));
    // Mode 0200 with a content of valid size: the missing read permission is the sole reason to
    // refuse. The file is prepared before the guard below takes effect.
    QFile::setPermissions(file, QFile::WriteOwner);
    PermissionsApply permissions;
    if (!permissions.applies())
        GTEST_SKIP() << "running as root without a way to give up the permission override";
    const imagefile::Opened opened = imagefile::read(file);
    EXPECT_FALSE(opened.kind.has_value());
    EXPECT_TRUE(opened.reason.contains(QStringLiteral("Permission denied"))) << opened.reason.toStdString();
}

// --- a file opened as if the read had just completed ------------------------

TEST(ImagesFromFiles, AHostFileIsTakenAsACompletedHostRead)
{
    MemoryImages images;
    // The filler marks positions that nothing wrote to, and lastsub starts out true so that a host
    // file is seen to clear it.
    images.rambuf.fill(0x11);
    images.lastsub = true;
    const QByteArray bytes = pattern(2048);
    takeFromFile(images, ImageKind::Host, bytes);

    EXPECT_EQ(deviceImage(images, ImageKind::Host), bytes);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(images.rambuf.data()), 2048), bytes);
    EXPECT_EQ(images.rambuf[2048], 0x11) << "positions past the image keep what they held";
    // The whole buffers are equal, so the filler behind the image is copied into mainram along
    // with the 2048 image bytes.
    EXPECT_EQ(images.mainram, images.rambuf);
    EXPECT_EQ(images.rampos, 2048);
    EXPECT_TRUE(images.mainread && images.anyread);
    EXPECT_FALSE(images.subread);
    EXPECT_FALSE(images.lastsub);
    EXPECT_EQ(images.latestCompleted, ImageKind::Host);
    EXPECT_EQ(hostStatus(images), "主机文件已读取");
    EXPECT_EQ(receiverStatus(images), "分机未读取");

    // The status text tells a file (主机文件) from a device read (主机内容), so completing a read has to
    // clear the mark that the image came from a file.
    noteCompleted(images, ImageKind::Host);
    EXPECT_EQ(hostStatus(images), "主机内容已读取") << "a later read replaces the file's image";
}

TEST(ImagesFromFiles, AReceiverFileIsTakenAsACompletedReceiverRead)
{
    MemoryImages images;
    // The state after a completed host read, to show that a receiver file changes neither the host
    // image nor its status text.
    images.mainram.fill(0x22);
    images.mainread = true;
    images.latestCompleted = ImageKind::Host;
    const QByteArray bytes = pattern(256);
    takeFromFile(images, ImageKind::Receiver, bytes);

    EXPECT_EQ(deviceImage(images, ImageKind::Receiver), bytes);
    EXPECT_EQ(images.subram, images.rambuf);
    EXPECT_EQ(images.rampos, 256);
    EXPECT_TRUE(images.lastsub && images.subread);
    EXPECT_EQ(images.mainram[0], 0x22) << "the host image stays";
    EXPECT_EQ(images.latestCompleted, ImageKind::Receiver);
    EXPECT_EQ(receiverStatus(images), "分机文件已读取");
    EXPECT_EQ(hostStatus(images), "主机内容已读取");
    // The size has to match the kind: 255 bytes instead of 256 throw rather than fill part of the
    // image.
    EXPECT_THROW(takeFromFile(images, ImageKind::Receiver, pattern(255)), std::invalid_argument);
}

} // namespace
} // namespace veluna::test
