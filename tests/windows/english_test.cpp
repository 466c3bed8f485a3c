// The main window in the English interface: its captions and buttons, the
// box of a port that cannot be opened, a notice; the Chinese interface as
// the program starts it beside them.
#include "support/form1fixture.h"
#include "support/hexbytes.h"
#include "support/pagerexample.h"

#include "core/texts/language.h"
#include "windows/widgets/noticewindow.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace veluna::test {
namespace {

// The window built once the language is installed, as the program does.
template <Language language> class WindowIn : public Form1Fixture {
protected:
    void SetUp() override
    {
        installLanguage(language);
        Form1Fixture::SetUp();
    }
    void TearDown() override { installLanguage(Language::Chinese); }

    std::vector<std::pair<QString, QString>> captions() const
    {
        return {
            {window->Frame1->title(), window->Command1->text()},   {window->Frame4->title(), window->Command4->text()},
            {window->Frame3->title(), window->Command3->text()},   {window->Frame6->title(), window->Command5->text()},
            {window->Frame8->title(), window->Command21->text()},  {window->Frame10->title(), window->Command16->text()},
            {window->Frame9->title(), window->Command20->text()},  {window->Command6->text(), window->Command7->text()},
            {window->Command12->text(), window->Command9->text()}, {window->Command15->text(), window->Command22->text()},
        };
    }
};
using EnglishWindow = WindowIn<Language::English>;
using ChineseWindow = WindowIn<Language::Chinese>;

TEST_F(EnglishWindow, GroupCaptionsAndButtonsAreEnglish)
{
    const std::vector<std::pair<QString, QString>> english = {
        {"Set pager", "Write"},          {"Delete pager", "Delete"},    {"Set table caller", "Write"},
        {"Delete table caller", "Delete"}, {"Voice prompt types", "Pellora caller"}, {"Repeater", "Write"},
        {"Message unit type", "Write"},  {"Initialise receiver", "Initialise host"}, {"Read memory", "E&xit"},
        {"Open", "Handheld caller"},
    };
    EXPECT_EQ(captions(), english);
    EXPECT_EQ(window->Command17->text(), "Delete");
    EXPECT_EQ(window->Command9->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X)) << "Alt+X ends it in either language";
}

// The Chinese interface is today's, byte for byte, with Qt's own catalogue in.
TEST_F(ChineseWindow, GroupCaptionsAndButtonsAreTheSourceTexts)
{
    const std::vector<std::pair<QString, QString>> chinese = {
        {"设置传呼机", "写入"},       {"删除传呼机", "删除"},         {"设置餐桌呼叫器", "写入"},
        {"删除餐桌呼叫器", "删除"},   {"语音提示类型设置", "Pellora呼叫器"}, {"增强器内容", "写入"},
        {"信息机类型", "写入"},       {"初始化接收器", "初始化主机"}, {"读取内容", "退出(&x)"},
        {"打开", "手持呼叫器"},
    };
    EXPECT_EQ(captions(), chinese);
}

TEST_F(EnglishWindow, APortThatCannotBeOpenedShowsTheEnglishBoxAndTheOpenButtonTurnsClose)
{
    port.refuseOpen = true;
    window->Command15->click();
    EXPECT_EQ(boxes.shown,
              QList<ShownBox>({{BoxKind::Error, "Error", "The port was not found, or another program is using it!"}}));
    port.refuseOpen = false;
    window->Command15->click();
    EXPECT_TRUE(link.portopen());
    EXPECT_EQ(window->Command15->text(), "Close");
    window->Command15->click();
    EXPECT_EQ(window->Command15->text(), "Open");
}

// A command's reply row and a field's refusal reach the box in English;
// the list entries are the codes' English names and the bytes those of Chinese.
TEST_F(EnglishWindow, APagerWriteSendsTheSameBytesAndItsBoxesAreEnglish)
{
    EXPECT_EQ(window->Combo1[0]->itemText(1), "Digital new");
    fillPager3Example(*window);
    replyWith(1, {});
    window->Command1->click();
    ASSERT_EQ(port.requests.size(), 1);
    EXPECT_EQ(port.requests[0], hex("5555AA01010D000300040101020304050607 01CB"));
    window->Text1[0]->setText("41");
    window->Command1->click();
    EXPECT_EQ(port.requests.size(), 1) << "refused: nothing sent";
    EXPECT_EQ(boxes.shown,
              QList<ShownBox>({{BoxKind::Plain, "OK", "Pager written!"},
                               {BoxKind::Error, "Error", "The pager number must be a number from 1 to 40!"}}));
}

TEST_F(EnglishWindow, TheServiceKeyNoticeIsEnglishInItsTwoLines)
{
    EXPECT_EQ(noticeLines(window->Form2->text()),
              QStringList({"Press Service key!", "...back in 4 s..."}));
    EXPECT_EQ(noticeLines(window->Form4->text()),
              QStringList({"Press any key + #", "...back in 4 s..."}));
}

} // namespace
} // namespace veluna::test
