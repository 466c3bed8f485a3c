#pragma once
// Where a window of the program opens: beside the main window, so that
// neither hides the other, and never over the main window's port controls;
// or at its drawn place, taken from the main window's.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <limits>

class QWidget;

namespace veluna {

// The top left of a window whose outer size is `frame`, beside the main
// window's outer rectangle `main`, on the screen area `room`: below the main
// window where the room allows, else to its right, else to its left. Where
// none has room it overlaps the main window from below, as little as the
// room allows, but never above `keepClearY` (the bottom of the main window's
// port controls).
QPoint placeBeside(QRect main, QSize frame, QRect room, int keepClearY);

// Moves `window`, about to be shown, beside `main` as above. `largest`: the
// size of `window` without its frame at its largest, so that growing keeps
// it on the screen; `keepClearY` on the screen, in the same pixels.
void moveBeside(QWidget *window, const QWidget *main, QSize largest, int keepClearY);

// Moves `window`, grown on the screen, as little as keeps its outer
// rectangle wholly on its screen's room (its top left on it where larger).
void keepOnScreen(QWidget *window);

// The main window's outer top left as drawn, in twips: the windows were laid
// out on a 1024 x 768 screen with the main window there.
inline constexpr QPoint kMainWindowDrawnTwips{3455, 0};

// The top left on the screen of a window drawn with its outer top left at
// `drawnTwips`: its drawn offset from the main window, in pixels at `dpi`,
// taken from `mainTopLeft` (the main window's outer top left now); no higher
// than `clearOfY`; and last moved as little as keeps the window, of outer
// size `outer`, wholly on `room` (its top left on it where it is larger).
// An invalid `room` (no screen) leaves it where it falls.
QPoint placeAsDrawn(QPoint drawnTwips, double dpi, QPoint mainTopLeft, QSize outer, QRect room,
                    int clearOfY = std::numeric_limits<int>::min());

} // namespace veluna
