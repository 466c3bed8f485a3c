/*
 * Relates a restore plan to the image comparison. writtenBy flattens the steps into entries, and
 * onlyChanged sorts steps and bindings by whether mattering finds a difference for them.
 * keyPressImage packs a plan's remaining bindings into a host image of their own.
 */
#include "planscope.h"

#include "common/memorymap.h"

#include <algorithm>

namespace veluna {

namespace {

// A binding as the comparison names it.
WrittenEntry bindingEntry(const KeyPressBinding &binding)
{
    return {.item = compare::Item::TableCallers, .number = binding.table, .callerCode = binding.callerCode};
}

bool differs(const compare::Comparison &comparison, std::span<const WrittenEntry> entries)
{
    return !mattering(comparison, entries).same();
}

} // namespace

std::vector<WrittenEntry> writtenBy(const RestorePlan &plan)
{
    std::vector<WrittenEntry> written;
    for (const RestoreStep &step : plan.steps)
        written.insert(written.end(), step.writes.begin(), step.writes.end());
    return written;
}

ChangedPlan onlyChanged(const RestorePlan &whole, const compare::Comparison &comparison)
{
    ChangedPlan changed{.plan = {.logWord = whole.logWord}};
    // A step goes one way whole: a single differing entry among its writes keeps all of it.
    for (const RestoreStep &step : whole.steps)
        (differs(comparison, step.writes) ? changed.plan.steps : changed.leftAlone).push_back(step);
    for (const KeyPressBinding &binding : whole.keyPressNeeded) {
        const WrittenEntry entry[] = {bindingEntry(binding)};
        (differs(comparison, entry) ? changed.plan.keyPressNeeded : changed.keyPressesLeftAlone).push_back(binding);
    }
    return changed;
}

MemoryImages keyPressImage(const MemoryImages &images, const RestorePlan &plan)
{
    using namespace memmap::host;
    MemoryImages listed = images;
    MemoryImages::Image &host = listed.mainram;
    int count = 0;
    for (const KeyPressBinding &binding : plan.keyPressNeeded) {
        // Read from the untouched images, not from listed, whose records are being overwritten.
        // Bindings at indexes 4 and 7 land in records 0 and 1, with a count of 2.
        const auto from = images.mainram.begin() + tableRecord(binding.index);
        std::copy(from, from + kTableRecordSize, host.begin() + tableRecord(count++));
    }
    // Clears what the copied table still holds behind the packed records.
    std::fill(host.begin() + tableRecord(count), host.begin() + tableRecord(kTableCapacity), memmap::kErased);
    host[kTableCount] = std::uint8_t(count);
    return listed;
}

} // namespace veluna
