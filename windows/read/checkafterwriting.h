#pragma once
// The end of a restore or a list's import in the read window: the summary
// with 读取核对 beside its OK; pressed, the host is read back and set
// beside what was meant, and what the check found stands in the text
// field and in a box, worded as the terminal's --check words it.
#include "rowjob.h"

#include "core/series/readback.h"

#include <vector>

namespace veluna {

struct CheckOffer {
    bool checkable = false;            // the writes ran to their end: a check can follow
    MeantImage meant;                  // the host as the writes meant it
    std::vector<WrittenEntry> written; // the entries they wrote
    QString meantName;                 // what the differences name the meant side
};

void showSummaryOfferingCheck(RowJobParts &parts, const QString &summary, const QString &title, bool failed,
                              const CheckOffer &offer);

} // namespace veluna
