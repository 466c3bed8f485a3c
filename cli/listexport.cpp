#include "listexport.h"

#include "core/typeddisplay.h"

namespace veluna::cli {

namespace {
// The two items a list is exported of.
const QString kPagerItem = QStringLiteral("传呼号");
const QString kTableItem = QStringLiteral("餐桌号");
} // namespace

ListExport exportedList(const std::vector<int> &items, const MemoryImages &images)
{
    const QStringList names = display::itemNames();
    if (items.size() != 1 || (names[items[0]] != kPagerItem && names[items[0]] != kTableItem))
        return {.problem = QStringLiteral("veluna-cli: --csv exports one list: %1 or %2").arg(kPagerItem, kTableItem)};
    if (!images.mainread)
        return {.problem = QStringLiteral("还没有读取主机内容，操作无效！")};
    // The read window's export writes these bytes; until it is built in,
    // there is nothing to write.
    return {.problem = QStringLiteral("veluna-cli: CSV export is not built into this program yet")};
}

} // namespace veluna::cli
