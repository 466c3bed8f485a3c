// The greeting boxes and the buttons that open windows or end the program.
#include "form1.h"

#include "greetings.h"

#include "common/messageboxes.h"
#include "memread/form3.h"
#include "serial/seriallink.h"

#include <QApplication>

namespace veluna {

void Form1::Form1_Click()
{
    // The count starts again from zero at each greeting, so a greeting comes once in every
    // kClicksPerGreeting clicks.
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
    // Built at the first click and then kept, so later clicks bring the same window back with its
    // state instead of opening a second one.
    if (!form3_)
        form3_ = new form3(road_, images_, this);
    form3_->show();
    form3_->raise();
    form3_->activateWindow();
}

void Form1::Command21_Click()
{
}

void Form1::Command22_Click()
{
}

} // namespace veluna
