/*
 * Compares a plan with a host's memory and turns the differences into restore steps. `planDiff`
 * works with two images: one with the plan's pagers alone, to show every difference, and one that
 * the host is meant to end with, to write from. Bindings are matched row by row instead, as they
 * are made by key presses in the walk. `planWrites` then needs nothing but the resulting
 * `PlanDiff`, and `actedOn` picks the differences that an apply deals with.
 */
#include "plandiff.h"

#include "core/commands/pagerrecord.h"
#include "core/commands/pagerrequest.h"
#include "core/commands/tablecallerrequest.h"
#include "core/images/imagewords.h"
#include "core/series/planscope.h"
#include "core/series/restorecommands.h"
#include "core/texts/language.h"

#include "common/memorymap.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>
#include <array>
#include <optional>

namespace veluna::plan {

namespace {

using namespace memmap;
using Image = MemoryImages::Image;
using compare::Change;
using compare::Difference;
using compare::Field;
using compare::FieldChange;
using compare::Value;

// Bytes beyond the host's size are dropped, and a shorter input leaves the rest erased.
Image imageOf(QByteArrayView bytes)
{
    Image image;
    image.fill(kErased);
    std::copy_n(bytes.begin(), std::min<qsizetype>(bytes.size(), kHostSize), image.begin());
    return image;
}

QByteArray bytesOf(const Image &image)
{
    return QByteArray(reinterpret_cast<const char *>(image.data()), kHostSize);
}

void erasePager(Image &image, int number)
{
    std::fill_n(image.begin() + host::pagerRecord(number), host::kPagerRecordSize, kErased);
}

// Fields that give no record leave the image as it was. Both callers erase the listed records
// first, so such a pager ends up erased and does not keep the host's old record.
void putPagers(const SitePlan &plan, Image &image)
{
    for (const sitelist::ListedPager &pager : plan.pagers)
        if (const auto record = recordOfWrite(pager.fields))
            std::ranges::copy(*record, image.begin() + host::pagerRecord(pager.number));
}

// Bytes that no setting names keep the host's values, so they make no difference later.
void putSettings(const SitePlan &plan, Image &image)
{
    for (const PlannedSetting &setting : plan.settings)
        for (const auto &[position, value] : setting.bytes)
            image[std::size_t(position)] = value;
}

bool pagerListed(const SitePlan &plan, int number)
{
    return std::ranges::any_of(plan.pagers, [number](const sitelist::ListedPager &pager) { return pager.number == number; });
}

// --- bindings ---------------------------------------------------------------

using Pagers = std::array<std::optional<int>, 3>;

// Compared as numbers, so "012" and "12" are the same pager; a slot that is no number counts as
// empty.
Pagers pagersOf(const sitelist::ListedTable &row)
{
    Pagers pagers;
    for (std::size_t slot = 0; slot < pagers.size(); ++slot) {
        bool ok = false;
        const int pager = row.fields.pagers[slot].toInt(&ok);
        if (ok)
            pagers[slot] = pager;
    }
    return pagers;
}

QString slotWords(const std::optional<int> &pager)
{
    return words::pagerSlot(pager).trimmed();
}

struct Entry {
    Field field;
    Value value;
};

// The three slots in fixed order: `changed` compares two such lists by index.
std::vector<Entry> pagerEntries(const Pagers &pagers)
{
    return {{Field::Pager1, slotWords(pagers[0])}, {Field::Pager2, slotWords(pagers[1])}, {Field::Pager3, slotWords(pagers[2])}};
}

QString codeText(const std::optional<sitelist::CallerCode> &code)
{
    return code ? sitelist::callerCodeText(*code) : QString();
}

QString codeText(const words::TableCaller &binding)
{
    return words::callerCode(binding);
}

// False for a row without a code, whatever the binding.
bool sameCode(const sitelist::ListedTable &row, const words::TableCaller &binding)
{
    return row.callerCode && std::ranges::equal(*row.callerCode, binding.callerCode);
}

// The slots must match in order: pagers 1, 2 are not pagers 2, 1. The code is left to the caller
// to compare.
bool heldAs(const sitelist::ListedTable &row, const words::TableCaller &binding)
{
    return binding.table == row.table && binding.pagers == pagersOf(row);
}

struct Bindings {
    std::vector<Difference> differences;
    // Indices into `plan.tables`, in rising order.
    std::vector<std::size_t> unheld;   // rows of the plan
    std::vector<int> staleTables;      // tables of the plan with host bindings not as planned
    std::vector<int> hostOnlyTables;   // tables the plan does not name
};

Difference added(const sitelist::ListedTable &row)
{
    Difference difference{Change::Added, row.table, codeText(row.callerCode), {}};
    for (const Entry &entry : pagerEntries(pagersOf(row)))
        difference.fields.push_back({entry.field, std::nullopt, entry.value});
    return difference;
}

Difference removed(const words::TableCaller &binding)
{
    Difference difference{Change::Removed, binding.table, codeText(binding), {}};
    for (const Entry &entry : pagerEntries(binding.pagers))
        difference.fields.push_back({entry.field, entry.value, std::nullopt});
    return difference;
}

// Filed under the host's table and code. A caller bound to table 5 that the plan has at table 7
// shows under 5, with the table going from 5 to 7.
Difference changed(const words::TableCaller &was, const sitelist::ListedTable &row)
{
    Difference difference{Change::Changed, was.table, codeText(was), {}};
    if (was.table != row.table)
        difference.fields.push_back({Field::Table, QString::number(was.table), QString::number(row.table)});
    if (row.callerCode && !sameCode(row, was))
        difference.fields.push_back({Field::CallerCode, codeText(was), codeText(row.callerCode)});
    const std::vector<Entry> before = pagerEntries(was.pagers), after = pagerEntries(pagersOf(row));
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i].value != after[i].value)
            difference.fields.push_back({before[i].field, before[i].value, after[i].value});
    return difference;
}

