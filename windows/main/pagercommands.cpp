// The pager groups: write a pager, delete a pager.
#include "form1.h"

#include "core/commands/pagerrequest.h"

#include "windows/widgets/listcombo.h"

#include <QLineEdit>

namespace veluna {

void Form1::Command1_Click()
{
    // The inputs are read inside build, so the request holds what they contain when the runner
    // calls it. The lists are passed as positions, not texts, so the order of their entries
    // matters.
    road_.run({
        .rules = pager::kWrite,
        .build = [this] {
            return pager::writeRequest({
                .number = Text1[0]->text(),
                .address = Text1[1]->text(),
                .model = selectedIndex(Combo1[0]),
                .polarity = selectedIndex(Combo1[1]),
                .rate = selectedIndex(Combo1[2]),
                .tone = selectedIndex(Combo1[3]),
            });
        },
        .window = this,
        .fields = {Text1[0], Text1[1]},
        .home = Text1[0],
    });
}

void Form1::Command4_Click()
{
    // Text4 is the sole input here, so it serves both as the field list and as home.
    road_.run({
        .rules = pager::kDelete,
        .build = [this] { return pager::deleteRequest(Text4->text()); },
        .window = this,
        .fields = {Text4},
        .home = Text4,
    });
}

} // namespace veluna
