#pragma once
// What the input fields of the main window do by themselves: a text field
// selects its whole text when it gets the focus, and Enter in a field or list
// runs the command of its group (the key still reaches the field).
#include <QLineEdit>
#include <functional>


namespace veluna {

void selectAllOnFocus(QLineEdit *field);
void runOnEnter(QWidget *input, std::function<void()> command);

// Moves the focus to a control, as a command does after its message; a
// text field then has its whole text selected.
void moveFocus(QWidget *control);

} // namespace veluna
