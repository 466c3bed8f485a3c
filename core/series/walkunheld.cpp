/*
 * Compares the rows a walk left unbound with the bindings decoded from a host's memory image, and
 * words those it cannot find there. rowsNotHeld() returns positions in walk.rows and
 * rowsNotHeldText() uses them as direct subscripts, so both need the same report with its rows
 * unchanged in between.
 */
#include "walkunheld.h"

#include "walktexts.h"

#include "common/memorymap.h"
#include "core/images/imagewords.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace veluna {

namespace {

// The row's pagers as the host's decoder gives a binding's.
std::array<std::optional<int>, 3> listedPagers(const WalkRow &row)
{
    constexpr int kFirstPagerByte = 3;
    std::array<std::optional<int>, 3> pagers;
    for (int slot = 0; slot < memmap::tablerec::kPagerSlots; ++slot) {
        const auto pager = std::uint8_t(row.listed.payload.at(kFirstPagerByte + slot));
        // An empty slot stays nullopt and keeps its place, so a pager in the second slot does not
        // equal the same pager in the first.
        if (!memmap::tablerec::isNoPager(pager))
            pagers[std::size_t(slot)] = pager;
    }
    return pagers;
}

} // namespace

std::vector<std::size_t> rowsNotHeld(const WalkReport &walk, QByteArrayView host)
{
    const words::Memory memory(reinterpret_cast<const std::uint8_t *>(host.data()), std::size_t(host.size()));
    // A short image gives the same empty result as one that holds every listed row.
    if (host.size() < memmap::kHostSize)
        return {};
    const std::vector<words::TableCaller> held = words::tableCallers(memory);
    std::vector<std::size_t> rows;
    for (std::size_t index = 0; index < walk.rows.size(); ++index) {
        const WalkRow &row = walk.rows[index];
        if (row.state == WalkRowState::Bound)
            continue;
        const auto pagers = listedPagers(row);
        // Table and all three slots must agree: for a row of table 12 with 3, 74, 145, a binding
        // of table 12 with 3, 74 does not count.
        const bool holds = std::ranges::any_of(held, [&](const words::TableCaller &binding) {
            return binding.table == row.listed.table && binding.pagers == pagers;
        });
        if (!holds)
            rows.push_back(index);
    }
    return rows;
}

QString rowsNotHeldText(const WalkReport &walk, const std::vector<std::size_t> &rows)
{
    if (rows.empty())
        return {};
    QStringList lines{QCoreApplication::translate("veluna", "主机中没有以下 %1 行的绑定：").arg(rows.size())};
    for (const std::size_t index : rows) {
        const WalkRow &row = walk.rows[index];
        lines.append(QCoreApplication::translate("veluna", "第 %1 行（餐桌号 %2，传呼号 %3）：%4")
                         .arg(row.listed.line)
                         .arg(row.listed.table)
                         .arg(walktexts::pagers(row), walktexts::stateWord(row.state)));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace veluna
