// Any bytes as a site's pager list: the reader decodes, parses and checks
// them without a fault, and what it takes is what the pager write sends.
#include "core/lists/pagerlist.h"

#include <QByteArrayView>
#include <cstdint>
#include <cstdlib>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace veluna;
    const sitelist::PagerList list = sitelist::pagerListOfBytes(QByteArrayView(data, qsizetype(size)));
    // Either the file is refused whole, or its bad rows are named, or it
    // gives pagers: never two of these.
    const int outcomes = !list.fileProblem.isEmpty() + !list.badRows.empty() + !list.pagers.empty();
    if (outcomes != 1)
        std::abort();
    int line = 0;
    for (const sitelist::BadRow &row : list.badRows) {
        if (row.line < line || row.line < 1 || row.text.isEmpty())
            std::abort();
        line = row.line;
    }
    std::set<int> numbers;
    for (const sitelist::ListedPager &pager : list.pagers) {
        if (pager.number < 1 || pager.number > 40 || !numbers.insert(pager.number).second)
            std::abort();
        if (pager::writeRequest(pager.fields).payload != pager.payload || pager.payload.size() != 13)
            std::abort();
    }
    return 0;
}