// Each row is held by a host binding of its table and pagers: a row with
// a code by the binding of that code first, then a row without one by any
// binding left. A host binding that holds no row is not as planned where
// the plan names its table, else the plan does not hold it.
Bindings compareBindings(const SitePlan &plan, const std::vector<words::TableCaller> &host)
{
    // One binding holds at most one row: a match marks both sides, and neither is looked at again.
    std::vector<bool> used(host.size(), false);
    std::vector<bool> held(plan.tables.size(), false);
    const auto hold = [&](bool coded) {
        for (std::size_t r = 0; r < plan.tables.size(); ++r) {
            const sitelist::ListedTable &row = plan.tables[r];
            if (held[r] || row.callerCode.has_value() != coded)
                continue;
            for (std::size_t h = 0; h < host.size(); ++h)
                if (!used[h] && heldAs(row, host[h]) && (!coded || sameCode(row, host[h]))) {
                    used[h] = held[r] = true;
                    break;
                }
        }
    };
    // Rows with a code choose first. Say the host has callers A and B, both on table 5 with the
    // same pagers, and the plan has one such row without a code and one for A. The second takes A
    // and the first gets B; the other way round, the row without a code could take A and leave the
    // other unheld.
    hold(true);
    hold(false);

    QSet<int> planTables;
    for (const sitelist::ListedTable &row : plan.tables)
        planTables.insert(row.table);
    Bindings bindings;
    // Bindings already shown as changed, so that they are not shown as removed too. They stay out
    // of `used`, as they are still not as planned.
    std::vector<bool> paired(host.size(), false);
    for (std::size_t r = 0; r < plan.tables.size(); ++r) {
        if (held[r])
            continue;
        bindings.unheld.push_back(r);
        const sitelist::ListedTable &row = plan.tables[r];
        // The host binding it replaces: of its code, else of its table.
        std::optional<std::size_t> partner;
        for (std::size_t h = 0; h < host.size() && !partner; ++h)
            if (!used[h] && !paired[h] && sameCode(row, host[h]))
                partner = h;
        // By table for rows without a code alone. Where the plan has caller A on table 8 and the
        // host has B there, the result is A added and B removed, not one changed into the other.
        for (std::size_t h = 0; h < host.size() && !partner; ++h)
            if (!used[h] && !paired[h] && host[h].table == row.table && !row.callerCode)
                partner = h;
        if (partner) {
            paired[*partner] = true;
            bindings.differences.push_back(changed(host[*partner], row));
        } else {
            bindings.differences.push_back(added(row));
        }
    }
    for (std::size_t h = 0; h < host.size(); ++h) {
        if (used[h])
            continue;
        if (!paired[h])
            bindings.differences.push_back(removed(host[h]));
        std::vector<int> &tables = planTables.contains(host[h].table) ? bindings.staleTables : bindings.hostOnlyTables;
        // Each table is entered once, however many of its bindings differ, since a deletion goes
        // by table.
        if (std::ranges::find(tables, host[h].table) == tables.end())
            tables.push_back(host[h].table);
    }
    // Stable, so under one number the plan's rows stay ahead of the removed bindings.
    std::ranges::stable_sort(bindings.differences, {}, &Difference::number);
    return bindings;
}

