#pragma once
// The plan of a host image, as a workbook an installer keeps: its 站点
// sheet with the site's name, its pagers and bindings as the list exports
// write them (every binding with its caller code), its settings in the
// typed display's words. Written whole or not at all.
#include "core/images/memoryimages.h"
#include "core/lists/exportedsheet.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace veluna::plan {

struct PlanExport {
    std::vector<sitelist::ExportedSheet> sheets; // in the plan's sheet order
    int pagers = 0;
    int bindings = 0;
    QStringList unnamed; // values no list names, written by their code
};

PlanExport exportPlan(const MemoryImages::Image &host, const QString &siteName);

// Nothing on success, else the reason; the file at `path` stays as it was then.
std::optional<QString> writePlan(const QString &path, const PlanExport &plan);

} // namespace veluna::plan
