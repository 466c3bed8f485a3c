// What the read window shows of the images: the typed display of one item
// and the hex listing of the latest read.
#include "form3.h"

#include "core/images/boxtext.h"
#include "core/images/hexlisting.h"
#include "core/images/memoryimages.h"
#include "core/images/typeddisplay.h"

#include "core/images/displayrecords.h"
#include "windows/widgets/listcombo.h"
#include "windows/widgets/recordgrid.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QSignalBlocker>

namespace veluna {

void form3::Command5_Click()
{
    const display::TypedText outcome = display::typedDisplay(selectedIndex(Combo1), images_);
    if (outcome.shown) {
        showText(outcome.heading, outcome.text);
        grid->setRecords(display::displayRecords(selectedIndex(Combo1), images_));
    }
    if (outcome.box)
        showBox(*outcome.box);
}

void form3::getvoicevalue()
{
    appendText1(display::keyPhrase(voicecode));
    repaint();
}

void form3::Command4_Click()
{
    if (!images_.anyread)
        return showBox(nothingRead());
    placeHeadings();
    Label2->show();
    Label3->hide();
    Label4->hide();
    Text1->clear();
    takeSize(true);
    repaint(); // the heading stands on the screen while the listing grows

    // The listing grows on screen byte by byte. Only the few letters just
    // written have changed, so only they are painted again: the box's own
    // repaint of the whole line is held back while a byte goes in. Letters
    // painted apart from those before them reach the screen without a wait
    // for the window system.
    QWidget *box = Text1->viewport();
    QScrollBar *rows = Text1->verticalScrollBar();
    QAbstractTextDocumentLayout *layout = Text1->document()->documentLayout();
    QTextCursor end(Text1->document());
    QRect at; // where the cursor stands, kept from byte to byte
    const auto write = [&](const QString &piece) {
        const QSignalBlocker quiet(layout);
        end.insertText(piece);
        const QRect after = Text1->cursorRect(end);
        box->repaint(QRect(at.topLeft(), QPoint(after.left() - 1, after.bottom())));
        at = after;
    };
    const int lines = listing::lineCount(images_.lastsub);
    int position = 0;
    end.insertText(listing::addressLabel(position));
    for (int line = 0; line < lines; ++line) {
        rows->setValue(rows->maximum());
        at = Text1->cursorRect(end);
        for (int i = 0; i < listing::kBytesPerLine; ++i)
            write(listing::bytePiece(images_.rambuf[position++]));
        end.insertText(listing::lineBreak(position));
    }
    rows->setValue(rows->maximum());
    box->repaint();
}

} // namespace veluna
