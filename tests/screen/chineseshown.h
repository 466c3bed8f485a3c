#pragma once
// The Chinese a window shows beyond the host's own: every caption, title,
// tip, list entry and text box. A phrase the voice unit speaks, beside its
// English in brackets ("Order (点菜)", "“Cancel” (“取消”)"), is the host's.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

namespace veluna::test {

inline QStringList chineseShown(const QWidget *window)
{
    QStringList texts{window->windowTitle()};
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        texts.append(widget->toolTip());
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts.append(label->text());
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts.append(button->text());
        if (const auto *group = qobject_cast<const QGroupBox *>(widget))
            texts.append(group->title());
        if (const auto *box = qobject_cast<const QPlainTextEdit *>(widget))
            texts.append(box->toPlainText().split(QLatin1Char('\n')));
        if (const auto *list = qobject_cast<const QComboBox *>(widget)) {
            texts.append(list->currentText());
            for (int entry = 0; entry < list->count(); ++entry)
                texts.append(list->itemText(entry));
        }
    }
    static const QRegularExpression spoken(QStringLiteral("\\s*\\([^()]*\\)"));
    static const QRegularExpression chinese(QStringLiteral("[\\x{2E80}-\\x{9FFF}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}]"));
    QStringList shown;
    for (const QString &text : texts)
        if (QString(text).remove(spoken).contains(chinese))
            shown.append(text);
    shown.removeDuplicates();
    return shown;
}

} // namespace veluna::test
