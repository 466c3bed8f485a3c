// The three reads of the read window: one request and one reply a block.
#include "form3.h"

#include "memoryimages.h"
#include "memoryreads.h"

#include "commands/commandroad.h"
#include "common/messageboxes.h"
#include "serial/frame.h"
#include "serial/seriallink.h"

#include <QDebug>
#include <QLabel>
#include <QProgressBar>

namespace veluna {

void form3::Command1_Click()
{
    readMemory(reads::kHost);
}

void form3::Command2_Click()
{
    readMemory(reads::kInternal);
}

void form3::Command3_Click()
{
    readMemory(reads::kExternal);
}

void form3::sendtocom()
{
    link_.sendframe();
}

// The block number is read back from the request still in sendbuf, so this must run before the
// next block number is written there.
void form3::frgmainram()
{
    const int block = link_.sendbuf[frame::kPayload];
    const auto *payload = reinterpret_cast<const char *>(link_.recvbuf.data() + frame::kPayload);
    reads::storeBlock(images_, block, QByteArrayView(payload, link_.replyLength()));
}

// Receiver blocks are stored the same way: the reply has been found and
// checked by the exchange.
void form3::frgsubram()
{
    frgmainram();
}

// Fetches the blocks one by one into the shared buffer and publishes them only when the last has
// arrived. A missing or wrongly sized reply leaves through endRead, an exception through failRead;
// both leave the device's own image and its done flag as they were.
void form3::readMemory(const MemoryRead &read)
{
    BoxesOver over(boxes_, this);
    if (!road_.openPort())
        return;
    try {
        images_.lastsub = read.receiver;
        Label3->hide();
        Label4->hide();
        images_.rampos = 0;
        link_.setRequest(read.command, reads::requestPayload(read, 0));
        takeSize(false);
        repaint();
        ProgressBar1->setRange(0, read.progressMaximum);
        ProgressBar1->show();
        setCaption(QString::fromUtf8(read.caption));
        Label1->show();
        Label1->repaint();
        repaint();

        for (int block = 0; block < read.blocks; ++block) {
            // The request is built once, for block 0; after that only its first payload byte
            // changes.
            link_.sendbuf[frame::kPayload] = std::uint8_t(block);
            sendtocom();
            link_.tries = 1;
            // The first block has a wait of its own, and the later ones share a common limit.
            link_.waitsecs = block == 0 ? read.firstWaitSecs : reads::kLaterWaitSecs;
            link_.waitreply();
            if (!link_.replyok)
                return endRead(QString::fromUtf8(reads::kNoReply));
            // Cleared at once, so that the next block cannot take this reply's flag for its own.
            link_.replyok = false;
            // Block 0 sets the bar to progressAfterBlock0 and each later block adds one: with a
            // start of 5, block 2 shows 7.
            ProgressBar1->setValue(read.progressAfterBlock0 + block);
            // Checked before storing, so a block of the wrong size never reaches the buffer.
            if (link_.replyLength() != reads::kBlockPayload)
                return endRead(QString::fromUtf8(reads::kWrongLength));
            if (read.receiver)
                frgsubram();
            else
                frgmainram();
        }

        ProgressBar1->setValue(0);
        setCaption(QString::fromUtf8(reads::kIdleCaption));
        images_.anyread = true;
        boxes_.plain(QString::fromUtf8(read.success), QStringLiteral("OK"));
        // The member pointers in the read's table entry choose the image and flag, which lets one
        // routine serve all three reads.
        images_.*read.image = images_.rambuf;
        images_.*read.done = true;
        noteCompleted(images_, read.receiver ? ImageKind::Receiver : ImageKind::Host);
        showStatus();
        takeSize(false);
        ProgressBar1->setValue(0);
    } catch (const std::exception &failure) {
        qWarning() << "read ended:" << failure.what();
        failRead(read);
    } catch (...) {
        qWarning() << "read ended by an unknown fault";
        failRead(read);
    }
}

void form3::failRead(const MemoryRead &read)
{
    boxes_.error(QString::fromUtf8(read.failure));
    ProgressBar1->setValue(0);
    takeSize(false);
}

void form3::endRead(const QString &message)
{
    boxes_.error(message);
    takeSize(false);
    setCaption(QString::fromUtf8(reads::kIdleCaption));
}

} // namespace veluna
