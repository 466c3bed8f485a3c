#pragma once
// Size and place of the prompt windows: each opens at its drawn place taken
// as an offset from the main window's.
#include <QPoint>
#include <initializer_list>
#include <Qt>

class QLabel;
class QWidget;

namespace veluna::prompts {

// A title bar with a close button only: no minimise, no maximise.
inline constexpr Qt::WindowFlags kPromptWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                      | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// A control at its drawn place in twips (relative to its parent), grown
// about its centre where it needs more room than drawn.
void placeControl(QWidget *control, int left, int top, int width, int height);
// A label at its drawn place, as large as its text.
void placeLabel(QLabel *label, int left, int top);
// The controls placed in `parent` moved right, column by drawn column,
// where a longer text (the English interface's) made a control reach into
// the next one on its row, or past the parent's left edge. Drawn columns
// that stand apart stay where they are drawn.
void spreadApart(QWidget *parent);
// `frames` as wide as the widest of them, each wide enough for its
// controls.
void widenToControls(std::initializer_list<QWidget *> frames);

// Gives `window` a fixed inner size: its drawn outer size without title bar
// and border, grown where a control reaches further.
void takeDrawnSize(QWidget *window, int outerWidthTwips, int outerHeightTwips);

// Shows `window` at its drawn place beside `mainWindow`, no higher than
// `clearOfY` (global: the main window's port controls end there) where the
// screen has room for that, and wholly on the screen. A window already open
// keeps its place and comes to the front.
void openBeside(QWidget *window, QPoint drawnTwips, const QWidget *mainWindow, int clearOfY);

} // namespace veluna::prompts
