/*
 * Turns places drawn in twips into pixel geometry for the prompt windows and their controls. The
 * controls have to be placed first: takeDrawnSize measures them to fix the window's size, and
 * openBeside uses that size to find room on the screen.
 */
#include "promptplace.h"

#include "windows/widgets/windowplacement.h"
#include "windows/widgets/twips.h"

#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace veluna::prompts {

namespace {

// Title bar and border of a window with a fixed single border, as drawn.
constexpr int kFrameWidthTwips = 90;
constexpr int kFrameHeightTwips = 450;
// Room kept between the farthest control and the window's edge.
constexpr int kEdgeTwips = 120;

} // namespace

void placeControl(QWidget *control, int left, int top, int width, int height)
{
    const QRect drawn = twipsRect(left, top, width, height, logicalDpiOf(control));
    // The width may shrink to the control's minimum hint, but the height is kept at its preferred
    // one.
    const QSize needed(control->minimumSizeHint().width(), control->sizeHint().height());
    QRect place(QPoint(), drawn.size().expandedTo(needed).expandedTo(control->minimumSize()));
    // A control drawn 100 pixels wide at 50 that needs 120 ends up at 40, so it grows evenly to
    // both sides.
    place.moveCenter(drawn.center());
    control->setGeometry(place);
}

void placeLabel(QLabel *label, int left, int top)
{
    const double dpi = logicalDpiOf(label);
    label->adjustSize();
    label->move(twipsToPixels(left, dpi), twipsToPixels(top, dpi));
}

void takeDrawnSize(QWidget *window, int outerWidthTwips, int outerHeightTwips)
{
    const double dpi = logicalDpiOf(window);
    const QSize drawn = twipsSize(outerWidthTwips - kFrameWidthTwips, outerHeightTwips - kFrameHeightTwips, dpi);
    const QRect controls = window->childrenRect();
    const int edge = twipsToPixels(kEdgeTwips, dpi);
    // QRect's right and bottom name the last pixel inside, hence the + 1 to get an extent.
    const QSize reach(controls.right() + 1 + edge, controls.bottom() + 1 + edge);
    window->setFixedSize(drawn.expandedTo(reach));
}

void openBeside(QWidget *window, QPoint drawnTwips, const QWidget *mainWindow, int clearOfY)
{
    if (!window->isVisible()) {
        const double dpi = logicalDpiOf(mainWindow);
        // Before its first showing a window does not know its real frame, so the drawn frame is
        // added instead.
        const QSize outer = window->size() + twipsSize(kFrameWidthTwips, kFrameHeightTwips, dpi);
        const QScreen *screen = mainWindow->screen();
        window->move(placeAsDrawn(drawnTwips, dpi, mainWindow->frameGeometry().topLeft(), outer,
                                  screen ? screen->availableGeometry() : QRect(), clearOfY));
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace veluna::prompts
