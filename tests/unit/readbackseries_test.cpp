// The host read around a series of writes, on a scripted side and the host
// model on a scripted line: a restore of only what differs reads first and
// writes the rest; a check after writing reads back and names a write the
// host lost; what the operator is told of each.
#include "fixtures/memoryfixtures.h"
#include "support/qtprinters.h"
#include "support/testfiles.h"
#include "support/toolparts.h"

#include "core/series/listimport.h"
#include "core/series/readbacktexts.h"
#include "core/series/restore.h"

#include "hostsim/commands.h"
#include "hostsim/hoststate.h"
#include "line/frame.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;

// Records what a series asks and tells; answers by its settings.
template <typename Report> class ScriptedSide : public SeriesSideOf<Report> {
public:
    bool answer = true;
    std::optional<bool> choose; // how the operator leaves the question's choice; none: as given
    int stopBefore = -1;        // the progress value of the writes at which the operator stops

    // The calls in the order they came, with the titles and captions the tests compare. Repeated
    // progress calls do not show up here, apart from the first one of a read.
    QStringList heard;
    std::optional<Report> concluded;

    // The side keeps a reference to the link and opens the port through it, so the link must
    // outlive the side.
    explicit ScriptedSide(SerialLink &link) : link_(link) {}
    bool openPort() override
    {
        heard.append("open");
        return link_.openPort(PortName::com(1));
    }
    bool ask(const Question &question) override
    {
        heard.append("ask " + question.title);
        return answer;
    }
    bool askChoosing(const Question &question, SeriesSide::Choice &choice) override
    {
        heard.append("ask " + question.title + " / " + choice.text);
        // Without a value the choice stays as the series preset it, which lets a test see the
        // effect of the options alone.
        if (choose)
            choice.chosen = *choose;
        return answer;
    }
    void begin(int maximum, const QString &caption) override
    {
        heard.append(QStringLiteral("begin %1 %2").arg(maximum).arg(caption));
    }
    void progress(int value, const QString &caption) override
    {
        // Progress is reported many times under one caption, so a read caption is noted only if it
        // is not already the last entry. last() needs a list that is not empty; the series has
        // called open, ask or begin by then.
        if (caption.startsWith(QStringLiteral("正在读取")) && !heard.last().endsWith(caption))
            heard.append(caption);
        last_ = caption.startsWith(QStringLiteral("正在写入")) ? value : -1;
    }
    bool stopAsked() override { return last_ == stopBefore; }
    void badChecksum() override { heard.append("crc"); }
    void conclude(const Report &report) override
    {
        heard.append("conclude");
        concluded = report;
    }

private:
    SerialLink &link_;
    int last_ = -1;
};

// The commands the host heard, one number each.
QList<int> commandsOf(const QList<QByteArray> &requests)
{
    QList<int> commands;
    // Byte 4 of a request frame is its command; the cast keeps a code above 127 from turning
    // negative.
    for (const QByteArray &request : requests)
        commands.append(std::uint8_t(request[4]));
    return commands;
}

// Reading the whole host takes 16 requests of command 13, which is why the progress of a read
// begins with a maximum of 15.
QList<int> hostRead() { return QList<int>(16, 13); }

// The image to restore and the host model both start as the full host, so a test sees just the
// differences it makes itself. The series talks to the model through the scripted port, and the
// model's state shows what really arrived.
struct AroundASeries : ::testing::Test, ScriptedTool {
    hostsim::HostState device;
    hostsim::Surroundings around;
    const QByteArray full = readMemoryFixture(kFullHost);
    bool silent = false;
    void SetUp() override
    {
        device.host = full;
        takeFromFile(images, ImageKind::Host, full);
        port.onRequest = [this](const QByteArray &bytes) {
            // Byte 5 is the payload's length and the payload starts at byte 6: a pager write of 13
            // bytes is bytes 6 to 18. What follows the payload in the frame is not handed to the
            // model.
            const frame::Request request{std::uint8_t(bytes[4]), bytes.mid(6, std::uint8_t(bytes[5]))};
            // The request is dropped before the model sees it, so a silent host is also an
            // unchanged one; the port has still recorded the request.
            if (silent)
                return;
            if (const auto payload = hostsim::respond(device, request, around).payload)
                port.arriveAfter(100ms, frame::reply(request.command, *payload));
        };
    }
    // Pager `number` of the host written with another tone.
    void editPager(int number, int tone)
    {
        // The tone shares its byte with other data in the high four bits, which are kept so that
        // the tone is the only difference. The byte is put straight into the model: no request is
        // recorded and no pager write is counted.
        const int at = memmap::host::pagerRecord(number) + memmap::pagerrec::kDigit7Tone;
        device.put(at, std::uint8_t((device.at(at) & 0xF0) | tone));
    }
};

