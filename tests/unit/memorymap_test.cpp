// The rules that read a stored byte of the host's records, at their edges.
#include "common/memorymap.h"

#include <gtest/gtest.h>

namespace veluna::memmap {
namespace {

TEST(MemoryRecords, TableCountInUseOnlyFromOneToCapacity)
{
    // 228 is the last count that is believed. A larger one is not cut down to 228 but counts as no
    // records, as 0 and the erased byte do.
    const std::pair<std::uint8_t, int> cases[] = {{0, 0}, {1, 1}, {228, 228}, {229, 0}, {kErased, 0}};
    for (const auto &[stored, inUse] : cases)
        EXPECT_EQ(host::tableRecordsInUse(stored), inUse) << int(stored);
}

TEST(MemoryRecords, PagerKindEmptyPolarityAndModelCode)
{
    for (const auto &[kind, empty] : {std::pair<std::uint8_t, bool>{0, true}, {kErased, true}, {1, false}, {'b', false}})
        EXPECT_EQ(pagerrec::isEmpty(kind), empty) << int(kind);
    struct Case {
        std::uint8_t kind;
        bool normal;
        int code;
    };
    // From 97 on the byte means normal polarity and the code is 32 less: 'b' is 98 and gives 66,
    // 'B'. Below that the byte is the code itself, so 96 stays 96.
    const Case cases[] = {{'B', false, 'B'}, {96, false, 96}, {97, true, 'A'}, {'b', true, 'B'}};
    for (const Case &c : cases) {
        EXPECT_EQ(pagerrec::isNormalPolarity(c.kind), c.normal) << int(c.kind);
        EXPECT_EQ(pagerrec::modelCode(c.kind), c.code) << int(c.kind);
    }
}

TEST(MemoryRecords, TablePagerSlotNoneFrom200)
{
    // 199 is the last slot that names a pager; the erased byte falls under the same rule.
    for (const auto &[slot, none] : {std::pair<std::uint8_t, bool>{1, false}, {199, false}, {200, true}, {kErased, true}})
        EXPECT_EQ(tablerec::isNoPager(slot), none) << int(slot);
}

} // namespace
} // namespace veluna::memmap
