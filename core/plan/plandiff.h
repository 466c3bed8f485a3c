#pragma once
// A plan beside a host image: what applying it would change, as the image
// comparison names it (pagers by number, bindings by caller code and else
// by table and pagers, each setting by its name), and what the apply does
// for it: the restore's writes of what differs, the 餐桌 rows to walk.
#include "siteplan.h"

#include "core/images/imagecompare.h"
#include "core/series/restore.h"

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

namespace veluna::plan {

struct PlanDiff {
    // The host (before) beside the plan (after). Entries the host holds
    // and the plan does not are removed in it, whether or not pruned.
    compare::Comparison comparison;
    // The host as the apply means it: the plan's pagers and settings, the
    // host's bindings; without pruning, the host's other pagers too.
    QByteArray meant;
    // The 餐桌 rows the host does not hold as planned, in plan order, with
    // every row of a table whose host bindings are not as planned.
    std::vector<sitelist::ListedTable> toWalk;
    // Tables whose host bindings are not as planned: deleted before their
    // rows are walked.
    std::vector<int> tablesToClear;
    // Pruning: the host's pagers and tables the plan does not hold.
    std::vector<int> prunedPagers;
    std::vector<int> prunedTables;
    bool prune = false;

    bool same() const { return comparison.same(); }
};

PlanDiff planDiff(const SitePlan &plan, QByteArrayView host, bool prune);

// The writes an apply sends, in the restore's order: the pagers and
// settings that differ, then the deletions pruning asks for, then (when
// the rows are walked) the tables cleared before their walk.
RestorePlan planWrites(const PlanDiff &diff, bool walk);

// The differences an apply acts on: all of them with pruning; without,
// those but the host's entries the plan does not hold.
compare::Comparison actedOn(const PlanDiff &diff);

} // namespace veluna::plan
