// The greeting boxes and the buttons that open windows or end the program.
#include "form1.h"

#include "greetings.h"

#include "windows/widgets/windowplacement.h"
#include "windows/widgets/listcombo.h"
#include "windows/widgets/messageboxes.h"
#include "windows/read/form3.h"
#include "windows/prompts/form5.h"
#include "windows/prompts/form6.h"
#include "windows/prompts/promptplace.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace veluna {

namespace {

// Where the port controls of the main window end on the screen.
int portRowBottom(const Form1 &window)
{
    int bottom = 0;
    const QWidget *controls[] = {window.Label9, window.Combo5, window.Command15, window.Label10, window.Label11};
    for (const QWidget *control : controls)
        bottom = std::max(bottom, control->mapToGlobal(QPoint(0, control->height())).y());
    return bottom;
}

} // namespace

void Form1::Form1_Click()
{
    // The first 14 clicks just count. The 15th sets the counter back to zero before the box is
    // shown, so the next greeting comes 15 clicks later.
    if (++clickcount_ != kClicksPerGreeting)
        return;
    clickcount_ = 0;
    BoxesOver over(boxes_, this);
    // A draw function set in drawGreeting_ takes the place of the draw from the clock.
    const Greeting &greeting = greetingFor(drawGreeting_ ? drawGreeting_() : drawGreetingFromClock());
    boxes_.plain(greeting.text, greeting.title);
}

void Form1::Command9_Click()
{
    // The port is closed before the signal goes out, so whoever handles endRequested finds it
    // already shut.
    road_.port().close();
    emit endRequested();
}

void Form1::Command12_Click()
{
    // Made on the first click with this window as its parent, then reused, so later clicks find
    // the same form3.
    if (!form3_) {
        form3_ = new form3(road_, images_, this);
        form3_->setServiceKeyNotice(Form2);
    }
    // Placed only while hidden; a window already open stays where the operator moved it.
    if (!form3_->isVisible())
        moveBeside(form3_, this, form3_->sizeOf(true), portRowBottom(*this));
    form3_->show();
    form3_->raise();
    form3_->activateWindow();
}

void Form1::Command21_Click()
{
    if (!form5_)
        form5_ = new form5(road_, this);
    prompts::openBeside(form5_, form5::kDrawnPlace, this, portRowBottom(*this));
}

void Form1::Command22_Click()
{
    if (!form6_)
        form6_ = new Form6(road_, this);
    prompts::openBeside(form6_, Form6::kDrawnPlace, this, portRowBottom(*this));
}

} // namespace veluna
