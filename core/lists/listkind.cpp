#include "listkind.h"

#include "pagerlist.h"
#include "sitelistfile.h"
#include "tablelist.h"

namespace veluna::sitelist {

namespace {

constexpr ListKind kKinds[2][2] = {
    // names no table column, names a table column
    {ListKind::None, ListKind::Tables},   // names no pager column
    {ListKind::Pagers, ListKind::Mixed},  // names a pager column
};

ListKind kindOfText(const FileText &text)
{
    return text.reason.isEmpty() ? listKindOfText(text.text) : ListKind::None;
}

} // namespace

ListKind listKindOfHeader(const CsvRow &firstRow)
{
    return kKinds[pagerColumns().namesAny(firstRow)][tableColumns().namesAny(firstRow)];
}

ListKind listKindOfText(const QString &text)
{
    const auto first = firstCsvRow(text);
    return first ? listKindOfHeader(*first) : ListKind::None;
}

ListKind listKindOfBytes(QByteArrayView bytes)
{
    return kindOfText(decodeText(bytes));
}

ListKind readListKind(const QString &path)
{
    return kindOfText(readText(path));
}

} // namespace veluna::sitelist
