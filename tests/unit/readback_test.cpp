// What of a host read back matters after a series of writes: the entries
// the series wrote, on the fixture images edited through the host model as
// a host takes the commands; a restore cut down to what differs; the
// record a pager write leaves in the host.
#include "fixtures/memoryfixtures.h"

#include "core/commands/pagerrecord.h"
#include "core/images/comparewording.h"
#include "core/images/typeddisplay.h"
#include "core/series/listimport.h"
#include "core/series/planscope.h"
#include "core/series/readback.h"
#include "core/series/restorecommands.h"
#include "core/series/restoretexts.h"

#include "hostsim/commands.h"
#include "hostsim/hoststate.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>

namespace veluna::test {
namespace {

using namespace memmap;

// The host model, as the main window's commands change it.
struct Host {
    hostsim::HostState state;

    void send(std::uint8_t command, std::initializer_list<int> payload)
    {
        QByteArray bytes;
        for (int value : payload)
            bytes.append(char(value));
        hostsim::Surroundings around;
        const hostsim::HostAnswer answer = hostsim::respond(state, {command, bytes}, around);
        if (!answer.payload || answer.payload == hostsim::kRefused)
            throw std::logic_error("the host model refused: " + answer.action.toStdString());
    }
    // Pager type 0..11 (the main window's list), polarity 0 反 / 1 正, tone 0..3.
    void writePager(int number, int type, int polarity, const char *digits, int tone)
    {
        send(1, {0, number, type / 10, type % 10, polarity, digits[0] - '0', digits[1] - '0', digits[2] - '0',
                 digits[3] - '0', digits[4] - '0', digits[5] - '0', digits[6] - '0', tone});
    }
    void deleteTable(int table) { send(7, {table >> 8, table & 0xFF}); }
};

using Edit = std::function<void(Host &)>;

QByteArray edited(const QByteArray &image, const Edit &edit)
{
    Host host;
    host.state.host = image;
    edit(host);
    return host.state.host;
}

MemoryImages::Image asImage(const QByteArray &bytes)
{
    MemoryImages::Image image{};
    std::copy(bytes.begin(), bytes.end(), image.begin());
    return image;
}

// The lines after the heading.
QString textOf(const compare::Comparison &comparison)
{
    QString text = compare::comparisonText(comparison, QStringLiteral("A"), QStringLiteral("B"));
    return text.mid(text.indexOf(QStringLiteral("\r\n")) + 2);
}

// The full host's pager 3 (数字标准 1200, 反, 音调3, 4197530) and the binding
// of its record 100 (table 3701, caller 74 C9 2C).
constexpr int kPager3Type = 2;
constexpr int kMiddleTable = 3701;
const QString kMiddleCaller = QStringLiteral("74 C9 2C");

struct RestoreCase {
    const char *name;
    Edit image; // the image restored: the full host, edited
    Edit host;  // what the host holds after it instead
    const char *mattering;
};

// A restore only adds: pagers the host holds beyond the image and the
// table callers, which need a key press, do not matter; nor does a setting
// the image never set.
TEST(ReadBack, WhatMattersAfterARestoreIsWhatItsPlanWrote)
{
    const Edit none = [](Host &) {};
    const RestoreCase cases[] = {
        {"the host holds the image", none, none, "没有差异\r\n"},
        {"a pager written otherwise", none, [](Host &h) { h.writePager(3, kPager3Type, 0, "1234567", 2); },
         "[传呼号]\r\n传呼号 3：地址码 4197530 → 1234567\r\n"},
        {"a pager write lost", none, [](Host &h) { h.send(4, {3}); },
         "[传呼号]\r\n传呼号 3：删除（地址码 4197530，极性 反，机型 数字标准，速率 1200，音调 音调3）\r\n"},
        {"a pager the host holds beyond the image", [](Host &h) { h.send(4, {40}); }, none, "没有差异\r\n"},
        {"a binding the host lost, its callers pressed or not", none, [](Host &h) { h.deleteTable(kMiddleTable); },
         "没有差异\r\n"},
        {"the transmitter and the unit type", none,
         [](Host &h) {
             h.send(11, {});
             h.send(19, {0xFF});
         },
         "[发射机频率]\r\n450.0125MHz → 出厂默认频率 430.225MHz\r\n[信息机类型]\r\n“语音机” → “数字机”\r\n"},
        {"the display", none, [](Host &h) { h.send(12, {0, 10}); },
         "[显示屏]\r\n显示方式 滚动显示方式 → 闪烁显示方式，间隔时间 7秒 → 10秒\r\n"},
        {"the prompts", none, [](Host &h) { h.send(20, {0, 9, 15, 255, 12}); },
         "[提示语种类]\r\n“英语” → “汉语”\r\n[呼叫发起人]\r\n“Table” → 无\r\n[按键对应语]\r\n按键2 “取消” → 没有设置\r\n"},
        {"a handheld prompt the image never set, beside one it set",
         [](Host &h) { h.state.put(host::kHandheldByPager, kErased); },
         [](Host &h) {
             h.send(21, {0});
             h.send(22, {2});
         },
         "[手持呼叫器提示语]\r\n按餐桌号呼叫的方式 “服务台”找您取（去）**桌 → “厨房”找您取（去）**桌\r\n"},
        {"a handheld prompt the image never set, alone otherwise on the host",
         [](Host &h) { h.state.put(host::kHandheldByPager, kErased); }, [](Host &h) { h.send(22, {2}); },
         "没有差异\r\n"},
        {"the prompts of a digital unit, which it does not write",
         [](Host &h) { h.state.put(host::kMessageUnitType, host::kDigitalUnit); },
         [](Host &h) { h.state.put(host::kKeyPhrases, 3); }, "没有差异\r\n"},
    };
    const QByteArray full = readMemoryFixture(kFullHost);
    for (const RestoreCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray image = edited(full, c.image);
        const ReadBack read{BlockReadEnding::Complete, edited(image, c.host)};
        const RestorePlan plan = hostRestorePlan(asImage(image));
        const compare::Comparison mattering = veluna::mattering(compareWithMeant(image, read), writtenBy(plan));
        EXPECT_EQ(textOf(mattering), QString::fromUtf8(c.mattering));
    }
}

// An import means the host read back with the list's pagers: only they
// matter, whatever else the host holds.
TEST(ReadBack, WhatMattersAfterAnImportIsTheListsPagers)
{
    const QByteArray full = readMemoryFixture(kFullHost);
    // A pager as the list's check gives it, with the record its write makes.
    const auto listed = [](int line, int number, const pager::WriteFields &fields) {
        return sitelist::ListedPager{.line = line, .number = number, .fields = fields, .record = recordOfWrite(fields)};
    };
    sitelist::PagerList list;
    list.pagers = {
        listed(2, 3, {.number = "3", .address = "1234567", .model = 1, .polarity = 1, .rate = 0, .tone = 1}),
        listed(3, 5, {.number = "5", .address = "42", .model = 3, .polarity = 0, .rate = 2, .tone = 3}),
    };
    // The host took the first write, lost the second; pager 7 and a binding
    // changed meanwhile.
    const QByteArray host = edited(full, [](Host &h) {
        h.writePager(3, 4, 1, "1234567", 1); // type 4: 数字新型 512
        h.writePager(7, 0, 0, "7777777", 0);
        h.deleteTable(kMiddleTable);
    });
    const ReadBack read{BlockReadEnding::Complete, host};
    const QByteArray meant = withListedPagers(read.image, list);
    const compare::Comparison mattering = veluna::mattering(compareWithMeant(meant, read), writtenBy(pagerWrites(list)));
    EXPECT_EQ(textOf(mattering), "[传呼号]\r\n传呼号 5：地址码 0000042 → 9506172，机型 英文 → 数字新型，"
                                 "速率 2400 → 512，音调 音调4 → 音调1\r\n");
    EXPECT_EQ(meant.mid(host::pagerRecord(3), 5), host.mid(host::pagerRecord(3), 5)) << "as the host keeps the write";
}

// The table walk's read-back names bindings by table and caller code.
TEST(ReadBack, ABindingWrittenIsNamedByItsTableAndCaller)
{
    const QByteArray full = readMemoryFixture(kFullHost);
    const ReadBack read{BlockReadEnding::Complete, edited(full, [](Host &h) {
                            h.deleteTable(kMiddleTable);
                            h.deleteTable(5);
                        })};
    const compare::Comparison all = compareWithMeant(full, read);
    ASSERT_EQ(all.count(), 2);
    const struct {
        WrittenEntry entry;
        int kept;
    } cases[] = {
        {{.item = compare::Item::TableCallers, .number = kMiddleTable, .callerCode = kMiddleCaller}, 1},
        {{.item = compare::Item::TableCallers, .number = kMiddleTable, .callerCode = QStringLiteral("11 02 03")}, 0},
        {{.item = compare::Item::TableCallers, .number = kMiddleTable}, 1},
        {{.item = compare::Item::TableCallers}, 2},
        {{.item = compare::Item::Pagers}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry.number);
        const WrittenEntry written[] = {c.entry};
        EXPECT_EQ(veluna::mattering(all, written).count(), c.kept);
    }
}

// After two pager edits on the host, the restore writes those two pagers,
// in its own order and commands, and leaves the rest alone; a binding the
// host lost is the one left for a key press.
TEST(ReadBack, ARestoreOfWhatDiffersKeepsThePlansOrderAndCommands)
{
    const QByteArray full = readMemoryFixture(kFullHost);
    const RestorePlan whole = hostRestorePlan(asImage(full));
    const QByteArray host = edited(full, [](Host &h) {
        h.writePager(9, 0, 0, "1111111", 0);
        h.writePager(3, kPager3Type, 0, "4197530", 0);
        h.deleteTable(kMiddleTable);
    });
    const ChangedPlan changed = onlyChanged(whole, compareWithMeant(full, {BlockReadEnding::Complete, host}));
    ASSERT_EQ(changed.plan.steps.size(), 2u);
    EXPECT_EQ(restoretexts::nameOf(changed.plan.steps[0]), "传呼机 3");
    EXPECT_EQ(restoretexts::nameOf(changed.plan.steps[1]), "传呼机 9");
    for (const RestoreStep &step : changed.plan.steps) {
        const int number = step.item.toInt();
        EXPECT_EQ(step.rules, &pager::kWrite);
        EXPECT_EQ(step.build().payload, pager::writeRequest(pagerFields(asImage(full), number)).payload) << number;
    }
    EXPECT_EQ(changed.leftAlone.size(), whole.steps.size() - 2);
    EXPECT_EQ(restoretexts::gatheredNames(changed.leftAlone).mid(1),
              QStringList({"发射机频率", "信息机类型", "显示屏", "呼叫器语音提示", "手持呼叫器（餐桌号方式）", "手持呼叫器（传呼号方式）"}));
    ASSERT_EQ(changed.plan.keyPressNeeded.size(), 1u);
    EXPECT_EQ(changed.plan.keyPressNeeded[0].table, kMiddleTable);
    EXPECT_EQ(changed.keyPressesLeftAlone.size(), 227u);

    // The list the operator works through holds that binding alone.
    MemoryImages images;
    takeFromFile(images, ImageKind::Host, full);
    const display::TypedText listed = display::typedDisplay(display::tableCallerItem(), keyPressImage(images, changed.plan));
    EXPECT_EQ(listed.text, "共有 1个餐桌号：\r\n 3701     74  C9  2C         90             161             22\r\n");
    EXPECT_EQ(keyPressImage(images, whole).mainram, images.mainram) << "every binding: the image itself";

    const ChangedPlan same = onlyChanged(whole, compareWithMeant(full, {BlockReadEnding::Complete, full}));
    EXPECT_TRUE(same.plan.steps.empty());
    EXPECT_TRUE(same.plan.keyPressNeeded.empty());
    EXPECT_EQ(same.leftAlone.size(), whole.steps.size());
}

// Each pager of the fixtures, of every type, polarity and tone: its write's
// record is the record it was written from.
TEST(ReadBack, APagerWritesRecordIsTheRecordItWasMadeFrom)
{
    for (const QString &fixture : {pagerImage(0), pagerImage(1), pagerImage(2)}) {
        const MemoryImages::Image image = asImage(readMemoryFixture(fixture));
        for (int number = 1; number <= host::kPagerCount; ++number) {
            SCOPED_TRACE(QStringLiteral("%1 pager %2").arg(fixture).arg(number).toStdString());
            const auto record = recordOfWrite(pagerFields(image, number));
            ASSERT_TRUE(record.has_value());
            EXPECT_TRUE(std::equal(record->begin(), record->end(), image.begin() + host::pagerRecord(number)));
        }
    }
    EXPECT_FALSE(recordOfWrite({.number = "41", .address = "1"}).has_value()) << "a write the group refuses";
}

} // namespace
} // namespace veluna::test
