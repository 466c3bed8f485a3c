#include "qtmessageboxes.h"

#include "core/texts/boxtexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace veluna {

namespace {

// Centred over its window, frame and all. Qt's own placement guesses the
// frame of the box, and guesses wrong where the window manager draws a
// frame without sides, or none at all; this box takes its window's frame.
class CentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event); // the box has its size from here on
        const QWidget *over = parentWidget();
        if (!over)
            return;
        const QRect outer = over->frameGeometry();
        const QRect inner = over->geometry();
        const QPoint frameTopLeft = inner.topLeft() - outer.topLeft();
        const QSize frame = outer.size() - inner.size();
        const QSize boxOuter = size() + frame;
        QPoint place = outer.center() - QPoint(boxOuter.width() / 2, boxOuter.height() / 2);
        // A tall box over a window low on a small screen: kept whole on the screen.
        if (const QScreen *screen = over->screen()) {
            const QRect room = screen->availableGeometry();
            place.setX(std::clamp(place.x(), room.left(), std::max(room.left(), room.right() + 1 - boxOuter.width())));
            place.setY(std::clamp(place.y(), room.top(), std::max(room.top(), room.bottom() + 1 - boxOuter.height())));
        }
        if (!windowHandle() || !windowHandle()->isVisible())
            place += frameTopLeft; // not framed yet: the place is its inner area's
        move(place);
    }
};

// The width the window manager's title bar needs for `title`: its text in
// a bold face, and room for the icon and buttons beside it.
int titleWidth(const QWidget &box, const QString &title)
{
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    constexpr int kTitleBarRoomInLines = 6;
    return metrics.horizontalAdvance(title) + kTitleBarRoomInLines * metrics.height();
}

// A box at least as wide as its title: QMessageBox sizes itself to its
// text, so the width goes in as an empty row under its layout.
void widenForTitle(QMessageBox &box, const QString &title)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    grid->addItem(new QSpacerItem(titleWidth(box, title), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

struct Answer {
    int pressed = 0;
    bool checked = false; // the check box, as the operator left it
    bool offered = false; // the offer's button was pressed
};

// What a box holds beside its text and title.
struct Extras {
    QString detail;  // a line of its own under the text
    QString choice;  // a check box under the text
    bool checked = false;
    QString offer;   // a button beside OK
};

// Shows the box.
Answer showBox(QWidget *owner, QMessageBox::Icon icon, const QString &text, const QString &title,
               QMessageBox::StandardButtons buttons, const Extras &extras = {})
{
    QWidget *over = owner ? owner->window() : QApplication::activeWindow();
    CentredBox box(icon, title, text, buttons, over);
    box.setObjectName(QStringLiteral("messagebox"));
    box.setInformativeText(extras.detail);
    widenForTitle(box, title);
    if (QAbstractButton *ok = box.button(QMessageBox::Ok))
        ok->setText(translated(kOkButton));
    if (QAbstractButton *cancel = box.button(QMessageBox::Cancel))
        cancel->setText(translated(kCancelButton));
    if (!extras.choice.isEmpty()) {
        auto *check = new QCheckBox(extras.choice);
        check->setObjectName(QStringLiteral("choice"));
        check->setChecked(extras.checked);
        box.setCheckBox(check); // the box's from here on
    }
    QPushButton *offer = extras.offer.isEmpty() ? nullptr : box.addButton(extras.offer, QMessageBox::AcceptRole);
    if (offer)
        offer->setObjectName(QStringLiteral("offer"));
    const int pressed = box.exec();
    return {pressed, box.checkBox() && box.checkBox()->isChecked(), offer && box.clickedButton() == offer};
}

} // namespace

void QtMessageBoxes::error(const QString &text, const QString &title)
{
    showBox(owner(), QMessageBox::Critical, text, title, QMessageBox::Ok);
}

void QtMessageBoxes::errorExplained(const QString &text, const QString &detail, const QString &title)
{
    showBox(owner(), QMessageBox::Critical, text, title, QMessageBox::Ok, {.detail = detail});
}

bool QtMessageBoxes::summaryOffering(const QString &text, const QString &title, bool failed, const QString &offer)
{
    return showBox(owner(), failed ? QMessageBox::Critical : QMessageBox::NoIcon, text, title, QMessageBox::Ok,
                   {.offer = offer})
        .offered;
}

void QtMessageBoxes::plain(const QString &text, const QString &title)
{
    showBox(owner(), QMessageBox::NoIcon, text, title, QMessageBox::Ok);
}

namespace {

bool asked(QWidget *owner, QMessageBox::Icon icon, const QString &text, const QString &title)
{
    return showBox(owner, icon, text, title, QMessageBox::Ok | QMessageBox::Cancel).pressed == QMessageBox::Ok;
}

bool askedChoosing(QWidget *owner, QMessageBox::Icon icon, const QString &text, const QString &title,
                   const QString &choice, bool &chosen)
{
    const Answer answer =
        showBox(owner, icon, text, title, QMessageBox::Ok | QMessageBox::Cancel, {.choice = choice, .checked = chosen});
    if (answer.pressed != QMessageBox::Ok)
        return false;
    chosen = answer.checked;
    return true;
}

} // namespace

bool QtMessageBoxes::confirm(const QString &text, const QString &title)
{
    return asked(owner(), QMessageBox::Critical, text, title);
}

bool QtMessageBoxes::confirmChoosing(const QString &text, const QString &title, const QString &choice, bool &chosen)
{
    return askedChoosing(owner(), QMessageBox::Critical, text, title, choice, chosen);
}

bool QtMessageBoxes::question(const QString &text, const QString &title)
{
    return asked(owner(), QMessageBox::Question, text, title);
}

bool QtMessageBoxes::questionChoosing(const QString &text, const QString &title, const QString &choice, bool &chosen)
{
    return askedChoosing(owner(), QMessageBox::Question, text, title, choice, chosen);
}

} // namespace veluna
