// The veluna-hostsim program: device path on standard output, the link,
// an image loaded and saved, and a clean end on SIGTERM.
#include "common/memorymap.h"
#include "line/frame.h"
#include "support/hexbytes.h"
#include "support/serialpolling.h"
#include "support/testfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace veluna;

using veluna::test::hex;
using veluna::test::fileContents;
using veluna::test::putFile;

// Limits one wait, not a whole test, so a test with several exchanges may take a multiple of it.
constexpr int kGuardMs = 5000;

// Runs the program as a child process for the length of a scope. The constructor waits for the
// first output line, which is the device path, so exchanges may start as soon as the object
// exists.
class HostProgram {
public:
    explicit HostProgram(const QStringList &arguments)
    {
        process.start(QStringLiteral(VELUNA_HOSTSIM_PROGRAM), arguments);
        // If the program does not start or prints nothing in time, `device` stays empty and the
        // checks on it or on the replies fail.
        if (process.waitForStarted(kGuardMs) && process.waitForReadyRead(kGuardMs))
            device = QString::fromLocal8Bit(process.readLine().trimmed());
    }
    ~HostProgram()
    {
        // Reached with a running process when a failed ASSERT leaves the test early; killing it
        // keeps the child from outliving the test.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(kGuardMs);
        }
    }

    // SIGTERM, then the exit code (or -1 when it does not end cleanly).
    int terminate()
    {
        process.terminate();
        // A program that dies of the signal itself counts as a crash and gives -1, so a result of
        // 0 shows that it caught SIGTERM and left normally.
        if (!process.waitForFinished(kGuardMs) || process.exitStatus() != QProcess::NormalExit)
            return -1;
        return process.exitCode();
    }

    // `replySize` counts the whole frame: 5 bytes up to the length, the payload and 1 checksum
    // byte, so 9 for a caller code of 3. The port is opened for this exchange and closed on
    // return; an empty result means it could not be opened.
    QByteArray exchange(const QString &path, const QByteArray &request, int replySize)
    {
        QSerialPort port(path);
        if (!port.open(QIODevice::ReadWrite))
            return {};
        port.write(request);
        port.waitForBytesWritten(kGuardMs);
        return test::receiveFrom(port, replySize, kGuardMs);
    }

    QProcess process;
    QString device;
};

TEST(HostProgram, ServesOnItsLinkSavesTheImageAndCleansUp)
{
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("com1"));
    const QString image = dir.filePath(QStringLiteral("host.bin"));
    {
        // The inner scope ends this run before the link and the saved image are looked at, as both
        // depend on the program having left.
        HostProgram program({"--link", link, "--save", image, "--caller-code", "0A0B0C", "--key-delay", "0"});
        ASSERT_TRUE(program.device.startsWith(QLatin1String("/dev/pts/"))) << program.device.toStdString();
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), program.device);
        EXPECT_EQ(program.exchange(link, frame::request(3, hex("00 01 02 07 08 09")), 9),
                  frame::reply(3, hex("0A 0B 0C")));
        EXPECT_EQ(program.terminate(), 0);
        // Read after the end, when the log is complete.
        const QByteArray log = program.process.readAllStandardError();
        EXPECT_TRUE(log.contains("<- 55 55 AA 01 03 06 00 01 02 07 08 09")) << log.constData();
        EXPECT_TRUE(log.contains("-> 55 AA 02 03 03 0A 0B 0C")) << log.constData();
    }
    // `isSymLink` looks at the link itself, so one left behind is noticed even though the device
    // it points to is gone.
    EXPECT_FALSE(QFileInfo(link).isSymLink());

    QFile saved(image);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    ASSERT_EQ(bytes.size(), memmap::kHostSize);
    // The record is the caller code 0A 0B 0C followed by the request's payload without its first
    // byte.
    EXPECT_EQ(bytes.mid(memmap::host::tableRecord(0), 8).toHex(' '), hex("0A 0B 0C 01 02 07 08 09").toHex(' '));
    EXPECT_EQ(bytes.at(memmap::host::kTableCount), 1);

    // The saved image serves the next run.
    HostProgram again({"--load", image, "--unit", "voice"});
    // Block 15 is the last one: 5 + 128 + 1 = 134 bytes of reply.
    const QByteArray block15 = again.exchange(again.device, frame::request(13, hex("0F")), 134);
    ASSERT_EQ(block15.size(), 134);
    // Skipping the 5 leading bytes, index 127 is the last byte of the block, address 15 * 128 +
    // 127 = 2047, where the table count lies.
    EXPECT_EQ(block15.at(5 + 127), bytes.at(memmap::host::kTableCount));
    EXPECT_EQ(block15.at(5 + memmap::host::kMessageUnitType - 15 * memmap::kBlockSize), 0) << "voice unit";
    EXPECT_EQ(again.terminate(), 0);
}

