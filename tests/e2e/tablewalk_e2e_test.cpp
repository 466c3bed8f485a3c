// A site's table callers bound through the read window's binding window
// over a real pseudo-terminal against the simulated host: 40 tables one
// Enter each, the host read back holding all 40 with their pagers and
// codes as the walk's record says; a binding deleted behind the walk's
// back (veluna-cli table delete) named by the check; a silent caller
// retried.
#include "readeroverpty.h"

#include "support/bindingwalker.h"
#include "support/qtprinters.h"
#include "support/testfiles.h"

#include "common/memorymap.h"
#include "core/images/memoryimages.h"
#include "core/lists/sitelistexport.h"
#include "windows/read/bindingwindow.h"
#include "windows/read/form3.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

constexpr int kTables = 40;
constexpr int kDeletedRow = 20; // its table deleted behind the walk's back

int tableOf(int row)
{
    return 100 + row * 7;
}

// 40 tables, each with one to three pagers, a table list as a site writes it.
QByteArray fortyTables()
{
    QByteArray text = "餐桌号,传呼号1,传呼号2,传呼号3\r\n";
    for (int row = 0; row < kTables; ++row) {
        text += QByteArray::number(tableOf(row)) + "," + QByteArray::number(row % 199 + 1);
        text += row % 2 ? "," + QByteArray::number(row * 3 % 199 + 1) : QByteArray(",");
        text += row % 3 ? "," + QByteArray::number(199 - row) : QByteArray(",");
        text += "\r\n";
    }
    return text;
}

// veluna-cli, as another terminal runs it on the host's line.
int cliOnTheLine(const QString &device, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELUNA_COM1"), device);
    environment.insert(QStringLiteral("VELUNA_SECOND_MS"), QStringLiteral("500"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELUNA_CLI_PROGRAM), arguments);
    if (!process.waitForFinished(30000))
        return -1;
    return process.exitCode();
}

QStringList statesShown(const BindingWindow &window)
{
    QStringList states;
    for (int row = 0; row < window.rowList->rowCount(); ++row)
        states.append(window.rowList->item(row, 3)->text());
    return states;
}

class WalkOverPty : public ReaderFileRowOverPty {
protected:
    WalkOverPty() : ReaderFileRowOverPty("tables.csv") {}
};

TEST_F(WalkOverPty, FortyTablesAreBoundOneEnterEachAndTheCheckNamesARowLostSince)
{
    putFile(file.path, fortyTables());
    BindingWalker walker(*readWindow);
    walker.onWord = [](BindingWindow &window, int) { QTest::keyClick(&window, Qt::Key_Return); };
    QStringList endStates;
    QString passed, named;
    QByteArray record, hostList;
    walker.onEnd = [&](BindingWindow &window) {
        endStates = statesShown(window);
        window.checkButton->click();
        passed = messageBoxes().shown.last().text;
        // The host read back holds the walk's record, table by table.
        file.path = dir.filePath("record.csv");
        window.exportButton->click();
        record = fileContents(file.path);
        hostList = sitelist::exportTableCallers(memoryImages().mainram).bytes;
        // Another terminal deletes a table's binding while the window's port is closed.
        link.closePort();
        EXPECT_EQ(cliOnTheLine(host.devicePath(), {"table", "delete", QString::number(tableOf(kDeletedRow))}), 0);
        window.checkButton->click();
        named = messageBoxes().shown.last().text;
        window.closeButton->click();
    };
    boxesOf(readWindow->Command9);

    EXPECT_EQ(walker.awaited.size(), kTables);
    ASSERT_EQ(endStates.size(), kTables);
    for (int row = 0; row < kTables; ++row)
        EXPECT_TRUE(endStates[row].startsWith("已绑定 A1 B")) << row << endStates[row].toStdString();
    EXPECT_EQ(passed, QStringLiteral("读取核对：%1 个已绑定的呼叫器都在主机中，餐桌号和传呼号一致。").arg(kTables));
    EXPECT_FALSE(record.isEmpty());
    EXPECT_EQ(hostList, record) << "all 40 with their pagers and codes";
    EXPECT_TRUE(record.contains("\r\n100,A1 B2 C3,1,无,无\r\n107,A1 B2 C4,2,4,198\r\n")) << record.toStdString();
    EXPECT_EQ(named, QStringLiteral("读取核对：%1 个已绑定的呼叫器中有 1 个与主机不一致：\n"
                                    "第 %2 行（餐桌号 %3，特征码 A1 B2 %4）：主机中没有这个呼叫器")
                         .arg(kTables)
                         .arg(kDeletedRow + 2)
                         .arg(tableOf(kDeletedRow))
                         .arg(0xC3 + kDeletedRow, 2, 16)
                         .toUpper());
    EXPECT_EQ(std::uint8_t(host.hostMemory().at(memmap::host::kTableCount)), kTables - 1);
}

TEST_F(WalkOverPty, ASilentCallerHasNoReplyAndEnterAgainBindsIt)
{
    putFile(file.path, "餐桌号,传呼号1\r\n12,3\r\n13,4\r\n14,5\r\n");
    host.leaveUnpressed({2});
    BindingWalker walker(*readWindow);
    QStringList instructions;
    walker.onWord = [&](BindingWindow &window, int) {
        instructions.append(window.instruction->text());
        window.bindButton->click();
    };
    QStringList endStates;
    walker.onEnd = [&](BindingWindow &window) {
        endStates = statesShown(window);
        window.closeButton->click();
    };
    boxesOf(readWindow->Command9);
    EXPECT_EQ(walker.awaited, QList<int>({0, 1, 1, 2}));
    ASSERT_EQ(instructions.size(), 4);
    EXPECT_EQ(instructions[2], "餐桌 13 的呼叫器未响应。按回车再试一次，或按“跳过”到下一张餐桌。");
    EXPECT_EQ(endStates, QStringList({"已绑定 A1 B2 C3", "已绑定 A1 B2 C4", "已绑定 A1 B2 C5"}));
    EXPECT_EQ(host.requests().size(), 4);
}

} // namespace
} // namespace veluna::test
