/*
 * Hooks small event filters onto input widgets and moves the focus for commands. Each filter is a
 * child of the widget it watches, so Qt deletes both together, and both filters return false, so
 * the widget still handles the event itself.
 */
#include "fieldrules.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTimer>

namespace veluna {

namespace {

class SelectAllFilter : public QObject {
public:
    explicit SelectAllFilter(QLineEdit *box) : QObject(box), box_(box) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The zero timer runs once control is back in the event loop; selecting at once would be
        // undone by a click that places the cursor. With box_ as context, the call is dropped if
        // the box is destroyed first.
        if (event->type() == QEvent::FocusIn) {
            // After the box has handled its own focus and any mouse press.
            QTimer::singleShot(0, box_, [box = box_] {
                // The focus may have moved on before the timer fires.
                if (box->hasFocus())
                    box->selectAll();
            });
        }
        return false;
    }

private:
    QLineEdit *box_;
};

class EnterFilter : public QObject {
public:
    EnterFilter(QObject *parent, std::function<void()> command) : QObject(parent), command_(std::move(command)) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Qt reports the main key as Key_Return and the keypad one as Key_Enter.
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                command_();
        }
        return false; // the box still gets the key
    }

private:
    std::function<void()> command_;
};

} // namespace

void selectAllOnFocus(QLineEdit *box)
{
    box->installEventFilter(new SelectAllFilter(box));
}

void runOnEnter(QWidget *input, std::function<void()> command)
{
    input->installEventFilter(new EnterFilter(input, std::move(command)));
}

void moveFocus(QWidget *control)
{
    control->setFocus(Qt::OtherFocusReason);
    if (auto *box = qobject_cast<QLineEdit *>(control))
        box->selectAll();
}

} // namespace veluna
