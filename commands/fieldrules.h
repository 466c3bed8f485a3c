#pragma once
// What the input boxes of the main window do by themselves: a text box
// selects its whole text when it gets the focus, and Enter in a box or list
// runs the command of its group (the key still reaches the box).
#include <QLineEdit>
#include <functional>


namespace veluna {

void selectAllOnFocus(QLineEdit *box);
void runOnEnter(QWidget *input, std::function<void()> command);

// Moves the focus to a control, as a command does after its message; a
// text box then has its whole text selected.
void moveFocus(QWidget *control);

} // namespace veluna
