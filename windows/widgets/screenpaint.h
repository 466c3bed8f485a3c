#pragma once
// While a command waits for the host no event loop runs, so nothing the
// window system asks for (exposing a window just mapped, or the new part of
// a window just enlarged) is painted then. What the operator must see during
// the wait is put on the screen before it, here.
#include <QSize>
#include <chrono>

class QWidget;

namespace veluna {

// How long the window system may take to expose a window.
inline constexpr std::chrono::milliseconds kExposeLimit{200};

// Shows `window` and waits, taking no user input, until the window system has
// exposed it (at most `limit`); then paints it and hands its pixels to the
// screen. False when it was not exposed in time; it is painted all the same.
bool showExposed(QWidget *window, std::chrono::milliseconds limit = kExposeLimit);

// Gives the visible `window` a new fixed size and waits in the same way until
// the window system has exposed it at that size, then paints it whole.
bool resizeExposed(QWidget *window, QSize size, std::chrono::milliseconds limit = kExposeLimit);

} // namespace veluna
