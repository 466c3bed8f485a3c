// The table caller groups: bind a table caller, delete a binding.
#include "form1.h"

#include "tablecallerrequest.h"

#include <QLineEdit>

namespace veluna {

void Form1::Command3_Click()
{
    runCommand(tablecaller::kBind,
               [this] {
                   return tablecaller::bindRequest({
                       .table = Text3[tablecaller::kTableBox]->text(),
                       .pagers = {Text3[2]->text(), Text3[3]->text(), Text3[4]->text()},
                   });
               },
               Text3, Text3[0], Form2);
}

void Form1::Command5_Click()
{
    runCommand(tablecaller::kDelete, [this] { return tablecaller::deleteRequest(Text6->text()); }, {&Text6, 1}, Text6);
}

} // namespace veluna
