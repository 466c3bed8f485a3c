#pragma once
// Which site list a file is, told by its header: the pager list and the
// table list name different columns.
#include "csvrows.h"
#include "listreader.h"

#include <QByteArrayView>
#include <QString>

namespace veluna::sitelist {

enum class ListKind {
    None,   // the first row names no column of either list: no header
    Pagers, // it names columns of the pager list only
    Tables, // columns of the table list only
    Mixed,  // columns of both
};

ListKind listKindOfHeader(const CsvRow &firstRow);
// The rules of the pager list or the table list (`own`), read from a file
// of its own: the other list's header refuses the file; a pager given by
// several rows refuses them; a table list longer than the host holds is
// refused whole.
ListRules singleList(ListKind own, const ListColumns &columns, SheetNames sheet, std::function<QString()> noRows);
// None too for a file that cannot be read; its reader tells why.
ListKind listKindOfBytes(QByteArrayView bytes);
ListKind readListKind(const QString &path);

} // namespace veluna::sitelist
