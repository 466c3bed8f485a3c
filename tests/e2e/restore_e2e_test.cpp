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

} // namespace
} // namespace veluna::test
