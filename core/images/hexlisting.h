#pragma once
// The hex listing of the latest read: 16 bytes a line behind the address,
// and the label of the next address on a line of its own at the end.
//   000H -- 00 01 02 ... 0F <CR LF>
//   010H -- ...
//   800H --
#include <QString>
#include <cstdint>

namespace veluna {

struct MemoryImages;

namespace listing {

inline constexpr int kBytesPerLine = 16;
inline const QString kByteHeading = QStringLiteral("00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F");

// Lines of the latest read: a receiver's 256 bytes or the host's 2048.
int lineCount(bool receiverRead);
// "000H -- ", "0F0H -- ", "100H -- ", "7F0H -- ".
QString addressLabel(int address);
// "AB ".
QString bytePiece(std::uint8_t value);
// What follows the last byte of a line, up to the first byte of the next.
QString lineBreak(int nextAddress);

// The whole listing of the transfer buffer, as it stands when complete.
QString hexListing(const MemoryImages &images);

} // namespace listing
} // namespace veluna
