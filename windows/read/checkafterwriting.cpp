/*
 * Shows the summary of a series of writes and, if the offer allows it and the operator presses the
 * button, reads the host back and reports how it compares. CheckSide passes the read's progress
 * and stops to a SeriesDialog. The result goes to the text field first, then to a box.
 */
#include "checkafterwriting.h"

#include "dialogseries.h"
#include "core/series/readbacktexts.h"

#include "windows/widgets/commandroad.h"
#include "windows/widgets/messageboxes.h"

namespace veluna {

namespace {

constexpr char kCheckTitle[] = QT_TRANSLATE_NOOP("veluna::form3", "读取核对");

// The read back's progress dialog; it asks nothing.
class CheckSide : public SeriesSide {
public:
    CheckSide(QWidget &window, CommandRoad &road) : dialog_(window, road) {}
    bool openPort() override { return dialog_.openPort(); }
    // Pressing the summary's button was the consent, so a question is answered yes without a box.
    bool ask(const Question &) override { return true; }
    void begin(int maximum, const QString &caption) override { dialog_.begin(maximum, caption); }
    void progress(int value, const QString &caption) override { dialog_.progress(value, caption); }
    bool stopAsked() override { return dialog_.stopAsked(); }
    void badChecksum() override { dialog_.badChecksum(); }
    void finish() { dialog_.finish(); }

private:
    SeriesDialog dialog_;
};

} // namespace

void showSummaryOfferingCheck(RowJobParts &parts, const QString &summary, const QString &title, bool failed,
                              const CheckOffer &offer)
{
    MessageBoxes &boxes = parts.boxes();
    const QString checkTitle = readWindowText(kCheckTitle);
    // Without a check to offer, the summary gets an ordinary box, and that ends it.
    if (!offer.checkable) {
        failed ? boxes.error(summary, title) : boxes.plain(summary, title);
        return;
    }
    if (!boxes.summaryOffering(summary, title, failed, checkTitle))
        return;
    CheckSide side(parts.window, parts.road);
    const CheckReport check = checkAfterWriting(parts.road.link(), side, checkTitle, offer.meant, offer.written);
    // The modal progress dialog must be gone before the result's box opens.
    side.finish();
    const QString text = readbacktexts::checkText(check, offer.meantName);
    // The field gets CR LF line ends; the box keeps the plain ones.
    parts.view.showText(display::Heading::None, QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    check.passed() ? boxes.plain(text, checkTitle) : boxes.error(text, checkTitle);
}

} // namespace veluna
