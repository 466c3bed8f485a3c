// The hex listing of the transfer buffer.
#include "fixtures/memoryfixtures.h"

#include "core/images/hexlisting.h"
#include "core/images/memoryimages.h"

#include <QStringList>
#include "support/qtprinters.h"

#include <gtest/gtest.h>

namespace veluna::test {
namespace {

MemoryImages counting(bool receiverRead)
{
    MemoryImages images;
    // The value is the low byte of the address, so it starts over every 256 bytes: the line at
    // 100H reads like the one at 000H.
    for (std::size_t i = 0; i < images.rambuf.size(); ++i)
        images.rambuf[i] = std::uint8_t(i);
    // Chooses the length of the listing: set, 256 bytes are listed, otherwise 2048.
    images.lastsub = receiverRead;
    images.anyread = true;
    return images;
}

TEST(HexListing, HostListingFromFirstToLastLine)
{
    const QStringList lines = listing::hexListing(counting(false)).split("\r\n");
    // 2048 bytes at 16 a line make 128 lines, and the closing label is one more.
    ASSERT_EQ(lines.size(), 129);
    // Each byte brings its own blank, so a full line ends in one.
    EXPECT_EQ(lines.first(), "000H -- 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F ");
    EXPECT_EQ(lines[1], "010H -- 10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F ");
    EXPECT_EQ(lines[16], "100H -- 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F ");
    EXPECT_EQ(lines[127], "7F0H -- F0 F1 F2 F3 F4 F5 F6 F7 F8 F9 FA FB FC FD FE FF ");
    EXPECT_EQ(lines[128], "800H -- ") << "the label of the next address on a line of its own";
}

TEST(HexListing, ReceiverListingHasSixteenLines)
{
    MemoryImages images = counting(true);
    const QByteArray receiver = readMemoryFixture(receiverImage(5));
    // Only the front of the buffer is replaced. The counting bytes behind it must not show up in
    // the listing. The fixture must not be longer than the buffer, as the copy checks no bounds.
    std::copy(receiver.begin(), receiver.end(), images.rambuf.begin());
    const QStringList lines = listing::hexListing(images).split("\r\n");
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines.first(), "000H -- FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF ");
    EXPECT_EQ(lines[15], "0F0H -- FF FF FF FF FF FF FF FF FF FF 05 FF FF FF FF 3A ");
    EXPECT_EQ(lines[16], "100H -- ");
}

TEST(HexListing, Pieces)
{
    EXPECT_EQ(listing::bytePiece(5), "05 ");
    // The argument is decimal: 171 = 10 * 16 + 11, so AB.
    EXPECT_EQ(listing::bytePiece(171), "AB ");
    EXPECT_EQ(listing::bytePiece(0), "00 ");
    EXPECT_EQ(listing::addressLabel(0xF0), "0F0H -- ");
    EXPECT_EQ(listing::addressLabel(0x7F0), "7F0H -- ");
    // Unlike a listed line, the heading has no blank at its end.
    EXPECT_EQ(listing::kByteHeading, "00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F");
}

} // namespace
} // namespace veluna::test
