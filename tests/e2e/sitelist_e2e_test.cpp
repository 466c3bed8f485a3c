// A site's pagers imported through the read window over a real
// pseudo-terminal against the simulated host: a 40-pager GB18030 file is
// written pager by pager and a host read then shows all 40; a file with
// one bad row sends nothing.
#include "readeroverpty.h"

#include "support/fortypagers.h"
#include "support/qtprinters.h"
#include "support/testfiles.h"

#include "windows/widgets/listcombo.h"
#include "core/images/memoryimages.h"
#include "windows/read/form3.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

class ImportOverPty : public ReaderFileRowOverPty {
protected:
    ImportOverPty() : ReaderFileRowOverPty("site.csv") {}
};

TEST_F(ImportOverPty, FortyPagersFromAGb18030FileAreOnTheHost)
{
    putFile(file.path, fortyPagers());
    const QList<ShownBox> imported = boxesOf(readWindow->Command9);
    ASSERT_EQ(imported.size(), 2);
    EXPECT_EQ(imported[0].kind, BoxKind::Question);
    EXPECT_TRUE(imported[0].text.startsWith("文件是传呼机列表。\n将把文件中的 40 个传呼机写入主机")) << imported[0].text.toStdString();
    EXPECT_EQ(imported[1], ShownBox({BoxKind::Plain, "导入传呼机", "导入传呼机已结束。\n已写入：40 条"}));
    EXPECT_EQ(host.requests().size(), 40);

    EXPECT_EQ(boxesOf(readWindow->Command1), QList<ShownBox>({{BoxKind::Plain, "OK", "读取主机内容成功！"}}));
    readWindow->Combo1->setCurrentIndex(0);
    EXPECT_TRUE(boxesOf(readWindow->Command5).isEmpty());
    const QStringList lines = readWindow->Text1->toPlainText().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 40);
    // Pager 3: 英文 (3 % 4), 正, 512 (3 % 3), 音调4, address 0740439.
    EXPECT_EQ(lines[2], "  3     0 7 4 0 4 3 9     正     英文    512    音调4");
    // And the host's pagers go out again as the file came in.
    readWindow->Combo1->setCurrentIndex(0);
    file.path = dir.filePath("again.csv");
    boxesOf(readWindow->Command10);
    EXPECT_EQ(fileContents(file.path), "\xEF\xBB\xBF" + fortyPagersText().toUtf8());
}

// 读取核对 from the import's summary: the host read back names the one
// pager the host answered for and did not keep, in the text field and a box.
TEST_F(ImportOverPty, TheReadBackAfterTheImportNamesADroppedWrite)
{
    putFile(file.path, fortyPagers());
    host.dropPagerWrites({5});
    messageBoxes().offerAnswers = {true};
    const QList<ShownBox> imported = boxesOf(readWindow->Command9);
    ASSERT_EQ(imported.size(), 3);
    EXPECT_EQ(imported[1], ShownBox({BoxKind::Plain, "导入传呼机", "导入传呼机已结束。\n已写入：40 条"}))
        << "the host said yes to every write";
    EXPECT_EQ(messageBoxes().offers, QStringList{"读取核对"});
    EXPECT_EQ(imported[2].kind, BoxKind::Error);
    EXPECT_EQ(imported[2].title, "读取核对");
    EXPECT_TRUE(imported[2].text.startsWith("写入后读取主机核对：1 处与要写入的不同：")) << imported[2].text.toStdString();
    EXPECT_TRUE(imported[2].text.contains("传呼号 5")) << imported[2].text.toStdString();
    EXPECT_EQ(readWindow->Text1->toPlainText(), imported[2].text) << "the same in the text field";
    EXPECT_EQ(host.requests().size(), 40 + 16) << "the writes, then the host's 16 blocks";
}

TEST_F(ImportOverPty, AFileWithOneBadRowSendsNothing)
{
    QByteArray bytes = fortyPagers();
    bytes.replace("\r\n17,", "\r\n71,");
    putFile(file.path, bytes);
    const QList<ShownBox> refused = boxesOf(readWindow->Command9);
    EXPECT_EQ(refused, QList<ShownBox>({{BoxKind::Error, "错误",
                                         "文件中有 1 行有误，没有写入任何传呼机：\n第 18 行：传呼号必须为1-40的数字！"}}));
    EXPECT_TRUE(host.requests().isEmpty());
    EXPECT_EQ(host.hostMemory(), QByteArray(memmap::kHostSize, char(memmap::kErased)));
}

} // namespace
} // namespace veluna::test
