// Any bytes as a site's pager list and as its table list: the readers
// decode, parse and check them without a fault, what they take is what
// the commands send, and a file of one list is named by the other's reader.
#include "core/lists/listkind.h"
#include "core/lists/pagerlist.h"
#include "core/lists/sitelisttexts.h"
#include "core/lists/tablelist.h"

#include <QByteArrayView>
#include <cstdint>
#include <cstdlib>
#include <set>

namespace {

using namespace veluna;

// Either the file is refused whole, or its bad rows are named, or it
// gives rows: never two of these. Bad rows come in file order.
void checkOutcome(const QString &fileProblem, const std::vector<sitelist::BadRow> &badRows, bool taken)
{
    const int outcomes = !fileProblem.isEmpty() + !badRows.empty() + taken;
    if (outcomes != 1)
        std::abort();
    int line = 0;
    for (const sitelist::BadRow &row : badRows) {
        if (row.line < line || row.line < 1 || row.text.isEmpty())
            std::abort();
        line = row.line;
    }
}

void checkPagers(QByteArrayView bytes)
{
    const sitelist::PagerList list = sitelist::pagerListOfBytes(bytes);
    checkOutcome(list.fileProblem, list.badRows, !list.pagers.empty());
    std::set<int> numbers;
    for (const sitelist::ListedPager &pager : list.pagers) {
        if (pager.number < 1 || pager.number > 40 || !numbers.insert(pager.number).second)
            std::abort();
        if (pager::writeRequest(pager.fields).payload != pager.payload || pager.payload.size() != 13)
            std::abort();
    }
    if (sitelist::listKindOfBytes(bytes) == sitelist::ListKind::Tables && list.fileProblem != sitelist::texts::notAPagerList())
        std::abort();
}

void checkTables(QByteArrayView bytes)
{
    const sitelist::TableList list = sitelist::tableListOfBytes(bytes);
    checkOutcome(list.fileProblem, list.badRows, !list.callers.empty());
    if (list.callers.size() > std::size_t(sitelist::kMostTableCallers))
        std::abort();
    for (const sitelist::ListedTable &caller : list.callers)
        if (caller.table < 1 || caller.table > 65535 || tablecaller::bindRequest(caller.fields).payload != caller.payload
            || caller.payload.size() != 6)
            std::abort();
    std::size_t repeatedRows = 0;
    for (const sitelist::RepeatedTable &table : list.repeated) {
        if (table.lines.size() < 2)
            std::abort();
        repeatedRows += table.lines.size();
    }
    if (repeatedRows > list.callers.size())
        std::abort();
    if (sitelist::listKindOfBytes(bytes) == sitelist::ListKind::Pagers && list.fileProblem != sitelist::texts::notATableList())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    checkPagers(bytes);
    checkTables(bytes);
    return 0;
}
