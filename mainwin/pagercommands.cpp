// The pager groups: write a pager, delete a pager.
#include "form1.h"

#include "commandsteps.h"
#include "pagerrequest.h"

#include "common/listcombo.h"
#include "serial/seriallink.h"

#include <QLineEdit>

namespace veluna {

void Form1::Command1_Click()
{
    openport();
    if (!link_.portopen)
        return;
    const CommandRules &rules = pager::kWrite;
    try {
        const BuiltRequest request = pager::writeRequest({
            .number = Text1[0]->text(),
            .address = Text1[1]->text(),
            .model = selectedIndex(Combo1[0]),
            .polarity = selectedIndex(Combo1[1]),
            .rate = selectedIndex(Combo1[2]),
            .tone = selectedIndex(Combo1[3]),
        });
        if (request.refusal)
            return refuse(boxes_, *request.refusal, Text1);
        sendRequest(link_, rules, request.payload);
        awaitReply(link_, rules);
        conclude(boxes_, judgeReply(link_, rules), Text1[0]);
    } catch (...) {
        conclude(boxes_, failureOf(rules), Text1[0]);
    }
}

void Form1::Command4_Click()
{
    openport();
    if (!link_.portopen)
        return;
    const CommandRules &rules = pager::kDelete;
    try {
        const BuiltRequest request = pager::deleteRequest(Text4->text());
        if (request.refusal)
            return refuse(boxes_, *request.refusal, {&Text4, 1});
        sendRequest(link_, rules, request.payload);
        awaitReply(link_, rules);
        conclude(boxes_, judgeReply(link_, rules), Text4);
    } catch (...) {
        conclude(boxes_, failureOf(rules), Text4);
    }
}

} // namespace veluna
