#pragma once
// The memory read back from the host and the receivers. It belongs to the
// program, not to the read window: it lives for the whole run.
#include "common/memorymap.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace veluna {

enum class ImageKind { Host, Receiver };

// Bytes of the device's memory of that kind.
constexpr int deviceSize(ImageKind kind)
{
    return kind == ImageKind::Host ? memmap::kHostSize : memmap::kReceiverSize;
}

struct MemoryImages {
    using Image = std::array<std::uint8_t, memmap::kImagePositions>;
    Image rambuf{};      // transfer buffer of the latest read
    int rampos = 0;      // next position of rambuf to be written
    Image mainram{};     // host image, taken when a host read completes
    Image subram{};      // receiver image, taken when a receiver read completes
    bool mainread = false; // a host read has completed
    bool subread = false;  // a receiver read has completed
    bool lastsub = false;  // the latest read started was a receiver read
    bool anyread = false;  // some read has completed

    // The image of the latest read that completed (or file opened).
    std::optional<ImageKind> latestCompleted;
    bool hostFromFile = false;     // mainram was opened from a file
    bool receiverFromFile = false; // subram was opened from a file
};

// The image of that kind as the device holds it: 2048 or 256 bytes.
QByteArray deviceImage(const MemoryImages &images, ImageKind kind);

// A read of that kind has completed and its image has been taken.
void noteCompleted(MemoryImages &images, ImageKind kind);

// Takes the device bytes of a file as if a read of that kind had just
// completed: the transfer buffer, the image and the flags. `bytes` holds
// the image's size.
void takeFromFile(MemoryImages &images, ImageKind kind, QByteArrayView bytes);

// Texts of the status labels.
QString hostStatus(const MemoryImages &images);
QString receiverStatus(const MemoryImages &images);

} // namespace veluna
