#pragma once
// A table list's callers bound one table at a time in the binding window,
// as the read window's 导入… starts it; the summary over the read window
// when the binding window was closed while the walk ran.
#include "rowjob.h"

namespace veluna {

void walkTableList(RowJobParts &parts, const QString &path);

} // namespace veluna
