// Binding a table caller and deleting a table's bindings from the main window.
#include "commandtesting.h"

#include "windows/widgets/noticewindow.h"

#include <QPushButton>

namespace veluna::test {
namespace {

using namespace std::chrono_literals;

// Checks command 3, which binds pagers to a table, and command 7, which deletes a table's
// bindings, both started from the main window. The tests fill the text boxes, prepare the line's
// reply or failure, start the command, then compare the request, the box shown, the focus and the
// wait on the virtual clock. The two commands read the same kind of table number but send it in
// different widths and judge replies by different rules. A notice window, Form2, accompanies
// binding and must be gone when the final result is shown.
class TableCallerCommands : public CommandFixture {
protected:
    // Pagers left out are written as empty text, so a later call also wipes what an earlier one
    // put there. Text3[1] is not touched.
    void fillBind(const char *table, const char *pager1 = "", const char *pager2 = "", const char *pager3 = "")
    {
        window->Text3[0]->setText(table);
        window->Text3[2]->setText(pager1);
        window->Text3[3]->setText(pager2);
        window->Text3[4]->setText(pager3);
    }
};

TEST_F(TableCallerCommands, BindSendsTheTableRoundedOnceAndTheSlots)
{
    struct Case {
        const char *table, *pager1, *pager2, *pager3;
        const char *payload; // hex
    };
    // The table takes three bytes, highest first, and each pager slot one, with FF for an empty
    // slot: 65535 with only the second pager 7 gives 00FFFF FF 07 FF. 255.5 must be rounded before
    // it is split, giving 256 or 000100; rounding the low byte after the split would give 256,
    // which does not fit in a byte.
    const Case cases[] = {
        {"256", "1", "2", "3", "000100010203"},
        {"255.5", "", "", "", "000100FFFFFF"},
        {"65535", "", "7", "", "00FFFFFF07FF"},
    };
    for (const Case &c : cases) {
        fillBind(c.table, c.pager1, c.pager2, c.pager3);
        port.requests.clear();
        QTest::mouseClick(window->Command3, Qt::LeftButton);
        ASSERT_EQ(port.requests.size(), 1) << c.table;
        EXPECT_EQ(port.requests[0], frame::request(3, hex(c.payload))) << c.table;
    }
}

TEST_F(TableCallerCommands, DeleteSendsTheTableRoundedOnce)
{
    window->Text6->setText("255.5");
    QTest::mouseClick(window->Command5, Qt::LeftButton);
    ASSERT_EQ(port.requests.size(), 1);
    // The same 255.5 becomes 256 here too, but deleting sends the table in two bytes, 0100, after
    // the length 02.
    EXPECT_EQ(port.requests[0], hex("5555AA0107020100F4"));
}

TEST_F(TableCallerCommands, BindJudgesTheReply)
{
    struct Case {
        std::optional<QByteArray> reply;
        ShownBox box;
        bool focusHome; // else it stays in pager box 2, where Enter was pressed
    };
    // Only the length of the reply counts in these rows: three bytes mean success, none means the
    // receiver's memory is full, and one or four are a wrong length. Note that an empty reply is
    // an error here, while it is the success of a deletion.
    const Case cases[] = {
        {hex("A1B2C3"), plainBox("设置餐桌号成功！", "OK"), true},
        {QByteArray(), errorBox("接收器记忆区已经存满，无法写入！"), true},
        {hex("01"), plainBox("返回数据长度错误", "错误"), false},
        {hex("01020304"), plainBox("返回数据长度错误", "错误"), false},
        {std::nullopt, errorBox("超时没有返回数据!!"), true},
    };
    fillBind("12", "3", "4", "");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box.text.toStdString());
        boxes.clear();
        answer(3, c.reply);
        window->Text3[3]->setFocus();
        // Enter in a pager box starts the binding just as Command3 does.
        const auto wait = waited([&] { QTest::keyClick(window->Text3[3], Qt::Key_Return); });
        EXPECT_EQ(boxes.shown, QList<ShownBox>{c.box});
        EXPECT_TRUE(focusedWithAllSelected(c.focusHome ? window->Text3[0] : window->Text3[3]));
        // The wait is the same for an immediate reply and for silence, so the reply is judged only
        // at the end of the period.
        EXPECT_TRUE(lastedSeconds(wait, 3)) << "one period of three seconds";
    }
}

