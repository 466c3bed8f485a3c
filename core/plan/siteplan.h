#pragma once
// A site plan: one workbook for a whole restaurant. Its sheets 站点 (the
// site's name and notes), 传呼机 (the pager list), 餐桌 (the bindings, a
// row without a caller code still to be made) and 设置 (the settings the
// host image holds beyond pagers and bindings), each row checked by its
// command's own rules.
#include "core/lists/pagerlist.h"
#include "core/lists/tablelist.h"
#include "core/images/memoryimages.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace veluna::plan {

// A setting of the plan: the bytes of the host image it stands for.
struct PlannedSetting {
    int setting = 0; // its index in the settings' table (plansettings.h)
    int line = 0;    // its row on the 设置 sheet
    std::vector<std::pair<int, std::uint8_t>> bytes; // position, value
};

struct SitePlan {
    QString name;   // the 站点 sheet's 名称 ("" when none)
    QStringList notes; // its other rows, "项目：值"
    std::vector<sitelist::ListedPager> pagers;  // by row
    std::vector<sitelist::ListedTable> tables;  // by row
    std::vector<PlannedSetting> settings;       // by row; a setting left out keeps the host's value
};

} // namespace veluna::plan
