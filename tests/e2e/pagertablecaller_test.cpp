// Pagers and table callers written through the main window over a
// pseudo-terminal land in the simulated host's memory as its map lays out.
#include "toolonthehost.h"
#include "support/pagerexample.h"

#include "windows/widgets/listcombo.h"
#include "common/memorymap.h"
#include "windows/main/form1.h"
#include "windows/widgets/noticewindow.h"
#include "core/images/memoryimages.h"
#include "line/clock.h"
#include "line/qtlineport.h"
#include "line/seriallink.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;
namespace host = memmap::host;

class PagersAndTablesOnTheHost : public ::testing::Test, protected ToolOnTheHost {
protected:
    // Runs a command and tells the one box it showed.
    QString run(QPushButton *button)
    {
        boxes.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        return boxes.shown.size() == 1 ? boxes.shown[0].text : QStringLiteral("%1 boxes").arg(boxes.shown.size());
    }
    QByteArray memory(int at, int size) const { return host.hostMemory().mid(at, size); }
};

TEST_F(PagersAndTablesOnTheHost, APagerIsWrittenIntoItsRecordAndDeleted)
{
    fillPager3Example(*window);
    ASSERT_EQ(run(window->Command1), "设置传呼号成功！");

    // B (数字新型 512) in lower case for 正; digits as nibbles; digit 7 and tone 1.
    EXPECT_EQ(memory(host::pagerRecord(3), host::kPagerRecordSize), QByteArray("b") + QByteArray::fromHex("12345671"));
    const QByteArray erasedRecord(host::kPagerRecordSize, char(memmap::kErased));
    EXPECT_EQ(memory(host::pagerRecord(2), host::kPagerRecordSize), erasedRecord);
    EXPECT_EQ(memory(host::pagerRecord(4), host::kPagerRecordSize), erasedRecord);

    window->Text4->setText("3");
    EXPECT_EQ(run(window->Command4), "删除传呼号成功！");
    EXPECT_EQ(memory(host::pagerRecord(3), host::kPagerRecordSize), erasedRecord);
    EXPECT_EQ(run(window->Command4), "无此传呼号！");
}

TEST_F(PagersAndTablesOnTheHost, ATableCallerIsBoundIntoTheNextRecordAndDeleted)
{
    host.setNextCallerCode(0x123456);
    window->Text3[0]->setText("255.5"); // table 256
    window->Text3[2]->setText("3");
    window->Text3[3]->setText("");
    window->Text3[4]->setText("40");
    ASSERT_EQ(run(window->Command3), "设置餐桌号成功！");
    EXPECT_EQ(memory(host::tableRecord(0), host::kTableRecordSize), QByteArray::fromHex("123456 0100 03FF28"));
    EXPECT_EQ(quint8(memory(host::kTableCount, 1)[0]), 1);
    EXPECT_FALSE(window->Form2->isVisible());

    window->Text6->setText("256");
    EXPECT_EQ(run(window->Command5), "删除餐桌号码成功！");
    EXPECT_EQ(quint8(memory(host::kTableCount, 1)[0]), 0);
    EXPECT_EQ(run(window->Command5), "不存在此餐桌号码！！");
}

} // namespace
} // namespace veluna::test
