#pragma once
// Every caption of a window whole in its control, in the window's fonts:
// labels, buttons, group titles, and the entries of its lists.
#include "core/texts/language.h"
#include "windows/widgets/wrappingbutton.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QWidget>

#include <gtest/gtest.h>
#include <string>

namespace veluna::test {

inline std::string nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName().toStdString();
}

// "zh" or "en", for screenshots and traces.
inline QString languageName(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("zh");
}

// A word-wrapped label may take several lines within its width; any other
// caption takes one line.
inline void expectCaptionsWhole(const QWidget *window)
{
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QRect room = label->contentsRect();
        const QSize needed = label->wordWrap()
            ? label->fontMetrics().boundingRect(room, Qt::TextWordWrap, label->text()).size()
            : label->fontMetrics().size(0, label->text());
        EXPECT_LE(needed.width(), room.width()) << nameOf(label) << " \"" << label->text().toStdString() << '"';
        EXPECT_LE(needed.height(), room.height()) << nameOf(label) << " \"" << label->text().toStdString() << '"';
    }
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        // A wrapping button's caption takes as many lines as its width needs.
        if (!button->isVisible() || button->text().isEmpty() || qobject_cast<WrappingButton *>(button))
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect caption = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int needed = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&')));
        EXPECT_LE(needed, caption.width()) << nameOf(button) << " \"" << button->text().toStdString() << '"';
    }
    // A group's caption ends inside its frame.
    for (const QGroupBox *group : window->findChildren<QGroupBox *>()) {
        if (!group->isVisible() || group->title().isEmpty())
            continue;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect caption
            = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        EXPECT_LE(caption.left() + group->fontMetrics().horizontalAdvance(group->title()), group->width())
            << nameOf(group) << " \"" << group->title().toStdString() << '"';
    }
    // Each entry of a list, chosen, stands whole in the list's field.
    for (const QComboBox *list : window->findChildren<QComboBox *>()) {
        if (!list->isVisible() || !list->lineEdit())
            continue;
        const QLineEdit *field = list->lineEdit();
        const int room = field->contentsRect().width() - 2 * 2; // the field's own margins
        for (int entry = 0; entry < list->count(); ++entry)
            EXPECT_LE(field->fontMetrics().horizontalAdvance(list->itemText(entry)), room)
                << nameOf(list) << " \"" << list->itemText(entry).toStdString() << '"';
    }
}

} // namespace veluna::test
