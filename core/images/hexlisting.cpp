/*
 * Builds the hex listing from small pieces; hexListing joins them over the transfer buffer, whose
 * length follows from whether a receiver was read last.
 */
#include "hexlisting.h"

#include "displaytext.h"
#include "memoryimages.h"

#include "common/memorymap.h"

namespace veluna::listing {

int lineCount(bool receiverRead)
{
    return (receiverRead ? memmap::kReceiverSize : memmap::kHostSize) / kBytesPerLine;
}

QString addressLabel(int address)
{
    return QStringLiteral("%1H -- ").arg(address, 3, 16, QLatin1Char('0')).toUpper();
}

QString bytePiece(std::uint8_t value)
{
    return text::hexPair(value) + QLatin1Char(' ');
}

QString lineBreak(int nextAddress)
{
    return text::kLineEnd + addressLabel(nextAddress);
}

QString hexListing(const MemoryImages &images)
{
    QString out = addressLabel(0);
    int position = 0;
    for (int line = 0; line < lineCount(images.lastsub); ++line) {
        for (int i = 0; i < kBytesPerLine; ++i)
            out += bytePiece(images.rambuf[position++]);
        // By now `position` is the address of the next line, so a receiver's 16 lines end with the
        // label 100H.
        out += lineBreak(position);
    }
    return out;
}

} // namespace veluna::listing
