// The receiver, transmitter, message-unit and display settings and the two
// initialisations through the main window over a pseudo-terminal: each
// lands in the simulated host's or receiver's memory, and a host read
// shows what was written.
#include "toolonthehost.h"
#include "support/openedwindows.h"
#include "support/qtprinters.h"

#include "windows/widgets/listcombo.h"
#include "common/memorymap.h"
#include "windows/main/form1.h"
#include "windows/read/form3.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;
namespace host = memmap::host;
namespace rx = memmap::receiver;

// Sends each setting from the main window and compares both the boxes shown and the bytes stored,
// in the receiver's memory or the host's. The helpers clear the recorded boxes, run one command
// and return the texts in order, so an extra box fails a check as surely as a missing one. Within
// a test the steps build on each other: later ones read back, overwrite or erase what earlier ones
// wrote.
class SettingsOnTheHost : public ::testing::Test, protected ToolOnTheHost {
protected:
    // Runs a command and tells the texts of the boxes it showed.
    QStringList run(const std::function<void()> &command)
    {
        boxes.clear();
        command();
        QStringList texts;
        for (const ShownBox &box : boxes.shown)
            texts.append(box.text);
        return texts;
    }
    // click() also works on a button that is not shown, which the hidden receiver-number group
    // needs.
    QStringList click(QPushButton *button)
    {
        return run([button] { button->click(); });
    }
    QStringList enterIn(QWidget *input)
    {
        return run([input] { QTest::keyClick(input, Qt::Key_Return); });
    }

    // The cast keeps an erased byte at 255; as a signed char it could compare as -1.
    int hostByte(int at) const { return quint8(host.hostMemory().at(at)); }
    int receiverByte(int at) const { return quint8(host.receiverMemory(Receiver::Internal).at(at)); }
};

TEST_F(SettingsOnTheHost, ReceiverFrequencyAndNumberLandInTheReceiverAndItsInitialisationErasesIt)
{
    window->Combo2->setCurrentIndex(2);
    EXPECT_EQ(click(window->Command13), QStringList{"接收器频率写入成功！"});
    EXPECT_EQ(receiverByte(rx::kFrequencyCode), 2);

    window->Combo2->setCurrentIndex(5);
    window->Text10->setText("5"); // the hidden two-byte form
    EXPECT_EQ(enterIn(window->Text10), QStringList{"接收器频率写入成功！"});
    EXPECT_EQ(receiverByte(rx::kFrequencyCode), 5);

    window->Text2->setText("45"); // the hidden receiver-number group
    EXPECT_EQ(click(window->Command2), QStringList{"设置接收器号码成功！"});
    EXPECT_EQ(receiverByte(rx::kNumber), 45 + rx::kNumberOffset);

    EXPECT_EQ(click(window->Command6), QStringList{"初始化接收器成功！"});
    EXPECT_EQ(host.receiverMemory(Receiver::Internal), hostsim::erasedReceiverMemory());
}

TEST_F(SettingsOnTheHost, TransmitterUnitTypeAndDisplayLandInTheHostAndAreReadBack)
{
    window->Text7->setText("433.925");
    EXPECT_EQ(enterIn(window->Text7), QStringList{"发射机频率写入成功！"});
    // The frequency is stored in units of 100 Hz, high byte first: 433.925 MHz is 4339250, or
    // 423632 in hex, followed by 01.
    EXPECT_EQ(host.hostMemory().mid(host::kTxFrequency, 4), QByteArray::fromHex("42363201"));

    window->Combo3->setCurrentIndex(1);
    EXPECT_EQ(click(window->Command20), QStringList{"信息机类型设为语音机！"});
    EXPECT_EQ(hostByte(host::kMessageUnitType), 0);

    window->displayInterval->setText("7");
    EXPECT_EQ(enterIn(window->displayInterval), QStringList{"显示屏设置成功！"});
    EXPECT_EQ(hostByte(host::kDisplayMode), 1);
    EXPECT_EQ(hostByte(host::kDisplayInterval), 7);

    // Combo3 feeds two commands: row 1 gave unit type 0 above and then display mode 1. Row 0 now
    // gives mode 0 and must not touch the unit type. The empty interval falls back to 10,
    // announced in a box of its own before the success.
    window->Combo3->setCurrentIndex(0);
    window->displayInterval->clear();
    EXPECT_EQ(enterIn(window->Combo3), (QStringList{"闪烁显示方式的默认闪烁时间为10秒", "显示屏设置成功！"}));
    EXPECT_EQ(hostByte(host::kDisplayMode), 0);
    EXPECT_EQ(hostByte(host::kDisplayInterval), 10);
    EXPECT_EQ(hostByte(host::kMessageUnitType), 0) << "the display setting leaves the unit type";

    QTest::mouseClick(window->Command12, Qt::LeftButton);
    form3 *reader = readWindowOf(*window);
    ASSERT_TRUE(reader);
    EXPECT_EQ(click(reader->Command1), QStringList{"读取主机内容成功！"});
    const auto display = [reader](int item) {
        reader->Combo1->setCurrentIndex(item);
        QTest::mouseClick(reader->Command5, Qt::LeftButton);
        return reader->Text1->toPlainText();
    };
    EXPECT_EQ(display(2), "发射机频率为 433.925MHz");
    EXPECT_EQ(display(5), "信息机类型为“语音机”");
}

TEST_F(SettingsOnTheHost, ClearingTheTransmitterAndInitialisingTheHostAskFirst)
{
    window->Text7->setText("100");
    ASSERT_EQ(click(window->Command14), QStringList{"发射机频率写入成功！"});
    ASSERT_EQ(hostByte(host::kTxFrequencySet), 1);

    window->Text7->clear();
    // One refusal is queued and used up by the first click, so the same click repeated below is
    // confirmed and goes through.
    boxes.confirmAnswers = {false};
    EXPECT_EQ(click(window->Command14), QStringList{"不输入发射机频率值，将清除系统中对发射机的设置！\r\n是否继续？"});
    EXPECT_EQ(hostByte(host::kTxFrequencySet), 1) << "cancelled";
    EXPECT_EQ(click(window->Command14),
              (QStringList{"不输入发射机频率值，将清除系统中对发射机的设置！\r\n是否继续？", "发射机设置清除成功！"}));
    EXPECT_EQ(hostByte(host::kTxFrequencySet), memmap::kErased);
    // Clearing leaves the old value in place: 100 MHz is 1000000 units, or 0F4240 in hex.
    EXPECT_EQ(host.hostMemory().mid(host::kTxFrequency, 3), QByteArray::fromHex("0F4240")) << "only the flag";

    const QString question = QStringLiteral("执行此操作将清除主机内存储的所有信息！！\r\n   您确认执行请按确定，否则请取消！");
    const QByteArray before = host.hostMemory();
    // If the host were already erased, the cancelled initialisation could not be told from one
    // that ran.
    ASSERT_NE(before, hostsim::erasedHostMemory());
    boxes.confirmAnswers = {false};
    EXPECT_EQ(click(window->Command7), QStringList{question});
    EXPECT_EQ(host.hostMemory(), before) << "cancelled";
    EXPECT_EQ(click(window->Command7), (QStringList{question, "初始化主机成功！"}));
    EXPECT_EQ(host.hostMemory(), hostsim::erasedHostMemory());
}

} // namespace
} // namespace veluna::test
