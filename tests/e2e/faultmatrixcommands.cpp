#include "faultmatrixcommands.h"

#include "support/pagerexample.h"

#include "commands/noticewindow.h"
#include "common/memorymap.h"
#include "memread/form3.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace veluna::test {

namespace host = memmap::host;

ToolOnTheHost::ToolOnTheHost()
{
    host.exportAsComPort(1);
    window = std::make_unique<Form1>(link, boxes, images);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        ADD_FAILURE() << "the main window was not exposed";
}

ToolOnTheHost::~ToolOnTheHost()
{
    link.closePort();
    qunsetenv("VELUNA_COM1");
}

form3 &ToolOnTheHost::reader()
{
    if (!window->readWindow())
        QTest::mouseClick(window->Command12, Qt::LeftButton);
    return *window->readWindow();
}

QStringList ToolOnTheHost::press(const MatrixCommand &command)
{
    QAbstractButton *button = command.button(*this);
    boxes.clear();
    button->click();
    QApplication::processEvents();
    QStringList texts;
    for (const ShownBox &box : boxes.shown)
        texts.append(box.text);
    return texts;
}

namespace {

const QByteArray kErasedHost(memmap::kHostSize, char(memmap::kErased));

QByteArray hostWith(int at, const QByteArray &bytes)
{
    QByteArray memory = kErasedHost;
    memory.replace(at, bytes.size(), bytes);
    return memory;
}

// A host of distinct bytes, so that a shifted or cut image shows.
QByteArray patternedHost()
{
    QByteArray memory(memmap::kHostSize, 0);
    for (int i = 0; i < memory.size(); ++i)
        memory[i] = char(i * 7 + i / 256);
    return memory;
}

QByteArray patternedReceiver(int seed)
{
    QByteArray memory(memmap::kReceiverSize, 0);
    for (int i = 0; i < memory.size(); ++i)
        memory[i] = char(i * 3 + seed);
    return memory;
}

QByteArray imageBytes(const MemoryImages::Image &image, int size)
{
    return QByteArray(reinterpret_cast<const char *>(image.data()), size);
}

const QByteArray kPager3Record = QByteArray("b") + QByteArray::fromHex("12345671");
const QByteArray kTable5Record = QByteArray::fromHex("A1B2C3 0005 03FFFF");

// A read of the host (receiver -1) or of receiver 0 or 1.
MatrixCommand readCommand(const char *name, QPushButton *form3::*button, const char *success, int receiver)
{
    const QByteArray memory = receiver < 0 ? patternedHost() : patternedReceiver(receiver);
    return {
        .name = name,
        .prepare =
            [memory, receiver](ToolOnTheHost &tool) {
                tool.memoryImages() = MemoryImages{};
                if (receiver < 0)
                    tool.host.loadHostMemory(memory);
                else
                    tool.host.loadReceiverMemory(Receiver(receiver), memory);
            },
        .button = [button](ToolOnTheHost &tool) { return tool.reader().*button; },
        .success = success,
        .timeout = "通讯失败！请检查连线！",
        .wrongLength = {"接收数据长度错误！"},
        .verify =
            [memory, receiver](ToolOnTheHost &tool, bool, bool succeeded) {
                MemoryImages &images = tool.memoryImages();
                if (receiver < 0) {
                    EXPECT_EQ(images.mainread, succeeded);
                    if (succeeded) {
                        EXPECT_EQ(imageBytes(images.mainram, memmap::kHostSize), memory);
                    }
                } else {
                    EXPECT_EQ(images.subread, succeeded);
                    if (succeeded) {
                        EXPECT_EQ(imageBytes(images.subram, memmap::kReceiverSize), memory);
                    }
                }
                EXPECT_EQ(images.anyread, succeeded);
            },
    };
}

std::vector<MatrixCommand> makeCommands()
{
    std::vector<MatrixCommand> commands = {
        {
            .name = "PagerWrite",
            .prepare =
                [](ToolOnTheHost &tool) {
                    tool.host.loadHostMemory(kErasedHost);
                    fillPager3Example(*tool.window);
                },
            .button = [](ToolOnTheHost &tool) { return tool.window->Command1; },
            .success = "设置传呼号成功！",
            .timeout = "超时没有返回数据!!",
            .wrongLength = {"返回数据长度错误"},
            .verify =
                [](ToolOnTheHost &tool, bool heard, bool) {
                    const QByteArray record = tool.host.hostMemory().mid(host::pagerRecord(3), host::kPagerRecordSize);
                    EXPECT_EQ(record == kPager3Record, heard);
                },
        },
        {
            .name = "PagerDelete",
            .prepare =
                [](ToolOnTheHost &tool) {
                    tool.host.loadHostMemory(hostWith(host::pagerRecord(3), kPager3Record));
                    tool.window->Text4->setText("3");
                },
            .button = [](ToolOnTheHost &tool) { return tool.window->Command4; },
            .success = "删除传呼号成功！",
            .timeout = "删除传呼号失败，请检查与通讯端口的连接情况！",
            .wrongLength = {"返回数据错误"},
            .verify =
                [](ToolOnTheHost &tool, bool heard, bool) {
                    const QByteArray record = tool.host.hostMemory().mid(host::pagerRecord(3), host::kPagerRecordSize);
                    EXPECT_EQ(record != kPager3Record, heard);
                },
        },
        {
            .name = "TableBind",
            .prepare =
                [](ToolOnTheHost &tool) {
                    tool.host.loadHostMemory(kErasedHost);
                    tool.window->Text3[0]->setText("5");
                    tool.window->Text3[2]->setText("3");
                },
            .button = [](ToolOnTheHost &tool) { return tool.window->Command3; },
            .success = "设置餐桌号成功！",
            .timeout = "超时没有返回数据!!",
            .wrongLength = {"返回数据长度错误"},
            .verify =
                [](ToolOnTheHost &tool, bool heard, bool) {
                    EXPECT_EQ(quint8(tool.host.hostMemory()[host::kTableCount]), heard ? 1 : 0xFF);
                    EXPECT_FALSE(tool.window->Form2->isVisible());
                },
        },
        {
            .name = "TableDelete",
            .prepare =
                [](ToolOnTheHost &tool) {
                    QByteArray memory = hostWith(host::tableRecord(0), kTable5Record);
                    memory[host::kTableCount] = 1;
                    tool.host.loadHostMemory(memory);
                    tool.window->Text6->setText("5");
                },
            .button = [](ToolOnTheHost &tool) { return tool.window->Command5; },
            .success = "删除餐桌号码成功！",
            .timeout = "超时没有返回数据!!",
            .wrongLength = {}, // length 1 with another first byte shows nothing
            .verify =
                [](ToolOnTheHost &tool, bool heard, bool) {
                    EXPECT_EQ(quint8(tool.host.hostMemory()[host::kTableCount]), heard ? 0 : 1);
                },
        },
        readCommand("ReadHost", &form3::Command1, "读取主机内容成功！", -1),
        readCommand("ReadInternal", &form3::Command2, "读取内置接收机内容成功！", 0),
        readCommand("ReadExternal", &form3::Command3, "读取外置接收机内容成功！", 1),
    };
    return commands;
}

} // namespace

const std::vector<MatrixCommand> &matrixCommands()
{
    static const std::vector<MatrixCommand> commands = makeCommands();
    return commands;
}

} // namespace veluna::test
