// veluna-cli against the veluna-hostsim program over a pseudo-terminal: the
// host read back after writing (restore --check, pager import --check),
// passing, and naming the one write the host lost; a restore of only what
// differs (restore --changed), as the host heard it.
#include "cliprocess.h"
#include "hostprogram.h"

#include "support/qtprinters.h"
#include "support/testfiles.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

using veluna::test::CliProcess;
using veluna::test::HostProgram;
using veluna::test::Ran;

class ReadBackOnTheHost : public ::testing::Test {
protected:
    CliProcess program;
    QString link = program.file("com1");

    QString file(const char *name) const { return program.file(name); }
    Ran cli(const QStringList &arguments)
    {
        program.com1 = link;
        return program.run(arguments);
    }
};

QList<int> hostRead()
{
    return QList<int>(16, 13);
}

// One simulator that loses its fifth pager write: the two pagers set, the
// first restore's two (its check passes), then the second restore's first.
TEST_F(ReadBackOnTheHost, ARestoreCheckPassesThenNamesThePagerWhoseWriteTheHostLost)
{
    HostProgram host(link, file("host.log"), {"--drop-pager-write", "5"});
    ASSERT_EQ(cli({"pager", "set", "3", "1234567", "--tone", "音调2"}).status, 0);
    ASSERT_EQ(cli({"pager", "set", "5", "7654321"}).status, 0);
    ASSERT_EQ(cli({"read", "host", "-o", file("site.bin")}).status, 0);
    for (const char *attempt : {"passes", "loses pager 3"}) {
        SCOPED_TRACE(attempt);
        ASSERT_EQ(cli({"host", "init", "--yes"}).status, 0);
        host.heard();
        const Ran restored = cli({"restore", file("site.bin"), "--yes", "--check"});
        // pagers 3 and 5, the transmitter, the unit type; then the read back
        EXPECT_EQ(host.heard(), QList<int>({1, 1, 11, 19}) + hostRead());
        EXPECT_TRUE(restored.out.contains(QStringLiteral("恢复到主机已结束。\n已写入：4 条\n"))) << restored.out.toStdString();
        if (attempt == std::string("passes")) {
            EXPECT_EQ(restored.status, 0) << restored.err.toStdString();
            EXPECT_TRUE(restored.out.endsWith(QStringLiteral("\n写入后读取主机核对：主机中的内容与要写入的相同。\n")))
                << restored.out.toStdString();
        } else {
            EXPECT_EQ(restored.status, 1);
            EXPECT_TRUE(restored.out.endsWith(QStringLiteral("\n写入后读取主机核对：1 处与要写入的不同：\n对比：%1 → 读取的主机内容\n"
                                                             "[传呼号]\n传呼号 3：删除（地址码 1234567，极性 反，机型 数字标准，"
                                                             "速率 1200，音调 音调2）\n")
                                                  .arg(file("site.bin"))))
                << restored.out.toStdString();
        }
    }
}

TEST_F(ReadBackOnTheHost, AnImportCheckNamesThePagerWhoseWriteTheHostLost)
{
    HostProgram host(link, file("host.log"), {"--drop-pager-write", "2"});
    veluna::test::putFile(file("site.csv"), "传呼号,地址码,音调\n3,1234567,音调2\n5,7654321,音调4\n");
    const Ran imported = cli({"pager", "import", file("site.csv"), "--yes", "--check"});
    EXPECT_EQ(host.heard(), QList<int>({1, 1}) + hostRead());
    EXPECT_EQ(imported.status, 1);
    EXPECT_EQ(imported.out, QStringLiteral("导入传呼机已结束。\n已写入：2 条\n写入后读取主机核对：1 处与要写入的不同：\n"
                                           "对比：%1 → 读取的主机内容\n[传呼号]\n"
                                           "传呼号 5：删除（地址码 7654321，极性 反，机型 数字标准，速率 1200，音调 音调4）\n")
                                .arg(file("site.csv")));
}

// An installer's two pager edits since the saved image: the restore reads
// the host and writes those two pagers, nothing else.
TEST_F(ReadBackOnTheHost, ARestoreOfWhatChangedSendsTheReadAndTheTwoPagerWrites)
{
    HostProgram host(link, file("host.log"), {"--load", QStringLiteral(VELUNA_TEST_DATA "/memory/full-host.bin")});
    ASSERT_EQ(cli({"read", "host", "-o", file("saved.bin")}).status, 0);
    ASSERT_EQ(cli({"pager", "set", "3", "1234567", "--tone", "音调3"}).status, 0);
    ASSERT_EQ(cli({"pager", "set", "9", "7654321"}).status, 0);
    host.heard();

    const Ran restored = cli({"restore", file("saved.bin"), "--changed", "--yes"});
    EXPECT_EQ(restored.status, 0) << restored.err.toStdString();
    EXPECT_EQ(host.heard(), hostRead() + QList<int>({1, 1}));
    EXPECT_TRUE(restored.out.startsWith(QStringLiteral("恢复到主机已结束。\n已写入：2 条\n与主机相同，未写入：44 条\n"
                                                       "    传呼机 1、2、4、5、6、7、8、10、")))
        << restored.out.toStdString();
    EXPECT_TRUE(restored.out.endsWith(QStringLiteral("\n餐桌呼叫器（228个）与主机中的相同，不需重新绑定\n"))) << restored.out.toStdString();
    EXPECT_TRUE(restored.err.contains(QStringLiteral("只写入与主机不同的项目（先读取主机）"))) << "the question names the choice";

    const Ran again = cli({"restore", file("saved.bin"), "--changed", "--yes"});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(host.heard(), hostRead());
    EXPECT_EQ(again.out, QStringLiteral("恢复到主机：要写入的 46 条与主机中的相同，没有写入任何内容。\n"
                                        "餐桌呼叫器（228个）与主机中的相同，不需重新绑定\n"));
    EXPECT_EQ(cli({"diff", file("saved.bin"), "host"}).status, 0);
}

} // namespace
