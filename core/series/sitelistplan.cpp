/*
 * Turns a pager list into one write step per pager, in list order; each closure keeps its own copy
 * of the pager's fields.
 */
#include "sitelistplan.h"

namespace veluna::sitelist {

RestorePlan pagerWrites(const PagerList &list)
{
    RestorePlan plan{.logWord = "import"};
    for (const ListedPager &pager : list.pagers)
        plan.steps.push_back({
            .group = QStringLiteral("传呼机"),
            .item = QString::number(pager.number),
            .rules = &pager::kWrite,
            .build = [fields = pager.fields] { return pager::writeRequest(fields); },
        });
    return plan;
}

} // namespace veluna::sitelist
