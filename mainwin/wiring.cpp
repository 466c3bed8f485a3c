// Which event runs which handler.
#include "form1.h"

#include "fieldrules.h"

#include "common/listcombo.h"

#include <QLineEdit>
#include <QPushButton>

namespace veluna {

// Must run once for a window: Qt keeps duplicate connections, so a second call would make one
// click send its command twice.
void Form1::connectHandlers()
{
    const std::pair<QPushButton *, void (Form1::*)()> buttons[] = {
        {Command15, &Form1::Command15_Click}, {Command9, &Form1::Command9_Click},
        {Command12, &Form1::Command12_Click}, {Command1, &Form1::Command1_Click},
        {Command4, &Form1::Command4_Click},   {Command3, &Form1::Command3_Click},
        {Command5, &Form1::Command5_Click},
    };
    // The clicked signal carries a checked flag that these handlers do not take; Qt drops the
    // surplus argument.
    for (const auto &[button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, handler);
    connect(Combo5, &ListCombo::picked, this, &Form1::Combo5_Click);
}

void Form1::wireFieldRules()
{
    for (QLineEdit *box : {Text1[0], Text1[1], Text4, Text3[0], Text3[1], Text3[2], Text3[3], Text3[4], Text6})
        selectAllOnFocus(box);
    // Enter calls the very handler the group's button uses, so both ways share its checks and
    // messages. The lists of the pager group join in below.
    for (QLineEdit *box : Text1)
        runOnEnter(box, [this] { Command1_Click(); });
    for (ListCombo *list : Combo1)
        runOnEnter(list, [this] { Command1_Click(); });
    runOnEnter(Text4, [this] { Command4_Click(); });
    for (QLineEdit *box : Text3)
        runOnEnter(box, [this] { Command3_Click(); });
    runOnEnter(Text6, [this] { Command5_Click(); });
}

} // namespace veluna
