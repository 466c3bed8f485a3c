/*
 * Finds the list writer for a single chosen item and runs it on the host image, returning the
 * written list or a problem text.
 */
#include "listexport.h"

#include "core/images/imagetexts.h"
#include "core/lists/exportedlists.h"
#include "core/lists/sitelisttexts.h"
#include "core/texts/language.h"

namespace veluna::cli {

ListExport exportedList(const std::vector<int> &items, const MemoryImages &images)
{
    // No item, or two, gives null here and so the same problem as an item without a list.
    const sitelist::ExportedList *chosen = items.size() == 1 ? sitelist::exportedListOfItem(items[0]) : nullptr;
    if (!chosen)
        return {.problem = sitelist::texts::notExportable()};
    if (!images.mainread)
        return {.problem = translated(imagetexts::kNoHostImage)};
    sitelist::Exported exported = chosen->write(images.mainram);
    QString notes = exported.unnamed.isEmpty() ? QString() : sitelist::texts::unnamed(exported);
    return {.exported = std::move(exported), .notes = std::move(notes)};
}

} // namespace veluna::cli
