#pragma once
// What a plan may mean by mistake, told and never refused: a 餐桌 row
// naming a pager the 传呼机 sheet does not hold, two pagers with one
// address, one caller code on two rows.
#include "siteplan.h"

#include <QStringList>

namespace veluna::plan {

QStringList crossChecks(const SitePlan &plan);

} // namespace veluna::plan
