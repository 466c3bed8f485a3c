// The walk through a table list on a scripted side and the host model on a
// scripted line: what each host behaviour makes of the rows, what goes on
// the wire, and what the side is told and when.
#include "support/qtprinters.h"
#include "support/testfiles.h"
#include "support/toolparts.h"

#include "core/commands/tablecallerrequest.h"
#include "core/series/tablewalk.h"
#include "core/series/walkcheck.h"
#include "core/series/walktexts.h"
#include "hostsim/commands.h"
#include "hostsim/hoststate.h"
#include "line/frame.h"

#include <QSet>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;
using namespace memmap;

// Records what the walk asks and tells; gives the scripted words, then Go.
class ScriptedWalkSide : public WalkSide {
public:
    // When false, openPort fails without touching the link, which stands for a port that cannot be
    // opened.
    bool portOpens = true;
    // Given to both ask and askToWalk.
    bool answer = true;
    bool replaceAnswer = false; // what the operator makes of the replace choice
    // One word is used up for each awaitWord call, not for each row: a row without a reply asks
    // again and takes the next word. Once the queue is empty the answer is Go.
    std::deque<WalkWord> words;
    std::function<bool()> stop; // asked between waits
    // The calls in the order they came, so a test can compare the whole conversation or count one
    // kind of entry.
    QStringList heard;
    // Empty until conclude is called, which lets a test tell whether the walk reported its end.
    std::optional<WalkReport> concluded;

    explicit ScriptedWalkSide(SerialLink &link) : link_(link) {}
    bool openPort() override
    {
        heard.append("open");
        return portOpens && link_.openPort(PortName::com(1));
    }
    // Leaves no entry in heard, unlike askToWalk.
    bool ask(const Question &) override { return answer; }
    bool askToWalk(const Question &question, bool &replace) override
    {
        heard.append("ask " + question.title);
        asked = question;
        // Set even when the answer is No, so the walk itself must look at the answer before it
        // acts on the choice.
        replace = replaceAnswer;
        return answer;
    }
    void begin(int maximum, const QString &) override { heard.append(QStringLiteral("begin %1").arg(maximum)); }
    void progress(int value, const QString &) override { heard.append(QStringLiteral("progress %1").arg(value)); }
    // The check for an unset function comes first, because calling an empty std::function throws.
    bool stopAsked() override { return stop && stop(); }
    void badChecksum() override { heard.append("crc"); }
    WalkWord awaitWord(const WalkReport &, std::size_t row) override
    {
        heard.append(QStringLiteral("word %1").arg(row));
        if (words.empty())
            return WalkWord::Go;
        const WalkWord word = words.front();
        words.pop_front();
        return word;
    }
    void binding(const WalkReport &, std::size_t row) override { heard.append(QStringLiteral("binding %1").arg(row)); }
    void rowDone(const WalkReport &walk, std::size_t row) override
    {
        // The state is put into words at the moment of the call, so the entry shows what the row
        // was then, even if a retry changes it later.
        heard.append(QStringLiteral("done %1 ").arg(row) + walktexts::stateText(walk.rows[row]));
    }
    void showNotice() override { heard.append("notice"); }
    void hideNotice() override { heard.append("hide"); }
    void conclude(const WalkReport &report) override
    {
        heard.append("conclude");
        // Keeps a copy, so changes made to the walk's report afterwards do not reach it.
        concluded = report;
    }
    Question asked;

private:
    SerialLink &link_;
};

// The rows' states in one letter each: W 待绑定, B 已绑定, S 跳过, N 未响应, F 失败.
QString statesOf(const WalkReport &report)
{
    QString letters;
    // The enum value is the index into the letters, so their order must match the order of
    // WalkRowState. A new state needs its letter at the same place.
    for (const WalkRow &row : report.rows)
        letters += QString("WBSNF")[int(row.state)];
    return letters;
}

// Puts the host model behind the scripted port: each request the walk sends is parsed, handed to
// the model and answered through the port. The model's memory is left for the tests to inspect
// afterwards.
class WalkOnTheModel : public ::testing::Test, protected ScriptedTool {
protected:
    hostsim::HostState device;
    hostsim::Surroundings around;
    QTemporaryDir dir;
    QSet<int> silentBindings; // by their order among the bindings heard, from 1
    // Compared with the number of requests recorded so far, the current one included. With 0 it
    // never matches, so the port stays.
    int goneAtRequest = 0;     // the port goes away during this request's wait
    int bindingsHeard = 0;

