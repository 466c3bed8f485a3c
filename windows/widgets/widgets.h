#pragma once
// The controls every window builds alike: named after their role in the
// window (objectName), labels as the buddies of their inputs, groups with
// coloured captions, buttons that Enter does not press by default.
#include <QColor>
#include <QString>
#include <QStringList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace veluna {

class ListCombo;

inline const QColor kWritingCaption(0x00, 0x00, 0xFF);
inline const QColor kDeletingCaption(0xC0, 0x00, 0x00);

// "Text1(0)": the objectName of a member of a control array.
QString indexed(const char *name, int index);

QLabel *makeLabel(const QString &name, const QString &text, QWidget *parent);
QLineEdit *makeField(const QString &name, QWidget *parent, QLabel *buddy);
// `designedTwips`: at least this wide where the caption allows no less.
QPushButton *makeButton(const QString &name, const QString &caption, QWidget *parent, int designedTwips = 0);
// The width a button needs for its caption.
int captionWidth(const QPushButton *button);
ListCombo *makeList(const QString &name, const QStringList &items, QWidget *parent, QLabel *buddy);
QGroupBox *makeGroup(const QString &name, const QString &caption, const QColor &captionColour, QWidget *parent);

// A group of one labelled field and one button, in a row.
struct FieldGroup {
    QGroupBox *group;
    QLabel *label;
    QLineEdit *field;
    QPushButton *button;
};

// Objects' names, and the texts as shown (translated by the window).
struct FieldGroupNames {
    const char *group;
    QString caption;
    const QColor &captionColour;
    const char *label;
    QString labelText;
    const char *field;
    const char *button;
    QString buttonCaption;
};

FieldGroup makeFieldGroup(const FieldGroupNames &names, QWidget *parent, int buttonTwips = 0);

} // namespace veluna
