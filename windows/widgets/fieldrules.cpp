/*
 * Gives input widgets their focus and Enter behaviour through event filters, so that no field
 * class has to be derived. Each filter is a child of the widget it watches and is deleted with it.
 */
#include "fieldrules.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTimer>

namespace veluna {

namespace {

class SelectAllFilter : public QObject {
public:
    explicit SelectAllFilter(QLineEdit *field) : QObject(field), field_(field) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The timer's lambda runs from the event loop, when the focus may have moved on, hence the
        // second check. With the field as context, it is dropped if the field is deleted first.
        if (event->type() == QEvent::FocusIn) {
            // After the field has handled its own focus and any mouse press.
            QTimer::singleShot(0, field_, [field = field_] {
                if (field->hasFocus())
                    field->selectAll();
            });
        }
        return false;
    }

private:
    QLineEdit *field_;
};

class EnterFilter : public QObject {
public:
    EnterFilter(QObject *parent, std::function<void()> command) : QObject(parent), command_(std::move(command)) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter.
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                command_();
        }
        return false; // the field still gets the key
    }

private:
    std::function<void()> command_;
};

} // namespace

void selectAllOnFocus(QLineEdit *field)
{
    field->installEventFilter(new SelectAllFilter(field));
}

void runOnEnter(QWidget *input, std::function<void()> command)
{
    input->installEventFilter(new EnterFilter(input, std::move(command)));
}

void moveFocus(QWidget *control)
{
    control->setFocus(Qt::OtherFocusReason);
    if (auto *field = qobject_cast<QLineEdit *>(control))
        field->selectAll();
}

} // namespace veluna
