// Two images compared in the typed display's words: fixtures made with the
// host model, edited further through the same model as a host would take
// the commands (a deleted binding closes the gap), and the words of the
// outcome as the read window and the terminal show it.
#include "fixtures/fixtureplan.h"
#include "fixtures/memoryfixtures.h"

#include "core/images/comparewording.h"
#include "core/images/imagecompare.h"
#include "core/images/imagefile.h"

#include "hostsim/commands.h"
#include "hostsim/hoststate.h"

#include "support/qtprinters.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>

namespace veluna::test {
namespace {

using compare::Comparison;
using compare::compareImages;
using compare::comparisonText;

// The host model, as the commands of the main window change it.
struct Host {
    // Starts out as a default state; edited() then lays a fixture's memory over the host part.
    hostsim::HostState state;

    // Runs one command through the model at once, without line or timing. A nextCaller of 0 means
    // that no particular caller is asked for, so 0 itself cannot be requested as a code. The
    // surroundings are new for each call, so a caller set for one command does not reach the next.
    void send(std::uint8_t command, std::initializer_list<int> payload, std::uint32_t nextCaller = 0)
    {
        QByteArray bytes;
        for (int value : payload)
            bytes.append(char(value));
        hostsim::Surroundings around;
        if (nextCaller)
            around.keys.setNext(nextCaller);
        const hostsim::HostAnswer answer = hostsim::respond(state, {command, bytes}, around);
        // Without this check a mistyped edit would leave the image as it was, and the comparison
        // would fail later with a puzzling text. An ignored command has no payload at all, a
        // refused one has kRefused; both end the test with the model's own account of it.
        if (!answer.payload || answer.payload == hostsim::kRefused)
            throw std::logic_error("the host model refused: " + answer.action.toStdString());
    }
    // Pager type 0..11 (the main window's list), polarity 0 反 / 1 正, tone 0..3.
    void writePager(int number, int type, int polarity, const char *digits, int tone)
    {
        // Numbers travel as decimal parts: pager 40 as 0 and 40, type 10 as 1 and 0. The digits
        // are read up to index 6, so the string needs seven characters.
        send(1, {number / 100, number % 100, type / 10, type % 10, polarity, digits[0] - '0', digits[1] - '0',
                 digits[2] - '0', digits[3] - '0', digits[4] - '0', digits[5] - '0', digits[6] - '0', tone});
    }
    void bind(std::uint32_t caller, int table, int pager1, int pager2, int pager3)
    {
        // The table goes out as two binary bytes, 3702 as 0E 76, unlike the decimal parts of a
        // pager number. A pager of 255 stands for none.
        send(3, {0, table >> 8, table & 0xFF, pager1, pager2, pager3}, caller);
    }
    // The payload is the table alone, without the leading 0 that a binding has.
    void deleteTable(int table) { send(7, {table >> 8, table & 0xFF}); }
};

using Edit = std::function<void(Host &)>;

// Reads the fixture anew for each call, so edits never add up from one case to the next. What
// comes back is only the host memory; the rest of the model's state is dropped.
QByteArray edited(const QString &fixture, const Edit &edit)
{
    Host host;
    host.state.host = readMemoryFixture(fixture);
    edit(host);
    return host.state.host;
}

// The full host's pager 3: type 2 (数字标准 1200), 反, 音调3, address 4197530.
constexpr int kPager3Type = 2;
// Its binding of record 100: table 3701, caller 74 C9 2C, pagers 90, 161, 22.
constexpr int kMiddleTable = 3701;

// The fixed labels make the heading the same for each case, so the cases need to spell out only
// the lines below it.
QString textOf(const Comparison &comparison)
{
    return comparisonText(comparison, QStringLiteral("A"), QStringLiteral("B"));
}

struct HostCase {
    const char *name;
    Edit edit;
    const char *expected; // the lines after the heading
};

TEST(ImageCompare, HostEditsAreNamedItemByItemInTheDisplaysWords)
{
    // The expected texts quote the fixture's old values, so these two checks stop the test with a
    // clear cause if the fixture plan moves on.
    ASSERT_EQ(plan::fullHostPager(3).type, kPager3Type);
    ASSERT_EQ(plan::tableCaller(100).table, kMiddleTable);
    // Most cases change one value and repeat the rest, so a second line in the text would mean
    // that the comparison saw too much. Tones count from 0 in the command and from 1 in the text:
    // 2 is 音调3 and 0 is 音调1. Type 1 differs from type 2 only in model, type 10 only in rate.
    const HostCase cases[] = {
        {"identical", [](Host &) {}, "没有差异\r\n"},
        {"address", [](Host &h) { h.writePager(3, kPager3Type, 0, "1234567", 2); },
         "[传呼号]\r\n传呼号 3：地址码 4197530 → 1234567\r\n"},
        {"polarity", [](Host &h) { h.writePager(3, kPager3Type, 1, "4197530", 2); },
         "[传呼号]\r\n传呼号 3：极性 反 → 正\r\n"},
        {"model (数字新型 1200)", [](Host &h) { h.writePager(3, 1, 0, "4197530", 2); },
         "[传呼号]\r\n传呼号 3：机型 数字标准 → 数字新型\r\n"},
        {"rate (数字标准 2400)", [](Host &h) { h.writePager(3, 10, 0, "4197530", 2); },
         "[传呼号]\r\n传呼号 3：速率 1200 → 2400\r\n"},
        {"tone", [](Host &h) { h.writePager(3, kPager3Type, 0, "4197530", 0); },
         "[传呼号]\r\n传呼号 3：音调 音调3 → 音调1\r\n"},
        {"a pager deleted and written again elsewhere",
         [](Host &h) {
             // Pager 3 stays deleted and is listed with its old values. Pager 40 is written again,
             // and as only the two images are compared, it shows as changed and not as removed and
             // added. Polarity 1 and tone 3 are what it had before, so they are not named.
             h.send(4, {3});
             h.send(4, {40});
             h.writePager(40, 7, 1, "0000042", 3);
         },
         "[传呼号]\r\n传呼号 3：删除（地址码 4197530，极性 反，机型 数字标准，速率 1200，音调 音调3）\r\n"
         "传呼号 40：地址码 7407407 → 0000042，机型 中文字符 → 英文\r\n"},
        {"a binding deleted from the middle, one added",
         [](Host &h) {
             // The new binding lies behind the others in memory, yet table 12 is listed ahead of
             // 3701, since the text goes by table number.
             h.deleteTable(kMiddleTable);
             h.bind(0x123456, 12, 1, 2, 255);
         },
         "[餐桌号]\r\n餐桌号 12（特征码 12 34 56）：新增（对应传呼号1 1，对应传呼号2 2，对应传呼号3 无）\r\n"
         "餐桌号 3701（特征码 74 C9 2C）：删除（对应传呼号1 90，对应传呼号2 161，对应传呼号3 22）\r\n"},
        {"a caller bound to another table and pager, a table's caller replaced",
         [](Host &h) {
             // Two ways of recognising a binding. Caller 74 C9 2C is still there, so its move to
             // table 3702 is a change, listed under the old table 3701. Table 5 keeps its number
             // and its pagers 3, 74 and 145, so the new caller code is a change to that binding
             // and not one removed and one added.
             h.deleteTable(kMiddleTable);
             h.bind(0x74C92C, 3702, 91, 161, 22);
             h.deleteTable(5);
             h.bind(0x0BCDEF, 5, 3, 74, 145);
         },
         "[餐桌号]\r\n餐桌号 5（特征码 11 02 03）：特征码 11 02 03 → 0B CD EF\r\n"
         "餐桌号 3701（特征码 74 C9 2C）：餐桌号 3701 → 3702，对应传呼号1 90 → 91\r\n"},
        {"transmitter", [](Host &h) { h.send(11, {}); },
         "[发射机频率]\r\n450.0125MHz → 出厂默认频率 430.225MHz\r\n"},
        {"display", [](Host &h) { h.send(12, {0, 10}); },
         "[显示屏]\r\n显示方式 滚动显示方式 → 闪烁显示方式，间隔时间 7秒 → 10秒\r\n"},
        {"prompts", [](Host &h) { h.send(20, {0, 9, 15, 255, 12}); },
         "[提示语种类]\r\n“英语” → “汉语”\r\n[呼叫发起人]\r\n“Table” → 无\r\n[按键对应语]\r\n按键2 “取消” → 没有设置\r\n"},
        {"handheld prompts", [](Host &h) { h.send(21, {3}); },
         "[手持呼叫器提示语]\r\n按餐桌号呼叫的方式 “服务台”找您取（去）**桌 → 无\r\n"},
        {"unit type", [](Host &h) { h.send(19, {0xFF}); }, "[信息机类型]\r\n“语音机” → “数字机”\r\n"},
    };
    const QByteArray full = readMemoryFixture(kFullHost);
    for (const HostCase &c : cases) {
        // Adds the case's name to a failure, as the loop gives the same line for each case.
        SCOPED_TRACE(c.name);
        const Comparison comparison = compareImages(ImageKind::Host, full, edited(kFullHost, c.edit));
        EXPECT_EQ(textOf(comparison), "对比：A → B\r\n" + QString::fromUtf8(c.expected));
        // The string_view compares the characters; two char pointers would compare addresses.
        EXPECT_EQ(comparison.same(), std::string_view(c.name) == "identical");
    }
}

// The host closes the gap of a deleted binding and appends new ones: the
// same bindings in another order are the same.
TEST(ImageCompare, BindingsInAnotherOrderAreTheSame)
{
    // Empties the whole table before binding again. Each binding is appended, so going from 227
    // down to 0 lays the same 228 records in reverse.
    const Edit reversed = [](Host &h) {
        for (int i = 0; i < 228; ++i)
            h.deleteTable(plan::tableCaller(i).table);
        for (int i = 227; i >= 0; --i) {
            const plan::TableCaller c = plan::tableCaller(i);
            h.bind(c.callerCode, c.table, c.pagers[0], c.pagers[1], c.pagers[2]);
        }
    };
    const QByteArray full = readMemoryFixture(kFullHost);
    const QByteArray other = edited(kFullHost, reversed);
    // Guards the point of the test: if both images were equal byte for byte, the comparisons below
    // would prove nothing about order.
    ASSERT_NE(other, full) << "the records lie in another order";
    EXPECT_TRUE(compareImages(ImageKind::Host, full, other).same());
    // Checked from both sides, so that neither image is favoured as the one to search in.
    EXPECT_TRUE(compareImages(ImageKind::Host, other, full).same());
}

TEST(ImageCompare, EmptyAndFullImagesListEveryEntry)
{
    const QByteArray erased = readMemoryFixture(kErasedHost);
    const QByteArray full = readMemoryFixture(kFullHost);
    const Comparison grown = compareImages(ImageKind::Host, erased, full);
    // Nine items are pagers, tables, transmitter, display, prompt language, call initiator, key
    // phrases, handheld prompts and unit type. The assertion protects the indexing below and
    // prints the text if the number is off.
    ASSERT_EQ(grown.items.size(), 9u) << textOf(grown).toStdString();
    EXPECT_EQ(grown.items[0].differences.size(), 40u);
    EXPECT_EQ(grown.items[1].differences.size(), 228u);
    for (const auto &difference : grown.items[1].differences)
        EXPECT_EQ(difference.change, compare::Change::Added);
    const QStringList lines = textOf(grown).split("\r\n");
    EXPECT_EQ(lines[2], "传呼号 1：新增（地址码 8888888，极性 反，机型 中文字符，速率 1200，音调 音调1）");
    EXPECT_EQ(lines[42], "[餐桌号]");
    EXPECT_EQ(lines[43], "餐桌号 5（特征码 11 02 03）：新增（对应传呼号1 3，对应传呼号2 74，对应传呼号3 145）")
        << "in table-number order";
    EXPECT_TRUE(lines.contains("[发射机频率]"));
    EXPECT_TRUE(lines.contains("出厂默认频率 430.225MHz → 450.0125MHz"));
    EXPECT_TRUE(lines.contains("显示方式 没有设置 → 滚动显示方式，间隔时间 没有设置 → 7秒"));

    const Comparison shrunk = compareImages(ImageKind::Host, full, erased);
    // Swapping the images turns additions into removals but must not change how many differences
    // there are.
    EXPECT_EQ(shrunk.count(), grown.count());
    EXPECT_EQ(shrunk.items[1].differences[0].change, compare::Change::Removed);
    // A count cell of 229 is no binding, as the display says.
    EXPECT_TRUE(compareImages(ImageKind::Host, readMemoryFixture(tableImage(229)), readMemoryFixture(tableImage(0))).same());
}

TEST(ImageCompare, ReceiversCompareTheirFrequencyAndNumber)
{
    // The erased receiver comes second, so both values fall back: the frequency to the factory
    // one, the number to none.
    const Comparison changed =
        compareImages(ImageKind::Receiver, readMemoryFixture(receiverImage(1)), readMemoryFixture(kErasedReceiver));
    EXPECT_EQ(textOf(changed), "对比：A → B\r\n[接收机频率]\r\n314.4MHz → 出厂默认频率 315.6MHz\r\n"
                               "[接收机号]\r\n12 → 没有设置\r\n");
    EXPECT_TRUE(compareImages(ImageKind::Receiver, readMemoryFixture(receiverImage(4)), readMemoryFixture(receiverImage(4))).same());
}

TEST(ImageCompare, JsonHoldsTheSameContent)
{
    // Three edits in three items, while the other items must stay out of the result. Command 20
    // always carries five values, so language 1, initiator 8 and the phrases 0 and 12 repeat what
    // the fixture holds, and only the 255 for key 1 clears something.
    const Comparison comparison = compareImages(ImageKind::Host, readMemoryFixture(kFullHost), edited(kFullHost, [](Host &h) {
        h.writePager(3, kPager3Type, 0, "1234567", 2);
        h.deleteTable(kMiddleTable);
        h.send(20, {1, 8, 255, 0, 12});
    }));
    const QJsonObject json = compare::comparisonJson(comparison, "saved.bin", "host");
    // A value that is not there is null and not a word such as 无, both for a removed binding and
    // for a key without a phrase. Removed entries therefore list each field with null after it.
    const QJsonObject expected = QJsonDocument::fromJson(R"({
        "before": "saved.bin", "after": "host", "image": "host", "same": false,
        "items": [
          {"item": "传呼号", "differences": [{"change": "changed", "pager": 3, "fields": [
              {"field": "address", "name": "地址码", "before": "4197530", "after": "1234567"}]}]},
          {"item": "餐桌号", "differences": [{"change": "removed", "table": 3701, "callerCode": "74 C9 2C", "fields": [
              {"field": "pager1", "name": "对应传呼号1", "before": "90", "after": null},
              {"field": "pager2", "name": "对应传呼号2", "before": "161", "after": null},
              {"field": "pager3", "name": "对应传呼号3", "before": "22", "after": null}]}]},
          {"item": "按键对应语", "differences": [{"change": "changed", "fields": [
              {"field": "key1", "name": "按键1", "before": "“Callsfor”", "after": null}]}]}
        ]})").object();
    // Parsed objects are compared, so the order of the keys does not matter, but the order within
    // the arrays does.
    EXPECT_EQ(json, expected) << QJsonDocument(json).toJson().toStdString();