TEST_F(AroundASeries, ARestoreOfWhatDiffersReadsTheHostAfterTheQuestionThenWritesTheRest)
{
    editPager(3, 0);
    editPager(9, 1);
    ScriptedSide<RestoreReport> side(link);
    const RestoreReport report = restoreHost(link, images, side, {.changedOnly = true});
    EXPECT_EQ(side.heard, QStringList({"open", "ask 恢复到主机 / 只写入与主机不同的项目（先读取主机）",
                                       "begin 15 恢复到主机", "正在读取主机内容……", "begin 2 恢复到主机", "conclude"}));
    // The full plan is 46 writes, 40 pagers and 6 settings. Two pagers were edited, so two writes
    // of command 1 follow the read and 44 are left out.
    EXPECT_EQ(commandsOf(port.requests), hostRead() + QList<int>({1, 1}));
    EXPECT_EQ(device.host, full);
    EXPECT_TRUE(report.succeeded());
    EXPECT_EQ(readbacktexts::restoreSummary(report),
              "恢复到主机已结束。\n已写入：2 条\n与主机相同，未写入：44 条\n    传呼机 1、2、4、5、6、7、8、10、11、12、13、14、15、16、"
              "17、18、19、20、21、22、23、24、25、26、27、28、29、30、31、32、33、34、35、36、37、38、39、40\n    发射机频率\n"
              "    信息机类型\n    显示屏\n    呼叫器语音提示\n    手持呼叫器（餐桌号方式）\n    手持呼叫器（传呼号方式）\n"
              "餐桌呼叫器（228个）与主机中的相同，不需重新绑定");
    EXPECT_TRUE(report.plan.keyPressNeeded.empty()) << "the host holds every binding";
}

TEST_F(AroundASeries, AnImageTheHostHoldsWritesNothingAndSaysSo)
{
    ScriptedSide<RestoreReport> side(link);
    const RestoreReport report = restoreHost(link, images, side, {.changedOnly = true, .check = true});
    EXPECT_EQ(commandsOf(port.requests), hostRead()) << "the read first serves the check too";
    // Open, the question, the begin and caption of one read, and the conclusion: a second read or
    // a start of writing would add entries.
    EXPECT_EQ(side.heard.size(), 5) << side.heard.join(" | ").toStdString();
    EXPECT_TRUE(report.succeeded());
    EXPECT_EQ(readbacktexts::restoreSummary(report), "恢复到主机：要写入的 46 条与主机中的相同，没有写入任何内容。\n"
                                                     "餐桌呼叫器（228个）与主机中的相同，不需重新绑定");
    EXPECT_EQ(readbacktexts::checkText(*report.check, "site.bin"), "写入后读取主机核对：主机中的内容与要写入的相同。");
}

TEST_F(AroundASeries, AHostThatDoesNotAnswerTheReadFirstGetsNothingWritten)
{
    silent = true;
    ScriptedSide<RestoreReport> side(link);
    const RestoreReport report = restoreHost(link, images, side, {.changedOnly = true});
    EXPECT_EQ(commandsOf(port.requests), QList<int>({13})) << "the read ends at the block without a reply";
    EXPECT_FALSE(report.succeeded());
    EXPECT_EQ(readbacktexts::restoreSummary(report), "恢复到主机：先读取主机内容失败：通讯失败！请检查连线！\n没有写入任何内容。");
}

// In the window the operator ticks the choice in the question itself.
TEST_F(AroundASeries, TheChoiceTakenInTheQuestionRules)
{
    // The host already equals the image. Choosing to write only what differs therefore costs the
    // 16 reads and no write, while leaving the choice as given sends all 46 writes unread. Only
    // the length of each list is compared, so the zeros carry no meaning.
    const std::pair<std::optional<bool>, QList<int>> answers[] = {
        {true, hostRead()},
        {std::nullopt, QList<int>(46, 0)},
    };
    for (const auto &[choose, commands] : answers) {
        // The port is shared by both rounds and would otherwise still hold the first round's
        // requests.
        port.requests.clear();
        ScriptedSide<RestoreReport> side(link);
        side.choose = choose;
        const RestoreReport report = restoreHost(link, images, side);
        EXPECT_EQ(report.hostFirst.has_value(), choose.value_or(false));
        EXPECT_EQ(port.requests.size(), commands.size());
    }
}

