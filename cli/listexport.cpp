#include "listexport.h"

#include "core/sitelist/sitelistexport.h"
#include "core/sitelist/sitelisttexts.h"
#include "core/typeddisplay.h"

namespace veluna::cli {

namespace {

// The lists that export, by the item that chooses them, as 导出… has them.
struct ExportedList {
    int item;
    sitelist::Exported (*write)(const MemoryImages::Image &);
};

} // namespace

ListExport exportedList(const std::vector<int> &items, const MemoryImages &images)
{
    const ExportedList lists[] = {
        {0, sitelist::exportPagers},
        {display::tableCallerItem(), sitelist::exportTableCallers},
    };
    const ExportedList *chosen = nullptr;
    for (const ExportedList &list : lists)
        if (items.size() == 1 && list.item == items[0])
            chosen = &list;
    if (!chosen)
        return {.problem = sitelist::texts::notExportable()};
    if (!images.mainread)
        return {.problem = QStringLiteral("还没有读取主机内容，操作无效！")};
    const sitelist::Exported exported = chosen->write(images.mainram);
    return {.bytes = exported.bytes, .notes = exported.unnamed.isEmpty() ? QString() : sitelist::texts::unnamed(exported)};
}

} // namespace veluna::cli