    void SetUp() override
    {
        port.onRequest = [this](const QByteArray &bytes) {
            // Byte 4 of a request is the command, byte 5 the length of the payload, and the
            // payload starts at byte 6. The casts keep values above 127 from turning negative
            // where char is signed.
            const frame::Request request{std::uint8_t(bytes[4]), bytes.mid(6, std::uint8_t(bytes[5]))};
            // Comes before the model is asked, so the request during which the port disappears
            // changes nothing in the host.
            if (port.requests.size() == goneAtRequest) {
                port.gone = true;
                return;
            }
            // The counter sits behind the &&, so it goes up for bindings only. A delete command
            // does not shift the numbers in silentBindings. Returning here also keeps the model
            // unchanged, as a binding nobody answered must leave no record.
            if (request.command == tablecaller::kBind.command && silentBindings.contains(++bindingsHeard))
                return; // nobody pressed the caller
            // The model may carry out a command and give no payload, and then no reply is sent.
            // Otherwise the reply arrives a second later, so the walk really has to wait for it.
            if (const auto payload = hostsim::respond(device, request, around).payload)
                port.arriveAfter(1s, frame::reply(request.command, *payload));
        };
    }

    QString list(const QByteArray &text)
    {
        // The same name each time, so a test works with one list at a time.
        const QString path = dir.filePath(QStringLiteral("tables.csv"));
        putFile(path, text);
        return path;
    }

    // The commands on the wire, in order: "7 3 3".
    QString commandsSent() const
    {
        QStringList commands;
        for (const QByteArray &request : port.requests)
            commands.append(QString::number(std::uint8_t(request[4])));
        return commands.join(' ');
    }
};

// Each row fills different pager slots, the first, the first two and the last, so a pager sent in
// the wrong slot shows in the bytes.
constexpr char kThreeTables[] = "餐桌号,传呼号1,传呼号2,传呼号3\n1,11,,\n2,21,22,\n3,,,33\n";