TEST_F(AroundASeries, ACheckAfterARestoreNamesTheWriteTheHostLost)
{
    // On an erased host a lost write leaves no pager at all, so the check reports pager 3 as
    // deleted rather than changed.
    device.host = QByteArray(2048, char(0xFF));
    // Dropped writes are numbered from 1 in the order they arrive. Pagers are written in ascending
    // order, so the third write is pager 3's.
    around.droppedPagerWrites = {3};
    ScriptedSide<RestoreReport> side(link);
    const RestoreReport report = restoreHost(link, images, side, {.check = true});
    EXPECT_EQ(commandsOf(port.requests).mid(46), hostRead()) << "read back after the 46 writes";
    EXPECT_EQ(side.heard.mid(3), QStringList({"begin 15 恢复到主机", "正在读取主机内容……", "conclude"}));
    // The model answers a dropped write like any other, so the tally cannot notice the loss; only
    // the read-back turns the result into a failure.
    EXPECT_TRUE(report.tally.allWritten()) << "the host said it took every write";
    EXPECT_FALSE(report.succeeded());
    ASSERT_TRUE(report.check.has_value());
    EXPECT_EQ(readbacktexts::checkText(*report.check, "site.bin"),
              "写入后读取主机核对：1 处与要写入的不同：\n对比：site.bin → 读取的主机内容\n[传呼号]\n"
              "传呼号 3：删除（地址码 4197530，极性 反，机型 数字标准，速率 1200，音调 音调3）");
}

// What differs is written, then the host is read again: the check names
// the write the host lost, not what the read before the writes held.
TEST_F(AroundASeries, ACheckAfterARestoreOfWhatDiffersReadsTheHostAgain)
{
    editPager(3, 0);
    editPager(9, 1);
    around.droppedPagerWrites = {2}; // pager 9's
    ScriptedSide<RestoreReport> side(link);
    const RestoreReport report = restoreHost(link, images, side, {.changedOnly = true, .check = true});
    // Writing makes the first read stale, hence the second one. Pager 3, repaired by its write, is
    // not named; pager 9 still has the tone the edit gave it.
    EXPECT_EQ(commandsOf(port.requests), hostRead() + QList<int>({1, 1}) + hostRead());
    EXPECT_FALSE(report.succeeded());
    ASSERT_TRUE(report.check.has_value());
    EXPECT_EQ(readbacktexts::checkText(*report.check, "site.bin"),
              "写入后读取主机核对：1 处与要写入的不同：\n对比：site.bin → 读取的主机内容\n[传呼号]\n"
              "传呼号 9：音调 音调1 → 音调2");
}

TEST_F(AroundASeries, AStoppedRestoreIsNotReadBack)
{
    ScriptedSide<RestoreReport> side(link);
    // The stop comes at progress value 5 of the writes, after five requests have gone out; none of
    // the 16 reads may follow them.
    side.stopBefore = 5;
    const RestoreReport report = restoreHost(link, images, side, {.check = true});
    EXPECT_EQ(port.requests.size(), 5);
    ASSERT_TRUE(report.check.has_value());
    // The check was asked for, so its report exists even though it did not run, and its stage says
    // why there is no comparison.
    EXPECT_EQ(report.check->stage, CheckReport::Stage::NotRun);
    EXPECT_EQ(readbacktexts::checkText(*report.check, "site.bin"), "写入已停止，没有读取主机核对。");
}

TEST_F(AroundASeries, ACheckAfterAnImportComparesTheListsPagers)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("site.csv");
    putFile(path, "传呼号,地址码\n3,1234567\n5,7654321\n");
    // The lossy round has to come first, because the model keeps its state between rounds. After a
    // good round pager 5 would already hold 7654321, and losing its write again would leave no
    // difference to find.
    for (const bool lost : {true, false}) {
        SCOPED_TRACE(lost);
        port.requests.clear();
        around.droppedPagerWrites = lost ? QSet<int>{2} : QSet<int>{};
        // The count of pager writes goes back to zero so that write 2 means the second of this
        // round, pager 5's.
        around.pagerWrites = 0;
        ScriptedSide<ImportReport> side(link);
        const ImportReport report = importPagers(link, path, side, {.check = true});
        // An import does not read the host beforehand: the two writes come first and the 16 reads
        // serve the check.
        EXPECT_EQ(commandsOf(port.requests), QList<int>({1, 1}) + hostRead());
        ASSERT_TRUE(report.check.has_value());
        EXPECT_EQ(report.check->passed(), !lost);
        if (lost) {
            EXPECT_EQ(readbacktexts::checkText(*report.check, "site.csv"),
                      "写入后读取主机核对：1 处与要写入的不同：\n对比：site.csv → 读取的主机内容\n[传呼号]\n"
                      "传呼号 5：地址码 7654321 → 9506172，机型 数字标准 → 数字新型，速率 1200 → 512");
        }
    }
}

} // namespace
} // namespace veluna::test
