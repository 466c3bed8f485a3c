// The main window as it starts, its port controls and its general buttons.
#include "support/form1fixture.h"
#include "support/loggedwarnings.h"
#include "support/openedwindows.h"

#include "common/codetables.h"
#include "windows/widgets/listcombo.h"
#include "windows/widgets/twips.h"
#include "windows/widgets/noticewindow.h"
#include "windows/read/form3.h"
#include "line/portname.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <functional>

namespace veluna::test {
namespace {

using Form1Window = Form1Fixture;

// Everything here is read before any input is sent, so it pins what start-up alone leaves behind.
// The port is among it: closed, RTS low and no opening tried, though COM1 already stands in the
// list.
TEST_F(Form1Window, StartsWithTheFixedDefaults)
{
    EXPECT_EQ(window->windowTitle(), "Veluna");
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(window->Combo1[0]->currentText(), "数字标准");
    EXPECT_EQ(window->Combo1[1]->currentText(), "反");
    EXPECT_EQ(window->Combo1[2]->currentText(), "1200");
    EXPECT_EQ(window->Combo1[3]->currentText(), "音调1");
    EXPECT_EQ(window->Combo2->currentText(), "315.6");
    EXPECT_EQ(window->Combo3->currentText(), "数字");
    EXPECT_EQ(window->Combo5->currentText(), "COM1");
    EXPECT_EQ(window->Label11->text(), "串口关闭");
    EXPECT_EQ(window->Command15->text(), "打开");
    EXPECT_FALSE(link.portopen());
    EXPECT_FALSE(port.rts);
    EXPECT_EQ(port.openings, 0);
    // The available area leaves out panels and task bars, so the expected top need not be 0.
    EXPECT_EQ(window->y(), window->screen()->availableGeometry().top());
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed size";
    // The size is laid down in twips, 1440 to the inch, and converted at the window's own DPI; the
    // expectation follows the screen instead of naming pixels.
    EXPECT_EQ(window->size(), twipsSize(8450, 6100, logicalDpiOf(window.get())));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    for (QLabel *label : {window->Label9, window->Label10, window->Label11}) {
        // This is the family asked for, not the one the system found, so the check also holds
        // where the font is not installed. value(0) gives an empty string for an empty list.
        EXPECT_EQ(label->font().families().value(0), "楷体_GB2312");
        EXPECT_EQ(label->font().pointSize(), 12);
    }
}

TEST_F(Form1Window, StartsWithTheFocusInThePagerNumber)
{
    // QApplication::focusWidget() is null until the window is active, so the question comes after
    // settle().
    settle();
    EXPECT_EQ(QApplication::focusWidget(), window->Text1[0]);
}

// A screen reader hears the port's state as it stands, told what it is.
TEST_F(Form1Window, PortStatusSpeaksItsText)
{
    // The name is asked for afresh at each call, so the same helper hears the text before and
    // after the click.
    const auto heard = [this] {
        return QAccessible::queryAccessibleInterface(window->Label11)->text(QAccessible::Name);
    };
    EXPECT_EQ(heard(), "串口关闭");
    QTest::mouseClick(window->Command15, Qt::LeftButton);
    EXPECT_EQ(heard(), "COM1已打开");
    // The changing state is the name and the fixed role is the description; swapped, a reader
    // would announce the same words whatever the port does.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window->Label11)->text(QAccessible::Description), "端口状态");
}

// Warnings logged while `run` runs.
QStringList warningsOf(const std::function<void()> &run)
{
    // The collector works for the life of this object, so it must exist before `run` starts, and
    // its lines are taken before it goes.
    const LoggedWarnings warnings;
    run();
    return warnings.lines();
}

// The operator types any port text into the list: a good one opens what it
// names and the status shows it; a bad one is logged with what is wrong
// and gets the failure box of a port that cannot open, nothing opened.
TEST_F(Form1Window, ATypedPortTextOpensWhatItNames)
{
    // `problem` is a piece of the expected log line and also picks the branch below. `kind` is
    // compared just for the cases that open, so the others leave it value-initialized.
    struct Case {
        const char *typed;
        const char *problem;  // nullptr: it opens
        PortName::Kind kind;
    };
    // COM9 is good although the list ends at COM8, while COM12 is past the range. 70000 exceeds
    // 65535, the highest TCP port. The brackets keep an IPv6 address's own colons apart from the
    // one before the port number.
    const Case cases[] = {
        {"tcp://192.0.2.7:4001", nullptr, PortName::Kind::Tcp},
        {"tcp://[::1]:4001", nullptr, PortName::Kind::Tcp},
        {"/dev/ttyUSB1", nullptr, PortName::Kind::Device},
        {"COM9", nullptr, PortName::Kind::Com},
        {"tcp://192.0.2.7", "缺少端口号", {}},
        {"tcp://192.0.2.7:70000", "端口号“70000”无效", {}},
        {"tcp://:4001", "缺少主机", {}},
        {"tcp://[::1:4001", "后面缺少“]”", {}},
        {"COM12", "COM1至COM9", {}},
    };
    for (const auto &c : cases) {
        // One port serves all the cases, so openings are compared with the count before this
        // click, not with a fixed number.
        const int openings = port.openings;
        // Without the selection the keys would be added to the previous case's text instead of
        // replacing it.
        window->Combo5->lineEdit()->selectAll();
        QTest::keyClicks(window->Combo5, QString::fromLatin1(c.typed));
        boxes.clear();
        const QStringList logged = warningsOf([this] { QTest::mouseClick(window->Command15, Qt::LeftButton); });
        if (!c.problem) {
            EXPECT_EQ(port.openings, openings + 1) << c.typed;
            EXPECT_EQ(port.openedName.kind, c.kind) << c.typed;
            EXPECT_EQ(port.openedName.text, QLatin1String(c.typed));
            EXPECT_EQ(window->Label11->text(), QLatin1String(c.typed) + QStringLiteral("已打开"));
            EXPECT_TRUE(boxes.shown.isEmpty()) << c.typed;
            // The button toggles: with the port left open, the next case's click would close it
            // and open nothing.
            QTest::mouseClick(window->Command15, Qt::LeftButton); // closes
            continue;
        }
        EXPECT_EQ(port.openings, openings) << c.typed;
        EXPECT_EQ(boxes.shown, QList<ShownBox>({{BoxKind::Error, "错误", "没发现此端口或端口已被其它程序占用!"}})) << c.typed;
        // This has to stop the test on failure, as the next check indexes logged[0].
        ASSERT_EQ(logged.size(), 1) << c.typed;
        EXPECT_TRUE(logged[0].contains(QLatin1String(c.typed)) && logged[0].contains(QString::fromUtf8(c.problem)))
            << logged[0].toStdString();
        EXPECT_FALSE(link.portopen());
    }
}

TEST_F(Form1Window, ListsHoldTheirItemsInOrder)
{
    const auto items = [](const QComboBox *list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    };
    EXPECT_EQ(items(window->Combo5), QStringList({"COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8"}));
    EXPECT_EQ(items(window->Combo2),
              QStringList({"314.2", "314.4", "314.6", "314.8", "315.0", "315.2", "315.4", "315.6"}));
    EXPECT_EQ(items(window->Combo3), QStringList({"数字", "语音"}));
    EXPECT_EQ(items(window->Combo1[0]), QStringList({"数字标准", "数字新型", "中文字符", "英文"}));
    EXPECT_EQ(items(window->Combo1[1]), QStringList({"反", "正"}));
    EXPECT_EQ(items(window->Combo1[2]), QStringList({"512", "1200", "2400"}));
    EXPECT_EQ(items(window->Combo1[3]), QStringList({"音调1", "音调2", "音调3", "音调4"}));
    // The tables are sampled by position: entry 0, 314.2, is the first item of Combo2 above, so
    // list and table must keep the same order.
    EXPECT_EQ(codes::pagertypes[6], 0x31);
    EXPECT_DOUBLE_EQ(codes::rxfreqs[0], 314.2);
}

TEST_F(Form1Window, GroupsAreVisibleOrHiddenWithTheirCaptions)
{
    struct Group {
        const char *name;
        const char *caption;
        bool visible;
    };
    const Group groups[] = {
        {"Frame1", "设置传呼机", true},       {"Frame4", "删除传呼机", true},
        {"Frame3", "设置餐桌呼叫器", true},   {"Frame6", "删除餐桌呼叫器", true},
        {"Frame8", "语音提示类型设置", true}, {"Frame9", "信息机类型", true},
        {"Frame10", "增强器内容", true},      {"Frame2", "设置接收器号码", false},
        {"Frame5", "删除催菜器", false},      {"Frame7", "设置催菜器", false},
    };
    for (const auto &group : groups) {
        // findChild() looks the group up by object name and gives null when there is none, hence
        // the assertion before its use.
        auto *box = window->findChild<QGroupBox *>(group.name);
        ASSERT_NE(box, nullptr) << group.name;
        EXPECT_EQ(box->title(), QString::fromUtf8(group.caption)) << group.name;
        EXPECT_EQ(box->isVisible(), group.visible) << group.name;
    }
    // isVisible() is also false for a widget inside a hidden parent, so these checks do not tell
    // which of the two is hidden.
    EXPECT_FALSE(window->Text3[1]->isVisible());
    EXPECT_FALSE(window->Label3[1]->isVisible());
    EXPECT_FALSE(window->Text10->isVisible());
    EXPECT_FALSE(window->Label18->isVisible());
}

TEST_F(Form1Window, EveryVisibleInputHasAnAccessibleName)
{
    // findChildren() goes down through all levels, so inputs inside the groups are covered too.
    // Hidden ones are passed over.
    for (QWidget *input : window->findChildren<QWidget *>()) {
        if (!input->isVisible() || !(qobject_cast<QLineEdit *>(input) || qobject_cast<QComboBox *>(input)))
            continue;
        if (qobject_cast<QLineEdit *>(input) && qobject_cast<QComboBox *>(input->parentWidget()))
            continue; // the edit line inside a list
        // The link is kept by the label, not by the input, so finding out whether an input has a
        // buddy means asking each label.
        const bool hasBuddy = [&] {
            for (QLabel *label : window->findChildren<QLabel *>())
                if (label->buddy() == input)
                    return true;
            return false;
        }();
        EXPECT_TRUE(hasBuddy || !input->accessibleName().isEmpty()) << input->objectName().toStdString();
    }
}

TEST_F(Form1Window, EveryFifteenthBackgroundClickShowsOneGreeting)
{
    // The draw runs 0, 1, 2, 3, 4 and round again in place of chance, which makes the greetings
    // shown predictable.
    int draws = 0;
    window->setGreetingDraw([&draws] { return draws++ % 5; });
    // Three pixels in from the bottom right corner. The assertion after it makes sure no child
    // lies there, as a child would receive the click instead.
    const QPoint background(window->width() - 3, window->height() - 3);
    ASSERT_EQ(window->childAt(background), nullptr);
    for (int i = 0; i < 14; ++i)
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, background);
    EXPECT_TRUE(boxes.shown.isEmpty());
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, background);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0], (ShownBox{BoxKind::Plain, "提示", "注意，如果通讯不成功，请换个串口试试！"}));
    // The list of boxes is not cleared, so a size of 2 means these fifteen clicks brought exactly
    // one more: the count starts over after a greeting.
    for (int i = 0; i < 15; ++i)
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, background);
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown[1].title, "欢迎使用");
}

