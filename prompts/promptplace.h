#pragma once
// Size and place of the prompt windows. They were drawn for a 1024 x 768
// screen on which the main window's top left is at 3455, 0 twips; each
// opens at its drawn place taken as an offset from the main window.
#include <QPoint>

class QLabel;
class QWidget;

namespace veluna::prompts {

inline constexpr QPoint kMainWindowTwips{3455, 0};

// A control at its drawn place in twips (relative to its parent), grown
// about its centre where it needs more room than drawn.
void placeControl(QWidget *control, int left, int top, int width, int height);
// A label at its drawn place, as large as its text.
void placeLabel(QLabel *label, int left, int top);

// Gives `window` a fixed inner size: its drawn outer size without title bar
// and border, grown where a control reaches further.
void takeDrawnSize(QWidget *window, int outerWidthTwips, int outerHeightTwips);

// Shows `window` at its drawn place beside `mainWindow`, on the screen and
// no higher than `clearOfY` (global: the main window's port controls end
// there). A window already open keeps its place and comes to the front.
void openBeside(QWidget *window, QPoint drawnTwips, const QWidget *mainWindow, int clearOfY);

} // namespace veluna::prompts
