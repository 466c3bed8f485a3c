// The prompt windows against the simulated host over a real pseudo-terminal:
// a digital unit refuses them; on a voice unit the choices land in the
// host's memory and the read window shows them.
#include "toolonthehost.h"

#include "support/openedwindows.h"
#include "support/qtprinters.h"

#include "windows/widgets/listcombo.h"
#include "common/memorymap.h"
#include "windows/main/form1.h"
#include "windows/read/form3.h"
#include "windows/prompts/form5.h"
#include "windows/prompts/form6.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace veluna::test {
namespace {

// Follows one set of choices through the prompt windows and back: rows picked in their lists
// become bytes in the host's memory, and the read window turns those bytes into text again. The
// unit type must be switched to voice in between, since the same three buttons are refused before
// that. The read window must also read the host before it can display what was written.
class PromptsOverPty : public ::testing::Test, protected ToolOnTheHost {
protected:
    form5 *voice = nullptr;
    Form6 *handheld = nullptr;

    void SetUp() override
    {
        voice = &voicePrompts();
        handheld = &handheldPrompts();
    }
};

TEST_F(PromptsOverPty, ADigitalUnitRefusesAVoiceUnitTakesThemAndTheReadShowsThem)
{
    const QList<ShownBox> refused{{BoxKind::Plain, "ERR", "当前信息机类型为数字机，设置失败！"}};
    for (QPushButton *button : {voice->Command1, handheld->Command1, handheld->Command2})
        EXPECT_EQ(boxesOf(button), refused);
    // The refused commands must have written nothing, so the seven prompt bytes are still erased.
    const QByteArray erased = host.hostMemory();
    EXPECT_EQ(erased.mid(memmap::host::kPromptLanguage, 7), QByteArray(7, char(0xFF)));

    window->Combo3->setCurrentIndex(1); // 语音
    ASSERT_EQ(boxesOf(window->Command20), QList<ShownBox>({{BoxKind::Plain, "OK", "信息机类型设为语音机！"}}));
    ASSERT_EQ(host.hostMemory().at(memmap::host::kMessageUnitType), 0);

    voice->Combo1->setCurrentIndex(1);  // 英文发音
    voice->Combo2->setCurrentIndex(8);  // Table
    voice->Combo3->setCurrentIndex(15); // Callsfor
    voice->Check1->setChecked(false);
    voice->Combo5->setCurrentIndex(5); // 酒水
    EXPECT_EQ(boxesOf(voice->Command1), QList<ShownBox>({{BoxKind::Plain, "OK", "语音信息机中关于呼叫器的设置成功！"}}));
    handheld->Combo1->setCurrentIndex(2); // 服务台
    EXPECT_EQ(boxesOf(handheld->Command1), QList<ShownBox>({{BoxKind::Plain, "OK", "设置成功！"}}));
    EXPECT_EQ(boxesOf(handheld->Command2), QList<ShownBox>({{BoxKind::Plain, "OK", "设置成功！"}}));
    // The first three bytes are the rows 1, 8 and 15 (0F) picked in the voice window. The unticked
    // Check1 leaves FF for key 2, and 05 is key 3's row. The handheld window adds 02 for 服务台 and
    // 01 from its second list, which the test leaves as it was.
    EXPECT_EQ(host.hostMemory().mid(memmap::host::kPromptLanguage, 7), QByteArray::fromHex("01080FFF050201"));

    QTest::mouseClick(window->Command12, Qt::LeftButton);
    form3 *reader = readWindowOf(*window);
    ASSERT_NE(reader, nullptr);
    ASSERT_EQ(boxesOf(reader->Command1), QList<ShownBox>({{BoxKind::Plain, "OK", "读取主机内容成功！"}}));
    const auto display = [&](int item) {
        reader->Combo1->setCurrentIndex(item);
        QTest::mouseClick(reader->Command5, Qt::LeftButton);
        return reader->Text1->toPlainText();
    };
    EXPECT_EQ(display(5), "信息机类型为“语音机”");
    EXPECT_EQ(display(6), "当前语音机的提示语种为“英语”");
    EXPECT_EQ(display(7), "呼叫发起人的设置为：“Table”");
    // Row 8 comes back as its word, and the FF byte below as a key with no prompt set.
    EXPECT_EQ(display(8), "按键1的语音提示内容为：“Callsfor”\n按键2的语音提示内容没有设置\n按键3的语音提示内容为：“酒水”\n");
    EXPECT_EQ(display(9), "按餐桌号呼叫的方式为：“服务台”找您取（去）**桌\n\n按传呼号呼叫的方式为：“总台”找您取（去）**桌\n");
}

} // namespace
} // namespace veluna::test
