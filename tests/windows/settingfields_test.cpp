// The inputs of the receiver, transmitter and message-unit rows: what bad
// input gets, which command Enter runs, which boxes select their text, and
// the display interval box.
#include "commandtesting.h"

#include "windows/widgets/listcombo.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <functional>

namespace veluna::test {
namespace {

// Feeds the setting inputs good and bad text and checks what the window does before a command
// reaches the line: the message, the focus, the selection and which command Enter starts. The
// bad-input test is driven by a table whose rows say how to fill a field, where to start the
// command and where the focus should land. Filling comes first, then focusing, then the key or
// click, and the fields are put back after each input so that one bad value cannot disturb the
// next. The remaining tests cover the text kept after a refusal, selection on focus, and the
// layout of the interval box.
class SettingFields : public CommandFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the lines below already use the window.
        CommandFixture::SetUp();
        // The receiver-number group is never shown; shown here so that its
        // focus can be seen.
        window->Frame2->adjustSize();
        window->Frame2->raise();
        window->Frame2->show();
        // Qt gives no focus to a hidden widget, so pending events are handled here before a test
        // asks for it.
        settle();
    }

    // The fields as the load leaves them.
    void restoreLoadedFields()
    {
        // Choosing an entry also replaces text typed into the list, so this undoes setEditText as
        // well as a changed choice.
        window->Combo2->setCurrentIndex(7);
        window->Combo3->setCurrentIndex(0);
        for (QLineEdit *box : {window->Text2, window->Text7, window->Text10, window->displayInterval})
            box->clear();
    }

    // Returns the widget that really has the focus, which need not be the control asked for. Keys
    // go to this result, and later focus checks compare with it.
    QWidget *focusOn(QWidget *control)
    {
        control->setFocus(Qt::OtherFocusReason);
        settle();
        return QApplication::focusWidget();
    }
};

// Where a command is started: Enter in an input, or a click on a button.
struct Start {
    // A lookup instead of a pointer, so the table rows are not tied to one window.
    std::function<QWidget *(Form1 &)> control;
    bool enter;
};

// One row covers a field's inputs that share a message and a focus target. The same field takes
// several rows when its rules answer differently.
struct BadInput {
    const char *field;
    std::function<void(Form1 &, const QString &)> fill;
    Start start;
    std::vector<const char *> inputs;
    const char *message;
    std::function<QLineEdit *(Form1 &)> focus; // null: the focus stays where the command started
};

TEST_F(SettingFields, BadInputGetsTheFieldsOwnMessageAndNothingIsSent)
{
    const auto listText = [](Form1 &w, const QString &text) { w.Combo2->setEditText(text); };
    const auto receiverBox = [](Form1 &w, const QString &text) { w.Text10->setText(text); };
    const auto numberBox = [](Form1 &w, const QString &text) { w.Text2->setText(text); };
    const auto transmitterBox = [](Form1 &w, const QString &text) { w.Text7->setText(text); };
    const auto intervalBox = [](Form1 &w, const QString &text) { w.displayInterval->setText(text); };
    const Start enterInCombo2{[](Form1 &w) { return w.Combo2; }, true};
    const Start clickCommand13{[](Form1 &w) { return w.Command13; }, false};
    const Start clickCommand2{[](Form1 &w) { return w.Command2; }, false};
    const Start clickCommand14{[](Form1 &w) { return w.Command14; }, false};
    const Start enterInCombo3{[](Form1 &w) { return w.Combo3; }, true};
    const auto text2 = [](Form1 &w) { return w.Text2; };
    const auto text7 = [](Form1 &w) { return w.Text7; };
    const auto interval = [](Form1 &w) { return w.displayInterval; };

    // The inputs are picked so that one rule fires at a time. 99.9875 and 500.0125 lie one 12.5
    // kHz step outside the range but are whole multiples, so only the range message fits; 430.23
    // is 34418.4 steps and gets the multiple message. Blanks in Text7 count as an illegal number,
    // not as the empty box that asks about clearing, and 1e999 overflows a double. In the
    // interval, text that is no number moves the focus to its box, while a number out of range
    // leaves it in Combo3.
    const BadInput cases[] = {
        {"Combo2", listText, enterInCombo2, {""}, "请选择接收器的频率！", nullptr},
        {"Combo2", listText, enterInCombo2, {"316", "315.60"}, "接收器频率写入失败!", nullptr},
        {"Text2", numberBox, clickCommand2, {"", "0", "81", "80.5", "abc", "nan"}, "接收器号码必须为01-80的数字！", text2},
        {"Text10", receiverBox, clickCommand13, {"0", "81"}, "接收器号码必须为1-80的数字！", nullptr},
        {"Text10", receiverBox, clickCommand13, {"abc"}, "接收器频率写入失败!", nullptr},
        {"Text7", transmitterBox, clickCommand14, {"abc", "   ", "nan", "inf", "1e999"}, "频率值里不能输入非法数值!", text7},
        {"Text7", transmitterBox, clickCommand14, {"99.9875", "500.0125"}, "频率值应在100到500之间！", text7},
        {"Text7", transmitterBox, clickCommand14, {"430.23", "433.92"}, "频率值必须为12.5K的倍数！", text7},
        {"interval", intervalBox, enterInCombo3, {"x", "inf"}, "显示的间隔时间必须为数字！", interval},
        {"interval", intervalBox, enterInCombo3, {"1", "1.4", "31"}, "间隔时间必须在2-30秒之间！", nullptr},
    };
    for (const BadInput &c : cases) {
        for (const char *input : c.inputs) {
            SCOPED_TRACE(std::string(c.field) + ": \"" + input + "\"");
            const QString text = QString::fromUtf8(input);
            c.fill(*window, text);
            QWidget *start = c.start.control(*window);
            // Taken after the field is filled and before the command starts, so it is the right
            // reference for rows that expect the focus not to move.
            QWidget *before = focusOn(start);
            boxes.clear();
            if (c.start.enter)
                QTest::keyClick(before, Qt::Key_Return);
            else
                QTest::mouseClick(start, Qt::LeftButton);
            // Compares the whole list, so a second box after the refusal would fail too.
            EXPECT_EQ(boxes.shown, QList<ShownBox>{errorBox(c.message)});
            if (c.focus)
                EXPECT_TRUE(focusedWithAllSelected(c.focus(*window)));
            else
                EXPECT_EQ(QApplication::focusWidget(), before);
            // Without this, an "x" left in the interval box or odd text in Combo2 could decide the
            // outcome of a later row.
            restoreLoadedFields();
        }
    }
    // The written bytes are not cleared inside the loops, so this single check covers all the
    // inputs above.
    EXPECT_TRUE(port.written.isEmpty());
}

