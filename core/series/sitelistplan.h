#pragma once
// A checked pager list as the writes that put it into the host, run one by
// one as a restore runs its steps.
#include "core/lists/pagerlist.h"

#include "core/series/restore.h"

namespace veluna::sitelist {

// One write of the pager write group for each pager of the list, in file order.
RestorePlan pagerWrites(const PagerList &list);

} // namespace veluna::sitelist
