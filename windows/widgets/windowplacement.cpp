/*
 * Works out where a window's outer rectangle goes, frame included, and moves widgets there.
 * placeBeside and placeAsDrawn are plain arithmetic on rectangles, while moveBeside and
 * keepOnScreen read live geometry from widgets. QRect's right and bottom are the last pixels
 * inside, hence the + 1 wherever an edge is turned into a position.
 */
#include "windowplacement.h"

#include "windows/widgets/twips.h"

#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace veluna {

namespace {

// `value` kept from `low` to `high`; `low` where there is no such range.
int within(int low, int high, int value)
{
    // std::clamp is undefined when low exceeds high, as for a window larger than the room; raising
    // high to low then yields low.
    return std::clamp(value, low, std::max(low, high));
}

} // namespace

QPoint placeBeside(QRect main, QSize frame, QRect room, int keepClearY)
{
    const int leftmost = room.left();
    const int rightmost = room.right() + 1 - frame.width();
    const int highest = room.top();
    const int lowest = room.bottom() + 1 - frame.height();

    // In a 1920 x 1080 room at the origin, a 400 x 300 frame has lowest 780. A main window ending
    // at row 599 puts it at y 600.
    if (main.bottom() + 1 <= lowest) // below
        return {within(leftmost, rightmost, main.left()), main.bottom() + 1};
    if (main.right() + 1 <= rightmost) // to the right
        return {main.right() + 1, within(highest, lowest, main.top())};
    if (main.left() - frame.width() >= leftmost) // to the left
        return {main.left() - frame.width(), within(highest, lowest, main.top())};
    // Here lowest lies above the main window's bottom, so the min gives lowest. keepClearY
    // outranks the room: 850 against a lowest of 780 gives 850, and the window runs past the
    // bottom edge.
    return {within(leftmost, rightmost, main.left()), std::max({keepClearY, highest, std::min(main.bottom() + 1, lowest)})};
}

void moveBeside(QWidget *window, const QWidget *main, QSize largest, int keepClearY)
{
    // The frame the window manager gives: the window's own once it has been
    // on the screen, else the main window's, which is framed alike.
    const auto frameOf = [](const QWidget *widget) {
        const QRect outer = widget->frameGeometry();
        const QRect inner = widget->geometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    };
    const QMargins own = frameOf(window);
    const QMargins frame = own.isNull() ? frameOf(main) : own;
    const QSize outer = largest.grownBy(frame);
    const QScreen *screen = main->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(QPoint(), outer);
    // For a top-level window move() places the frame's corner, which is what placeBeside returns.
    window->move(placeBeside(main->frameGeometry(), outer, room, keepClearY));
}

void keepOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect outer = window->frameGeometry();
    const int left = within(room.left(), room.right() + 1 - outer.width(), outer.left());
    const int top = within(room.top(), room.bottom() + 1 - outer.height(), outer.top());
    if (left != outer.left() || top != outer.top())
        window->move(window->pos() + QPoint(left - outer.left(), top - outer.top()));
}

QPoint placeAsDrawn(QPoint drawnTwips, double dpi, QPoint mainTopLeft, QSize outer, QRect room, int clearOfY)
{
    // Drawn at (3455, 1500), the offset is (0, 1500), or 100 pixels down at 96 DPI.
    const QPoint offset = drawnTwips - kMainWindowDrawnTwips;
    QPoint place = mainTopLeft + QPoint(twipsToPixels(offset.x(), dpi), twipsToPixels(offset.y(), dpi));
    place.setY(std::max(place.y(), clearOfY));
    if (room.isValid()) {
        place.setX(within(room.left(), room.right() + 1 - outer.width(), place.x()));
        // Applied after clearOfY, so the room wins where the two conflict, unlike in placeBeside.
        place.setY(within(room.top(), room.bottom() + 1 - outer.height(), place.y()));
    }
    return place;
}

} // namespace veluna
