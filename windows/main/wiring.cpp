// Which event runs which handler.
#include "form1.h"

#include "windows/widgets/fieldrules.h"
#include "windows/widgets/listcombo.h"

#include <QLineEdit>
#include <QPushButton>

namespace veluna {

// The buttons and Combo5 must exist before this runs, because the table below copies their
// pointers as they are at that moment.
void Form1::connectHandlers()
{
    // One row ties one button to one handler. A new handler needs a row here before its button
    // does anything.
    const std::pair<QPushButton *, void (Form1::*)()> buttons[] = {
        {Command15, &Form1::Command15_Click}, {Command9, &Form1::Command9_Click},
        {Command12, &Form1::Command12_Click}, {Command1, &Form1::Command1_Click},
        {Command4, &Form1::Command4_Click},   {Command3, &Form1::Command3_Click},
        {Command5, &Form1::Command5_Click},   {Command13, &Form1::Command13_Click},
        {Command2, &Form1::Command2_Click},   {Command6, &Form1::Command6_Click},
        {Command7, &Form1::Command7_Click},   {Command14, &Form1::Command14_Click},
        {Command20, &Form1::Command20_Click}, {Command16, &Form1::Command16_Click},
        {Command17, &Form1::Command17_Click}, {Command19, &Form1::Command19_Click},
        {Command10, &Form1::Command10_Click}, {Command21, &Form1::Command21_Click},
        {Command22, &Form1::Command22_Click},
    };
    // The clicked signal carries a bool, which Qt drops because the handlers take no argument.
    for (const auto &[button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, handler);
    connect(Combo5, &ListCombo::picked, this, &Form1::Combo5_Click);
}

void Form1::wireFieldRules()
{
    for (QLineEdit *field : {Text1[0], Text1[1], Text4, Text3[0], Text3[1], Text3[2], Text3[3], Text3[4], Text6, Text2,
                             Text7, Text5, displayInterval})
        selectAllOnFocus(field);

    // Enter in an input runs the same handler as the button of its group, so Text6 leads to
    // Command5_Click just as a click on Command5 does. Combo3 and displayInterval lead to
    // setdisplay, which has no button in connectHandlers; Enter in Combo3 therefore sends the
    // display setting, not the unit type.
    const std::pair<QWidget *, void (Form1::*)()> enterRuns[] = {
        {Text1[0], &Form1::Command1_Click},  {Text1[1], &Form1::Command1_Click},
        {Combo1[0], &Form1::Command1_Click}, {Combo1[1], &Form1::Command1_Click},
        {Combo1[2], &Form1::Command1_Click}, {Combo1[3], &Form1::Command1_Click},
        {Text4, &Form1::Command4_Click},     {Text3[0], &Form1::Command3_Click},
        {Text3[1], &Form1::Command3_Click},  {Text3[2], &Form1::Command3_Click},
        {Text3[3], &Form1::Command3_Click},  {Text3[4], &Form1::Command3_Click},
        {Text6, &Form1::Command5_Click},     {Combo2, &Form1::Command13_Click},
        {Text10, &Form1::Command13_Click},   {Text2, &Form1::Command2_Click},
        {Text7, &Form1::Command14_Click},    {Combo3, &Form1::setdisplay},
        {Text5, &Form1::Command10_Click},    {Text11, &Form1::Command19_Click},
        {displayInterval, &Form1::setdisplay},
    };
    // The handler is captured by value because the table is local and gone once this function
    // returns, while the lambda is kept for later key presses.
    for (const auto &[input, handler] : enterRuns)
        runOnEnter(input, [this, handler] { (this->*handler)(); });
}

} // namespace veluna
