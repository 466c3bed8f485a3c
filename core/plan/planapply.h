#pragma once
// A plan applied to a host as one series on its side: the host read, what
// differs shown in the question, the restore's writes of the pagers and
// settings that differ (and the deletions pruning asks for), then the walk
// through the 餐桌 rows the host does not hold as planned, one key press
// each, and with `check` the host read back and compared with the plan.
#include "plandiff.h"
#include "siteplan.h"

#include "core/series/readback.h"
#include "core/series/restore.h"
#include "core/series/tablewalk.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace veluna::plan {

struct ApplyOptions {
    bool walk = true;   // walk the rows the host does not hold as planned
    bool prune = false; // delete the host's pagers and bindings the plan does not hold
    bool check = false; // read the host back at the end
};

struct ApplyReport {
    enum class Stage {
        PortClosed, // the port stayed closed: nothing was sent
        ReadFailed, // the host's read ended without its memory: nothing was written
        Cancelled,  // the question was answered No: nothing was written
        Ran,        // the writes and the walk ran (all, or up to a stop)
    };
    Stage stage = Stage::PortClosed;
    ReadBack first;  // the host as read before writing
    PlanDiff before; // the plan beside it
    RestorePlan writes;
    RestoreTally tally;
    std::optional<WalkReport> walk;
    // The rows not bound: left by the walk being off, or not bound in it.
    std::vector<sitelist::ListedTable> left;
    std::optional<ReadBack> checkRead; // the host read back
    std::optional<PlanDiff> after;     // the plan beside the host read back
    // The host ends as planned: every write taken, every row bound, the
    // check (where there was one) without a difference the apply acts on.
    bool asPlanned() const;
    bool changedHost() const; // a write or a binding the host took
};

// Whoever applies a plan: a window or the terminal. The walk runs on the
// side's walker, its own question already answered by the apply's.
class ApplySide : public SeriesSideOf<ApplyReport> {
public:
    virtual WalkSide &walker() = 0;
};

// The question's text: what applying changes, the rows to walk, the cross-checks.
QString applyQuestion(const PlanDiff &diff, const QStringList &warnings, const ApplyOptions &options);

// Applies `plan` (read whole and good) from the file `path`. Never throws.
ApplyReport applyPlan(SerialLink &link, const SitePlan &plan, const QStringList &warnings, const QString &path,
                      const ApplyOptions &options, ApplySide &side);

} // namespace veluna::plan
