// One device, one program: two veluna-cli programs on one simulated host,
// the one through the link's name, the other through the device it leads
// to. The second is refused while the first reads, whichever name came
// first; the first reads the host alone, and its lock goes with it.
#include "cliatterminal.h"
#include "cliprocess.h"

#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

struct TwoNames {
    const char *name;
    bool firstByLink; // the first program names the link, the second the device
};

void PrintTo(const TwoNames &names, std::ostream *os)
{
    *os << names.name;
}

class CliPortLock : public ::testing::TestWithParam<TwoNames> {};

TEST_P(CliPortLock, TheSecondOpenerOfOneDeviceIsRefusedByEitherName)
{
    CliProcess program;
    const QString link = program.file("com1");
    const QString locks = program.file("locks");
    ASSERT_TRUE(QDir().mkpath(locks));
    program.variables = {{QStringLiteral("VELUNA_LOCK_DIR"), locks}};
    HostProgram host(link, program.file("host.log"), {"--key-delay", "0"});
    const QString device = QFileInfo(link).canonicalFilePath();
    ASSERT_TRUE(device.startsWith(QStringLiteral("/dev/pts/"))) << device.toStdString();
    const QString firstPort = GetParam().firstByLink ? link : device;
    const QString secondPort = GetParam().firstByLink ? device : link;

    QProcess first;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELUNA_LOCK_DIR"), locks);
    environment.insert(QStringLiteral("VELUNA_SECOND_MS"), QString::number(kCliSecondMs));
    first.setProcessEnvironment(environment);
    first.start(QStringLiteral(VELUNA_CLI_PROGRAM), {"--port", firstPort, "read", "host", "-o", program.file("a.bin")});
    const QString lock = awaitedLock(locks);
    ASSERT_FALSE(lock.isEmpty());
    EXPECT_EQ(QString::fromLocal8Bit(fileContents(lock)).trimmed(),
              QStringLiteral("%1 veluna-cli %2").arg(first.processId()).arg(device));

    const Ran second = program.run({"--port", secondPort, "read", "host", "-o", program.file("b.bin")});
    EXPECT_EQ(second.status, 3) << second.err.toStdString();
    EXPECT_TRUE(second.err.contains(
        QStringLiteral("端口已被其它程序占用：%1（进程 %2，veluna-cli）").arg(device).arg(first.processId())))
        << second.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(program.file("b.bin")));

    ASSERT_TRUE(first.waitForFinished(kCliGuardMs));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    EXPECT_FALSE(QFileInfo::exists(lock));
    EXPECT_EQ(host.heard(), QList<int>(16, 13)) << "the second sent nothing";
    // The first read the host alone: a read afterwards finds the same.
    const Ran again = program.run({"--port", secondPort, "read", "host", "-o", program.file("c.bin")});
    ASSERT_EQ(again.status, 0) << again.err.toStdString();
    EXPECT_EQ(fileContents(program.file("a.bin")), fileContents(program.file("c.bin")));
}

INSTANTIATE_TEST_SUITE_P(ByEitherName, CliPortLock,
                         ::testing::Values(TwoNames{"LinkFirst", true}, TwoNames{"DeviceFirst", false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace veluna::test
