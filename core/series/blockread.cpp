/*
 * Carries out a memory read as one request and one reply a block. readBlocks resets the transfer
 * buffer's position, exchanges and stores block after block, and turns an exception on the way
 * into Failed. keepRead belongs after Complete alone, since it copies the whole transfer buffer
 * into the read's image, and an earlier ending can leave that buffer partly filled.
 */
#include "blockread.h"

#include "line/seriallink.h"

#include "core/texts/language.h"

#include <QCoreApplication>
#include <QDebug>
#include <exception>

namespace veluna {

namespace {

// The reply's payload goes to its block of the transfer buffer.
void frgmainram(MemoryImages &images, int block, const ExchangeResult &exchanged)
{
    reads::storeBlock(images, block, exchanged.reply.payload);
}

BlockReadEnding readEachBlock(SerialLink &link, const MemoryRead &read, MemoryImages &images,
                              const BlockReadHooks &hooks)
{
    const ExchangeHooks onTheWait{.badChecksum = hooks.badChecksum};
    for (int block = 0; block < read.blocks; ++block) {
        // One try a block: a block without a reply ends the read. The first wait is the read's
        // own, such as 9 seconds for a receiver; later blocks get kLaterWaitSecs, 1 second.
        const ExchangeRules rules{.tries = 1,
                                  .waitsecs = block == 0 ? read.firstWaitSecs : reads::kLaterWaitSecs};
        const ExchangeResult exchanged =
            link.exchange(read.command, reads::requestPayload(read, block), rules, onTheWait);
        if (!exchanged.sent) {
            qWarning().noquote() << QCoreApplication::translate("veluna", "读取中止：%1").arg(exchanged.reason);
            return BlockReadEnding::Failed;
        }
        if (!exchanged.replyok())
            return BlockReadEnding::NoReply;
        if (hooks.progress)
            hooks.progress(read.progressAfterBlock0 + block);
        if (exchanged.reply.length() != reads::kBlockPayload)
            return BlockReadEnding::WrongLength;
        // Receiver blocks are stored the same way.
        frgmainram(images, block, exchanged);
    }
    return BlockReadEnding::Complete;
}

} // namespace

BlockReadEnding readBlocks(SerialLink &link, const MemoryRead &read, MemoryImages &images,
                           const BlockReadHooks &hooks)
{
    try {
        // Set before the first exchange, so lastsub tells the kind of the latest read begun, even
        // of one that fails.
        images.lastsub = read.receiver;
        images.rampos = 0;
        return readEachBlock(link, read, images, hooks);
    } catch (const std::exception &failure) {
        // A block that storeBlock refuses with BlockOutsideImage ends here, and the read returns
        // Failed.
        qWarning().noquote() << QCoreApplication::translate("veluna", "读取中止：%1").arg(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        qWarning().noquote() << QCoreApplication::translate("veluna", "读取因未知故障中止");
    }
    return BlockReadEnding::Failed;
}

void keepRead(MemoryImages &images, const MemoryRead &read)
{
    images.anyread = true;
    // The table's member pointers choose the target. Both receiver reads point to subram and
    // subread, so an external read replaces the image of an internal one.
    images.*read.image = images.rambuf;
    images.*read.done = true;
    noteCompleted(images, read.receiver ? ImageKind::Receiver : ImageKind::Host);
}

const char *endingText(const MemoryRead &read, BlockReadEnding ending)
{
    switch (ending) {
    case BlockReadEnding::Complete:
        return read.success;
    case BlockReadEnding::NoReply:
        return reads::kNoReply;
    case BlockReadEnding::WrongLength:
        return reads::kWrongLength;
    case BlockReadEnding::Failed:
        break;
    }
    return read.failure;
}

} // namespace veluna