// Bindings left out of an image: its pagers and settings alone compared.
Image withoutBindings(Image image)
{
    // Works on a copy: the caller still needs the real count to read the bindings.
    image[host::kTableCount] = 0;
    return image;
}

// Puts the item before the first one of a higher value, which keeps the items in the order of
// their enum. No differences means no item, so an empty one cannot make the comparison look
// unequal.
void insertItem(compare::Comparison &comparison, compare::Item item, std::vector<Difference> differences)
{
    if (differences.empty())
        return;
    const auto at = std::ranges::find_if(comparison.items, [item](const compare::ItemDifferences &existing) {
        return int(existing.item) > int(item);
    });
    comparison.items.insert(at, {item, std::move(differences)});
}

// The step keeps a pointer to `rules`, which must outlive it, and calls `build` later, so `build`
// has to hold its number by value.
RestoreStep deleteStep(const QString &group, int number, const CommandRules &rules, std::function<BuiltRequest()> build,
                       compare::Item item)
{
    return {
        .group = group,
        .item = QString::number(number),
        .value = QCoreApplication::translate("veluna", "删除"),
        .rules = &rules,
        .build = std::move(build),
        .writes = {{item, number}},
    };
}

constexpr CommentedText kPagerGroup = QT_TRANSLATE_NOOP3("veluna", "传呼机", "a group of the items a restore writes");
constexpr char kTableGroup[] = QT_TRANSLATE_NOOP("veluna", "餐桌呼叫器");

} // namespace

