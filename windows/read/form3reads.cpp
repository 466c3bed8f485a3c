// The three reads of the read window: one request and one reply a block.
#include "form3.h"

#include "core/series/readseries.h"
#include "core/images/memoryimages.h"
#include "core/texts/boxtexts.h"
#include "core/texts/language.h"

#include "windows/widgets/commandroad.h"
#include "windows/widgets/messageboxes.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QProgressBar>

namespace veluna {

// The window's side of a read: its own progress bar and caption, the
// boxes over it.
class form3::ReadSide : public SeriesSideOf<ReadReport> {
public:
    // Keeps a reference to the window; readMemory makes the side on its stack, so it is gone
    // before the window's handler returns.
    explicit ReadSide(form3 &window) : window_(window) {}
    bool openPort() override { return window_.road_.openPort(); }
    // A read goes ahead without asking the user, so each question is answered with yes.
    bool ask(const Question &) override { return true; }
    void begin(int maximum, const QString &caption) override { window_.beginRead(maximum, caption); }
    // The text that comes with a step is ignored: the caption set by beginRead stays during the
    // read.
    void progress(int value, const QString &) override { window_.ProgressBar1->setValue(value); }
    void badChecksum() override { window_.road_.showBadChecksum(); }
    void conclude(const ReadReport &report) override { window_.concludeRead(report); }

private:
    form3 &window_;
};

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
    try {
        ReadSide side(*this);
        if (!veluna::readMemory(road_.link(), read, images_, side).complete())
            return;
        showStatus();
        takeSize(false);
        ProgressBar1->setValue(0);
    } catch (const std::exception &failure) {
        qWarning().noquote() << QCoreApplication::translate("veluna", "读取中止：%1").arg(QString::fromLocal8Bit(failure.what()));
        failRead(read);
    } catch (...) {
        qWarning().noquote() << QCoreApplication::translate("veluna", "读取因未知故障中止");
        failRead(read);
    }
}

void form3::beginRead(int maximum, const QString &caption)
{
    Label3->hide();
    Label4->hide();
    takeSize(false);
    // repaint() draws at once, where update() would wait for the event loop; the new size is on
    // screen before the first block is asked for.
    repaint();
    ProgressBar1->setRange(0, maximum);
    ProgressBar1->show();
    setCaption(caption);
    Label1->show();
    Label1->repaint();
    repaint();
}

// The success box comes before the image is taken: meanwhile the status
// still shows the state before.
void form3::concludeRead(const ReadReport &report)
{
    // A read that did not get as far as an ending leaves the bar, caption and boxes alone.
    if (report.stage != ReadReport::Stage::Ended)
        return;
    const QString text = translated(endingText(*report.read, report.ending));
    switch (report.ending) {
    // These two endings keep the progress value, so the bar still shows how far the read came; a
    // failed one goes through failRead, which sets it to zero.
    case BlockReadEnding::NoReply:
    case BlockReadEnding::WrongLength:
        return endRead(text);
    case BlockReadEnding::Failed:
        return failRead(*report.read);
    case BlockReadEnding::Complete:
        break;
    }
    // The bar and caption return to idle before the success box opens, so they do not show a
    // running read behind it.
    ProgressBar1->setValue(0);
    setCaption(translated(reads::kIdleCaption));
    boxes_.plain(text, translated(kOkTitle));
}

// Reached from two sides: from concludeRead for a failure the series reports, and from readMemory
// for an exception.
void form3::failRead(const MemoryRead &read)
{
    boxes_.error(translated(read.failure));
    ProgressBar1->setValue(0);
    takeSize(false);
}

void form3::endRead(const QString &message)
{
    boxes_.error(message);
    takeSize(false);
    setCaption(translated(reads::kIdleCaption));
}

} // namespace veluna
