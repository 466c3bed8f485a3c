#include "walkcheck.h"

#include "common/memorymap.h"

#include <QByteArray>
#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

namespace veluna {

namespace {

using namespace memmap;

// The host as the walk meant it: its memory read back, with the bindings
// the walk made in place of the ones it holds.
QByteArray meantHost(const WalkReport &walk, QByteArrayView host)
{
    QByteArray meant = host.toByteArray();
    int count = 0;
    for (const WalkRow &row : walk.rows) {
        if (row.state != WalkRowState::Bound || !row.code)
            continue;
        char *record = meant.data() + host::tableRecord(count++);
        std::copy(row.code->begin(), row.code->end(), record + tablerec::kCallerCode);
        // The bytes its binding sent: 0, table high, table low, pagers.
        std::copy_n(row.listed.payload.constData() + 1, 2 + tablerec::kPagerSlots, record + tablerec::kTableHigh);
    }
    meant[host::kTableCount] = char(count);
    return meant;
}

bool namesCaller(const compare::FieldChange &change)
{
    return change.field == compare::Field::CallerCode;
}

// The host's bindings that a row without a reply may have made: its
// table and pagers, under a code no bound row of the walk has and no
// other row took; the newest first, as the host appends them.
std::vector<LateBinding> lateBindings(const WalkReport &walk, QByteArrayView host)
{
    std::set<sitelist::CallerCode> taken;
    for (const WalkRow &row : walk.rows)
        if (row.state == WalkRowState::Bound && row.code)
            taken.insert(*row.code);
    const int records = host::tableRecordsInUse(std::uint8_t(host[host::kTableCount]));
    constexpr int kBound = 2 + tablerec::kPagerSlots; // table high, table low, pagers
    std::vector<LateBinding> late;
    for (const std::size_t index : unansweredRows(walk)) {
        const WalkRow &row = walk.rows[index];
        const QByteArrayView sent = QByteArrayView(row.listed.payload).sliced(1, kBound);
        for (int record = records - 1; record >= 0; --record) {
            const QByteArrayView held = host.sliced(host::tableRecord(record), host::kTableRecordSize);
            sitelist::CallerCode code{};
            std::copy_n(held.begin() + tablerec::kCallerCode, code.size(), code.begin());
            if (held.sliced(tablerec::kTableHigh, kBound) != sent || taken.contains(code))
                continue;
            taken.insert(code);
            late.push_back({index, code});
            break;
        }
    }
    return late;
}

} // namespace

void takeLateBindings(WalkReport &walk, const WalkCheck &check)
{
    for (const LateBinding &late : check.late) {
        WalkRow &row = walk.rows.at(late.row);
        row.state = WalkRowState::Bound;
        row.code = late.code;
        row.foundOnHost = true;
        row.text.clear();
    }
}

WalkCheck checkWalk(const WalkReport &walk, QByteArrayView host)
{
    if (host.size() < kHostSize)
        throw std::invalid_argument("a host image shorter than the host's memory");
    WalkCheck check;
    // The rows of each binding the walk made, by its code and table.
    std::map<std::pair<QString, int>, std::deque<std::size_t>> rowsOf;
    for (std::size_t index = 0; index < walk.rows.size(); ++index) {
        const WalkRow &row = walk.rows[index];
        if (row.state != WalkRowState::Bound || !row.code)
            continue;
        ++check.checked;
        rowsOf[{sitelist::callerCodeText(*row.code), row.listed.table}].push_back(index);
    }
    const compare::Comparison comparison = compare::compareImages(ImageKind::Host, meantHost(walk, host), host);
    for (const compare::ItemDifferences &item : comparison.items) {
        if (item.item != compare::Item::TableCallers)
            continue;
        for (const compare::Difference &difference : item.differences) {
            // A binding only the host has is not the walk's.
            if (difference.change == compare::Change::Added)
                continue;
            std::deque<std::size_t> &rows = rowsOf[{difference.callerCode, difference.number}];
            if (rows.empty())
                continue;
            WalkMismatch mismatch{.row = rows.front()};
            rows.pop_front();
            // Paired by its table with another caller: its own is not there.
            if (difference.change == compare::Change::Changed && std::ranges::none_of(difference.fields, namesCaller)) {
                mismatch.kind = WalkMismatch::Kind::Different;
                mismatch.fields = difference.fields;
            }
            check.mismatches.push_back(std::move(mismatch));
        }
    }
    std::ranges::sort(check.mismatches, {}, &WalkMismatch::row);
    check.late = lateBindings(walk, host);
    return check;
}

} // namespace veluna
