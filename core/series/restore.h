#pragma once
// Writing a host image back to a host: the commands of the main window that
// put each stored setting in again, run one by one over the road, and what
// the operator is told before and after.
#include "core/images/memoryimages.h"

#include "core/commands/road.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace veluna {

// One command of a restore, built as the main window's button builds it.
struct RestoreStep {
    QString group; // "传呼机", "发射机频率"
    QString item;  // which one of the group: "3"; empty for a single setting
    QString value; // what a single setting is set to: "450.0125MHz"
    const CommandRules *rules = nullptr;
    std::function<BuiltRequest()> build;
};

// A table-caller binding of the image: only a key press at the caller
// makes it again.
struct KeyPressBinding {
    int table = 0;
    QString record; // the whole record, for the log
};

struct RestorePlan {
    std::vector<RestoreStep> steps;
    std::vector<KeyPressBinding> keyPressNeeded;
    const char *logWord = "restore"; // names the run in the log
};

// Makes the plan of a host image (mainram).
using RestorePlanner = std::function<RestorePlan(const MemoryImages::Image &host)>;

enum class RestoreVerdict {
    Written, // the host took it
    Refused, // the host answered otherwise
    Failed,  // not sent, no answer, or a fault
    NotRun,  // cancelled before it
};

struct RestoreEntry {
    const RestoreStep *step;
    RestoreVerdict verdict;
    QString text; // what the command's box would have said
};

struct RestoreTally {
    std::vector<RestoreEntry> entries; // one per step, in order
    bool cancelled = false;
    int count(RestoreVerdict verdict) const;
};

// The host took the command: a reply of its success row.
RestoreVerdict verdictOf(const CommandResult &result);

// Runs the steps over the road, in order, each logged, on `side` (a quiet
// side: a closed port is not opened, no box but the wait's). `goOn(n)` is
// asked before step n (from 0); false cancels it and the rest.
RestoreTally runRestore(SerialLink &link, RoadSide &side, const RestorePlan &plan,
                        const std::function<bool(int step)> &goOn);

namespace restoretexts {

inline constexpr char kTitle[] = "恢复到主机";
// What will be written, and what cannot be.
QString confirmation(const RestorePlan &plan);
// "正在写入第 3 条，共 46 条：传呼机 3"
QString progress(const RestorePlan &plan, int step);
// What was written, refused, failed, not run, and what needs a key press;
// `operation` names the run ("恢复到主机", "导入传呼机").
QString summary(const RestorePlan &plan, const RestoreTally &tally, const QString &operation = QString::fromUtf8(kTitle));
// Heads the list of the table callers that need a key press.
inline constexpr char kKeyPressListHeading[] = "以下餐桌呼叫器需在每个呼叫器上按服务键重新绑定：";

} // namespace restoretexts
} // namespace veluna