TEST_F(WalkOnTheModel, EachHostBehaviourAsTheRowsComeToIt)
{
    using enum WalkWord;
    // In the first skip case the words Go, Go, Skip, Go serve three rows: row 0 binds, row 1 gets
    // no reply and is then skipped, row 2 binds, which gives BSB with three bindings sent. With a
    // capacity of 1 the second row fails and the third is never tried, hence BFW. In the replace
    // case the first binding goes unanswered, so the wire shows 7 3 3 for row 0, then 3 for the
    // second row of table 5 and 7 3 for table 6.
    const struct {
        const char *what;
        const char *file = kThreeTables;
        std::vector<WalkWord> words = {};
        QSet<int> silent = {};
        int capacity = host::kTableCapacity;
        int goneAt = 0;
        int stopAfterRequests = 0; // the operator stops during this request's wait
        bool replace = false;
        WalkEnd end;
        const char *states;
        const char *commands;
        std::optional<std::size_t> current = std::nullopt;
        const char *endText = "";
    } cases[] = {
        {.what = "every row written", .end = WalkEnd::Finished, .states = "BBB", .commands = "3 3 3"},
        {.what = "no reply, then a retry that binds",
         .silent = {2},
         .end = WalkEnd::Finished,
         .states = "BBB",
         .commands = "3 3 3 3"},
        {.what = "no reply, then skipped: counted as skipped",
         .words = {Go, Go, Skip, Go},
         .silent = {2},
         .end = WalkEnd::Finished,
         .states = "BSB",
         .commands = "3 3 3"},
        {.what = "skipped without a try", .words = {Go, Skip, Go}, .end = WalkEnd::Finished, .states = "BSB", .commands = "3 3"},
        {.what = "full memory mid-list",
         .capacity = 1,
         .end = WalkEnd::MemoryFull,
         .states = "BFW",
         .commands = "3 3",
         .current = 1,
         .endText = "接收器记忆区已经存满，无法写入！"},
        {.what = "port gone during a wait",
         .goneAt = 2,
         .end = WalkEnd::PortGone,
         .states = "BFW",
         .commands = "3 3",
         .current = 1,
         .endText = "设置餐桌号失败!"},
        {.what = "stopped between waits", .words = {Go, Stop}, .end = WalkEnd::Stopped, .states = "BWW", .commands = "3", .current = 1},
        {.what = "a stop asked during a wait takes effect after it",
         .stopAfterRequests = 2,
         .end = WalkEnd::Stopped,
         .states = "BBW",
         .commands = "3 3",
         .current = 2},
        {.what = "replace: command 7 before each table's first binding, not before a retry",
         .file = "餐桌号,传呼号1\n5,1\n5,2\n6,3\n",
         .silent = {1},
         .replace = true,
         .end = WalkEnd::Finished,
         .states = "BBB",
         .commands = "7 3 3 3 7 3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one fixture, so host, counters, port and link go back to their starting
        // state before each of them.
        device = {};
        around = {};
        // Has to follow the reset of the surroundings, which would otherwise put the capacity back
        // to its default.
        around.tableCapacity = c.capacity;
        silentBindings = c.silent;
        bindingsHeard = 0;
        goneAtRequest = c.goneAt;
        port.gone = false;
        port.requests.clear();
        link.closePort();
        ScriptedWalkSide side(link);
        side.words = {c.words.begin(), c.words.end()};
        side.replaceAnswer = c.replace;
        // Turns true once the given number of requests is out, thus while the last of them is
        // still waiting. The expected states show that this wait is finished and its row bound
        // before the walk stops.
        side.stop = [&] { return c.stopAfterRequests > 0 && port.requests.size() >= c.stopAfterRequests; };

        const WalkReport report = walkTables(link, list(c.file), {}, side);
        EXPECT_EQ(report.end, c.end);
        EXPECT_EQ(statesOf(report), c.states);
        EXPECT_EQ(commandsSent(), c.commands);
        EXPECT_EQ(report.current, c.current);
        EXPECT_EQ(report.endText, c.endText);
        EXPECT_EQ(report.replace, c.replace);
        ASSERT_TRUE(side.concluded);
        // What was bound stays bound: the host holds each bound row's caller.
        EXPECT_EQ(device.tableCount(), report.count(WalkRowState::Bound));
    }
}

// The rows nobody answered, walked again from the walk's end: only they,
// without the question, and a table's bindings not deleted a second time.
TEST_F(WalkOnTheModel, TheRowsThatHadNoReplyAreWalkedAgain)
{
    using enum WalkWord;
    // The letter S does not tell a row skipped after no reply from one skipped without a try, yet
    // only the first kind is walked again. In the third case row 0 is skipped untried and stays S,
    // while row 2 had no reply and becomes B: SBS turns into SBB.
    const struct {
        const char *what;
        const char *file = kThreeTables;
        bool replace = false;
        std::vector<WalkWord> words;
        std::vector<WalkWord> retryWords;
        QSet<int> silent;
        const char *walked;  // states after the walk
        const char *retried; // after the retry
        const char *commands;
        WalkEnd end = WalkEnd::Finished;
    } cases[] = {
        {.what = "two skipped after no reply: one bound, one skipped again",
         .words = {Go, Go, Skip, Go, Skip},
         .retryWords = {Go, Skip},
         .silent = {2, 3},
         .walked = "BSS",
         .retried = "BBS",
         .commands = "3 3 3 | 3"},
        {.what = "stopped at a row with no reply: the row after it stays unwalked",
         .words = {Go, Go, Stop},
         .silent = {2},
         .walked = "BNW",
         .retried = "BBW",
         .commands = "3 3 | 3"},
        {.what = "a row skipped without a try is not walked again",
         .words = {Skip, Go, Go, Skip},
         .silent = {2},
         .walked = "SBS",
         .retried = "SBB",
         .commands = "3 3 | 3"},
        {.what = "replace: the table is not cleared again",
         .file = "餐桌号,传呼号1\n5,1\n5,2\n",
         .replace = true,
         .words = {Go, Go, Skip},
         .silent = {2},
         .walked = "BS",
         .retried = "BB",
         .commands = "7 3 3 | 3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        device = {};
        silentBindings = c.silent;
        // Reset before the walk but not before the retry, so the numbers in silent run on through
        // both. In the first case bindings 2 and 3 go unanswered and the retry sends number 4,
        // which binds.
        bindingsHeard = 0;
        port.requests.clear();
        link.closePort();
        ScriptedWalkSide side(link);
        side.words = {c.words.begin(), c.words.end()};
        side.replaceAnswer = c.replace;
        // Not const, because the retry works on this same report and updates its rows in place.
        WalkReport report = walkTables(link, list(c.file), {}, side);
        EXPECT_EQ(statesOf(report), c.walked);
        const QString walkedCommands = commandsSent();
        // Emptied so that the part after the bar in the expected commands holds the retry's
        // requests alone.
        port.requests.clear();
        // Without this the question from the first walk would still be in the list, and the check
        // that it is not asked again would fail.
        side.heard.clear();
        side.words = {c.retryWords.begin(), c.retryWords.end()};
        retryNoReplies(link, report, side);
        EXPECT_EQ(statesOf(report), c.retried);
        EXPECT_EQ(walkedCommands + " | " + commandsSent(), c.commands);
        // The end belongs to the latest pass: a walk that was stopped counts as finished after its
        // retry, even with a row still waiting.
        EXPECT_EQ(report.end, c.end);
        EXPECT_FALSE(side.heard.contains(QStringLiteral("ask 导入餐桌呼叫器"))) << "no question again";
        EXPECT_EQ(device.tableCount(), report.count(WalkRowState::Bound));
    }
}

TEST_F(WalkOnTheModel, ARowIsBoundWithTheBindGroupsBytesAndItsNoticeAroundTheWait)
{
    ScriptedWalkSide side(link);
    const WalkReport report = walkTables(link, list(kThreeTables), {}, side);
    ASSERT_EQ(port.requests.size(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(port.requests[row], frame::request(3, report.rows[std::size_t(row)].listed.payload)) << row;
    // Written out once by hand for the second row: table 2 is 00 02, pagers 21 and 22 are 15 and
    // 16, and the empty third slot is FF.
    EXPECT_EQ(port.requests[1], frame::request(3, QByteArray::fromHex("0000021516FF")));
    // The notice appears after the row is announced as binding and is gone before its result is
    // told. Progress moves on only after that, and the next word is asked last.
    EXPECT_EQ(side.heard.mid(0, 11),
              QStringList({"open", "ask 导入餐桌呼叫器", "begin 3", "progress 0", "word 0", "binding 0", "notice", "hide",
                           "done 0 已绑定 A1 B2 C3", "progress 1", "word 1"}));
    EXPECT_EQ(side.heard.last(), "conclude");
    EXPECT_EQ(side.heard.count("notice"), 3) << "one notice a wait";
    EXPECT_TRUE(side.asked.text.startsWith(QStringLiteral("将按文件逐个绑定 3 个餐桌呼叫器"))) << side.asked.text.toStdString();
    // The host's codes kept as the site's record, in the table list's form.
    const sitelist::Exported record = exportedWalk(report);
    // The codes come from the host's replies, not from the file, which had no code column. The
    // model hands out A1 B2 C3 and counts upward, so each row carries its own code.
    EXPECT_EQ(record.bytes, QByteArray("\xEF\xBB\xBF餐桌号,Pellora特征码,对应传呼号1,对应传呼号2,对应传呼号3\r\n"
                                       "1,A1 B2 C3,11,无,无\r\n2,A1 B2 C4,21,22,无\r\n3,A1 B2 C5,无,无,33\r\n"));
    EXPECT_EQ(walktexts::summary(report), "导入餐桌呼叫器已结束。\n已绑定：3 个\n跳过：0 个\n未响应：0 个\n失败：0 个");
}

TEST_F(WalkOnTheModel, NothingIsSentBeforeTheListThePortAndTheQuestionAllowIt)
{
    // The lists in heard show the order of the gates. A faulty list ends the walk before the port
    // is opened, and a port that stays closed ends it before the question is asked.
    const struct {
        const char *what;
        const char *file;
        bool portOpens;
        bool answer;
        WalkEnd end;
        QStringList heard;
    } cases[] = {
        {"a bad row", "餐桌号,传呼号1\n1,1\n0,2\n", true, true, WalkEnd::Refused, {"conclude"}},
        {"a pager list", "传呼号,地址码\n1,1234567\n", true, true, WalkEnd::Refused, {"conclude"}},
        {"the port stays closed", kThreeTables, false, true, WalkEnd::PortClosed, {"open", "conclude"}},
        {"the question answered No", kThreeTables, true, false, WalkEnd::Cancelled, {"open", "ask 导入餐桌呼叫器", "conclude"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedWalkSide side(link);
        side.portOpens = c.portOpens;
        side.answer = c.answer;
        const WalkReport report = walkTables(link, list(c.file), {}, side);
        EXPECT_EQ(report.end, c.end);
        EXPECT_FALSE(report.walked());
        EXPECT_EQ(side.heard, c.heard);
        link.closePort();
    }
    // Checked once after the loop, so it covers all the cases together: opening the port for the
    // question must not send a byte either.
    EXPECT_TRUE(port.written.isEmpty());
}

// The read-back check: the walk's bindings against the host read after it.
TEST_F(WalkOnTheModel, TheCheckNamesEachRowTheHostDoesNotHoldAsBound)
{
    ScriptedWalkSide side(link);
    side.words = {WalkWord::Go, WalkWord::Go, WalkWord::Skip};
    const WalkReport report = walkTables(link, list(kThreeTables), {}, side);
    // The records edited below are found by index, which holds only if the first two rows were
    // bound and the third was not.
    ASSERT_EQ(statesOf(report), "BBS");
    // A binding the host had before the walk is none of the check's business.
    QByteArray host = device.host;
    // Asks for the pointer anew each time, because a QByteArray may move its data when it stops
    // sharing it with a copy.
    const auto record = [&](int index) { return host.data() + host::tableRecord(index); };
    // A whole record for table 99 (63 hex) with pager 1 and two empty slots. The length is given
    // as 8 because the zero in the middle would end a string.
    std::copy_n("\x0A\x0B\x0C\x00\x63\x01\xFF\xFF", 8, record(2));
    // The record counts as in use only once the table count includes it.
    host[host::kTableCount] = 3;

    const WalkCheck passed = checkWalk(report, host);
    // Only the two bound rows are checked; the skipped row is not expected in the host.
    EXPECT_EQ(passed.checked, 2);
    EXPECT_TRUE(passed.passed());
    EXPECT_EQ(walktexts::checkResult(report, passed), "读取核对：2 个已绑定的呼叫器都在主机中，餐桌号和传呼号一致。");

    QByteArray changed = host;
    changed[host::tableRecord(1) + tablerec::kPagers + 1] = 23; // row 2's second pager
    QByteArray gone = host;
    // Deleting moves the later records up one place, so row 1's old slot now holds row 2's
    // binding. The check therefore has to look for a caller and cannot compare by position. The
    // old copy left in the third slot falls outside the lowered count.
    gone.replace(host::tableRecord(0), 16, QByteArray(record(1), 8) + QByteArray(record(2), 8)); // row 1's binding deleted
    gone[host::kTableCount] = 2;
    const struct {
        const char *what;
        QByteArray host;
        std::vector<WalkMismatch> mismatches;
        const char *line;
    } cases[] = {
        {"a pager changed", changed,
         {{.row = 1, .kind = WalkMismatch::Kind::Different, .fields = {{compare::Field::Pager2, "22", "23"}}}},
         "第 3 行（餐桌号 2，特征码 A1 B2 C4）：主机中的绑定不同：对应传呼号2 22 → 23"},
        {"a binding deleted behind the walk's back", gone, {{.row = 0, .kind = WalkMismatch::Kind::Missing}},
         "第 2 行（餐桌号 1，特征码 A1 B2 C3）：主机中没有这个呼叫器"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const WalkCheck check = checkWalk(report, c.host);
        EXPECT_EQ(check.mismatches, c.mismatches);
        EXPECT_EQ(walktexts::checkResult(report, check),
                  QStringLiteral("读取核对：2 个已绑定的呼叫器中有 1 个与主机不一致：\n") + QString::fromUtf8(c.line));
    }
}

} // namespace
} // namespace veluna::test