// A refused value must not be emptied or rounded. The interval text is also selected, as the focus
// was sent there; Text7 is checked for its text only, since the focus has moved on by then.
TEST_F(SettingFields, RefusedTextStaysForMending)
{
    window->Text7->setText("433.92");
    window->displayInterval->setText("x");
    QTest::mouseClick(window->Command14, Qt::LeftButton);
    QTest::keyClick(focusOn(window->Combo3), Qt::Key_Return);
    EXPECT_EQ(window->Text7->text(), "433.92");
    EXPECT_EQ(window->displayInterval->text(), "x");
    EXPECT_EQ(window->displayInterval->selectedText(), "x");
}

TEST_F(SettingFields, EnterRunsTheCommandOfItsRow)
{
    // Valid values in all three boxes, so that Enter gets past the checks and a request goes out.
    // An empty Text7 would bring up the clearing question instead.
    window->Text2->setText("5");
    window->Text7->setText("430.225");
    window->displayInterval->setText("5");
    struct Case {
        const char *name;
        std::function<QWidget *(Form1 &)> control;
        std::uint8_t command;
    };
    const Case cases[] = {
        {"Combo2", [](Form1 &w) { return w.Combo2; }, 10},
        {"Text2", [](Form1 &w) { return w.Text2; }, 2},
        {"Text7", [](Form1 &w) { return w.Text7; }, 11},
        {"Combo3 runs the display setting, not the unit type", [](Form1 &w) { return w.Combo3; }, 12},
        {"the interval box", [](Form1 &w) { return w.displayInterval; }, 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        port.requests.clear();
        QTest::keyClick(focusOn(c.control(*window)), Qt::Key_Return);
        ASSERT_EQ(port.requests.size(), 1);
        // The fifth byte of a request is its command number. It is cast to unsigned so that the
        // comparison does not depend on whether char is signed.
        EXPECT_EQ(quint8(port.requests[0][4]), c.command);
    }
    // Text10 is never shown; its key still runs the frequency write.
    port.requests.clear();
    // The key is sent straight to the box, without giving it the focus first. Text10 is empty here
    // and the write still goes out, so an empty number is no error for this command, unlike in
    // Text2.
    QTest::keyClick(window->Text10, Qt::Key_Return);
    ASSERT_EQ(port.requests.size(), 1);
    EXPECT_EQ(quint8(port.requests[0][4]), 10);
}

TEST_F(SettingFields, BoxesSelectTheirWholeTextOnFocus)
{
    for (QLineEdit *box : {window->Text2, window->Text7, window->displayInterval}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setText("12.5");
        box->deselect();
        // The focus goes elsewhere first. A box that already had it would get no focus event, and
        // nothing would select its text.
        focusOn(window->Combo5);
        focusOn(box);
        EXPECT_EQ(box->selectedText(), "12.5");
    }
}

TEST_F(SettingFields, TheIntervalBoxIsLabelledInTheMessageUnitGroupAndEmptiedByTheLoad)
{
    QLineEdit *box = window->displayInterval;
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(window->Frame9->isAncestorOf(box));
    QLabel *label = window->displayIntervalLabel;
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->buddy(), box);
    EXPECT_TRUE(label->text().contains("间隔")) << label->text().toStdString();
    EXPECT_TRUE(window->Combo3->toolTip().contains("Enter")) << "Combo3 tells that Enter sends the display";

    // Filled before the load is run again, so that an empty box afterwards can only come from the
    // load.
    box->setText("12");
    window->Form1_Load();
    EXPECT_TRUE(box->text().isEmpty());

    // Readable: the box and its label lie inside their group, and the
    // window keeps its designed size.
    const QRect group = window->Frame9->contentsRect();
    // A widget's geometry is given in its parent's coordinates, so comparing it with the group's
    // contents works for direct children of Frame9.
    for (QWidget *part : {static_cast<QWidget *>(label), static_cast<QWidget *>(box)})
        EXPECT_TRUE(group.contains(part->geometry())) << part->objectName().toStdString();
    EXPECT_GE(label->width(), label->sizeHint().width()) << "the label is not cut";
}

} // namespace
} // namespace veluna::test
