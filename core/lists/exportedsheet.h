#pragma once
// The cells of an exported list, as a workbook's sheet holds them.
#include <QString>
#include <QStringList>
#include <vector>

namespace veluna::sitelist {

struct ExportedSheet {
    QString name; // the sheet's name: the list's, as a workbook's reader looks for it
    QStringList headings;
    std::vector<QStringList> rows;
    // By column: a whole number in it is written as a number, anything
    // else in it (and every cell of the other columns) as text.
    std::vector<bool> numeric;
};

} // namespace veluna::sitelist