TEST(HostProgram, RefusesABadImageWithAReason)
{
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("short.bin"));
    // 100 bytes instead of the 2048 of a host image; the reason printed must name the right size.
    putFile(image, QByteArray(100, '\0'));
    QProcess process;
    process.start(QStringLiteral(VELUNA_HOSTSIM_PROGRAM), {"--load", image});
    ASSERT_TRUE(process.waitForFinished(kGuardMs));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().contains("2048 bytes"));
}

// The process ends by itself within the guard: its exit code and stderr.
struct Ended {
    bool ended = false;
    int exitCode = -1;
    QByteArray standardOutput, standardError;
};
// For arguments the program should refuse. One that goes on serving is killed after the guard, and
// `ended` keeps the result from before the kill, so the two cases stay apart.
Ended runToEnd(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(VELUNA_HOSTSIM_PROGRAM), arguments);
    Ended outcome;
    outcome.ended = process.waitForFinished(kGuardMs);
    if (!outcome.ended) {
        process.kill();
        process.waitForFinished(kGuardMs);
    }
    outcome.exitCode = process.exitCode();
    outcome.standardOutput = process.readAllStandardOutput();
    outcome.standardError = process.readAllStandardError();
    return outcome;
}

// Caller codes count up by one from A1 B2 C3, also when the same request is repeated. The port is
// reopened for each exchange, so the count is kept by the program and not by the connection.
TEST(HostProgram, EachKeyPressBringsACallerOfItsOwn)
{
    HostProgram program({"--key-delay", "0"});
    const QByteArray bindTable5 = frame::request(3, hex("00 00 05 01 FF FF"));
    EXPECT_EQ(program.exchange(program.device, bindTable5, 9), frame::reply(3, hex("A1 B2 C3")));
    EXPECT_EQ(program.exchange(program.device, bindTable5, 9), frame::reply(3, hex("A1 B2 C4")));
    EXPECT_EQ(program.exchange(program.device, frame::request(3), 9), frame::reply(3, hex("A1 B2 C5")));
    // The caller the repeater took goes again; then it is empty.
    EXPECT_EQ(program.exchange(program.device, frame::request(7), 6), frame::reply(7));
    // One byte longer than the reply before it: the payload 00 says that nothing was left to
    // delete.
    EXPECT_EQ(program.exchange(program.device, frame::request(7), 7), frame::reply(7, hex("00")));
    EXPECT_EQ(program.terminate(), 0);
}

TEST(HostProgram, ABadSavePathIsRefusedAtStart)
{
    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("kept.bin"));
    // The target of the link must come through unchanged, which shows that the refusal did not
    // write through the link.
    putFile(kept, "keep me");
    const QString link = dir.filePath(QStringLiteral("link.bin"));
    ASSERT_TRUE(QFile::link(kept, link));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    struct Case {
        QString path;
        const char *reason;
    };
    const Case cases[] = {
        {link, "a symbolic link"},
        {fifo, "a FIFO"},
        {dir.path(), "a directory"},
        {dir.filePath(QStringLiteral("missing/host.bin")), "No such file"},
    };
    for (const auto &c : cases) {
        const Ended run = runToEnd({"--save", c.path});
        ASSERT_TRUE(run.ended) << c.path.toStdString() << " was served";
        EXPECT_EQ(run.exitCode, 1) << c.path.toStdString();
        // The device path goes to standard output, so any output here means that serving had begun
        // before the path was checked.
        EXPECT_TRUE(run.standardOutput.isEmpty()) << "served on " << run.standardOutput.constData();
        EXPECT_TRUE(run.standardError.contains("--save " + QFile::encodeName(c.path))) << run.standardError.constData();
        EXPECT_TRUE(run.standardError.contains(c.reason)) << run.standardError.constData();
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(fileContents(kept), "keep me");
}

// Opening a FIFO for reading normally blocks until a writer comes, and none does here, so the
// program has to see the file's type before such an open.
TEST(HostProgram, AFifoToLoadIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("image.fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const Ended run = runToEnd({"--load", fifo});
    ASSERT_TRUE(run.ended) << "the load hangs";
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.standardError.contains("--load " + QFile::encodeName(fifo) + ": is a FIFO")) << run.standardError.constData();
}

} // namespace
