// The typed display against memory images made with the host model, and
// the single records and cells the decoders must get right.
#include "fixtures/fixtureplan.h"
#include "fixtures/memoryfixtures.h"

#include "core/images/memoryimages.h"
#include "core/images/typeddisplay.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>
#include <array>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace veluna::test {
namespace {

using display::Heading;
using display::typedDisplay;

// The values go to typedDisplay as plain ints, so their order must stay that of
// display::itemNames(): Pagers is 0, Handheld is 9. HeadingsBelongToTheTwoTables also loops from
// TxFrequency to Handheld and so relies on the two tables coming first.
enum Item { Pagers, Tables, TxFrequency, ReceiverNumber, RxFrequency, UnitType, Language, Initiator, Keys, Handheld };

// Splitting a text that ends in a line end leaves one empty string at the back, which the line
// counts below allow for.
const QString CRLF = QStringLiteral("\r\n");

// Overwrites the image from its start; whatever lies past the last byte given stays as it was.
// std::copy checks no bounds, so bytes must not be longer than the image.
void put(MemoryImages::Image &image, const QByteArray &bytes)
{
    std::copy(bytes.begin(), bytes.end(), image.begin());
}

// Every read done, the host image and the receiver image as given.
MemoryImages imagesOf(const QByteArray &host, const QByteArray &receiver = readMemoryFixture(kErasedReceiver))
{
    // The state stands for a receiver read that came last: the transfer buffer equals the receiver
    // image and lastsub is set. Tests of the guards start from here and take back single flags.
    MemoryImages images;
    put(images.mainram, host);
    put(images.subram, receiver);
    images.rambuf = images.subram;
    images.mainread = images.subread = images.lastsub = images.anyread = true;
    return images;
}

// For items that are expected to give text and no message box. An outcome with a box fails here,
// so the tests of boxes call typedDisplay themselves.
QString shown(int item, const MemoryImages &images)
{
    const display::TypedText outcome = typedDisplay(item, images);
    // The box is dereferenced only when the check below fails, which is when there is one; on
    // success the streamed message is not evaluated.
    EXPECT_TRUE(outcome.shown);
    EXPECT_FALSE(outcome.box) << outcome.box->text.toStdString();
    return outcome.text;
}

// Models and rates of the pager types, in the order of the type numbers.
const std::array<std::pair<const char *, const char *>, 12> kTypeTexts = {{
    {"中文字符", "1200"}, {"数字新型", "1200"}, {"数字标准", "1200"}, {"中文字符", "512"},
    {"数字新型", "512"},  {"数字标准", "512"},  {"英文", "1200"},     {"英文", "512"},
    {"中文字符", "2400"}, {"数字新型", "2400"}, {"数字标准", "2400"}, {"英文", "2400"},
}};
// Indexed by tone 0 to 3, so tone 0 reads 音调1. A higher tone has no text, which EdgeCases covers.
const char *const kTonesText[] = {"音调1", "音调2", "音调3", "音调4"};

TEST(TypedDisplay, PagersShowEveryTypePolarityAndToneWritten)
{
    // Collects type, polarity and tone of each planned pager. There are 12 * 2 * 4 = 96
    // combinations and 40 pagers to an image, so it takes at least three images to hold them.
    std::set<std::tuple<int, int, int>> seen;
    for (int image = 0; image < plan::kPagerImages; ++image) {
        const QStringList lines = shown(Pagers, imagesOf(readMemoryFixture(pagerImage(image)))).split(CRLF);
        // An ASSERT, because the loop below indexes the lines up to 39 and must not run on a
        // shorter text.
        ASSERT_EQ(lines.size(), 41) << "40 lines and the empty rest after the last line end";
        EXPECT_EQ(lines.last(), "");
        for (int number = 1; number <= 40; ++number) {
            const plan::Pager p = plan::pager(image, number);
            seen.insert({p.type, p.polarity, p.tone});
            const auto &d = p.digits;
            // The markers are filled from the lowest number up, so the order of the calls matters:
            // the pager number, seven address digits in %2 to %8, polarity in %9, model and rate
            // together in %10 and %11, tone in %12. The width 3 right-aligns the number, as in "
            // 9" and " 10".
            const QString expected = QStringLiteral("%1     %2 %3 %4 %5 %6 %7 %8     %9     %10    %11    %12")
                                         .arg(number, 3)
                                         .arg(d[0]).arg(d[1]).arg(d[2]).arg(d[3]).arg(d[4]).arg(d[5]).arg(d[6])
                                         .arg(p.polarity ? "正" : "反")
                                         .arg(kTypeTexts[p.type].first, kTypeTexts[p.type].second)
                                         .arg(kTonesText[p.tone]);
            EXPECT_EQ(lines[number - 1], expected) << "image " << image << " pager " << number;
        }
    }
    // Guards the test itself: if the plan lost a combination, the comparisons above would still
    // pass without having tried it.
    EXPECT_EQ(seen.size(), 12u * 2 * 4) << "the fixtures hold every combination";
}

// Builds the expected line from the plan. Table 5 with code 0x110203 and pagers 3, 74 and 145
// gives " 5" filled up to ten characters, then "11  02  03" and the pagers, as in the fixed text
// checked for record 1 below.
QString tableLine(const plan::TableCaller &caller)
{
    // Values from 200 up read 无 and lack the leading space a number has, so the column shifts by
    // one character between the two.
    const auto pager = [](int value) { return value >= 200 ? QStringLiteral("无") : QStringLiteral(" %1").arg(value); };
    // leftJustified only fills up and does not cut a longer text. toUpper applies to the hex part
    // alone, since the member call binds before the plus; each byte keeps two digits, so 0x0A
    // shows as 0A.
    return QStringLiteral(" %1").arg(caller.table).leftJustified(10)
           + QStringLiteral("%1  %2  %3        ")
                 .arg(caller.callerCode >> 16, 2, 16, QLatin1Char('0'))
                 .arg(caller.callerCode >> 8 & 0xFF, 2, 16, QLatin1Char('0'))
                 .arg(caller.callerCode & 0xFF, 2, 16, QLatin1Char('0'))
                 .toUpper()
           + pager(caller.pagers[0]) + QString(12, ' ') + pager(caller.pagers[1]) + QString(12, ' ')
           + pager(caller.pagers[2]);
}

// Takes both ends of the accepted range of record counts, 1 and 228; the counts just outside it, 0
// and 229, are in the next test.
TEST(TypedDisplay, TableCallersOfOneAndOfAFullTable)
{
    EXPECT_EQ(shown(Tables, imagesOf(readMemoryFixture(tableImage(1)))),
              "共有 1个餐桌号：\r\n 65535    0A  FF  00        无             71             142\r\n");

    const QStringList lines = shown(Tables, imagesOf(readMemoryFixture(tableImage(228)))).split(CRLF);
    // The count line, 228 records and the empty rest after the last line end make 230.
    ASSERT_EQ(lines.size(), 1 + 228 + 1);
    EXPECT_EQ(lines[0], "共有 228个餐桌号：");
    for (int record = 0; record < 228; ++record)
        EXPECT_EQ(lines[1 + record], tableLine(plan::tableCaller(record))) << "record " << record;
    // Record 1 once more as fixed text, so that a mistake shared by tableLine and the display
    // would still show.
    EXPECT_EQ(lines[2], " 5        11  02  03         3             74             145");
}

TEST(TypedDisplay, NoTableCallersIsABoxUnderTheHeading)
{
    // 229 is one more than a full table and gives the same box as no record at all. The outcome
    // still counts as shown and keeps its heading, unlike the refusals in GuardsAndTypedChoice.
    for (int records : {0, 229}) {
        const display::TypedText outcome = typedDisplay(Tables, imagesOf(readMemoryFixture(tableImage(records))));
        EXPECT_TRUE(outcome.shown);
        EXPECT_EQ(outcome.heading, Heading::TableCallers);
        EXPECT_EQ(outcome.text, "");
        EXPECT_EQ(outcome.box, (BoxText{BoxText::Kind::Error, "注意", "没有餐桌号！"})) << records << " records";
    }
}

TEST(TypedDisplay, VoicePromptsAndTransmitterAsWritten)
{
    // Indexed by key code 0 to 15. With the code for not set that makes the 17 values counted at
    // the end.
    const char *const phrases[] = {"“取消”", "“服务”", "“需要服务”", "“点菜”",   "“加水”",   "“酒水”",
                                   "“茶水”", "“买单”", "“饮料”",     "“呼叫”",   "“紧急”",   "“找您”",
                                   "“Service”", "“Drink”", "“Bill”", "“Callsfor”"};
    // Code 9 is valid but has an empty word, so its line ends after the colon. That differs from
    // not set, which has a sentence of its own.
    const char *const initiators[] = {"“号”", "“桌”", "“餐桌”", "“厅”", "“餐厅”", "“房”", "“包房”", "“床”", "“Table”", ""};
    // The first three carry their own line end, so a blank line follows when one stands in the
    // first half of the handheld text. Code 3 is valid and empty.
    const char *const places[] = {"“厨房”找您取（去）**桌\r\n", "“总台”找您取（去）**桌\r\n",
                                  "“服务台”找您取（去）**桌\r\n", ""};
    const char *const languages[] = {"当前语音机的提示语种为“汉语”", "当前语音机的提示语种为“英语”"};
    // The plan counts the frequency in units of 100 Hz: 4302250 / 10000 = 430.225 MHz. Trailing
    // zeros are dropped, so 1000000 reads 100, and the space in front belongs to the number.
    const std::pair<int, const char *> transmitters[] = {{4302250, " 430.225"}, {1000000, " 100"}, {5000000, " 500"},
                                                         {4500125, " 450.0125"}, {3150000, " 315"}, {2000125, " 200.0125"}};
    std::set<int> keyCodes, initiatorCodes, placeCodes;
    for (int image = 0; image < plan::kVoiceImages; ++image) {
        SCOPED_TRACE(image);
        const plan::Voice v = plan::voice(image);
        const MemoryImages images = imagesOf(readMemoryFixture(voiceImage(image)));
        EXPECT_EQ(shown(UnitType, images), "信息机类型为“语音机”");
        EXPECT_EQ(shown(Language, images), languages[v.language]);
        EXPECT_EQ(shown(Initiator, images), v.initiator == plan::kNotSet
                                                ? QStringLiteral("当前呼叫发起人的类型没有设置")
                                                : QStringLiteral("呼叫发起人的设置为：") + initiators[v.initiator]);
        // Each of the three key lines ends in CRLF, the last one too, whereas the handheld text
        // has a line end only between its two halves.
        QString keys;
        for (int key = 0; key < 3; ++key) {
            keys += v.keys[key] == plan::kNotSet ? QStringLiteral("按键%1的语音提示内容没有设置").arg(key + 1)
                                                 : QStringLiteral("按键%1的语音提示内容为：%2").arg(key + 1).arg(phrases[v.keys[key]]);
            keys += CRLF;
            // The code for not set goes in as well; the count of 17 below includes it.
            keyCodes.insert(v.keys[key]);
        }
        EXPECT_EQ(shown(Keys, images), keys);
        // Both places are used straight as indexes, so the voice plans must hold 0 to 3 there.
        // Places that are not set come up in ErasedHostShowsNothingSet and EdgeCases.
        EXPECT_EQ(shown(Handheld, images), QStringLiteral("按餐桌号呼叫的方式为：%1\r\n按传呼号呼叫的方式为：%2")
                                               .arg(places[v.byTable], places[v.byPager]));
        // Stays as it is when the planned units match no entry of the list, which is how an image
        // without a set frequency expects the factory default.
        QString transmitter = QStringLiteral("发射机频率为出厂默认频率 430.225MHz");
        for (const auto &[units, text] : transmitters)
            if (units == v.txUnits)
                transmitter = QStringLiteral("发射机频率为%1MHz").arg(text);
        // Compared after the whole list was searched, so a plan with a new frequency needs an
        // entry in transmitters or it is taken for the default.
        EXPECT_EQ(shown(TxFrequency, images), transmitter);
        initiatorCodes.insert(v.initiator);
        placeCodes.insert(v.byTable);
        placeCodes.insert(v.byPager);
    }
    EXPECT_EQ(keyCodes.size(), 17u) << "every key phrase and not set";
    EXPECT_EQ(initiatorCodes.size(), 11u) << "every initiator and not set";
    EXPECT_EQ(placeCodes.size(), 4u);
}

TEST(TypedDisplay, ReceiverFrequencyAndNumberOfEveryCode)
{
    // Steps of 0.2 MHz from 314.2, indexed by code: code 4 is 314.2 + 0.8 = 315, written without
    // decimals.
    const char *const frequencies[] = {" 314.2", " 314.4", " 314.6", " 314.8", " 315", " 315.2", " 315.4", " 315.6"};
    const QByteArray host = readMemoryFixture(kErasedHost);
    for (int image = 0; image < plan::kReceiverImages; ++image) {
        // The host stays erased throughout, so the texts can come from nothing but the receiver
        // image.
        const MemoryImages images = imagesOf(host, readMemoryFixture(receiverImage(image)));
        EXPECT_EQ(shown(RxFrequency, images), QStringLiteral("接收机的频率为%1MHz").arg(frequencies[image]));
        EXPECT_EQ(shown(ReceiverNumber, images), QStringLiteral("此接收机的号码为： %1号").arg(plan::receiverNumber(image)));
    }
    // The two items fall back differently: the frequency names a default, while the number reports
    // that none is set.
    const MemoryImages erased = imagesOf(host, readMemoryFixture(kErasedReceiver));
    EXPECT_EQ(shown(RxFrequency, erased), "接收机的频率为出厂默认频率 315.6MHz");
    EXPECT_EQ(shown(ReceiverNumber, erased), "没设置接收机号码！");
}

TEST(TypedDisplay, ErasedHostShowsNothingSet)
{
    const MemoryImages images = imagesOf(readMemoryFixture(kErasedHost));
    // Tables is missing here because it answers with a box, which shown would reject; it is
    // checked by itself after the loop.
    const std::pair<Item, const char *> cases[] = {
        {Pagers, "不存在传呼号！"},
        {TxFrequency, "发射机频率为出厂默认频率 430.225MHz"},
        {UnitType, "信息机类型为“数字机”"},
        {Language, "当前没有设置过语音机的提示语种！"},
        {Initiator, "当前呼叫发起人的类型没有设置"},
        {Keys, "按键1的语音提示内容没有设置\r\n按键2的语音提示内容没有设置\r\n按键3的语音提示内容没有设置\r\n"},
        {Handheld, "按餐桌号呼叫的方式为：此内容没有设置\r\n按传呼号呼叫的方式为：此内容没有设置"},
    };
    for (const auto &[item, expected] : cases)
        EXPECT_EQ(shown(item, images), expected) << "item " << item;
    EXPECT_EQ(typedDisplay(Tables, images).box->text, "没有餐桌号！");
}

// --- single records and cells ------------------------------------------------

struct Cells {
    // Offset from the start of the image. In the cases below, pager n starts at (n - 1) * 5, so 40
    // pagers fill 0 to 199, and the first table record stands at 200. Single host cells follow:
    // language at 2024, initiator 2025, keys from 2026, handheld from 2029, transmitter from 2042,
    // unit type 2046 and the table count at 2047.
    int position;
    QByteArray bytes;
};

// A case changes only the cells it names, over an erased host and an erased receiver, so the
// expected text depends on those cells and on what erased ones read as.
struct EdgeCase {
    const char *name;
    Item item;
    std::vector<Cells> host;
    std::vector<Cells> receiver;
    const char *expected;
};

// Takes ints because a braced list of char would reject values such as 0xE4 as narrowing where
// char is signed. Only the low eight bits are kept.
QByteArray b(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// The transmitter's three bytes stand high byte first: 0x41A5AA is 4302250, or 430.225 MHz, and
// counts only with 1 in the fourth cell. The receiver number is its cell less 2, so 3 is receiver
// 1 and 2 means none. In a table record the caller code comes first, then the table number in two
// bytes, high byte first, then three pagers.
TEST(TypedDisplay, EdgeCases)
{
    // In a pager record a first byte above 96 means normal polarity and holds the code plus 32:
    // 0x62 is 98, hence code 66, while 96 stays a code with reverse polarity. Seven hex digits
    // follow, and the last half byte is the tone: 12 34 56 71 gives address 1 2 3 4 5 6 7 and tone
    // 1, shown as 音调2. A code without a model leaves model and rate blank, yet the pager is still
    // listed.
    const EdgeCase cases[] = {
        {"pager 3, normal polarity, code 66", Pagers, {{10, b({0x62, 0x12, 0x34, 0x56, 0x71})}}, {},
         "  3     1 2 3 4 5 6 7     正     数字新型    512    音调2\r\n"},
        {"pagers 9 and 10 right-aligned", Pagers, {{40, b({'M', 0, 0, 0, 0})}, {45, b({'M', 0, 0, 0, 0})}}, {},
         "  9     0 0 0 0 0 0 0     反     数字标准    512    音调1\r\n"
         " 10     0 0 0 0 0 0 0     反     数字标准    512    音调1\r\n"},
        {"97 is normal polarity with code 65: no model and rate", Pagers, {{0, b({97, 0, 0, 0, 0x01})}}, {},
         "  1     0 0 0 0 0 0 0     正      音调2\r\n"},
        {"96 is reverse polarity with code 96", Pagers, {{0, b({96, 0, 0, 0, 0x03})}}, {},
         "  1     0 0 0 0 0 0 0     反      音调4\r\n"},
        {"address digits A B C 0, tone 4 has no text", Pagers, {{0, b({'U', 0xAB, 0xC0, 0xF9, 0xE4})}}, {},
         "  1     A B C 0 F 9 E     反     数字标准    1200   \r\n"},
        {"records of 0 and 255 are empty", Pagers, {{0, b({0, 1, 2, 3, 4})}, {5, b({255, 1, 2, 3, 4})}}, {},
         "不存在传呼号！"},
        {"feature code, pagers 199, 200 and 0", Tables, {{200, b({0x0A, 0xFF, 0x00, 0x00, 0x05, 199, 200, 0})}, {2047, b({1})}}, {},
         "共有 1个餐桌号：\r\n 5        0A  FF  00         199            无             0\r\n"},
        {"transmitter 41 A5 AA set", TxFrequency, {{2042, b({0x41, 0xA5, 0xAA, 1})}}, {}, "发射机频率为 430.225MHz"},
        {"transmitter flag 2", TxFrequency, {{2042, b({0x41, 0xA5, 0xAA, 2})}}, {}, "发射机频率为出厂默认频率 430.225MHz"},
        {"voice unit", UnitType, {{2046, b({0})}}, {}, "信息机类型为“语音机”"},
        {"unit type 1 is digital", UnitType, {{2046, b({1})}}, {}, "信息机类型为“数字机”"},
        {"language 2 not set", Language, {{2024, b({2})}}, {}, "当前没有设置过语音机的提示语种！"},
        {"receiver number cell 3", ReceiverNumber, {}, {{255, b({3})}}, "此接收机的号码为： 1号"},
        {"receiver number cell 2", ReceiverNumber, {}, {{255, b({2})}}, "没设置接收机号码！"},
        {"receiver frequency code 4", RxFrequency, {}, {{250, b({4})}}, "接收机的频率为 315MHz"},
        {"receiver frequency code 8", RxFrequency, {}, {{250, b({8})}}, "接收机的频率为出厂默认频率 315.6MHz"},
        {"initiator 9 has no word", Initiator, {{2025, b({9})}}, {}, "呼叫发起人的设置为："},
        {"initiator 10 not set", Initiator, {{2025, b({10})}}, {}, "当前呼叫发起人的类型没有设置"},
        {"key codes 0, 16, 15", Keys, {{2026, b({0, 16, 15})}}, {},
         "按键1的语音提示内容为：“取消”\r\n按键2的语音提示内容没有设置\r\n按键3的语音提示内容为：“Callsfor”\r\n"},
        {"handheld 0 and 255", Handheld, {{2029, b({0, 255})}}, {},
         "按餐桌号呼叫的方式为：“厨房”找您取（去）**桌\r\n\r\n按传呼号呼叫的方式为：此内容没有设置"},
        {"handheld 3 and 4", Handheld, {{2029, b({3, 4})}}, {},
         "按餐桌号呼叫的方式为：\r\n按传呼号呼叫的方式为：此内容没有设置"},
    };
    for (const EdgeCase &c : cases) {
        // Made anew for each case, so that cells written by one case do not show up in the next.
        MemoryImages images = imagesOf(readMemoryFixture(kErasedHost));
        // Copied without a bounds check: position plus the number of bytes must stay within the
        // image.
        for (const Cells &cells : c.host)
            std::copy(cells.bytes.begin(), cells.bytes.end(), images.mainram.begin() + cells.position);
        // Only subram is changed; rambuf keeps the erased receiver. The receiver number cases
        // therefore also show that the number is read from the receiver image.
        for (const Cells &cells : c.receiver)
            std::copy(cells.bytes.begin(), cells.bytes.end(), images.subram.begin() + cells.position);
        EXPECT_EQ(shown(c.item, images), QString::fromUtf8(c.expected)) << c.name;
    }
}

TEST(TypedDisplay, HeadingsBelongToTheTwoTables)
{
    // The headings are kept apart from the text, so the lines compared in the other tests do not
    // contain them.
    const MemoryImages images = imagesOf(readMemoryFixture(pagerImage(0)));
    EXPECT_EQ(typedDisplay(Pagers, images).heading, Heading::Pagers);
    EXPECT_EQ(typedDisplay(Tables, images).heading, Heading::TableCallers);
    for (int item = TxFrequency; item <= Handheld; ++item)
        EXPECT_EQ(typedDisplay(item, images).heading, Heading::None) << item;
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(display::kPagerHeading, "传呼号     地址码       极性      机型      速率     音调");
    EXPECT_STREQ(display::kTableHeading, "餐桌号    Pellora特征码   对应传呼号1 对应传呼号2 对应传呼号3");
}

TEST(TypedDisplay, GuardsAndTypedChoice)
{
    // One set of images serves the whole test and its flags are switched step by step, so each
    // block depends on what the one before it left.
    MemoryImages images = imagesOf(readMemoryFixture(pagerImage(0)), readMemoryFixture(receiverImage(2)));

    // Wins over the other flags, since mainread and subread are both still set. It is also the
    // only refusal here that counts as not shown.
    images.anyread = false;
    const display::TypedText nothing = typedDisplay(Pagers, images);
    EXPECT_FALSE(nothing.shown);
    EXPECT_EQ(nothing.box, (BoxText{BoxText::Kind::Plain, "错误", "读取数据区为空，请先读取主机或分机内容后再点击此按钮！"}));

    images.anyread = true;
    // An index outside the list, as for a typed choice: the display is cleared without a
    // complaint.
    const display::TypedText typed = typedDisplay(-1, images);
    EXPECT_TRUE(typed.shown);
    EXPECT_EQ(typed.heading, Heading::None);
    EXPECT_EQ(typed.text, "");
    EXPECT_FALSE(typed.box);

    images.mainread = false; // a receiver was read, the host not
    const BoxText noHost{BoxText::Kind::Error, "错误", "还没有读取主机内容，操作无效！"};
    // The eight items read from the host; the two receiver items are left out because they must
    // still work, as checked after the loop. The tables lose their heading here, unlike a host
    // that was read and has no table records.
    for (int item : {Pagers, Tables, TxFrequency, UnitType, Language, Initiator, Keys, Handheld}) {
        const display::TypedText refused = typedDisplay(item, images);
        EXPECT_EQ(refused.box, noHost) << item;
        EXPECT_EQ(refused.text, "");
        EXPECT_EQ(refused.heading, Heading::None);
    }
    // Receiver image 2 has code 2, and 314.2 + 2 * 0.2 = 314.6.
    EXPECT_EQ(shown(RxFrequency, images), "接收机的频率为 314.6MHz");
    EXPECT_EQ(shown(ReceiverNumber, images), "此接收机的号码为： 23号");

    // Set back first, so that the box below can come from the missing receiver read alone.
    images.mainread = true;
    images.subread = false; // the host was read, no receiver
    EXPECT_EQ(typedDisplay(RxFrequency, images).box,
              (BoxText{BoxText::Kind::Error, "错误", "还没有读取分机内容，操作无效！"}));
}

TEST(TypedDisplay, ReceiverNumberOnlyAfterAReceiverReadWasStarted)
{
    MemoryImages images = imagesOf(readMemoryFixture(kErasedHost), readMemoryFixture(receiverImage(1)));
    // A host read after the receiver read: the transfer buffer holds host
    // bytes (FF at 255 would read as receiver 253).
    images.lastsub = false;
    // The fill makes a mix-up visible: 255 - 2 = 253 could not be confused with the 12 that the
    // receiver image holds.
    images.rambuf.fill(0xFF);
    EXPECT_EQ(shown(ReceiverNumber, images), "不存在接收器号！");
    // The frequency does not depend on lastsub; it is refused only when subread is not set.
    EXPECT_EQ(shown(RxFrequency, images), "接收机的频率为 314.4MHz");

    // A receiver read that failed after a host read: the number comes from
    // the receiver image, never from the host bytes left in the buffer.
    images.lastsub = true;
    EXPECT_EQ(shown(ReceiverNumber, images), "此接收机的号码为： 12号");
}

TEST(TypedDisplay, ItemsInListOrder)
{
    // The position of a name is the item number typedDisplay takes, so this order and that of Item
    // have to change together.
    EXPECT_EQ(display::itemNames(), QStringList({"传呼号", "餐桌号", "发射机频率", "接收机号", "接收机频率", "信息机类型",
                                                 "提示语种类", "呼叫发起人", "按键对应语", "手持呼叫器提示语"}));
}

} // namespace
} // namespace veluna::test
