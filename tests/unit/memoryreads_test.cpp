// Where a block's bytes go, and the requests of the three reads.
#include "core/series/memoryreads.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

namespace veluna::test {
namespace {

// Block 15 starts at 15 * 128 = 1920 and ends before 2048. The filler on both sides shows that no
// neighbour is touched, and rampos ends up just behind the block.
TEST(BlockStore, BlockGoesToItsAddress)
{
    MemoryImages images;
    images.rambuf.fill(0x11);
    reads::storeBlock(images, 15, QByteArray(128, '\x7E'));
    EXPECT_EQ(images.rambuf[1919], 0x11);
    EXPECT_EQ(images.rambuf[1920], 0x7E);
    EXPECT_EQ(images.rambuf[2047], 0x7E);
    EXPECT_EQ(images.rambuf[2048], 0x11);
    EXPECT_EQ(images.rampos, 2048);
}

// A refused block must leave the buffer as it was, so position and length are tested before any
// byte is copied. Block 18 covers 2304 to 2431 and still fits.
TEST(BlockStore, NothingPastTheBufferOrOfAnotherSize)
{
    MemoryImages images;
    images.rambuf.fill(0x11);
    const MemoryImages::Image before = images.rambuf;
    EXPECT_THROW(reads::storeBlock(images, 19, QByteArray(128, 'x')), reads::BlockOutsideImage) << "2432 + 128 > 2501";
    EXPECT_THROW(reads::storeBlock(images, 0, QByteArray(127, 'x')), reads::BlockOutsideImage);
    EXPECT_THROW(reads::storeBlock(images, 0, QByteArray(129, 'x')), reads::BlockOutsideImage);
    EXPECT_EQ(images.rambuf, before);
    reads::storeBlock(images, 18, QByteArray(128, 'x'));
    EXPECT_EQ(images.rambuf[2431], 'x') << "the last block that fits";
}

// The block number comes first, and only the external read adds a second byte. The lengths are
// given because a zero byte would otherwise end the literal.
TEST(ReadRequests, PayloadNamesBlockAndReceiver)
{
    EXPECT_EQ(reads::requestPayload(reads::kHost, 7), QByteArray("\x07", 1));
    EXPECT_EQ(reads::requestPayload(reads::kInternal, 1), QByteArray("\x01", 1));
    EXPECT_EQ(reads::requestPayload(reads::kExternal, 0), QByteArray("\x00\x01", 2));
}

} // namespace
} // namespace veluna::test
