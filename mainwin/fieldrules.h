#pragma once
// What the input boxes of the main window do by themselves: a text box
// selects its whole text when it gets the focus, and Enter in a box or list
// runs the command of its group (the key still reaches the box).
#include <QLineEdit>
#include <functional>

class QComboBox;

namespace veluna {

void selectAllOnFocus(QLineEdit *box);
void runOnEnter(QLineEdit *box, std::function<void()> command);
void runOnEnter(QComboBox *list, std::function<void()> command);

// Moves the focus to a box and selects its whole text, as a command does
// after its message.
void moveFocus(QLineEdit *box);
void moveFocus(QWidget *control);

} // namespace veluna
