// The pager groups: write a pager, delete a pager.
#include "form1.h"

#include "pagerrequest.h"

#include "common/listcombo.h"

#include <QLineEdit>

namespace veluna {

void Form1::Command1_Click()
{
    // runCommand calls the lambda only once the port is open, so the boxes are read at that moment
    // and not at all when opening fails.
    runCommand(pager::kWrite,
               [this] {
                   return pager::writeRequest({
                       .number = Text1[0]->text(),
                       .address = Text1[1]->text(),
                       .model = selectedIndex(Combo1[0]),
                       .polarity = selectedIndex(Combo1[1]),
                       .rate = selectedIndex(Combo1[2]),
                       .tone = selectedIndex(Combo1[3]),
                   });
               },
               Text1, Text1[0]);
}

void Form1::Command4_Click()
{
    // The braces view the single pointer as a group of one, which is why deleteRequest refuses
    // with box 0.
    runCommand(pager::kDelete, [this] { return pager::deleteRequest(Text4->text()); }, {&Text4, 1}, Text4);
}

} // namespace veluna