TEST_F(Form1Window, ClickingAControlIsNoBackgroundClick)
{
    // Fifteen clicks would bring a greeting on the background. A plain QLabel passes mouse presses
    // on to its parent, so the window can receive these as well and has to tell them apart.
    window->setGreetingDraw([] { return 4; });
    for (int i = 0; i < 15; ++i)
        QTest::mouseClick(window->Label10, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(Form1Window, ExitReleasesThePortAndEndsTheProgram)
{
    // The port is opened first, so that its being closed after the exit click is a change and not
    // the starting state.
    QTest::mouseClick(window->Command15, Qt::LeftButton);
    ASSERT_TRUE(port.isOpen());
    // A spy counts from its construction on, so it must be in place before the click.
    QSignalSpy ended(window.get(), &Form1::endRequested);
    EXPECT_EQ(window->Command9->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
    QTest::mouseClick(window->Command9, Qt::LeftButton);
    EXPECT_EQ(ended.size(), 1);
    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(boxes.shown.isEmpty()) << "no question asked";
}

TEST_F(Form1Window, NoticesArePaintedBeforeTheWaitAndHiddenAfter)
{
    struct NoticeCase {
        NoticeWindow *window;
        const char *text;
        QPoint offset; // from the main window's top left: 1840, 3480 and 685, 3090 twips
    };
    // At 96 DPI a pixel is 15 twips: 3030 / 15 = 202 and 930 / 15 = 62. The offsets below are
    // rounded to the nearest pixel: 1840 / 15 = 122.67 gives 123, and 685 / 15 = 45.67 gives 46.
    EXPECT_EQ(window->Form2->size(), QSize(202, 62)); // 3030 x 930 twips at 96 DPI
    EXPECT_EQ(window->Form4->size(), QSize(217, 62));
    for (const NoticeCase &notice : {NoticeCase{window->Form2, "   请按呼叫器的服务键!     ……4秒钟后自动返回……", {123, 232}},
                                 NoticeCase{window->Form4, " 请按催菜器的任意键加#键     ……4秒钟后自动返回……", {46, 206}}}) {
        EXPECT_FALSE(notice.window->isVisible());
        EXPECT_EQ(notice.window->text(), QString::fromUtf8(notice.text));
        EXPECT_EQ(notice.window->label()->text(), QString::fromUtf8(notice.text)) << "the label holds the text as it is";
        EXPECT_TRUE(notice.window->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(notice.window->windowFlags() & Qt::X11BypassWindowManagerHint) << "no window manager frames it";
        EXPECT_EQ(notice.window->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
        {
            // The notice is up just as long as this object lives. The inner block ends that life,
            // so the check after it finds the notice hidden again.
            ShownNotice shown(notice.window);
            EXPECT_TRUE(notice.window->isVisible());
            // frameGeometry() includes the title bar and border, so the offset counts from the
            // outer corner.
            EXPECT_EQ(notice.window->pos(), window->frameGeometry().topLeft() + notice.offset) << "over the main window";
        }
        EXPECT_FALSE(notice.window->isVisible());
    }
}

// The blanks of a notice's text set its phrases apart; the notice shows each
// phrase on a line of its own, centred.
TEST(NoticeLines, PhrasesBetweenRunsOfBlanks)
{
    EXPECT_EQ(noticeLines("   请按呼叫器的服务键!     ……4秒钟后自动返回……"),
              QStringList({"请按呼叫器的服务键!", "……4秒钟后自动返回……"}));
    EXPECT_EQ(noticeLines(" 请按催菜器的任意键加#键     ……4秒钟后自动返回……"),
              QStringList({"请按催菜器的任意键加#键", "……4秒钟后自动返回……"}));
    // A single blank does not split; the notices above are split at runs of five.
    EXPECT_EQ(noticeLines("one phrase with single blanks"), QStringList({"one phrase with single blanks"}));
    // Blanks alone give an empty list, not a list holding one empty line.
    EXPECT_EQ(noticeLines("   "), QStringList());
}

TEST_F(Form1Window, ReadButtonShowsTheSameReadWindowAgain)
{
    QTest::mouseClick(window->Command12, Qt::LeftButton);
    QWidget *first = readWindowOf(*window);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    // Closing must only hide the window. The pointer is used again below, and the equal address
    // shows that the second click made no new window.
    first->close();
    QTest::mouseClick(window->Command12, Qt::LeftButton);
    EXPECT_EQ(readWindowOf(*window), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), "读取");
}

} // namespace
} // namespace veluna::test
