// The repeater group and the urge-dish groups.
#include "form1.h"

#include "core/commands/repeaterrequest.h"
#include "core/commands/urgedishrequest.h"

#include <QLineEdit>
#include <QPushButton>

namespace veluna {

void Form1::Command16_Click()
{
    // With no field to read, the lambda captures nothing and the button itself is given as home.
    road_.run({
        .rules = repeater::kWrite,
        .build = [] { return repeater::writeRequest(); },
        .window = this,
        .home = Command16,
        .notice = Form2,
        .noticeTiming = NoticeTiming::AfterSend,
    });
}

void Form1::Command17_Click()
{
    // This has the same shape as Command16_Click except for the timing: Form2 is asked for before
    // the send here and after it there. Keep that difference when changing both.
    road_.run({
        .rules = repeater::kDelete,
        .build = [] { return repeater::deleteRequest(); },
        .window = this,
        .home = Command17,
        .notice = Form2,
        .noticeTiming = NoticeTiming::BeforeSend,
    });
}

void Form1::Command19_Click()
{
    // Text11 is input, field and home at once, and the notice is Form4, not the Form2 of the
    // repeater commands.
    road_.run({
        .rules = urgedish::kSet,
        .build = [this] { return urgedish::setRequest(Text11->text()); },
        .window = this,
        .fields = {Text11},
        .home = Text11,
        .notice = Form4,
        .noticeTiming = NoticeTiming::AfterSend,
    });
}

void Form1::Command10_Click()
{
    road_.run({
        .rules = urgedish::kDelete,
        .build = [this] { return urgedish::deleteRequest(Text5->text()); },
        .window = this,
        .fields = {Text5},
        .home = Text5,
    });
}

} // namespace veluna
