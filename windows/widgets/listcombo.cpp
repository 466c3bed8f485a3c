/*
 * Tells a choice made from the list apart from typed text by one flag, typed_: an edit by the
 * operator sets it, and opening the list, a list key or the wheel clears it.
 */
#include "listcombo.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace veluna {

ListCombo::ListCombo(const QStringList &items, QWidget *parent) : QComboBox(parent)
{
    // Must come first, since the line edit used below exists only in an editable combo box.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    addItems(items);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { typed_ = true; });
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        // Qt also emits activated when Enter is pressed on typed text that matches an entry; the
        // flag keeps that from counting as a pick.
        if (!typed_)
            emit picked(index);
    });
}

void ListCombo::showPopup()
{
    typed_ = false;
    QComboBox::showPopup();
}

void ListCombo::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Cleared before the base class handles the key, because activated may be emitted during
        // that call.
        typed_ = false;
        break;
    default:
        break;
    }
    QComboBox::keyPressEvent(event);
}

void ListCombo::wheelEvent(QWheelEvent *event)
{
    typed_ = false;
    QComboBox::wheelEvent(event);
}

int selectedIndex(const QComboBox *combo)
{
    const int index = combo->currentIndex();
    if (index < 0 || combo->currentText() != combo->itemText(index))
        return -1;
    return index;
}

} // namespace veluna
