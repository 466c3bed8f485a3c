// What the inputs of the main window do by themselves: which select their
// whole text when they get the focus, and which command Enter in each runs.
// The inputs that are never shown take no input; they are shown here for
// the while of their row, to see what they would do.
#include "commandtesting.h"
#include "support/qtprinters.h"

#include "windows/widgets/listcombo.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

namespace veluna::test {
namespace {

class InputRules : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        // Every command's boxes valid, so that Enter anywhere sends.
        for (QLineEdit *box : {window->Text1[0], window->Text1[1], window->Text4, window->Text3[0], window->Text3[2],
                               window->Text3[3], window->Text3[4], window->Text6, window->Text2, window->Text5,
                               window->Text11})
            box->setText("1");
        window->Text7->setText("315");
        window->Command15->click();
        ASSERT_TRUE(link.portopen());
    }

    // The text part of a box or list.
    static QLineEdit *textOf(QWidget *input)
    {
        if (auto *list = qobject_cast<QComboBox *>(input))
            return list->lineEdit();
        return qobject_cast<QLineEdit *>(input);
    }

    // Gives `input` the focus as the operator would: a click.
    void clickInto(QWidget *input)
    {
        // A notice shown by the last command may have taken the activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->Command1->setFocus();
        settle();
        QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(input->width() / 3, input->height() / 2));
        settle();
    }
};

constexpr int kNoCommand = -1;

// Shows a control that the window keeps hidden (itself or its group)
// for as long as it lives.
class ShownForTheTest {
public:
    explicit ShownForTheTest(QWidget *control)
    {
        for (QWidget *widget = control; widget && !widget->isWindow(); widget = widget->parentWidget())
            if (widget->isHidden())
                hidden_ = widget;
        if (!hidden_)
            return;
        hidden_->show();
        hidden_->adjustSize(); // placed by no layout
        hidden_->raise();
    }
    ~ShownForTheTest()
    {
        if (hidden_)
            hidden_->hide();
    }
    ShownForTheTest(const ShownForTheTest &) = delete;
    ShownForTheTest &operator=(const ShownForTheTest &) = delete;

private:
    QWidget *hidden_ = nullptr;
};

struct Input {
    const char *name;
    QWidget *(*control)(Form1 &);
    bool hidden;
    bool selectsAll;
    int command; // sent by Enter
};

