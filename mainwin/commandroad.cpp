// The road every device command of the main window takes.
#include "form1.h"

#include "commandsteps.h"
#include "noticewindow.h"

#include "serial/seriallink.h"

#include <optional>

namespace veluna {

void Form1::runCommand(const CommandRules &rules, const std::function<BuiltRequest()> &build,
                       std::span<QLineEdit *const> fields, QLineEdit *home, NoticeWindow *notice)
{
    openport();
    if (!link_.portopen)
        return;
    try {
        const BuiltRequest request = build();
        if (request.refusal)
            return refuse(boxes_, *request.refusal, fields);
        sendRequest(link_, rules, request.payload);
        {
            // The operator presses a key at the device meanwhile.
            std::optional<ShownNotice> shown;
            if (notice)
                shown.emplace(notice);
            awaitReply(link_, rules);
        }
        conclude(boxes_, judgeReply(link_, rules), home);
    } catch (...) {
        conclude(boxes_, failureOf(rules), home);
    }
}

} // namespace veluna
