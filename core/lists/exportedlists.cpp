/*
 * Holds the table that ties items of the display to the functions that export them, and searches
 * it by item index or by English name. Both searches go through found(), so a miss gives nullptr
 * in either case.
 */
#include "exportedlists.h"

#include "sitelisttexts.h"

#include "core/images/typeddisplay.h"

#include <algorithm>

namespace veluna::sitelist {

namespace {

const ExportedList kLists[] = {
    {texts::kPagersList, "pagers", texts::kPagersWord, exportPagers},
    {texts::kTableCallersList, "tables", texts::kTableCallersWord, exportTableCallers},
};

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// doesn't own it.
const ExportedList *found(const auto &matches)
{
    const auto list = std::ranges::find_if(kLists, matches);
    return list == std::end(kLists) ? nullptr : list;
}

} // namespace

int ExportedList::itemIndex() const
{
    // Looked up by the untranslated name, so the index doesn't depend on the language shown.
    return int(display::itemNames().indexOf(QString::fromUtf8(item)));
}

const ExportedList *exportedListOfItem(int itemIndex)
{
    return found([itemIndex](const ExportedList &list) { return list.itemIndex() == itemIndex; });
}

const ExportedList *exportedListNamed(const QString &name)
{
    return found([&name](const ExportedList &list) { return name == QLatin1String(list.name); });
}

QStringList exportedListNames()
{
    QStringList names;
    for (const ExportedList &list : kLists)
        names.append(QString::fromUtf8(list.name));
    return names;
}

} // namespace veluna::sitelist