PlanDiff planDiff(const SitePlan &plan, QByteArrayView hostBytes, bool prune)
{
    const Image host = imageOf(hostBytes);
    PlanDiff diff{.prune = prune};

    // The plan's image of pagers and settings, beside the host's.
    Image planned = host;
    // Every pager record is erased, not just the listed ones: a pager that the host alone holds
    // then shows as removed, whether or not it will be pruned.
    for (int number = 1; number <= host::kPagerCount; ++number)
        erasePager(planned, number);
    putPagers(plan, planned);
    putSettings(plan, planned);
    const Image hostAlone = withoutBindings(host);
    diff.comparison = compare::compareImages(ImageKind::Host, bytesOf(hostAlone), bytesOf(withoutBindings(planned)));

    // Here a pager the plan does not list stays unless pruning is on. With pagers 3 and 4 on the
    // host and 3 in the plan, `planned` has no 4, while `meant` keeps it until `prune` is set.
    Image meant = host;
    for (int number = 1; number <= host::kPagerCount; ++number) {
        const bool listed = pagerListed(plan, number);
        // An empty record needs no deletion, so it is not listed.
        if (!listed && !pagerrec::isEmpty(host[std::size_t(host::pagerRecord(number) + pagerrec::kKind)]) && prune)
            diff.prunedPagers.push_back(number);
        if (listed || prune)
            erasePager(meant, number);
    }
    putPagers(plan, meant);
    putSettings(plan, meant);
    diff.meant = bytesOf(meant);

    // Read from `host`, not from `hostAlone`, whose count of bindings is zero.
    Bindings bindings = compareBindings(plan, words::tableCallers(host));
    insertItem(diff.comparison, compare::Item::TableCallers, std::move(bindings.differences));
    diff.tablesToClear = bindings.staleTables;
    // Without pruning these tables still show in the comparison, but nothing is deleted for them.
    if (prune)
        diff.prunedTables = bindings.hostOnlyTables;
    // A deletion names just a table, so it can take bindings that were as planned. All rows of a
    // cleared table are therefore walked again. Say the plan has callers A and B on table 5 and
    // the host has A as planned and an old C there: C makes table 5 one to clear, and both A and B
    // are walked.
    const QSet<int> cleared(bindings.staleTables.begin(), bindings.staleTables.end());
    for (std::size_t r = 0; r < plan.tables.size(); ++r)
        if (cleared.contains(plan.tables[r].table) || std::ranges::find(bindings.unheld, r) != bindings.unheld.end())
            diff.toWalk.push_back(plan.tables[r]);
    return diff;
}

RestorePlan planWrites(const PlanDiff &diff, bool walk)
{
    const Image meant = imageOf(diff.meant);
    // The restore of the meant image, cut down to what differs from the
    // host: the host is the meant image but for those entries.
    const RestorePlan whole = hostRestorePlan(meant);
    RestorePlan writes{.logWord = QT_TRANSLATE_NOOP3("veluna", "执行方案", "names a run in the log")};
    const compare::Comparison differs = actedOn(diff);
    // Cut down by `actedOn`, so that entries the apply leaves alone bring no step.
    writes.steps = onlyChanged(whole, differs).plan.steps;
    // Deletions follow the writes, pagers before tables.
    for (const int number : diff.prunedPagers)
        writes.steps.push_back(deleteStep(translated(kPagerGroup), number, pager::kDelete,
                                          [number] { return pager::deleteRequest(QString::number(number)); },
                                          compare::Item::Pagers));
    std::vector<int> tables = diff.prunedTables;
    // Clearing waits for the walk: without it, nothing would bind the rows again that the deletion
    // takes. The two lists cannot share a table, as one holds tables the plan names and the other
    // those it does not.
    if (walk)
        tables.insert(tables.end(), diff.tablesToClear.begin(), diff.tablesToClear.end());
    for (const int table : tables)
        writes.steps.push_back(deleteStep(translated(kTableGroup), table, tablecaller::kDelete,
                                          [table] { return tablecaller::deleteRequest(QString::number(table)); },
                                          compare::Item::TableCallers));
    return writes;
}

// Without pruning, removed entries are dropped, and an item left with none goes too. If a pager
// the plan does not list is the one difference, the result is empty and counts as the same.
compare::Comparison actedOn(const PlanDiff &diff)
{
    if (diff.prune)
        return diff.comparison;
    compare::Comparison acted{diff.comparison.kind, {}};
    for (const compare::ItemDifferences &item : diff.comparison.items) {
        compare::ItemDifferences kept{item.item, {}};
        for (const Difference &difference : item.differences)
            if (difference.change != Change::Removed)
                kept.differences.push_back(difference);
        if (!kept.differences.empty())
            acted.items.push_back(std::move(kept));
    }
    return acted;
}

} // namespace veluna::plan
