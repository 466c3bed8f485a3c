// The read window's 导入… with a table list: the binding window walks it
// over a scripted line with the host model behind it, one table at a time;
// the operator's words by its buttons and Enter; the walk's end with its
// summary, its record exported and the host read back and checked.
#include "readwindowtool.h"

#include "support/bindingwalker.h"
#include "support/qtprinters.h"
#include "support/testfiles.h"

#include "core/lists/sitelisttexts.h"
#include "core/series/walktexts.h"
#include "windows/read/bindingwindow.h"
#include "windows/widgets/noticewindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QProgressDialog>
#include <QSet>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

using namespace memmap;

constexpr char kThreeTables[] = "餐桌号,传呼号1,传呼号2,传呼号3\r\n12,3,74,145\r\n13,4,,\r\n14,,5,\r\n";
constexpr char kConfirmation[] = "文件是餐桌呼叫器列表。\n将按文件逐个绑定 3 个餐桌呼叫器，每个都要到餐桌上按呼叫器的服务键：\n"
                                 "餐桌号：12-14\n\n是否继续？";

// The states column of the binding window's list.
QStringList statesShown(const BindingWindow &window)
{
    QStringList states;
    for (int row = 0; row < window.rowList->rowCount(); ++row)
        states.append(window.rowList->item(row, 3)->text());
    return states;
}

class BindingTables : public KeepingReads {
protected:
    NoticeWindow *notice = nullptr;
    QSet<int> silentBindings; // by their order among the bindings heard, from 1
    int bindingsHeard = 0;
    // What the window showed each time a row awaited its word.
    QStringList instructions;
    QStringList endStates;
    QString endText;

    void SetUp() override
    {
        KeepingReads::SetUp();
        notice = makeServiceKeyNotice(window.get());
        window->setServiceKeyNotice(notice);
        answerInstead = [this](const frame::Request &request) -> std::optional<Instead> {
            if (port.gone || (request.command == 3 && silentBindings.contains(++bindingsHeard)))
                return silence();
            return std::nullopt;
        };
    }

    // Opens the list at `file` with 导入… and walks it with `walker`.
    void walk(const QByteArray &file, BindingWalker &walker)
    {
        putFile(path("tables.csv"), file);
        dialogs.answer = path("tables.csv");
        const auto word = walker.onWord;
        walker.onWord = [this, word](BindingWindow &shown, int row) {
            instructions.append(shown.instruction->text());
            word(shown, row);
        };
        const auto end = walker.onEnd;
        walker.onEnd = [this, end](BindingWindow &shown) {
            endStates = statesShown(shown);
            endText = shown.instruction->text();
            end(shown);
        };
        click(window->Command9);
    }

    QString commandsHeard() const
    {
        QStringList commands;
        for (const frame::Request &request : heard)
            commands.append(QString::number(request.command));
        return commands.join(' ');
    }
};

TEST_F(BindingTables, EachTableIsBoundInTurnAndItsRecordExportedAndChecked)
{
    BindingWalker walker(*window);
    int keyed = 0;
    walker.onWord = [&](BindingWindow &shown, int) {
        // Enter binds as 绑定 does.
        QTest::keyClick(&shown, Qt::Key_Return);
        ++keyed;
    };
    QString checkBox;
    walker.onEnd = [&](BindingWindow &shown) {
        dialogs.answer = path("record.csv");
        shown.exportButton->click();
        shown.checkButton->click();
        checkBox = boxes.shown.last().text;
        shown.closeButton->click();
    };
    walk(kThreeTables, walker);

    ASSERT_FALSE(boxes.shown.isEmpty());
    EXPECT_EQ(boxes.shown[0], ShownBox({BoxKind::Question, "导入餐桌呼叫器", kConfirmation, "绑定前先删除每个餐桌号在主机中已有的绑定"}));
    EXPECT_EQ(walker.awaited, QList<int>({0, 1, 2}));
    EXPECT_EQ(keyed, 3);
    EXPECT_EQ(instructions, QStringList({"请到餐桌 12，按回车后按呼叫器的服务键", "请到餐桌 13，按回车后按呼叫器的服务键",
                                         "请到餐桌 14，按回车后按呼叫器的服务键"}));
    EXPECT_EQ(commandsHeard(), "3 3 3" + QString(" 13").repeated(kHostBlocks));
    EXPECT_EQ(heard[0].payload, QByteArray::fromHex("00000c034a91"));
    EXPECT_EQ(endStates, QStringList({"已绑定 A1 B2 C3", "已绑定 A1 B2 C4", "已绑定 A1 B2 C5"}));
    EXPECT_EQ(endText, "导入餐桌呼叫器已结束。\n已绑定：3 个\n跳过：0 个\n未响应：0 个\n失败：0 个");
    EXPECT_EQ(fileContents(path("record.csv")),
              "\xEF\xBB\xBF餐桌号,Pellora特征码,对应传呼号1,对应传呼号2,对应传呼号3\r\n"
              "12,A1 B2 C3,3,74,145\r\n13,A1 B2 C4,4,无,无\r\n14,A1 B2 C5,无,5,无\r\n");
    EXPECT_EQ(checkBox, "读取核对：3 个已绑定的呼叫器都在主机中，餐桌号和传呼号一致。");
    EXPECT_TRUE(images.mainread) << "the read of the check is the window's latest host image";
    EXPECT_EQ(device.at(host::kTableCount), 3);
    EXPECT_FALSE(notice->isVisible());
    EXPECT_EQ(window->findChild<BindingWindow *>(), nullptr) << "the binding window is gone";
}

