#pragma once
// A restore's plan as the comparison names what it writes: the entries a
// check after it looks at, the plan cut down to what differs from the
// host, and the image of the bindings left for a key press.
#include "readback.h"
#include "restore.h"

#include <vector>

namespace veluna {

// Every entry the plan's steps write, in step order.
std::vector<WrittenEntry> writtenBy(const RestorePlan &plan);

// A plan cut down to the steps whose entries differ from the host (and the
// bindings the host does not hold as the image does), in the plan's order,
// and what was left alone.
struct ChangedPlan {
    RestorePlan plan;
    std::vector<RestoreStep> leftAlone;
    std::vector<KeyPressBinding> keyPressesLeftAlone;
};
// `comparison`: the image of `whole` beside the host, the image first.
ChangedPlan onlyChanged(const RestorePlan &whole, const compare::Comparison &comparison);

// The images with a host image that holds only the plan's bindings that
// wait for a key press, in its order: the list the operator works through.
MemoryImages keyPressImage(const MemoryImages &images, const RestorePlan &plan);

} // namespace veluna
