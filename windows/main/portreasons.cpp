#include "portreasons.h"

#include <QCoreApplication>

namespace veluna {

namespace {

// For each cause: the box's line (%1 the port; a busy port's %2 its
// holder) and the status row's words.
struct ReasonTexts {
    OpenProblem problem;
    const char *line;
    const char *heldBy; // a busy port whose holder is known
    const char *status;
};

constexpr ReasonTexts kReasons[] = {
    {OpenProblem::NotFound, QT_TRANSLATE_NOOP("veluna::Form1", "%1：没有这个端口。"), nullptr,
     QT_TRANSLATE_NOOP("veluna::Form1", "没有此端口")},
    {OpenProblem::Busy, QT_TRANSLATE_NOOP("veluna::Form1", "%1：端口正被其它程序使用。"),
     QT_TRANSLATE_NOOP("veluna::Form1", "%1：端口正被%2使用。"), QT_TRANSLATE_NOOP("veluna::Form1", "端口被占用")},
    {OpenProblem::Permission, QT_TRANSLATE_NOOP("veluna::Form1", "%1：没有打开此端口的权限，用户须加入dialout组。"), nullptr,
     QT_TRANSLATE_NOOP("veluna::Form1", "没有权限（dialout组）")},
    {OpenProblem::NotSerial, QT_TRANSLATE_NOOP("veluna::Form1", "%1：不是串口设备。"), nullptr,
     QT_TRANSLATE_NOOP("veluna::Form1", "不是串口")},
    {OpenProblem::Unreachable, QT_TRANSLATE_NOOP("veluna::Form1", "%1：连不上设备服务器。"), nullptr,
     QT_TRANSLATE_NOOP("veluna::Form1", "连不上服务器")},
};
// Any other cause: the log's own line, and these words.
constexpr char kOtherStatus[] = QT_TRANSLATE_NOOP("veluna::Form1", "打不开");
constexpr char kBadNameStatus[] = QT_TRANSLATE_NOOP("veluna::Form1", "端口名称无效");
// The status row: the port, then the words.
constexpr char kPortSays[] = QT_TRANSLATE_NOOP("veluna::Form1", "%1：%2");

QString tr(const char *text)
{
    return QCoreApplication::translate("veluna::Form1", text);
}

const ReasonTexts *reasonsOf(OpenProblem problem)
{
    for (const ReasonTexts &reasons : kReasons)
        if (reasons.problem == problem)
            return &reasons;
    return nullptr;
}

} // namespace

QString openFailureLine(const OpenFailure &failure, const QString &port)
{
    const ReasonTexts *reasons = reasonsOf(failure.problem);
    if (!reasons)
        return failure.reason;
    const QString named = failure.port.isEmpty() ? port : failure.port;
    if (reasons->heldBy && !failure.holder.isEmpty())
        return tr(reasons->heldBy).arg(named, failure.holder);
    return tr(reasons->line).arg(named);
}

QString openFailureStatus(const OpenFailure &failure, const QString &port)
{
    const ReasonTexts *reasons = reasonsOf(failure.problem);
    const QString words =
        tr(reasons ? reasons->status : failure.problem == OpenProblem::BadName ? kBadNameStatus : kOtherStatus);
    return port.isEmpty() ? words : tr(kPortSays).arg(port, words);
}

} // namespace veluna