// The operator's words as a table: what each row came to, what went on
// the wire, and the summary.
TEST_F(BindingTables, RetrySkipAndStopBetweenWaits)
{
    using enum WalkWord;
    const struct {
        const char *what;
        std::vector<WalkWord> words;
        QSet<int> silent;
        const char *commands;
        QStringList states;
        const char *summary;
    } cases[] = {
        {"no reply, then Enter again", {Go, Go, Go, Go}, {2}, "3 3 3 3",
         {"已绑定 A1 B2 C3", "已绑定 A1 B2 C4", "已绑定 A1 B2 C5"},
         "导入餐桌呼叫器已结束。\n已绑定：3 个\n跳过：0 个\n未响应：0 个\n失败：0 个"},
        {"no reply, then 跳过", {Go, Go, Skip, Go}, {2}, "3 3 3", {"已绑定 A1 B2 C3", "跳过", "已绑定 A1 B2 C4"},
         "导入餐桌呼叫器已结束。\n已绑定：2 个\n跳过：1 个\n未响应：0 个\n失败：0 个"},
        {"跳过, then 停止", {Go, Skip, Stop}, {}, "3", {"已绑定 A1 B2 C3", "跳过", "待绑定"},
         "导入餐桌呼叫器已停止，已绑定的保持不变。\n已绑定：1 个\n跳过：1 个\n未响应：0 个\n失败：0 个\n待绑定：1 个"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        device = {};
        around = {};
        heard.clear();
        boxes.clear();
        instructions.clear();
        silentBindings = c.silent;
        bindingsHeard = 0;
        BindingWalker walker(*window);
        std::size_t given = 0;
        walker.onWord = [&](BindingWindow &shown, int) {
            QPushButton *pressed[] = {shown.bindButton, shown.skipButton, shown.stopButton};
            pressed[int(c.words.at(given++))]->click();
        };
        walk(kThreeTables, walker);
        EXPECT_EQ(given, c.words.size());
        EXPECT_EQ(commandsHeard(), c.commands);
        EXPECT_EQ(endStates, c.states);
        EXPECT_EQ(endText, c.summary);
        if (!c.silent.isEmpty())
            EXPECT_EQ(instructions.at(2), "餐桌 13 的呼叫器未响应。按回车再试一次，或按“跳过”到下一张餐桌。");
        EXPECT_EQ(boxes.shown.size(), 1) << "no box but the question: the window shows each outcome";
    }
}

// 重试未响应 at the end walks the rows nobody answered once more, then
// shows the summary again.
TEST_F(BindingTables, RetryAtTheEndWalksAgainTheRowsThatHadNoReply)
{
    using enum WalkWord;
    silentBindings = {2};
    const std::vector<WalkWord> words = {Go, Go, Skip, Go, Go};
    std::size_t given = 0;
    BindingWalker walker(*window);
    walker.onWord = [&](BindingWindow &shown, int) {
        QPushButton *pressed[] = {shown.bindButton, shown.skipButton, shown.stopButton};
        pressed[int(words.at(given++))]->click();
    };
    QStringList summaries;
    QList<bool> retryEnabled;
    walker.onEnd = [&](BindingWindow &shown) {
        summaries.append(shown.instruction->text());
        retryEnabled.append(shown.retryButton->isVisible() && shown.retryButton->isEnabled());
        if (summaries.size() == 1)
            shown.retryButton->click();
        else
            shown.closeButton->click();
    };
    walk(kThreeTables, walker);
    EXPECT_EQ(walker.awaited, QList<int>({0, 1, 1, 2, 1}));
    EXPECT_EQ(summaries, QStringList({"导入餐桌呼叫器已结束。\n已绑定：2 个\n跳过：1 个\n未响应：0 个\n失败：0 个",
                                      "导入餐桌呼叫器已结束。\n已绑定：3 个\n跳过：0 个\n未响应：0 个\n失败：0 个"}));
    EXPECT_EQ(retryEnabled, QList<bool>({true, false}));
    EXPECT_EQ(endStates, QStringList({"已绑定 A1 B2 C3", "已绑定 A1 B2 C5", "已绑定 A1 B2 C4"}));
    EXPECT_EQ(commandsHeard(), "3 3 3 3");
    EXPECT_EQ(boxes.shown.size(), 1) << "the question once, not again for the retry";
    EXPECT_EQ(device.at(host::kTableCount), 3);
}

// 读取核对 names a listed row the host holds nothing for, as well as the
// bound ones it checks; the row is marked in the list.
TEST_F(BindingTables, TheCheckNamesAListedRowTheHostDoesNotHold)
{
    using enum WalkWord;
    silentBindings = {2};
    const std::vector<WalkWord> words = {Go, Go, Skip, Go};
    std::size_t given = 0;
    BindingWalker walker(*window);
    walker.onWord = [&](BindingWindow &shown, int) {
        QPushButton *pressed[] = {shown.bindButton, shown.skipButton, shown.stopButton};
        pressed[int(words.at(given++))]->click();
    };
    QString checked;
    QStringList states;
    walker.onEnd = [&](BindingWindow &shown) {
        shown.checkButton->click();
        checked = boxes.shown.last().text;
        states = statesShown(shown);
        shown.closeButton->click();
    };
    walk(kThreeTables, walker);
    EXPECT_EQ(boxes.shown.last().kind, BoxKind::Error);
    EXPECT_EQ(checked, "读取核对：2 个已绑定的呼叫器都在主机中，餐桌号和传呼号一致。\n"
                       "主机中没有以下 1 行的绑定：\n第 3 行（餐桌号 13，传呼号 4）：跳过");
    EXPECT_EQ(states.at(1), "跳过（主机中没有）");
}

TEST_F(BindingTables, TheReplaceChoiceDeletesEachTablesBindingsFirst)
{
    boxes.choiceAnswers = {true};
    BindingWalker walker(*window);
    walk("餐桌号,传呼号1\n12,1\n12,2\n13,3\n", walker);
    EXPECT_EQ(commandsHeard(), "7 3 3 7 3");
    EXPECT_EQ(device.at(host::kTableCount), 3);
}

// A full memory and a port gone end the walk with their message over the
// binding window; what was bound is kept.
TEST_F(BindingTables, TheHostOrTheLineEndsTheWalkWithItsMessage)
{
    const struct {
        const char *what;
        int capacity;
        bool portGoes;
        const char *box;
        QStringList states;
    } cases[] = {
        {"full memory", 1, false, "接收器记忆区已经存满，无法写入！", {"已绑定 A1 B2 C3", "失败：接收器记忆区已经存满，无法写入！", "待绑定"}},
        {"port gone", host::kTableCapacity, true, "设置餐桌号失败!\nscripted: read failed",
         {"已绑定 A1 B2 C3", "失败：设置餐桌号失败!", "待绑定"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        device = {};
        around = {};
        around.tableCapacity = c.capacity;
        heard.clear();
        boxes.clear();
        port.gone = false;
        onEachRequest = [&] {
            if (c.portGoes && heard.size() == 2)
                port.gone = true;
        };
        BindingWalker walker(*window);
        bool overTheWindow = false;
        boxes.onShow = [&](const ShownBox &) { overTheWindow = walker.window && boxes.owner() == walker.window.data(); };
        walk(kThreeTables, walker);
        ASSERT_EQ(boxes.shown.size(), 2);
        EXPECT_EQ(boxes.shown[1], ShownBox({BoxKind::Error, "错误", c.box}));
        EXPECT_TRUE(overTheWindow) << "over the binding window";
        EXPECT_EQ(endStates, c.states);
        EXPECT_EQ(device.at(host::kTableCount), 1);
        boxes.onShow = nullptr;
    }
}

TEST_F(BindingTables, AClosedWindowEndsTheWalkBetweenWaitsWithItsSummary)
{
    BindingWalker walker(*window);
    walker.onWord = [](BindingWindow &shown, int row) { row == 0 ? shown.bindButton->click() : (void)shown.close(); };
    walk(kThreeTables, walker);
    EXPECT_EQ(commandsHeard(), "3");
    EXPECT_EQ(walker.ends, 0) << "no end shown in a closed window";
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown[1],
              ShownBox({BoxKind::Error, "导入餐桌呼叫器",
                        "导入餐桌呼叫器已停止，已绑定的保持不变。\n已绑定：1 个\n跳过：0 个\n未响应：0 个\n失败：0 个\n待绑定：2 个"}));
    EXPECT_EQ(device.at(host::kTableCount), 1);
}

// Keys pressed while a binding waits are not the next table's Enter: the
// installer has not walked there yet.
TEST_F(BindingTables, EnterPressedDuringAWaitGoesNowhere)
{
    BindingWalker walker(*window);
    // Queued as the window system queues a key; no notice processes events
    // during the wait.
    window->setServiceKeyNotice(nullptr);
    onEachRequest = [&] {
        if (walker.window)
            QCoreApplication::postEvent(walker.window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    };
    // The first table is bound; at the second the installer stops a while later.
    walker.onWord = [](BindingWindow &shown, int row) {
        if (row == 0)
            return shown.bindButton->click();
        QTimer::singleShot(50, &shown, [&shown] { shown.stopButton->click(); });
    };
    walk(kThreeTables, walker);
    EXPECT_EQ(commandsHeard(), "3");
    EXPECT_EQ(endStates, QStringList({"已绑定 A1 B2 C3", "待绑定", "待绑定"}));
}

// A close of the main window while a word is awaited stops the walk there;
// no end is shown, the program is closing, but its summary says what was
// done before it closes.
TEST_F(BindingTables, AMainWindowCloseStopsTheWalk)
{
    BindingWalker walker(*window);
    walker.onWord = [&](BindingWindow &shown, int row) {
        if (row == 0)
            return shown.bindButton->click();
        road.keepClose();
    };
    walk(kThreeTables, walker);
    EXPECT_EQ(commandsHeard(), "3");
    EXPECT_EQ(walker.ends, 0);
    ASSERT_EQ(boxes.shown.size(), 2) << "the question and the summary";
    EXPECT_EQ(boxes.shown[1].text, "导入餐桌呼叫器已停止，已绑定的保持不变。\n已绑定：1 个\n跳过：0 个\n未响应：0 个\n失败：0 个\n待绑定：2 个");
}

TEST_F(BindingTables, ABadListIsNamedAndNothingSent)
{
    BindingWalker walker(*window);
    walk("餐桌号,传呼号1\n12,3\n0,4\n13,200\n", walker);
    EXPECT_TRUE(walker.awaited.isEmpty());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, "文件中有 2 行有误，没有绑定任何餐桌呼叫器：\n第 3 行：餐桌号必须为1-65535的数字！\n"
                                   "第 4 行：传呼号必须为1-199的数字！");
    EXPECT_TRUE(window->Text1->toPlainText().contains("第 4 行：传呼号必须为1-199的数字！"));
    EXPECT_TRUE(heard.isEmpty());
}

// The check after a binding went behind the walk's back names its row.
TEST_F(BindingTables, TheCheckNamesARowTheHostLostSinceItWasBound)
{
    BindingWalker walker(*window);
    walker.onEnd = [&](BindingWindow &shown) {
        hostsim::respond(device, {7, QByteArray::fromHex("000d")}, around); // table 13 deleted
        shown.checkButton->click();
        shown.closeButton->click();
    };
    walk(kThreeTables, walker);
    ASSERT_FALSE(boxes.shown.isEmpty());
    EXPECT_EQ(boxes.shown.last(), ShownBox({BoxKind::Error, "读取核对",
                                           "读取核对：3 个已绑定的呼叫器中有 1 个与主机不一致：\n"
                                           "第 3 行（餐桌号 13，特征码 A1 B2 C4）：主机中没有这个呼叫器"}));
    EXPECT_EQ(endStates.at(1), "已绑定 A1 B2 C4") << "the list as the walk left it, before the check";
}

// A caller pressed after the wait: the row says 未响应, and 读取核对 finds
// its binding on the host, names it with the host's code and counts it.
TEST_F(BindingTables, TheCheckNamesACallerPressedAfterTheWait)
{
    silentBindings = {2};
    BindingWalker walker(*window);
    int words = 0;
    walker.onWord = [&](BindingWindow &shown, int) { ++words == 3 ? shown.skipButton->click() : shown.bindButton->click(); };
    walker.onEnd = [&](BindingWindow &shown) {
        hostsim::respond(device, {3, QByteArray::fromHex("00000d04ffff")}, around); // table 13's caller, late
        shown.checkButton->click();
        shown.closeButton->click();
    };
    walk(kThreeTables, walker);
    EXPECT_EQ(endStates, QStringList({"已绑定 A1 B2 C3", "跳过", "已绑定 A1 B2 C4"}));
    ASSERT_FALSE(boxes.shown.isEmpty());
    EXPECT_EQ(boxes.shown.last(), ShownBox({BoxKind::Plain, "读取核对",
                                           "读取核对：2 个已绑定的呼叫器都在主机中，餐桌号和传呼号一致。\n"
                                           "读取核对：1 个没有听到回复的餐桌在主机中已绑定（呼叫器在等待结束后才按下），已记下主机中的特征码：\n"
                                           "第 3 行（餐桌号 13）：特征码 A1 B2 C5"}));
}

} // namespace
} // namespace veluna::test
