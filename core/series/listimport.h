#pragma once
// A site's pagers imported from a list file as one series: the whole file
// checked first (a file problem or any bad row sends nothing), then the
// port, the question and one pager write a listed pager.
#include "restore.h"

#include "core/lists/pagerlist.h"

#include <QString>
#include <optional>

namespace veluna {

struct ImportReport {
    WritesStage stage = WritesStage::Refused; // Refused: the list's file problem or bad rows
    QString path;
    sitelist::PagerList list;
    RestorePlan plan;
    RestoreTally tally;
    std::optional<CheckReport> check; // the host read back after writing
};

struct ImportOptions {
    // Read the host back after writing and compare its pagers with the list's.
    bool check = false;
};

// One write of the pager write group for each pager of the list, in file order.
RestorePlan pagerWrites(const sitelist::PagerList &list);

// The host image with the list's pagers as the list gives them.
QByteArray withListedPagers(QByteArrayView host, const sitelist::PagerList &list);

// Imports the pagers of the list file at `path`. Never throws.
ImportReport importPagers(SerialLink &link, const QString &path, SeriesSideOf<ImportReport> &side,
                          ImportOptions options = {});

} // namespace veluna
