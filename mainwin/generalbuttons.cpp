// The greeting boxes and the buttons that open windows or end the program.
#include "form1.h"

#include "greetings.h"

#include "commands/windowplacement.h"
#include "common/listcombo.h"
#include "common/messageboxes.h"
#include "memread/form3.h"
#include "serial/seriallink.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace veluna {

void Form1::Form1_Click()
{
    if (++clickcount_ != kClicksPerGreeting)
        return;
    clickcount_ = 0;
    BoxesOver over(boxes_, this);
    const Greeting &greeting = greetingFor(drawGreeting_ ? drawGreeting_() : drawGreetingFromClock());
    boxes_.plain(greeting.text, greeting.title);
}

void Form1::Command9_Click()
{
    link_.closePort();
    emit endRequested();
}

void Form1::Command12_Click()
{
    if (!form3_)
        form3_ = new form3(road_, images_, this);
    if (!form3_->isVisible())
        openBeside(form3_, this, form3_->sizeOf(true), portControlsBottom());
    form3_->show();
    form3_->raise();
    form3_->activateWindow();
}

// Where the port controls end on the screen: windows that open beside this
// one keep them in sight.
int Form1::portControlsBottom() const
{
    int bottom = 0;
    const QWidget *const controls[] = {Label9, Combo5, Command15, Label10, Label11};
    for (const QWidget *control : controls)
        bottom = std::max(bottom, control->geometry().bottom() + 1);
    return mapToGlobal(QPoint(0, bottom)).y();
}

void Form1::Command21_Click()
{
}

void Form1::Command22_Click()
{
}

} // namespace veluna
