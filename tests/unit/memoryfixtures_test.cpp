// The image files under tests/data are what the host model makes of the
// fixture plan today (regenerate with veluna_make_memory_fixtures).
#include "fixtures/memoryfixtures.h"

#include "common/memorymap.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

namespace veluna::test {
namespace {

TEST(MemoryFixtures, FilesMatchTheHostModel)
{
    for (const MemoryFixture &fixture : makeMemoryFixtures()) {
        const QByteArray file = readMemoryFixture(fixture.name);
        EXPECT_TRUE(file.size() == memmap::kHostSize || file.size() == memmap::kReceiverSize) << fixture.name.toStdString();
        EXPECT_EQ(file, fixture.image) << fixture.name.toStdString() << " is out of date";
    }
}

} // namespace
} // namespace veluna::test
