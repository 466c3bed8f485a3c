/*
 * Turns sizes and places drawn in twips into pixels, and makes room where fonts or longer texts
 * need more than was drawn. A window's controls first go through placeControl or placeLabel, which
 * leave the drawn left edge on each control as a property. spreadApart reads that property to
 * resolve overlaps, and widenToControls and takeDrawnSize then measure the final positions, so
 * they have to run in this order. openBeside comes last, because placing the window needs its
 * finished size.
 */
#include "promptplace.h"

#include "windows/widgets/windowplacement.h"
#include "windows/widgets/twips.h"

#include <QLabel>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <vector>

namespace veluna::prompts {

namespace {

// Title bar and border of a window with a fixed single border, as drawn.
constexpr int kFrameWidthTwips = 90;
constexpr int kFrameHeightTwips = 450;
// Room kept between the farthest control and the window's edge.
constexpr int kEdgeTwips = 120;
// Room kept between two controls of a row moved apart.
constexpr int kGapTwips = 90;
// Where a control was drawn, kept on it for spreadApart.
constexpr char kDrawnLeft[] = "drawnLeftTwips";

void keepDrawnLeft(QWidget *control, int left)
{
    control->setProperty(kDrawnLeft, left);
}

// True when the two vertical spans share at least one pixel line. bottom() is the last line inside
// a rectangle, so 56..75 and 75..90 share a row while 56..75 and 76..90 don't.
bool sameRow(const QRect &one, const QRect &other)
{
    return one.top() <= other.bottom() && other.top() <= one.bottom();
}

} // namespace

void placeControl(QWidget *control, int left, int top, int width, int height)
{
    const QRect drawn = twipsRect(left, top, width, height, logicalDpiOf(control));
    // The width grows only to the minimum the control can work with, keeping it near the drawn
    // one; the height grows to the preferred one.
    const QSize needed(control->minimumSizeHint().width(), control->sizeHint().height());
    QRect place(QPoint(), drawn.size().expandedTo(needed).expandedTo(control->minimumSize()));
    // Growing about the centre spreads the extra to both sides, so the left edge can end up below
    // zero; spreadApart corrects that.
    place.moveCenter(drawn.center());
    control->setGeometry(place);
    keepDrawnLeft(control, left);
}

void placeLabel(QLabel *label, int left, int top)
{
    const double dpi = logicalDpiOf(label);
    label->adjustSize();
    label->move(twipsToPixels(left, dpi), twipsToPixels(top, dpi));
    keepDrawnLeft(label, left);
}

void spreadApart(QWidget *parent)
{
    struct Placed {
        QWidget *control;
        int drawnLeft;
    };
    std::vector<Placed> placed;
    // Children never placed lack the property and stay put. isHidden() is used because isVisible()
    // would be false for each child while the window itself isn't shown yet.
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (const QVariant left = child->property(kDrawnLeft); left.isValid() && !child->isHidden())
            placed.push_back({child, left.toInt()});
    const double dpi = logicalDpiOf(parent);
    // Moves a column together with those drawn to its right, so the distances among them are kept.
    const auto shift = [&placed](int fromTwips, int pixels) {
        for (const Placed &p : placed)
            if (p.drawnLeft >= fromTwips)
                p.control->move(p.control->x() + pixels, p.control->y());
    };
    const int edge = twipsToPixels(kEdgeTwips, dpi) / 2;
    // Starting at the edge keeps the shift from being negative. With an edge of 4 pixels and a
    // control at -3, the placed controls move right by 7; if none lies left of 4, nothing moves.
    int leftmost = edge;
    for (const Placed &p : placed)
        leftmost = std::min(leftmost, p.control->x());
    shift(std::numeric_limits<int>::min(), edge - leftmost);

    std::vector<int> columns;
    for (const Placed &p : placed)
        columns.push_back(p.drawnLeft);
    std::ranges::sort(columns);
    // unique() moves the repeats to the tail and returns that tail, which is then erased.
    const auto [end, last] = std::ranges::unique(columns);
    columns.erase(end, last);
    const int gap = twipsToPixels(kGapTwips, dpi);
    // Goes left to right and measures present positions, so each column sees the shifts made for
    // earlier ones. A control whose right() is 99, with a gap of 6 and the next at 102, gives 100
    // + 6 - 102, a shift of 4.
    for (const int column : columns) {
        int overlap = 0;
        for (const Placed &before : placed)
            for (const Placed &after : placed)
                if (before.drawnLeft < column && after.drawnLeft == column
                    && sameRow(before.control->geometry(), after.control->geometry()))
                    overlap = std::max(overlap, before.control->geometry().right() + 1 + gap - after.control->x());
        if (overlap > 0)
            shift(column, overlap);
    }
}

void widenToControls(std::initializer_list<QWidget *> frames)
{
    int width = 0;
    for (const QWidget *frame : frames) {
        const int edge = twipsToPixels(kEdgeTwips, logicalDpiOf(frame));
        // right() is the last pixel inside, hence the + 1 to get a width.
        width = std::max({width, frame->width(), frame->childrenRect().right() + 1 + edge});
    }
    for (QWidget *frame : frames)
        frame->resize(width, frame->height());
}

void takeDrawnSize(QWidget *window, int outerWidthTwips, int outerHeightTwips)
{
    const double dpi = logicalDpiOf(window);
    const QSize drawn = twipsSize(outerWidthTwips - kFrameWidthTwips, outerHeightTwips - kFrameHeightTwips, dpi);
    // Covers just the controls that exist and are placed by now; the fixed size set below won't
    // grow for later ones.
    const QRect controls = window->childrenRect();
    const int edge = twipsToPixels(kEdgeTwips, dpi);
    const QSize reach(controls.right() + 1 + edge, controls.bottom() + 1 + edge);
    window->setFixedSize(drawn.expandedTo(reach));
}

void openBeside(QWidget *window, QPoint drawnTwips, const QWidget *mainWindow, int clearOfY)
{
    if (!window->isVisible()) {
        const double dpi = logicalDpiOf(mainWindow);
        // size() leaves out title bar and border, and a window not yet shown can't report them, so
        // their drawn measures are added.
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