TEST_F(TableCallerCommands, DeleteJudgesTheReplyAndReturnsToItsBox)
{
    struct Case {
        std::optional<QByteArray> reply;
        // None means that the command must end without showing a box, as it does for the reply 03.
        std::optional<ShownBox> box;
    };
    // An empty reply is success and a single byte is a result code: 01 and 02 have messages of
    // their own, 03 passes silently. Two bytes are a wrong length, even though the first of them
    // is a known code.
    const Case cases[] = {
        {QByteArray(), plainBox("删除餐桌号码成功！", "OK")},
        {hex("01"), errorBox("没有与餐桌号对应的呼叫器或接收器与主机连接不正常！！")},
        {hex("02"), errorBox("不存在此餐桌号码！！", "注意")},
        {hex("03"), std::nullopt},
        {hex("0201"), plainBox("返回数据长度错误", "错误")},
        {std::nullopt, errorBox("超时没有返回数据!!")},
    };
    window->Text6->setText("12");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reply ? c.reply->toHex().toStdString() : "no reply");
        boxes.clear();
        answer(7, c.reply);
        const auto wait = waited([&] { QTest::mouseClick(window->Command5, Qt::LeftButton); });
        EXPECT_EQ(boxes.shown, c.box ? QList<ShownBox>{*c.box} : QList<ShownBox>{});
        // Unlike binding, deleting returns the focus to its own box after all of these outcomes, a
        // wrong length included.
        EXPECT_TRUE(focusedWithAllSelected(window->Text6));
        EXPECT_TRUE(lastedSeconds(wait, 2)) << "one period of two seconds";
    }
}

TEST_F(TableCallerCommands, TheServiceKeyNoticeIsUpForTheWholeWaitOnly)
{
    // A reply with a bad checksum makes the exchange show a box mid-wait.
    QByteArray badReply = frame::reply(3, hex("A1B2C3"));
    // Flipping all bits of the last byte guarantees that it differs from the correct checksum
    // while the rest of the frame stays valid.
    badReply[badReply.size() - 1] = char(badReply.back() ^ 0xFF);
    struct Case {
        const char *what;
        QByteArray arriving;
        QString lastBox;
    };
    // In the first case the good frame follows the bad one in the same arrival, so the exchange
    // has to report the checksum error, go on and still find the success. In the second nothing
    // follows, and the wait runs out.
    const Case cases[] = {
        {"after a success", badReply + frame::reply(3, hex("A1B2C3")), QStringLiteral("设置餐桌号成功！")},
        {"after a timeout", badReply, QStringLiteral("超时没有返回数据!!")},
    };
    fillBind("12", "3");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QList<std::pair<QString, bool>> noticeUpAt; // box text -> notice visible
        boxes.clear();
        // The visibility is read at the moment a box appears, because after the click the notice
        // is already gone and its state during the wait could not be seen.
        boxes.onShow = [&](const ShownBox &box) { noticeUpAt.append({box.text, window->Form2->isVisible()}); };
        // Starts as true, so the check below also fails if no request is ever sent.
        bool upWhenSent = true;
        port.onRequest = [&](const QByteArray &) {
            upWhenSent = window->Form2->isVisible();
            port.arriveAfter(100ms, c.arriving);
        };
        QTest::mouseClick(window->Command3, Qt::LeftButton);
        EXPECT_FALSE(upWhenSent) << "shown once the request is out";
        // The checksum box comes during the wait, with the notice still up; the result box comes
        // after it, with the notice already hidden.
        const QList<std::pair<QString, bool>> expected = {{QStringLiteral("CRC校验错误"), true}, {c.lastBox, false}};
        EXPECT_EQ(noticeUpAt, expected);
        EXPECT_FALSE(window->Form2->isVisible());
    }
    boxes.onShow = nullptr;
}

TEST_F(TableCallerCommands, AFailingLineEndsInTheCommandsOwnFailure)
{
    fillBind("12", "3");
    window->Text6->setText("12");
    // The port is opened before writes begin to fail, so what is tested is a broken line and not a
    // port that cannot be opened.
    QTest::mouseClick(window->Command15, Qt::LeftButton);
    port.failWrites = true;
    QTest::mouseClick(window->Command3, Qt::LeftButton);
    EXPECT_EQ(boxes.shown, QList<ShownBox>{errorBox("设置餐桌号失败!")});
    EXPECT_TRUE(focusedWithAllSelected(window->Text3[0]));
    EXPECT_FALSE(window->Form2->isVisible());
    // Writes keep failing from above; only the recorded boxes are cleared, so that the deletion's
    // own message stands alone.
    boxes.clear();
    QTest::mouseClick(window->Command5, Qt::LeftButton);
    EXPECT_EQ(boxes.shown, QList<ShownBox>{errorBox("删除餐桌号码失败!")});
    EXPECT_TRUE(focusedWithAllSelected(window->Text6));
}

TEST_F(TableCallerCommands, APortThatStaysClosedEndsQuietly)
{
    fillBind("12", "3");
    window->Text6->setText("12");
    // Neither command finds an open port here, and each tries to open it by itself. The refusal's
    // box must be the only one, with no failure message of the command after it.
    port.refuseOpen = true;
    for (QPushButton *button : {window->Command3, window->Command5}) {
        boxes.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(boxes.shown, QList<ShownBox>{errorBox("没发现此端口或端口已被其它程序占用!")});
    }
    EXPECT_TRUE(port.written.isEmpty());
    EXPECT_FALSE(window->Form2->isVisible());
}

} // namespace
} // namespace veluna::test
