// The three reads of the read window: one request and one reply a block.
#include "form3.h"

#include "core/series/blockread.h"
#include "core/images/memoryimages.h"

#include "windows/widgets/commandroad.h"
#include "windows/widgets/messageboxes.h"
#include "line/seriallink.h"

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

void form3::readMemory(const MemoryRead &read)
{
    const CommandRoad::Running running(road_);
    BoxesOver over(boxes_, this);
    if (!road_.openPort())
        return;
    try {
        Label3->hide();
        Label4->hide();
        takeSize(false);
        repaint();
        ProgressBar1->setRange(0, read.progressMaximum);
        ProgressBar1->show();
        setCaption(QString::fromUtf8(read.caption));
        Label1->show();
        Label1->repaint();
        repaint();

        const BlockReadEnding ending = readBlocks(link_, read, images_,
                                                  {
                                                      .progress = [this](int value) { ProgressBar1->setValue(value); },
                                                      .badChecksum = [this] { road_.showBadChecksum(); },
                                                  });
        const QString text = QString::fromUtf8(endingText(read, ending));
        switch (ending) {
        case BlockReadEnding::NoReply:
        case BlockReadEnding::WrongLength:
            return endRead(text);
        case BlockReadEnding::Failed:
            return failRead(read);
        case BlockReadEnding::Complete:
            break;
        }
        ProgressBar1->setValue(0);
        setCaption(QString::fromUtf8(reads::kIdleCaption));
        boxes_.plain(text, QString::fromUtf8(kOkTitle));
        keepRead(images_, read);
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
