#pragma once
// `show FILE pagers --csv` and `... tables --xlsx OUT`: the pager or
// table-caller list of a host image as the read window's 导出… writes it.
#include "core/images/memoryimages.h"
#include "core/lists/sitelistexport.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace veluna::cli {

struct ListExport {
    sitelist::Exported exported; // the list, as CSV and as a workbook's cells
    QString problem;  // not empty: nothing to write, and why
    QString notes;    // records no list names, written by their code
};

// The list of the one item chosen (a list index of the read window's items).
ListExport exportedList(const std::vector<int> &items, const MemoryImages &images);

} // namespace veluna::cli
