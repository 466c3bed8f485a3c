#pragma once
// The 站点 and 设置 sheets as kinds of the list reader: one item and its
// value a row (项目/值, item/value). A 站点 row is any text; a 设置 row
// is checked by its setting command's own rules, each setting once.
#include "siteplan.h"

#include "core/lists/listreader.h"

#include <QString>

namespace veluna::plan {

struct SiteItem {
    QString item;
    QString value;
};

const sitelist::ListKindOf<SiteItem> &siteKind();
const sitelist::ListKindOf<PlannedSetting> &settingsKind();

} // namespace veluna::plan
