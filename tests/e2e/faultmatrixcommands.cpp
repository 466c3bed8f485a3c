/*
 * Builds the table of tool commands that the fault tests walk through; an entry bundles the box
 * texts with small functions that prepare the simulated host, run the command from the window and
 * check what is left. A test calls `prepare`, then sets the line fault, then calls `press` and
 * `verify`; the fault comes after `prepare` because some entries click buttons there that talk to
 * the host themselves. Starting states are chosen so that the checked bytes differ before and
 * after the command, which lets `verify` tell a request carried out from a lost one. The table is
 * built once and shared, so entries reach the tool through the reference they are given.
 */
#include "faultmatrixcommands.h"

#include "support/pagerexample.h"

#include "windows/widgets/noticewindow.h"
#include "common/memorymap.h"
#include "windows/read/form3.h"

#include <QApplication>
#include <QLineEdit>
#include "windows/widgets/listcombo.h"
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace veluna::test {

namespace host = memmap::host;

// Returns the texts in the order shown, a question before the answer to it, because the tests
// compare the whole list: a missing, extra or swapped box fails as much as a different text.
QStringList press(ToolOnTheHost &tool, const MatrixCommand &command)
{
    // Drops boxes left from before, including those that an entry's `prepare` raised by clicking
    // buttons of its own, as the urge dish entries do.
    tool.messageBoxes().clear();
    command.run(tool);
    // Handles events still queued after the click, so that a box they bring is counted before the
    // list is read.
    QApplication::processEvents();
    QStringList texts;
    for (const ShownBox &box : tool.messageBoxes().shown)
        texts.append(box.text);
    return texts;
}

namespace {

// Full size with the erased value in each byte; the entries copy it before changing anything, and
// `HostInitialise` compares the whole memory with it.
const QByteArray kErasedHost(memmap::kHostSize, char(memmap::kErased));

// Overwrites in place: as many bytes are replaced as are put in, so the size stays `kHostSize` as
// long as `at` plus the length lies inside the memory.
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
    // Stepping by 7 gives 256 different values in 256 bytes, and `i / 256` tells one such page
    // from the next. Byte 0 is 0, while byte 256 is 1792 + 1, which is 1 as a char; without the
    // second term the pages would be equal and a swapped page would go unseen.
    for (int i = 0; i < memory.size(); ++i)
        memory[i] = char(i * 7 + i / 256);
    return memory;
}

// The seed is the receiver number, 0 or 1, so the two receivers differ at each address and an
// image read from the other one does not match.
QByteArray patternedReceiver(int seed)
{
    QByteArray memory(memmap::kReceiverSize, 0);
    for (int i = 0; i < memory.size(); ++i)
        memory[i] = char(i * 3 + seed);
    return memory;
}

// Copies the first `size` bytes for comparison with a `QByteArray`. The size is not checked here,
// so it must not exceed what the image holds.
QByteArray imageBytes(const MemoryImages::Image &image, int size)
{
    return QByteArray(reinterpret_cast<const char *>(image.data()), size);
}

// Presses a button of the main window.
std::function<void(ToolOnTheHost &)> pressing(QPushButton *Form1::*button)
{
    // The button is kept as a pointer to member and looked up when the command runs, since the
    // table outlives the window of a single test. `get()` is needed because smart pointers offer
    // no `->*`.
    return [button](ToolOnTheHost &tool) { (tool.window.get()->*button)->click(); };
}

// Five bytes: the letter b, which is 0x62, then 12 34 56 71. `PagerWrite` expects exactly these
// from the example fields, and `PagerDelete` starts with them in place.
const QByteArray kPager3Record = QByteArray("b") + QByteArray::fromHex("12345671");
// `fromHex` skips the spaces, which only group the eight bytes: caller code A1 B2 C3, table number
// 00 05, then 03 FF FF.
const QByteArray kTable5Record = QByteArray::fromHex("A1B2C3 0005 03FFFF");

// A read of the host (receiver -1) or of receiver 0 or 1.
MatrixCommand readCommand(const char *name, QPushButton *form3::*button, const char *success, int receiver)
{
    // Both functions below capture this by value, so what `verify` expects is what `prepare`
    // loaded, after this call has returned too.
    const QByteArray memory = receiver < 0 ? patternedHost() : patternedReceiver(receiver);
    return {
        .name = name,
        .prepare =
            [memory, receiver](ToolOnTheHost &tool) {
                // Clears the read flags and bytes of an earlier run. Otherwise a read that fails
                // would still find its flag set, and a later success could be matched by old
                // content.
                tool.memoryImages() = MemoryImages{};
                if (receiver < 0)
                    tool.host.loadHostMemory(memory);
                else
                    tool.host.loadReceiverMemory(Receiver(receiver), memory);
            },
        .run = [button](ToolOnTheHost &tool) { (tool.reader().*button)->click(); },
        .success = success,
        .timeout = "通讯失败！请检查连线！",
        .wrongLength = {"接收数据长度错误！"},
        .verify =
            [memory, receiver](ToolOnTheHost &tool, bool, bool succeeded) {
                // Goes by `succeeded`, not by whether the host heard: after a bad checksum the
                // host has answered, but the tool must not count the image as read.
                MemoryImages &images = tool.memoryImages();
                if (receiver < 0) {
                    EXPECT_EQ(images.mainread, succeeded);
                    if (succeeded) {
                        // Bytes are compared on success alone; after a failure the check is that
                        // the flags stayed false.
                        EXPECT_EQ(imageBytes(images.mainram, memmap::kHostSize), memory);
                    }
                } else {
                    EXPECT_EQ(images.subread, succeeded);
                    if (succeeded) {
                        EXPECT_EQ(imageBytes(images.subram, memmap::kReceiverSize), memory);
                    }
                }
                // The common flag follows the single read made since `prepare` cleared the images,
                // so it must agree with the specific one.
                EXPECT_EQ(images.anyread, succeeded);
            },
    };
}

// Receiver memory with `value` at `at`, else as the model erases it.
QByteArray receiverWith(int at, std::uint8_t value)
{
    QByteArray memory(memmap::kReceiverSize, char(memmap::kErased));
    // Set before `value` is stored, so that a caller who passes `kNumber` as `at` gets its own
    // value and not this zero.
    memory[memmap::receiver::kNumber] = 0;
    memory[at] = char(value);
    return memory;
}

std::uint8_t hostByte(ToolOnTheHost &tool, int at)
{
    // The cast matters: where char is signed, an erased byte would read as -1 and never equal the
    // 0xFF in the checks.
    return std::uint8_t(tool.host.hostMemory()[at]);
}

std::uint8_t internalByte(ToolOnTheHost &tool, int at)
{
    // Unsigned for the same reason as in `hostByte`.
    return std::uint8_t(tool.host.receiverMemory(Receiver::Internal)[at]);
}

// An erased host whose message unit type is 0, the value that `MessageUnitType` leaves after
// choosing the voice unit. The three prompt entries start from it, as their commands are meant for
// a voice unit.
QByteArray voiceHost()
{
    QByteArray memory = kErasedHost;
    memory[host::kMessageUnitType] = 0;
    return memory;
}

// Given to the host as the next caller for `RepeaterWrite` and as the stored one for
// `RepeaterDelete`.
constexpr hostsim::CallerCode kRepeaterCaller = 0x445566;

// The checks here follow `heard` and leave the third argument unnamed: with a bad checksum or a
// wrong length the tool reports failure although the host has already written the change. Only a
// silent line leaves the memory as prepared.
std::vector<MatrixCommand> settingCommands()
{
    using memmap::receiver::kFrequencyCode;
    using memmap::receiver::kNumber;
    return {
        {
            .name = "ReceiverFrequency",
            .prepare =
                [](ToolOnTheHost &tool) {
                    // Starts at 7 because list index 0 is expected to write code 0; a start of 0
                    // would pass even if nothing arrived.
                    tool.host.loadReceiverMemory(Receiver::Internal, receiverWith(kFrequencyCode, 7));
                    tool.window->Combo2->setCurrentIndex(0);
                },
            .run = pressing(&Form1::Command13),
            .success = "接收器频率写入成功！",
            .timeout = "超时没有返回数据!!",
            .wrongLength = {"返回数据长度错误"},
            .verify = [](ToolOnTheHost &tool, bool heard, bool) { EXPECT_EQ(internalByte(tool, kFrequencyCode), heard ? 0 : 7); },
        },
        {
            .name = "ReceiverNumber",
            .prepare =
                [](ToolOnTheHost &tool) {
                    tool.host.loadReceiverMemory(Receiver::Internal, receiverWith(kNumber, 0));
                    // The typed 5 is expected as byte 7 in the receiver, so the check compares
                    // with the stored form and not with the field's text.
                    tool.window->Text2->setText("5");
                },
            .run = pressing(&Form1::Command2),
            .success = "设置接收器号码成功！",
            .timeout = "超时没有返回数据!!",
            .wrongLength = {"返回数据长度错误"},
            .verify = [](ToolOnTheHost &tool, bool heard, bool) { EXPECT_EQ(internalByte(tool, kNumber), heard ? 7 : 0); },
        },
        {
            .name = "ReceiverInitialise",
            .prepare =
                [](ToolOnTheHost &tool) {
                    // Any value but 0xFF serves as the start, since initialising is expected to
                    // leave this byte erased.
                    tool.host.loadReceiverMemory(Receiver::Internal, receiverWith(kFrequencyCode, 3));
                },
            .run = pressing(&Form1::Command6),
            .success = "初始化接收器成功！",
            .timeout = "超时没有返回数据!!",
            .wrongLength = {"返回数据长度错误"},
            .verify = [](ToolOnTheHost &tool, bool heard, bool) { EXPECT_EQ(internalByte(tool, kFrequencyCode), heard ? 0xFF : 3); },
        },
        {
            .name = "HostInitialise",
            .prepare = [](ToolOnTheHost &tool) { tool.host.loadHostMemory(hostWith(host::pagerRecord(3), kPager3Record)); },
            .run = pressing(&Form1::Command7),
            .asks = "执行此操作将清除主机内存储的所有信息！！\r\n   您确认执行请按确定，否则请取消！",
            .success = "初始化主机成功！",
            .timeout = "超时没有返回数据！",
            .wrongLength = {"返回数据长度错误！"},
            .verify = [](ToolOnTheHost &tool, bool heard, bool) { EXPECT_EQ(tool.host.hostMemory() == kErasedHost, heard); },
        },
        {
            .name = "TransmitterWrite",
            .prepare =
                [](ToolOnTheHost &tool) {
                    tool.host.loadHostMemory(kErasedHost);
                    // Stored as a number in steps of 0.0001, high byte first: 433.925 * 10000 =
                    // 4339250 = 0x423632. The fourth byte, 01, marks the frequency as set, giving
                    // 42 36 32 01.
                    tool.window->Text7->setText("433.925");
                },
            .run = pressing(&Form1::Command14),
            .success = "发射机频率写入成功！",
            .timeout = "超时没有返回数据!!",
            .wrongLength = {"返回数据长度错误"},
            .verify =
                [](ToolOnTheHost &tool, bool heard, bool) {
                    EXPECT_EQ(tool.host.hostMemory().mid(host::kTxFrequency, 4) == QByteArray::fromHex("42363201"), heard);
                },
        },
        {
            .name = "TransmitterClear",
            .prepare =
                [](ToolOnTheHost &tool) {
                    // The same four bytes that `TransmitterWrite` leaves, so the mark starts at 1
                    // and must turn to 0xFF when the clearing is carried out.
                    tool.host.loadHostMemory(hostWith(host::kTxFrequency, QByteArray::fromHex("42363201")));
                    // The empty field is what turns the same button from writing into clearing,
                    // and brings the question in `asks`.
                    tool.window->Text7->clear();
                },
            .run = pressing(&Form1::Command14),
            .asks = "不输入发射机频率值，将清除系统中对发射机的设置！\r\n是否继续？",
            .success = "发射机设置清除成功！",
            .timeout = "超时没有返回数据!!",
            .wrongLength = {"返回数据长度错误"},
            .verify = [](ToolOnTheHost &tool, bool heard, bool) { EXPECT_EQ(hostByte(tool, host::kTxFrequencySet), heard ? 0xFF : 1); },
        },
        {
            .name = "MessageUnitType",
            .prepare =
                [](ToolOnTheHost &tool) {
                    tool.host.loadHostMemory(kErasedHost);
                    // Index 1 is the voice unit, stored as 0. The erased 0xFF before it shows
                    // whether the write took place.
                    tool.window->Combo3->setCurrentIndex(1);
                },
            .run = pressing(&Form1::Command20),
            .success = "信息机类型设为语音机！",
            .timeout = "超时没有返回数据!!",
            .wrongLength = {"返回数据长度错误"},
            .verify = [](ToolOnTheHost &tool, bool heard, bool) { EXPECT_EQ(hostByte(tool, host::kMessageUnitType), heard ? 0 : 0xFF); },
        },
        {
            .name = "Display",
            .prepare =
                [](ToolOnTheHost &tool) {
                    tool.host.loadHostMemory(kErasedHost);
                    // The display command shares this list with `MessageUnitType`, but here index
                    // 1 is stored as mode 01, followed by the interval 07.
                    tool.window->Combo3->setCurrentIndex(1);
                    tool.window->displayInterval->setText("7");
                },
            .run =
                [](ToolOnTheHost &tool) {
                    // The key goes to the list because Enter there starts the display command,
                    // while `Command20` would set the unit type instead.
                    tool.window->Combo3->setFocus();
                    QTest::keyClick(tool.window->Combo3, Qt::Key_Return);
                },
            .success = "显示屏设置成功！",
            .timeout = "超时没有返回数据!!",
            .wrongLength = {"返回数据长度错误"},
            .verify =
                [](ToolOnTheHost &tool, bool heard, bool) {
                    EXPECT_EQ(tool.host.hostMemory().mid(host::kDisplayMode, 2) == QByteArray::fromHex("0107"), heard);
                },
        },
        {
            .name = "VoicePrompts",
            .prepare = [](ToolOnTheHost &tool) { tool.host.loadHostMemory(voiceHost()); },
            .run = [](ToolOnTheHost &tool) { tool.voicePrompts().Command1->click(); },
            .success = "语音信息机中关于呼叫器的设置成功！",
            .timeout = "超时没有返回数据!!",
            .wrongLength = {"当前信息机类型为数字机，设置失败！"},
            .verify =
                [](ToolOnTheHost &tool, bool heard, bool) {
                    // No window field is set in `prepare`, so 00 01 03 04 07 is what the window
                    // sends with its own starting choices; changing those changes this check.
                    EXPECT_EQ(tool.host.hostMemory().mid(host::kPromptLanguage, 5) == QByteArray::fromHex("0001030407"), heard);
                },
        },
        {
            .name = "HandheldByTable",
            .prepare = [](ToolOnTheHost &tool) { tool.host.loadHostMemory(voiceHost()); },
            .run = [](ToolOnTheHost &tool) { tool.handheldPrompts().Command1->click(); },
            .success = "设置成功！",
            .timeout = "超时没有返回数据!!",
            .wrongLength = {"当前信息机类型为数字机，设置失败！"},
            .verify = [](ToolOnTheHost &tool, bool heard, bool) { EXPECT_EQ(hostByte(tool, host::kHandheldByTable) != 0xFF, heard); },
        },
        {
            .name = "HandheldByPager",
            .prepare = [](ToolOnTheHost &tool) { tool.host.loadHostMemory(voiceHost()); },
            .run = [](ToolOnTheHost &tool) { tool.handheldPrompts().Command2->click(); },
            .success = "设置成功！",
            .timeout = "超时没有返回数据!!",
            .wrongLength = {"当前信息机类型为数字机，设置失败！"},
            .verify = [](ToolOnTheHost &tool, bool heard, bool) { EXPECT_EQ(hostByte(tool, host::kHandheldByPager) != 0xFF, heard); },
        },
    };
}

// These entries check lists of devices kept by the simulated host instead of bytes in its memory.
// For `RepeaterDelete`, an extra zero byte makes the reply look just like the one for an empty
// repeater, hence its text for a wrong length.
std::vector<MatrixCommand> deviceCommands()
{
    return {
        {
            .name = "RepeaterWrite",
            .prepare =
                [](ToolOnTheHost &tool) {
                    // Emptied each time, so that the count is exactly 1 after a heard request,
                    // also when the command runs a second time.
                    tool.host.setRepeaterCallers({});
                    tool.host.setNextCallerCode(kRepeaterCaller);
                },
            .run = pressing(&Form1::Command16),
            .success = "设置转发器成功！",
            .timeout = "超时没有返回数据！",
            .wrongLength = {"返回数据长度错误！"},
            .verify =
                [](ToolOnTheHost &tool, bool heard, bool) {
                    EXPECT_EQ(tool.host.repeaterCallers().size(), heard ? 1 : 0);
                    // `Form2` must be hidden again however the command ended, or it would stay
                    // over the window after a timeout.
                    EXPECT_FALSE(tool.window->Form2->isVisible());
                },
        },
        {
            .name = "RepeaterDelete",
            .prepare = [](ToolOnTheHost &tool) { tool.host.setRepeaterCallers({kRepeaterCaller}); },
            .run = pressing(&Form1::Command17),
            .success = "删除转发器内容成功！",
            .timeout = "超时没有返回数据!!",
            .wrongLength = {"转发器内容为空！"}, // one zero byte more
            .verify = [](ToolOnTheHost &tool, bool heard, bool) { EXPECT_EQ(tool.host.repeaterCallers().isEmpty(), heard); },
        },
        {
            .name = "UrgeDishSet",
            .prepare =
                [](ToolOnTheHost &tool) {
                    tool.window->Text5->setText("3");
                    // Deletes device 3 over the line first, so that finding it afterwards proves
                    // the new request. This exchange precedes the fault and its boxes are cleared
                    // by `press`.
                    tool.window->Command10->click(); // none set
                    tool.window->Text11->setText("3");
                },
            .run = pressing(&Form1::Command19),
            .success = "设置催菜器号码成功！",
            .timeout = "超时没有返回数据!!",
            .wrongLength = {"返回数据长度错误"},
            .verify =
                [](ToolOnTheHost &tool, bool heard, bool) {
                    EXPECT_EQ(tool.host.urgeDishDevices().contains(3), heard);
                    EXPECT_FALSE(tool.window->Form4->isVisible());
                },
        },
        {
            .name = "UrgeDishDelete",
            .prepare =
                [](ToolOnTheHost &tool) {
                    tool.window->Text11->setText("3");
                    // Puts device 3 in place through the tool's own command, so this entry also
                    // relies on `Command19` working on a sound line.
                    tool.window->Command19->click(); // device 3 set
                    tool.window->Text5->setText("3");
                },
            .run = pressing(&Form1::Command10),
            .success = "删除催菜器号码成功！",
            .timeout = "超时没有返回数据!!",
            .wrongLength = {"返回数据长度错误"},
            .verify = [](ToolOnTheHost &tool, bool heard, bool) { EXPECT_EQ(!tool.host.urgeDishDevices().contains(3), heard); },
        },
    };
}

// Names must be unique and made of letters, digits or underscores, because they become part of the
// test names and `matrixCommand` returns the first match.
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
            .run = pressing(&Form1::Command1),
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
            .run = pressing(&Form1::Command4),
            .success = "删除传呼号成功！",
            .timeout = "删除传呼号失败，请检查与通讯端口的连接情况！",
            .wrongLength = {"返回数据错误"},
            .verify =
                [](ToolOnTheHost &tool, bool heard, bool) {
                    const QByteArray record = tool.host.hostMemory().mid(host::pagerRecord(3), host::kPagerRecordSize);
                    // Checks that the record changed, not what it was changed to.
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
            .run = pressing(&Form1::Command3),
            .success = "设置餐桌号成功！",
            .timeout = "超时没有返回数据!!",
            .wrongLength = {"返回数据长度错误"},
            .verify =
                [](ToolOnTheHost &tool, bool heard, bool) {
                    // An erased count of 0xFF means no tables, so the first binding makes it 1 and
                    // not 0xFF + 1.
                    EXPECT_EQ(quint8(tool.host.hostMemory()[host::kTableCount]), heard ? 1 : 0xFF);
                    EXPECT_FALSE(tool.window->Form2->isVisible());
                },
        },
        {
            .name = "TableDelete",
            .prepare =
                [](ToolOnTheHost &tool) {
                    QByteArray memory = hostWith(host::tableRecord(0), kTable5Record);
                    // Needed besides the record: `hostWith` leaves the count at 0xFF, and the
                    // check expects it to go from 1 to 0.
                    memory[host::kTableCount] = 1;
                    tool.host.loadHostMemory(memory);
                    tool.window->Text6->setText("5");
                },
            .run = pressing(&Form1::Command5),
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
    // The elements of the braced list are const, so the entries are copied into the table, not
    // moved.
    for (auto &group : {settingCommands(), deviceCommands()})
        commands.insert(commands.end(), group.begin(), group.end());
    return commands;
}

} // namespace

const std::vector<MatrixCommand> &matrixCommands()
{
    // Built on the first call and not changed afterwards, so references handed out by
    // `matrixCommand` stay valid until the program ends.
    static const std::vector<MatrixCommand> commands = makeCommands();
    return commands;
}

const MatrixCommand &matrixCommand(const char *name)
{
    // Compares the characters; `==` on the two `const char *` would compare addresses.
    for (const MatrixCommand &candidate : matrixCommands())
        if (QLatin1String(candidate.name) == QLatin1String(name))
            return candidate;
    throw std::invalid_argument(std::string("no matrix command ") + name);
}

} // namespace veluna::test
