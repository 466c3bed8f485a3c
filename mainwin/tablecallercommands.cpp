// The table caller groups: bind a table caller, delete a binding.
#include "form1.h"

#include "commandsteps.h"
#include "noticewindow.h"
#include "tablecallerrequest.h"

#include "serial/seriallink.h"

#include <QLineEdit>

namespace veluna {

void Form1::Command3_Click()
{
    openport();
    if (!link_.portopen)
        return;
    const CommandRules &rules = tablecaller::kBind;
    try {
        const BuiltRequest request = tablecaller::bindRequest({
            .table = Text3[tablecaller::kTableBox]->text(),
            .pagers = {Text3[2]->text(), Text3[3]->text(), Text3[4]->text()},
        });
        if (request.refusal)
            return refuse(boxes_, *request.refusal, Text3);
        sendRequest(link_, rules, request.payload);
        {
            // The operator presses the caller's service key meanwhile.
            ShownNotice notice(Form2);
            awaitReply(link_, rules);
        }
        conclude(boxes_, judgeReply(link_, rules), Text3[0]);
    } catch (...) {
        conclude(boxes_, failureOf(rules), Text3[0]);
    }
}

void Form1::Command5_Click()
{
    openport();
    if (!link_.portopen)
        return;
    const CommandRules &rules = tablecaller::kDelete;
    try {
        const BuiltRequest request = tablecaller::deleteRequest(Text6->text());
        if (request.refusal)
            return refuse(boxes_, *request.refusal, {&Text6, 1});
        sendRequest(link_, rules, request.payload);
        awaitReply(link_, rules);
        conclude(boxes_, judgeReply(link_, rules), Text6);
    } catch (...) {
        conclude(boxes_, failureOf(rules), Text6);
    }
}

} // namespace veluna
