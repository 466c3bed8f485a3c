#pragma once
// A pager list that may be sent: the file read whole and no row refused.
#include "core/lists/pagerlist.h"

namespace veluna::test {

inline bool isGood(const sitelist::PagerList &list)
{
    return list.fileProblem.isEmpty() && list.badRows.empty();
}

} // namespace veluna::test