    const QJsonObject same = compare::comparisonJson(compareImages(ImageKind::Receiver, readMemoryFixture(receiverImage(0)),
                                                                   readMemoryFixture(receiverImage(0))),
                                                     "a", "b");
    // Equal images still give an items array, an empty one, so a reader need not check whether the
    // key exists.
    EXPECT_EQ(same, (QJsonObject{{"before", "a"}, {"after", "b"}, {"image", "receiver"}, {"same", true}, {"items", QJsonArray()}}));
}

// Images of another kind, or files that are no image, give the image files'
// own reason, by size, and nothing to compare.
TEST(ImageCompare, AFileOfTheOtherKindIsRefusedByItsSize)
{
    const QString dir = memoryFixtureDir();
    // The kind asked for decides the message: a file of 256 bytes is refused as a host image and
    // named with the size expected, although it would pass as a receiver.
    const imagefile::Opened receiver = imagefile::read(dir + "/receiver-0.bin", ImageKind::Host);
    EXPECT_FALSE(receiver.kind);
    EXPECT_EQ(receiver.reason, "文件大小为 256 字节，主机内容应为 2048 字节");
    const imagefile::Opened host = imagefile::read(dir + "/full-host.bin", ImageKind::Receiver);
    EXPECT_FALSE(host.kind);
    EXPECT_EQ(host.reason, "文件大小为 2048 字节，分机内容应为 256 字节");
    EXPECT_EQ(imagefile::read(dir + "/receiver-0.bin", ImageKind::Receiver).kind, ImageKind::Receiver);

    QTemporaryDir temporary;
    QFile odd(temporary.filePath("odd.bin"));
    ASSERT_TRUE(odd.open(QIODevice::WriteOnly));
    // A size of 100 fits neither kind, so the reason names both expected sizes and not only that
    // of the kind asked for.
    odd.write(QByteArray(100, '\0'));
    // Closing writes out the buffered bytes; read() opens the file again by its name and goes by
    // the size it finds.
    odd.close();
    EXPECT_EQ(imagefile::read(odd.fileName(), ImageKind::Host).reason,
              "文件大小为 100 字节，主机内容应为 2048 字节，分机内容应为 256 字节");
}

} // namespace
} // namespace veluna::test
