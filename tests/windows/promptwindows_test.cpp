// The voice caller prompt window form5 and the handheld caller prompt
// window Form6, opened from the main window.
#include "commandtesting.h"

#include "support/openedwindows.h"

#include "windows/widgets/listcombo.h"
#include "windows/prompts/form5.h"
#include "windows/prompts/form6.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <functional>

namespace veluna::test {
namespace {

// Collects the entries in list order, which matters because an entry's position is the code sent
// for it.
QStringList itemsOf(const QComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->itemText(i));
    return items;
}

// Decodes the literals as UTF-8, so that lists of Chinese and English entries can be written in
// one line.
QStringList texts(std::initializer_list<const char *> utf8)
{
    QStringList list;
    for (const char *text : utf8)
        list.append(QString::fromUtf8(text));
    return list;
}

// Shared by the three key lists. The position is the payload byte: 点菜 is 3, 加水 is 4, 买单 is 7 and
// Callsfor is 15 (0F). Moving an entry would break the payloads expected below.
const QStringList kKeyPhrases = texts({"取消", "服务", "需要服务", "点菜", "加水", "酒水", "茶水", "买单", "饮料", "呼叫",
                                       "紧急", "找您", "Service", "Drink", "Bill", "Callsfor"});

// Opens the two prompt windows through the main window's buttons and then looks them up from it,
// so a test gets the window an operator would see.
class PromptWindows : public CommandFixture {
protected:
    form5 *openVoicePrompts()
    {
        QTest::mouseClick(window->Command21, Qt::LeftButton);
        return voicePromptWindowOf(*window);
    }
    Form6 *openHandheldPrompts()
    {
        QTest::mouseClick(window->Command22, Qt::LeftButton);
        return handheldPromptWindowOf(*window);
    }
    // The request frames sent by a click on `button`, the boxes cleared before.
    QList<QByteArray> sentBy(QPushButton *button)
    {
        port.requests.clear();
        boxes.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        // Handed back by value, so the caller's list stays as it was when a later click clears
        // port.requests.
        return port.requests;
    }
    // Where the main window's port controls end on the screen.
    int portRowBottom() const
    {
        // Takes the lowest edge of five controls in screen coordinates. The prompt windows are
        // compared with it to show that they open below the port row and leave it in view.
        int bottom = 0;
        for (const QWidget *control : std::initializer_list<const QWidget *>{window->Label9, window->Combo5, window->Command15,
                                                                             window->Label10, window->Label11})
            bottom = std::max(bottom, control->mapToGlobal(QPoint(0, control->height())).y());
        return bottom;
    }
    static void expectFixedWithoutMinimiseOrMaximise(const QWidget *prompt)
    {
        // Equal minimum and maximum sizes make the window fixed. The flag test below fails if
        // either of the two buttons is present, and a window that is not modal leaves the main
        // window usable.
        EXPECT_EQ(prompt->minimumSize(), prompt->maximumSize());
        EXPECT_FALSE(prompt->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(prompt->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(prompt->isModal());
    }
};

TEST_F(PromptWindows, VoicePromptWindowAsDrawn)
{
    form5 *prompts = openVoicePrompts();
    ASSERT_NE(prompts, nullptr);
    EXPECT_TRUE(prompts->isVisible());
    EXPECT_EQ(prompts->windowTitle(), "语音提示类型设置");
    expectFixedWithoutMinimiseOrMaximise(prompts);
    EXPECT_EQ(prompts->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_TRUE(prompts->autoFillBackground());
    // 5475 x 2790 twips outside, at least 5385 x 2340 inside: 359 x 156 pixels at 96 DPI.
    EXPECT_GE(prompts->width(), 359);
    // At 96 DPI a pixel is 15 twips: 5385 / 15 = 359 and 2340 / 15 = 156. The check is a lower
    // bound, so larger fonts may widen the window.
    EXPECT_GE(prompts->height(), 156);

    struct List {
        ListCombo *list;
        QLabel *label;
        const char *caption;
        QStringList items;
        const char *shown;
    };
    const List lists[] = {
        {prompts->Combo1, prompts->Label1, "数字号码", texts({"中文发音", "英文发音"}), "中文发音"},
        {prompts->Combo2, prompts->Label2, "呼叫发起人",
         texts({"号", "桌", "餐桌", "厅", "餐厅", "房", "包房", "床", "Table"}), "桌"},
        {prompts->Combo3, prompts->Label3, "1键：", kKeyPhrases, "点菜"},
        {prompts->Combo4, prompts->Label5, "2键：", kKeyPhrases, "加水"},
        {prompts->Combo5, prompts->Label6, "3键：", kKeyPhrases, "买单"},
    };
    for (const List &l : lists) {
        SCOPED_TRACE(l.caption);
        EXPECT_EQ(l.label->text(), QString::fromUtf8(l.caption));
        // The buddy ties the caption to its list, for keyboard access and for assistive tools.
        EXPECT_EQ(l.label->buddy(), l.list);
        EXPECT_TRUE(l.list->isEditable());
        EXPECT_EQ(itemsOf(l.list), l.items);
        EXPECT_EQ(l.list->currentText(), QString::fromUtf8(l.shown));
        // The default must be a chosen entry and not merely matching text in the edit field, since
        // the code sent comes from the entry.
        EXPECT_NE(selectedIndex(l.list), -1);
    }
    EXPECT_EQ(prompts->Label4->text(), "按键提示语");
    EXPECT_EQ(prompts->Command1->text(), "写入");
    // The boxes carry no caption of their own, so their accessible names are the one place that
    // says which key each belongs to.
    for (const auto &[check, name] : {std::pair{prompts->Check1, "2键有提示语"}, std::pair{prompts->Check2, "3键有提示语"}}) {
        EXPECT_TRUE(check->text().isEmpty());
        EXPECT_EQ(check->accessibleName(), QString::fromUtf8(name));
        EXPECT_TRUE(check->isChecked());
    }
    // Enter in a list does nothing of its own.
    for (const List &l : lists) {
        // An editable QComboBox can add its text as a new entry on Enter. Both the text and the
        // number of entries must therefore stay as they were.
        l.list->setFocus();
        QTest::keyClick(l.list, Qt::Key_Return);
        EXPECT_EQ(l.list->currentText(), QString::fromUtf8(l.shown));
        EXPECT_EQ(l.list->count(), l.items.size());
    }
    EXPECT_TRUE(port.requests.isEmpty());
    EXPECT_TRUE(boxes.shown.isEmpty());
    // 4530, 3420 on the drawn screen, where the main window stood at 3455, 0.
    EXPECT_EQ(prompts->pos() - window->pos(), QPoint(72, 228));
    // The offset checked above comes from (4530 - 3455) / 15 = 71.7, rounded to 72, and 3420 / 15
    // = 228. This line adds that the frame, title bar included, clears the port controls.
    EXPECT_GT(prompts->frameGeometry().top(), portRowBottom());
}

TEST_F(PromptWindows, HandheldPromptWindowAsDrawn)
{
    Form6 *prompts = openHandheldPrompts();
    ASSERT_NE(prompts, nullptr);
    EXPECT_TRUE(prompts->isVisible());
    EXPECT_EQ(prompts->windowTitle(), "手持呼叫器设置");
    expectFixedWithoutMinimiseOrMaximise(prompts);
    // The outside size in pixels less the same borders as in the voice window, 6 across and 30
    // down: 5580 / 15 - 6 = 366 and 2970 / 15 - 30 = 168.
    EXPECT_GE(prompts->width(), 366);  // 5580 twips outside
    EXPECT_GE(prompts->height(), 168); // 2970 twips outside

    struct Group {
        QGroupBox *frame;
        const char *caption;
        ListCombo *list;
        QLabel *sentence;
        QPushButton *button;
        const char *shown;
    };
    // Both groups have the same three places and the same sentence but different defaults: 厨房 is
    // entry 0 and 总台 is entry 1.
    const Group groups[] = {
        {prompts->Frame1, "餐桌号方式", prompts->Combo1, prompts->Label3, prompts->Command1, "厨房"},
        {prompts->Frame2, "传呼号方式", prompts->Combo2, prompts->Label1, prompts->Command2, "总台"},
    };
    for (const Group &g : groups) {
        SCOPED_TRACE(g.caption);
        EXPECT_EQ(g.frame->title(), QString::fromUtf8(g.caption));
        // List, sentence and button must be children of their own group box, which keeps the two
        // halves of the window apart.
        for (const QWidget *control : std::initializer_list<const QWidget *>{g.list, g.sentence, g.button})
            EXPECT_EQ(control->parentWidget(), g.frame);
        EXPECT_TRUE(g.list->isEditable());
        EXPECT_EQ(itemsOf(g.list), texts({"厨房", "总台", "服务台"}));
        EXPECT_EQ(g.list->currentText(), QString::fromUtf8(g.shown));
        EXPECT_EQ(g.sentence->text(), "找您取（去）**桌");
        EXPECT_EQ(g.sentence->buddy(), g.list);
        EXPECT_EQ(g.button->text(), "写入");
        // childrenRect() is relative to the group box and geometry() to its parent, so the former
        // is moved by the position of the box before comparing. It fails if a control is cut off
        // at the edge.
        EXPECT_TRUE(g.frame->geometry().contains(g.frame->childrenRect().translated(g.frame->pos())));
    }
    EXPECT_TRUE(prompts->rect().contains(prompts->childrenRect()));
    EXPECT_EQ(prompts->pos() - window->pos(), QPoint(72, 217)); // 4530, 3255
    EXPECT_GT(prompts->frameGeometry().top(), portRowBottom());
}

// A prompt window is created once and reused. Pressing its button while it is open keeps the
// choices, whereas closing and opening it again brings the defaults back in the same object.
TEST_F(PromptWindows, OneOfEachEachOpeningStartingFromTheDefaults)
{
    form5 *voice = openVoicePrompts();
    Form6 *handheld = openHandheldPrompts();
    ASSERT_TRUE(voice && handheld);
    EXPECT_TRUE(voice->isVisible() && handheld->isVisible());
    EXPECT_TRUE(window->isEnabled());

    // These changes leave the defaults in both windows, so that keeping and resetting them can be
    // told apart by the payloads sent.
    voice->Combo2->setCurrentIndex(8);
    voice->Combo3->setEditText(QString());
    voice->Check1->setChecked(false);
    handheld->Combo1->setCurrentIndex(2);
    handheld->Combo2->setEditText(QStringLiteral("前台"));
    // Pressed again while open: the same window, choices kept.
    EXPECT_EQ(openVoicePrompts(), voice);
    EXPECT_EQ(openHandheldPrompts(), handheld);
    replyWith(20, {});
    ASSERT_EQ(sentBy(voice->Command1).size(), 1);
    // Language 00, initiator 08 (Table), key 1 FF because its list was emptied, key 2 FF because
    // its box was cleared, and key 3 still 07.
    EXPECT_EQ(port.requests[0], frame::request(20, hex("0008FFFF07")));
    replyWith(21, {});
    ASSERT_EQ(sentBy(handheld->Command1).size(), 1);
    EXPECT_EQ(port.requests[0], frame::request(21, hex("02")));

    voice->close();
    handheld->close();
    // The pointers are unchanged after closing, which shows that close() hides these windows and
    // does not delete them.
    EXPECT_EQ(openVoicePrompts(), voice);
    EXPECT_EQ(openHandheldPrompts(), handheld);
    EXPECT_TRUE(voice->Check1->isChecked());
    replyWith(20, {});
    ASSERT_EQ(sentBy(voice->Command1).size(), 1);
    // Back to the defaults: 中文发音 (0), 桌 (1), 点菜 (3), 加水 (4), 买单 (7).
    EXPECT_EQ(port.requests[0], frame::request(20, hex("0001030407")));
    replyWith(21, {});
    ASSERT_EQ(sentBy(handheld->Command1).size(), 1);
    EXPECT_EQ(port.requests[0], frame::request(21, hex("00")));
    replyWith(22, {});
    ASSERT_EQ(sentBy(handheld->Command2).size(), 1);
    // The typed 前台 would have made this command fail. The payload 01 shows that the list is at 总台
    // again.
    EXPECT_EQ(port.requests[0], frame::request(22, hex("01")));

    // They go with the main window.
    QPointer<QWidget> voiceLeft(voice), handheldLeft(handheld);
    // Destroying the main window must destroy both prompt windows. The QPointers turn null by
    // themselves when that happens, so they can be checked without touching freed memory.
    window.reset();
    EXPECT_TRUE(voiceLeft.isNull());
    EXPECT_TRUE(handheldLeft.isNull());
}

// Sets out what an empty or typed text means in each list. An emptied initiator or key 1 goes out
// as 255, an emptied or typed language is refused, and keys 2 and 3 depend on their check boxes.
TEST_F(PromptWindows, VoicePromptListsAsTheyCount)
{
    form5 *prompts = openVoicePrompts();
    ASSERT_NE(prompts, nullptr);
    const QString typed = QStringLiteral("上菜");
    struct Case {
        const char *what;
        // Applied to the open window after a reset. The lambdas refer to locals of the test, so
        // they must not outlive it.
        std::function<void()> change;
        const char *payload; // hex; null: the failure box, nothing sent
    };
    // The payload is language, initiator, key 1, key 2, key 3, one byte each. The second case
    // gives 00, 08 for Table, 0F for Callsfor (15), 05 for 酒水 and the default 07.
    const Case cases[] = {
        {"defaults", [] {}, "0001030407"},
        {"Table, Callsfor, 酒水",
         [&] {
             prompts->Combo2->setCurrentIndex(8);
             prompts->Combo3->setCurrentIndex(15);
             prompts->Combo4->setCurrentIndex(5);
         },
         "00080F0507"},
        {"emptied initiator and key 1",
         [&] {
             prompts->Combo2->setEditText(QString());
             prompts->Combo3->setEditText(QString());
         },
         "00FFFF0407"},
        {"typed keys 2 and 3 with their boxes cleared",
         [&] {
             prompts->Combo4->setEditText(typed);
             prompts->Combo5->setEditText(QString());
             prompts->Check1->setChecked(false);
             prompts->Check2->setChecked(false);
         },
         "000103FFFF"},
        {"typed language", [&] { prompts->Combo1->setEditText(typed); }, nullptr},
        {"emptied language", [&] { prompts->Combo1->setEditText(QString()); }, nullptr},
        {"typed initiator", [&] { prompts->Combo2->setEditText(typed); }, nullptr},
        {"typed key 1", [&] { prompts->Combo3->setEditText(typed); }, nullptr},
        {"typed key 2, ticked", [&] { prompts->Combo4->setEditText(typed); }, nullptr},
        {"emptied key 3, ticked", [&] { prompts->Combo5->setEditText(QString()); }, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Puts lists and check boxes back to the defaults, so a case starts clean without closing
        // the window and depends on its own change alone.
        prompts->form5_Load();
        c.change();
        replyWith(20, {});
        const QList<QByteArray> sent = sentBy(prompts->Command1);
        if (c.payload) {
            ASSERT_EQ(sent.size(), 1);
            EXPECT_EQ(sent[0], frame::request(20, hex(c.payload)));
        } else {
            // A refused choice stops the command before the line is used, even though a good reply
            // is waiting.
            EXPECT_TRUE(sent.isEmpty());
            EXPECT_EQ(boxes.shown, QList<ShownBox>{errorBox("设置呼叫器的语音提示类型失败!")});
        }
    }
    // "取消" with the other key lists emptied: the cleared box still sends 255.
    prompts->form5_Load();
    // Entry 0 is a code like the others, so key 2 goes out as 00. Key 3 goes out as FF because its
    // box is cleared, although its list still shows 买单.
    prompts->Combo4->setCurrentIndex(0);
    prompts->Check2->setChecked(false);
    replyWith(20, {});
    ASSERT_EQ(sentBy(prompts->Command1).size(), 1);
    EXPECT_EQ(port.requests[0], frame::request(20, hex("00010300FF")));
}

// The window has two independent commands, 21 for the table list and 22 for the pager list. A bad
// text in one list must fail its own button and leave the other working.
TEST_F(PromptWindows, HandheldPlacesOnlyTheirOwnListCounts)
{
    Form6 *prompts = openHandheldPrompts();
    ASSERT_NE(prompts, nullptr);
    struct Case {
        const char *what;
        std::function<void()> change;
        // The two columns are checked for every case, so the untouched list is tested along with
        // the changed one: with the table list emptied, command 22 still sends 01.
        const char *byTable; // payload of command 21, hex; null: the failure box
        const char *byPager; // payload of command 22
    };
    const Case cases[] = {
        {"defaults", [] {}, "00", "01"},
        {"服务台 in both", [&] { prompts->Combo1->setCurrentIndex(2); prompts->Combo2->setCurrentIndex(2); }, "02", "02"},
        {"table list emptied", [&] { prompts->Combo1->setEditText(QString()); }, nullptr, "01"},
        {"pager list typed", [&] { prompts->Combo2->setEditText(QStringLiteral("前台")); }, "00", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the change of the previous case before the next one is applied.
        prompts->Form6_Load();
        c.change();
        // Pairs each button with its command and the payload expected from it. A null payload
        // selects the branch for the failure box.
        for (const auto &[button, command, payload] :
             {std::tuple{prompts->Command1, 21, c.byTable}, std::tuple{prompts->Command2, 22, c.byPager}}) {
            SCOPED_TRACE(command);
            replyWith(std::uint8_t(command), {});
            const QList<QByteArray> sent = sentBy(button);
            if (payload) {
                ASSERT_EQ(sent.size(), 1);
                EXPECT_EQ(sent[0], frame::request(std::uint8_t(command), hex(payload)));
                EXPECT_EQ(boxes.shown, QList<ShownBox>{plainBox("设置成功！", "OK")});
            } else {
                EXPECT_TRUE(sent.isEmpty());
                EXPECT_EQ(boxes.shown, QList<ShownBox>{errorBox("设置手持呼叫器的语音提示类型失败!")});
            }
        }
    }
}

// Runs three buttons against five outcomes. Beyond the text, it checks that the box belongs to the
// prompt window and not the main window, and that the focus stays on the pressed button.
TEST_F(PromptWindows, EveryReplyOverItsWindowTheFocusStaying)
{
    form5 *voice = openVoicePrompts();
    Form6 *handheld = openHandheldPrompts();
    ASSERT_TRUE(voice && handheld);
    struct Button {
        QWidget *window;
        QPushButton *button;
        std::uint8_t command;
        const char *success;
    };
    const Button buttons[] = {
        {voice, voice->Command1, 20, "语音信息机中关于呼叫器的设置成功！"},
        {handheld, handheld->Command1, 21, "设置成功！"},
        {handheld, handheld->Command2, 22, "设置成功！"},
    };
    struct Reply {
        std::optional<QByteArray> payload;
        bool success;
        int seconds;
    };
    // An empty payload is the one success. A payload of any other length or value tried here, 00
    // included, gives the same box, and silence gives the timeout after 2 seconds.
    const Reply replies[] = {
        {QByteArray(), true, 1}, {hex("01"), false, 1}, {hex("00"), false, 1},
        {hex("0102"), false, 1}, {std::nullopt, false, 2},
    };
    const ShownBox digital = plainBox("当前信息机类型为数字机，设置失败！", "ERR");
    for (const Button &b : buttons) {
        for (const Reply &r : replies) {
            SCOPED_TRACE(std::to_string(b.command) + " " + (r.payload ? r.payload->toHex().toStdString() : "silent"));
            // The two windows take turns, and a focus check holds just for the active window, so
            // the one under test is activated before its button gets the focus.
            b.window->activateWindow();
            b.button->setFocus();
            boxes.clear();
            answer(b.command, r.payload);
            const auto wait = waited([&] { QTest::mouseClick(b.button, Qt::LeftButton); });
            // Three ways to choose from: success by the flag, then the digital box if there was a
            // payload, then the timeout box if there was none.
            const ShownBox expected = r.success ? plainBox(b.success, "OK")
                                      : r.payload ? digital
                                                  : errorBox("超时没有返回数据!!");
            EXPECT_EQ(boxes.shown, QList<ShownBox>{expected});
            // One owner for the one box, namely the window whose button was pressed.
            EXPECT_EQ(boxes.owners, QList<QWidget *>{b.window});
            EXPECT_TRUE(lastedSeconds(wait, r.seconds));
            EXPECT_EQ(QApplication::focusWidget(), b.button);
        }
    }
}

// First the port refuses to open, where the three buttons share one message about the port. Then
// it is open but writing fails, and each button shows the failure text of its own window.
TEST_F(PromptWindows, LineFaultsAndAClosedPort)
{
    form5 *voice = openVoicePrompts();
    Form6 *handheld = openHandheldPrompts();
    ASSERT_TRUE(voice && handheld);
    port.refuseOpen = true;
    for (QPushButton *button : {voice->Command1, handheld->Command1, handheld->Command2}) {
        EXPECT_TRUE(sentBy(button).isEmpty());
        EXPECT_EQ(boxes.shown, QList<ShownBox>{errorBox("没发现此端口或端口已被其它程序占用!")});
    }
    // Must be lifted before Command15 is clicked, or the port would not open and the second half
    // would meet the first fault again.
    port.refuseOpen = false;
    QTest::mouseClick(window->Command15, Qt::LeftButton); // opened here, failing from now on
    port.failWrites = true;
    const std::pair<QPushButton *, const char *> failures[] = {
        {voice->Command1, "设置呼叫器的语音提示类型失败!"},
        {handheld->Command1, "设置手持呼叫器的语音提示类型失败!"},
        {handheld->Command2, "设置手持呼叫器的语音提示类型失败!"},
    };
    for (const auto &[button, text] : failures) {
        // The returned frames are ignored because the line is failing. The call serves to clear
        // the boxes and click.
        sentBy(button);
        EXPECT_EQ(boxes.shown, QList<ShownBox>{errorBox(text)});
    }
}

} // namespace
} // namespace veluna::test
