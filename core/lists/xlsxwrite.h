#pragma once
// An exported list as a workbook (.xlsx), written with libxlsxwriter: a
// sheet (or several), its header row in bold, whole numbers of numeric columns as
// numbers and every other cell as text (so addresses and caller codes keep
// their leading zeros, and the text columns stay text for rows typed
// later), each column as wide as its widest text.
#include "exportedsheet.h"

#include <QByteArray>
#include <QString>
#include <span>

namespace veluna::sitelist {

struct WrittenWorkbook {
    QByteArray bytes; // the whole file
    QString reason;   // not empty: no workbook, and why
};

WrittenWorkbook workbookOf(const ExportedSheet &sheet);
// Several sheets in one workbook, in their order.
WrittenWorkbook workbookOf(std::span<const ExportedSheet> sheets);

// The width of a text in a sheet's character units: two for a wide
// (CJK) character, one for any other.
int textWidth(const QString &text);

} // namespace veluna::sitelist
