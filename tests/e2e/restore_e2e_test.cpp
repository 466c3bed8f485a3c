// A host kept and put back, over a real pseudo-terminal against the
// simulated host: read a full host, save it, initialise the host, open the
// file and restore it. Everything comes back but the table callers, which
// the summary lists for a key press at each caller.
#include "readeroverpty.h"

#include "support/hostmemory.h"
#include "fixtures/memoryfixtures.h"
#include "support/qtprinters.h"

#include "windows/main/form1.h"
#include "windows/read/form3.h"
#include "core/images/memoryimages.h"

#include <QFile>
#include <QSet>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

class RestoreOverPty : public ReaderFileRowOverPty {
protected:
    RestoreOverPty() : ReaderFileRowOverPty("veluna-host.bin") {}
};

TEST_F(RestoreOverPty, AFullHostIsKeptAndPutBack)
{
    const QByteArray original = readMemoryFixture(kFullHost);
    host.loadHostMemory(original);

    EXPECT_EQ(boxesOf(readWindow->Command1), QList<ShownBox>({{BoxKind::Plain, "OK", "读取主机内容成功！"}}));
    boxesOf(readWindow->Command6);
    QFile saved(file.path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), original);

    const QList<ShownBox> init = boxesOf(window->Command7);
    ASSERT_EQ(init.size(), 2);
    EXPECT_EQ(init[1].text, "初始化主机成功！");
    ASSERT_EQ(host.hostMemory(), readMemoryFixture(kErasedHost));

    images = MemoryImages{}; // as in a new run of the program
    EXPECT_EQ(boxesOf(readWindow->Command7), QList<ShownBox>({{BoxKind::Plain, "OK", "从文件读取主机内容成功！"}}));
    EXPECT_EQ(readWindow->Label6->text(), "主机文件已读取");

    host.clearLog();
    const QList<ShownBox> restore = boxesOf(readWindow->Command8);
    ASSERT_EQ(restore.size(), 2);
    EXPECT_EQ(restore[0].kind, BoxKind::Question);
    EXPECT_EQ(restore[1].kind, BoxKind::Plain) << restore[1].text.toStdString();
    EXPECT_EQ(restore[1].text, "恢复到主机已结束。\n已写入：46 条\n"
                               "餐桌呼叫器（228个）需在每个呼叫器上按服务键重新绑定，见窗口中的列表。");
    EXPECT_TRUE(readWindow->Text1->toPlainText().startsWith("以下餐桌呼叫器需在每个呼叫器上按服务键重新绑定：\n共有 228个餐桌号："));
    EXPECT_EQ(host.requests().size(), 46);
    EXPECT_EQ(withoutTableCallers(host.hostMemory()), withoutTableCallers(original));
    EXPECT_EQ(host.hostMemory().at(memmap::host::kTableCount), char(memmap::kErased)) << "no table caller was bound";
}

// 读取核对 from the restore's summary: a pager write the host answered and
// did not keep is named; without the drop the check passes.
TEST_F(RestoreOverPty, TheReadBackAfterTheRestoreNamesADroppedWrite)
{
    const struct {
        const char *what;
        QSet<int> dropped;
        BoxKind kind;
        const char *starts;
    } cases[] = {
        {"a dropped write", {3}, BoxKind::Error, "写入后读取主机核对：1 处与要写入的不同："},
        {"every write kept", {}, BoxKind::Plain, "写入后读取主机核对：主机中的内容与要写入的相同。"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        host.loadHostMemory(readMemoryFixture(kErasedHost));
        takeFromFile(images, ImageKind::Host, readMemoryFixture(kFullHost));
        host.dropPagerWrites(c.dropped);
        host.clearLog();
        messageBoxes().offerAnswers = {true};
        const QList<ShownBox> restore = boxesOf(readWindow->Command8);
        ASSERT_EQ(restore.size(), 3);
        EXPECT_EQ(restore[2].kind, c.kind);
        EXPECT_EQ(restore[2].title, "读取核对");
        EXPECT_TRUE(restore[2].text.startsWith(QString::fromUtf8(c.starts))) << restore[2].text.toStdString();
        EXPECT_EQ(readWindow->Text1->toPlainText(), restore[2].text);
        EXPECT_EQ(host.requests().size(), 46 + 16);
    }
}

} // namespace
} // namespace veluna::test
