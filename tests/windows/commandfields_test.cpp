// The boxes of the pager and table caller groups: what bad input gets, and
// which command Enter runs.
#include "commandtesting.h"

#include "windows/widgets/listcombo.h"

#include <QPushButton>
#include <functional>

namespace veluna::test {
namespace {

// Types bad and odd texts into the number boxes of the main window, clicks the group's button and
// checks the message, the focus and that nothing was written to the line. The last test presses
// Enter instead and reads the command code from the request sent. SetUp fills the number boxes
// with a valid 1, so a case spoils a single box at a time. The tests loop over tables whose
// functions pick a widget from the window. Shown boxes and requests pile up in the fixture, so a
// loop clears what it is about to count.
class CommandFields : public CommandFixture {
protected:
    void SetUp() override
    {
        // The base goes first because the window used below must exist. A 1 suits each box here:
        // it lies in 1-40, 1-65535 and 1-199, and is a legal address.
        CommandFixture::SetUp();
        // Every field valid, so that only the box under test is wrong.
        for (QLineEdit *box : {window->Text1[0], window->Text1[1], window->Text4, window->Text3[0],
                               window->Text3[2], window->Text3[3], window->Text3[4], window->Text6})
            box->setText("1");
    }
};

// Texts that are no number, for every number box.
const char *const kNoNumbers[] = {"abc", "12a", "nan", "inf", "-inf", "1e999", "0x10", "１２", "1 2"};

// A row reaches its widgets through functions of the window. The two messages differ only for
// table numbers; the pager and address boxes use one text for both faults.
struct Field {
    const char *name;
    std::function<QLineEdit *(Form1 &)> box;
    std::function<QPushButton *(Form1 &)> button;
    const char *noNumberText;
    const char *outOfRangeText;
    std::vector<const char *> outOfRange; // just outside, fractions at the edges, far out
    bool emptyIsNoNumber = true;          // an empty pager slot is allowed
};

TEST_F(CommandFields, BadInputGetsTheFieldsOwnMessageAndNothingIsSent)
{
    // Declared before the table because the rows keep c_str() pointers into it. 200 nines still
    // fit a double, so the text counts as a number out of range, unlike 1e999, which overflows and
    // counts as no number.
    const std::string twoHundredDigits(200, '9');
    const Field fields[] = {
        {"pager number", [](Form1 &w) { return w.Text1[0]; }, [](Form1 &w) { return w.Command1; },
         "传呼号必须为1-40的数字！", "传呼号必须为1-40的数字！", {"0", "41", "0.5", "40.5", "-1", twoHundredDigits.c_str()}},
        {"address code", [](Form1 &w) { return w.Text1[1]; }, [](Form1 &w) { return w.Command1; },
         "地址码应为7位数字！", "地址码应为7位数字！", {"-1", "10000000", "-0.5", "9999999.5", twoHundredDigits.c_str()}},
        {"pager to delete", [](Form1 &w) { return w.Text4; }, [](Form1 &w) { return w.Command4; },
         "传呼号必须为1-40的数字！", "传呼号必须为1-40的数字！", {"0", "41", "0.99", "40.01", twoHundredDigits.c_str()}},
        {"table to bind", [](Form1 &w) { return w.Text3[0]; }, [](Form1 &w) { return w.Command3; },
         "餐桌号只能为数字！", "餐桌号必须为1-65535的数字！", {"0", "65536", "0.5", "65535.5", "-1", twoHundredDigits.c_str()}},
        {"pager 1 of a table", [](Form1 &w) { return w.Text3[2]; }, [](Form1 &w) { return w.Command3; },
         "传呼号必须为1-199的数字！", "传呼号必须为1-199的数字！", {"0", "200", "0.6", "199.4", twoHundredDigits.c_str()}, false},
        {"pager 2 of a table", [](Form1 &w) { return w.Text3[3]; }, [](Form1 &w) { return w.Command3; },
         "传呼号必须为1-199的数字！", "传呼号必须为1-199的数字！", {"0", "200"}, false},
        {"pager 3 of a table", [](Form1 &w) { return w.Text3[4]; }, [](Form1 &w) { return w.Command3; },
         "传呼号必须为1-199的数字！", "传呼号必须为1-199的数字！", {"0", "200"}, false},
        {"table to delete", [](Form1 &w) { return w.Text6; }, [](Form1 &w) { return w.Command5; },
         "餐桌号码只能为数字！", "餐桌号码必须为1-65535的数字！", {"0", "65536", "0.4", "65535.5", twoHundredDigits.c_str()}},
    };
    for (const Field &field : fields) {
        std::vector<std::pair<QString, const char *>> cases; // text -> message
        if (field.emptyIsNoNumber)
            cases.push_back({QString(), field.noNumberText});
        // Blanks are not the same as empty: even the optional pager slots refuse them.
        cases.push_back({QStringLiteral("   "), field.noNumberText});
        for (const char *text : kNoNumbers)
            cases.push_back({QString::fromUtf8(text), field.noNumberText});
        // The fractions show that the range is checked before any rounding: 199.4 would pass as
        // 199 and 0.6 as 1, yet both must be refused.
        for (const char *text : field.outOfRange)
            cases.push_back({QString::fromUtf8(text), field.outOfRangeText});

        QLineEdit *box = field.box(*window);
        for (const auto &[text, message] : cases) {
            // The trace keeps 20 characters, enough to tell the cases apart without printing 200
            // digits.
            SCOPED_TRACE(std::string(field.name) + ": \"" + text.left(20).toStdString() + "\"");
            box->setText(text);
            boxes.clear();
            QTest::mouseClick(field.button(*window), Qt::LeftButton);
            // Comparing the whole list also fails the case if a second box follows the first.
            EXPECT_EQ(boxes.shown, QList<ShownBox>{errorBox(message)});
            EXPECT_TRUE(focusedWithAllSelected(box));
            EXPECT_EQ(box->text(), text) << "the text stays for mending";
        }
        // Four rows share Command3, so a bad text left behind would spoil the next row's case.
        box->setText("1");
    }
    EXPECT_TRUE(port.written.isEmpty());
}

// These texts pass the range check as numbers, such as 1e3 as 1000, but are not one to seven plain
// digits; 00001234 has eight. The command's general failure is shown, and the focus goes to the
// pager number, not to the address.
TEST_F(CommandFields, AnAddressInRangeButNotUpToSevenDigitsFailsTheWrite)
{
    for (const char *text : {"00001234", "12.5", "1e3", " 42", "+42"}) {
        SCOPED_TRACE(text);
        window->Text1[1]->setText(text);
        boxes.clear();
        QTest::mouseClick(window->Command1, Qt::LeftButton);
        EXPECT_EQ(boxes.shown, QList<ShownBox>{errorBox("设置传呼号失败!")});
        EXPECT_TRUE(focusedWithAllSelected(window->Text1[0]));
    }
    EXPECT_TRUE(port.written.isEmpty());
}

TEST_F(CommandFields, EnterRunsTheCommandOfTheBoxsGroup)
{
    struct Case {
        const char *name;
        std::function<QWidget *(Form1 &)> control;
        std::uint8_t command;
    };
    // The code is what goes on the line, not the number in the button's name: Text6 belongs to
    // Command5 but sends 7.
    const Case cases[] = {
        {"Text1(0)", [](Form1 &w) { return w.Text1[0]; }, 1},
        {"Text1(1)", [](Form1 &w) { return w.Text1[1]; }, 1},
        {"Combo1(0)", [](Form1 &w) { return w.Combo1[0]; }, 1},
        {"Combo1(1)", [](Form1 &w) { return w.Combo1[1]; }, 1},
        {"Combo1(2)", [](Form1 &w) { return w.Combo1[2]; }, 1},
        {"Combo1(3)", [](Form1 &w) { return w.Combo1[3]; }, 1},
        {"Text4", [](Form1 &w) { return w.Text4; }, 4},
        {"Text3(0)", [](Form1 &w) { return w.Text3[0]; }, 3},
        {"Text3(2)", [](Form1 &w) { return w.Text3[2]; }, 3},
        {"Text3(3)", [](Form1 &w) { return w.Text3[3]; }, 3},
        {"Text3(4)", [](Form1 &w) { return w.Text3[4]; }, 3},
        {"Text6", [](Form1 &w) { return w.Text6; }, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        port.requests.clear();
        c.control(*window)->setFocus();
        settle();
        // The key goes where the operator's key would: to the focused widget.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // An assertion that stops the test, because the next line indexes the first request. Byte
        // 4 of a frame holds the command code.
        ASSERT_EQ(port.requests.size(), 1);
        EXPECT_EQ(quint8(port.requests[0][4]), c.command);
    }
}

} // namespace
} // namespace veluna::test
