// The table caller groups: bind a table caller, delete a binding.
#include "form1.h"

#include "core/commands/tablecallerrequest.h"

#include <QLineEdit>

namespace veluna {

void Form1::Command3_Click()
{
    road_.run({
        .rules = tablecaller::kBind,
        .build = [this] {
            // The table number is found through kTableField, the pagers through the fixed places
            // 2, 3 and 4. Whoever reorders Text3 must keep these in step, as well as home, which
            // is place 0. The fields entry spans the whole of Text3.
            return tablecaller::bindRequest({
                .table = Text3[tablecaller::kTableField]->text(),
                .pagers = {Text3[2]->text(), Text3[3]->text(), Text3[4]->text()},
            });
        },
        .window = this,
        .fields = {Text3.begin(), Text3.end()},
        .home = Text3[0],
        .notice = Form2,
    });
}

void Form1::Command5_Click()
{
    road_.run({
        .rules = tablecaller::kDelete,
        .build = [this] { return tablecaller::deleteRequest(Text6->text()); },
        .window = this,
        .fields = {Text6},
        .home = Text6,
    });
}

} // namespace veluna
