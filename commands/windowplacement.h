#pragma once
// Where a window of the program opens: beside the main window, so that
// neither hides the other, and never over the main window's port controls.
#include <QPoint>
#include <QRect>
#include <QSize>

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

} // namespace veluna
