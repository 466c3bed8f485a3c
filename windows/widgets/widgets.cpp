/*
 * Makes the named, parented controls that windows are assembled from. The parent passed in owns
 * each control, and makeFieldGroup combines the single makers into a group box with a label, a
 * field and a button in one row.
 */
#include "widgets.h"

#include "windows/widgets/listcombo.h"
#include "windows/widgets/twips.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace veluna {

QString indexed(const char *name, int index)
{
    // For example, "Item" with index 2 gives "Item(2)".
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QLabel *makeLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLineEdit *makeField(const QString &name, QWidget *parent, QLabel *buddy)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    // With a buddy set, a shortcut letter in the label's text moves the focus to the field.
    if (buddy)
        buddy->setBuddy(field);
    return field;
}

QPushButton *makeButton(const QString &name, const QString &caption, QWidget *parent, int designedTwips)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // In a dialog, an auto-default button could be pressed by Enter typed in a field.
    button->setAutoDefault(false);
    if (designedTwips > 0) {
        const int designed = twipsToPixels(designedTwips, logicalDpiOf(parent));
        // The designed width gives way to a longer caption: 900 twips are 60 pixels at 96 DPI, but
        // a caption 55 wide needs 55 + 12 = 67. With designedTwips at 0 the layout decides alone.
        button->setMinimumWidth(std::max(designed, captionWidth(button)));
    }
    return button;
}

int captionWidth(const QPushButton *button)
{
    constexpr int kPadding = 12;
    return button->fontMetrics().horizontalAdvance(button->text()) + kPadding;
}

ListCombo *makeList(const QString &name, const QStringList &items, QWidget *parent, QLabel *buddy)
{
    auto *list = new ListCombo(items, parent);
    list->setObjectName(name);
    if (buddy)
        buddy->setBuddy(list);
    return list;
}

QGroupBox *makeGroup(const QString &name, const QString &caption, const QColor &captionColour, QWidget *parent)
{
    auto *group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    // The selector names this one group, so group boxes nested in it keep their own title colour.
    // The name must therefore be usable as a style sheet identifier.
    group->setStyleSheet(QStringLiteral("QGroupBox#%1::title { color: %2; }").arg(name, captionColour.name()));
    return group;
}

FieldGroup makeFieldGroup(const FieldGroupNames &names, QWidget *parent, int buttonTwips)
{
    FieldGroup made;
    // The group comes first as parent of the rest, and the label before the field, which becomes
    // its buddy.
    made.group = makeGroup(QLatin1String(names.group), names.caption, names.captionColour, parent);
    made.label = makeLabel(QLatin1String(names.label), names.labelText, made.group);
    made.field = makeField(QLatin1String(names.field), made.group, made.label);
    made.button = makeButton(QLatin1String(names.button), names.buttonCaption, made.group, buttonTwips);
    auto *row = new QHBoxLayout(made.group);
    row->addWidget(made.label);
    row->addWidget(made.field);
    row->addWidget(made.button);
    return made;
}

} // namespace veluna