TEST_F(InputRules, FocusSelectsAllWhereTheBoxHasTheRuleAndEnterRunsItsGroupsCommand)
{
    const Input inputs[] = {
        {"Text1(0)", [](Form1 &w) -> QWidget * { return w.Text1[0]; }, false, true, 1},
        {"Text1(1)", [](Form1 &w) -> QWidget * { return w.Text1[1]; }, false, true, 1},
        {"Combo1(0)", [](Form1 &w) -> QWidget * { return w.Combo1[0]; }, false, false, 1},
        {"Combo1(1)", [](Form1 &w) -> QWidget * { return w.Combo1[1]; }, false, false, 1},
        {"Combo1(2)", [](Form1 &w) -> QWidget * { return w.Combo1[2]; }, false, false, 1},
        {"Combo1(3)", [](Form1 &w) -> QWidget * { return w.Combo1[3]; }, false, false, 1},
        {"Text4", [](Form1 &w) -> QWidget * { return w.Text4; }, false, true, 4},
        {"Text3(0)", [](Form1 &w) -> QWidget * { return w.Text3[0]; }, false, true, 3},
        {"Text3(1)", [](Form1 &w) -> QWidget * { return w.Text3[1]; }, true, true, 3},
        {"Text3(2)", [](Form1 &w) -> QWidget * { return w.Text3[2]; }, false, true, 3},
        {"Text3(3)", [](Form1 &w) -> QWidget * { return w.Text3[3]; }, false, true, 3},
        {"Text3(4)", [](Form1 &w) -> QWidget * { return w.Text3[4]; }, false, true, 3},
        {"Text6", [](Form1 &w) -> QWidget * { return w.Text6; }, false, true, 7},
        {"Combo2", [](Form1 &w) -> QWidget * { return w.Combo2; }, false, false, 10},
        {"Text10", [](Form1 &w) -> QWidget * { return w.Text10; }, true, false, 10},
        {"Text2", [](Form1 &w) -> QWidget * { return w.Text2; }, true, true, 2},
        {"Text7", [](Form1 &w) -> QWidget * { return w.Text7; }, false, true, 11},
        {"Combo3", [](Form1 &w) -> QWidget * { return w.Combo3; }, false, false, 12}, // the display, not the type (19)
        {"Text5", [](Form1 &w) -> QWidget * { return w.Text5; }, true, true, 18},
        {"Text11", [](Form1 &w) -> QWidget * { return w.Text11; }, true, false, 17},
        {"display interval", [](Form1 &w) -> QWidget * { return w.displayInterval; }, false, true, 12},
        {"Combo5", [](Form1 &w) -> QWidget * { return w.Combo5; }, false, false, kNoCommand},
    };
    for (const Input &input : inputs) {
        SCOPED_TRACE(input.name);
        QWidget *control = input.control(*window);
        QLineEdit *text = textOf(control);
        ASSERT_TRUE(text);
        ASSERT_EQ(control->isVisible(), !input.hidden);
        const ShownForTheTest shown(control);

        // Focus: the whole text selected, or the selection left alone.
        const QString kept = text->text();
        text->setText(QStringLiteral("123"));
        text->deselect();
        clickInto(control);
        ASSERT_EQ(QApplication::focusWidget(), control);
        EXPECT_EQ(text->selectedText(), input.selectsAll ? QStringLiteral("123") : QString());
        text->setText(kept);

        // Enter: the command runs to its end, then the box gets the key.
        port.requests.clear();
        boxes.clear();
        QList<qsizetype> sentWhenReached;
        const auto reached = QObject::connect(text, &QLineEdit::returnPressed,
                                              [&] { sentWhenReached.append(port.requests.size()); });
        clickInto(control);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        QObject::disconnect(reached);
        QList<int> sent; // command codes on the wire
        for (const QByteArray &request : port.requests)
            sent.append(quint8(request[4]));
        EXPECT_EQ(sent, input.command == kNoCommand ? QList<int>{} : QList<int>{input.command});
        EXPECT_EQ(sentWhenReached, QList<qsizetype>{sent.size()});
        if (input.command == kNoCommand) {
            EXPECT_TRUE(boxes.shown.isEmpty());
        }
        EXPECT_TRUE(link.portopen()) << "Enter picks no port";
    }
    const QWidget *const hidden[] = {window->Frame2, window->Frame5, window->Frame7, window->Text10, window->Text3[1]};
    for (const QWidget *control : hidden)
        EXPECT_FALSE(control->isVisible());
}

TEST_F(InputRules, EachButtonSendsItsOwnCommand)
{
    struct Button {
        QPushButton *Form1::*button;
        int command;
        int payloadLength; // the repeater and the table callers share 3 and 7
    };
    const Button buttons[] = {
        {&Form1::Command1, 1, 13},  {&Form1::Command4, 4, 1},   {&Form1::Command3, 3, 6},
        {&Form1::Command5, 7, 2},   {&Form1::Command13, 10, 1}, {&Form1::Command2, 2, 1},
        {&Form1::Command6, 8, 0},   {&Form1::Command7, 9, 0},   {&Form1::Command14, 11, 3},
        {&Form1::Command20, 19, 1}, {&Form1::Command16, 3, 0},  {&Form1::Command17, 7, 0},
        {&Form1::Command19, 17, 1}, {&Form1::Command10, 18, 1},
    };
    for (const Button &row : buttons) {
        QPushButton *pressed = window.get()->*row.button;
        SCOPED_TRACE(pressed->objectName().toStdString());
        port.requests.clear();
        pressed->click();
        settle();
        ASSERT_EQ(port.requests.size(), 1);
        EXPECT_EQ(quint8(port.requests[0][4]), row.command);
        EXPECT_EQ(quint8(port.requests[0][5]), row.payloadLength);
    }
}

} // namespace
} // namespace veluna::test
