#pragma once
// Which item of the read window's list exports which list: the one rule
// that the read window's 导出… and veluna-cli's show --csv both follow.
#include "sitelistexport.h"

#include "core/images/memoryimages.h"

#include <QString>
#include <QStringList>

namespace veluna::sitelist {

struct ExportedList {
    const char *item; // the item that chooses it, as the read window's list names it
    const char *name; // its English name: in the proposed file's name, and veluna-cli's name of the item
    const char *word; // what its file holds, in the window's words
    Exported (*write)(const MemoryImages::Image &host);
    int itemIndex() const; // the item's index in the read window's list
};

// The list that item `itemIndex` (a list index) exports; nullptr for an
// item that exports none.
const ExportedList *exportedListOfItem(int itemIndex);
// The list of that English name ("pagers", "tables"); nullptr for another name.
const ExportedList *exportedListNamed(const QString &name);
// The English names, in list order.
QStringList exportedListNames();

} // namespace veluna::sitelist
