// Callers registered in the repeater and urge-dish devices set through the
// main window over a pseudo-terminal, against the simulated host.
#include "toolonthehost.h"
#include "support/qtprinters.h"

#include "windows/widgets/noticewindow.h"
#include "windows/main/form1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

class RepeaterOnTheHost : public ::testing::Test, protected ToolOnTheHost {
protected:
    // Runs the command while the host waits for a key; the one box it showed.
    QString press(QPushButton *button)
    {
        boxes.clear();
        button->click(); // the urge-dish buttons are never shown
        QApplication::processEvents();
        EXPECT_FALSE(window->Form2->isVisible() || window->Form4->isVisible());
        return boxes.shown.size() == 1 ? boxes.shown[0].text : QStringLiteral("%1 boxes").arg(boxes.shown.size());
    }
    // The same, with the key pressed on the device `caller`.
    QString pressKeyOf(hostsim::CallerCode caller, QPushButton *button)
    {
        host.setNextCallerCode(caller);
        return press(button);
    }
    QList<hostsim::CallerCode> served() const { return host.repeaterCallers(); }
};

using Callers = QList<hostsim::CallerCode>;

TEST_F(RepeaterOnTheHost, TwoCallersAreRegisteredAndRemovedOneByOne)
{
    EXPECT_EQ(press(window->Command17), "转发器内容为空！");

    // Each press is by a caller of its own.
    EXPECT_EQ(press(window->Command16), "设置转发器成功！");
    EXPECT_EQ(press(window->Command16), "设置转发器成功！");
    const Callers both = served();
    ASSERT_EQ(both.size(), 2);
    ASSERT_NE(both[0], both[1]);

    EXPECT_EQ(pressKeyOf(both[0], window->Command17), "删除转发器内容成功！");
    EXPECT_EQ(served(), Callers{both[1]});
    EXPECT_EQ(pressKeyOf(both[0], window->Command17), "转发器中无此呼叫器！");
    EXPECT_EQ(served(), Callers{both[1]});

    EXPECT_EQ(pressKeyOf(both[1], window->Command17), "删除转发器内容成功！");
    EXPECT_TRUE(served().isEmpty());
    EXPECT_EQ(press(window->Command17), "转发器内容为空！");

    // The host told these from the table-caller commands by their length alone.
    for (const QByteArray &request : host.requests())
        EXPECT_EQ(request.at(5), 0) << request.toHex().toStdString();
}

TEST_F(RepeaterOnTheHost, TheLastCallerFillsTheRepeaterAndTheNextIsRefused)
{
    Callers held;
    for (int i = 0; i < hostsim::kRepeaterCapacity - 1; ++i)
        held.append(hostsim::CallerCode(0x100000 + i));
    host.setRepeaterCallers(held);

    EXPECT_EQ(pressKeyOf(0xABCDEF, window->Command16), "设置转发器成功！");
    held.append(0xABCDEF);
    EXPECT_EQ(served(), held);
    EXPECT_EQ(pressKeyOf(0x654321, window->Command16), "转发器记忆区已经存满，无法写入！");
    EXPECT_EQ(served(), held);

    EXPECT_EQ(pressKeyOf(0x100000, window->Command17), "删除转发器内容成功！");
    EXPECT_EQ(pressKeyOf(0x654321, window->Command16), "设置转发器成功！") << "room again";
}

TEST_F(RepeaterOnTheHost, AnUrgeDishDeviceIsSetAndDeleted)
{
    window->Text11->setText("1.5"); // device 2
    EXPECT_EQ(pressKeyOf(0x00C0DE, window->Command19), "设置催菜器号码成功！");
    EXPECT_EQ(host.urgeDishDevices(), (QMap<int, QByteArray>{{2, QByteArray::fromHex("C0DE")}}));
    EXPECT_EQ(window->Text11->text(), "1.5");

    window->Text5->setText("2");
    EXPECT_EQ(pressKeyOf(0, window->Command10), "删除催菜器号码成功！");
    EXPECT_TRUE(host.urgeDishDevices().isEmpty());
}

} // namespace
} // namespace veluna::test
