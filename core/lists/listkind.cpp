#include "listkind.h"

#include "pagerlist.h"
#include "sitelistfile.h"
#include "sitelisttexts.h"
#include "tablelist.h"

namespace veluna::sitelist {

namespace {

constexpr ListKind kKinds[2][2] = {
    // names no table column, names a table column
    {ListKind::None, ListKind::Tables},   // names no pager column
    {ListKind::Pagers, ListKind::Mixed},  // names a pager column
};

ListKind kindOfRows(const ListRows &rows)
{
    if (!rows.reason.isEmpty())
        return ListKind::None;
    const auto first = rows.firstRow();
    return first ? listKindOfHeader(*first) : ListKind::None;
}

// A workbook's sheet named for the table list tells it when the first
// sheet does not tell a pager list.
template <typename Read> ListKind kindOf(Read read)
{
    const ListKind kind = kindOfRows(read(kPagerSheet));
    if (kind == ListKind::Pagers)
        return kind;
    const ListKind tables = kindOfRows(read(kTableSheet));
    return tables == ListKind::Tables ? tables : kind;
}

} // namespace

ListKind listKindOfHeader(const CsvRow &firstRow)
{
    return kKinds[pagerKind().columns->namesAny(firstRow)][tableKind().columns->namesAny(firstRow)];
}

ListRules singleList(ListKind own, const ListColumns &columns, SheetNames sheet, std::function<QString()> noRows)
{
    const bool pagers = own == ListKind::Pagers;
    ListRules rules{.columns = &columns,
                    .sheet = sheet,
                    .repeats = pagers ? Repeats::Refused : Repeats::Kept,
                    .noRows = std::move(noRows)};
    rules.otherList = [pagers](const CsvRow &first) {
        const ListKind found = listKindOfHeader(first);
        if (pagers && found == ListKind::Tables)
            return texts::notAPagerList();
        if (!pagers && found == ListKind::Pagers)
            return texts::notATableList();
        return QString();
    };
    if (pagers) {
        rules.repeatText = repeatedPagerText;
    } else {
        // The host holds no more.
        rules.mostRows = kMostTableCallers;
        rules.tooManyRows = texts::tooManyTableCallers;
    }
    return rules;
}

ListKind listKindOfBytes(QByteArrayView bytes)
{
    return kindOf([bytes](const SheetNames &sheet) { return listRowsOfBytes(bytes, sheet); });
}

ListKind readListKind(const QString &path)
{
    return kindOf([&path](const SheetNames &sheet) { return readListRows(path, sheet); });
}

} // namespace veluna::sitelist
