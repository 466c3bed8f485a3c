#pragma once
// One memory read without its window: a request and a reply a block, each
// block stored in the transfer buffer, the image kept when all came.
#include "memoryreads.h"

#include <functional>

namespace veluna {

class SerialLink;

enum class BlockReadEnding {
    Complete,    // every block came: the transfer buffer holds them
    NoReply,     // a block's wait ended without a reply
    WrongLength, // a block's reply was not one block long
    Failed,      // a fault of the line (nothing sent) or of the store
    Stopped,     // the side asked it to stop between blocks
};

struct BlockReadHooks {
    // After each accepted block: the progress value it reaches.
    std::function<void(int value)> progress;
    // During a wait, at most once a period: a frame with a bad checksum.
    std::function<void()> badChecksum;
    // Before each block after the first: true stops the read there.
    std::function<bool()> stopAsked;
};

// Reads `read` into images.rambuf block by block, with the read's waits.
// Never throws.
BlockReadEnding readBlocks(SerialLink &link, const MemoryRead &read, MemoryImages &images,
                           const BlockReadHooks &hooks = {});
// After a complete read (and its box): the transfer buffer becomes the
// read's image, and the read the latest completed one.
void keepRead(MemoryImages &images, const MemoryRead &read);

// The text of the box that ends the read (UTF-8); the success box is
// plain with the title "OK", the others are errors.
const char *endingText(const MemoryRead &read, BlockReadEnding ending);

} // namespace veluna
