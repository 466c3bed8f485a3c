/*
 * Builds the request for one block of a memory read and copies the reply's bytes to that block's
 * place in the transfer buffer.
 */
#include "memoryreads.h"

#include <algorithm>

namespace veluna::reads {

QByteArray requestPayload(const MemoryRead &read, int block)
{
    QByteArray payload(1, char(block));
    if (read.external)
        payload.append(char(kExternalSelector));
    return payload;
}

void storeBlock(MemoryImages &images, int block, QByteArrayView payload)
{
    // Block 3 starts at 384 and needs a buffer of at least 512 bytes.
    const qsizetype start = qsizetype(block) * kBlockPayload;
    if (payload.size() != kBlockPayload || block < 0 || start + kBlockPayload > qsizetype(images.rambuf.size()))
        throw BlockOutsideImage();
    std::copy(payload.begin(), payload.end(), images.rambuf.begin() + start);
    images.rampos = int(start + kBlockPayload);
}

} // namespace veluna::reads
